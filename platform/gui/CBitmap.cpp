#include "platform/gui/CBitmap.h"

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        return FALSE;
    }
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::black);
    return TRUE;
}

BOOL CBitmap::LoadFromFile(const QString& path)
{
    QImage loaded(path);
    if (loaded.isNull())
        return FALSE;
    // One pixel format for every picture, so copies between them are plain.
    image_ = loaded.convertToFormat(QImage::Format_RGB32);
    return TRUE;
}

BOOL CBitmap::GetBitmap(BITMAP* info) const
{
    if (!info || image_.isNull())
        return FALSE;
    info->bmWidth = image_.width();
    info->bmHeight = image_.height();
    return TRUE;
}

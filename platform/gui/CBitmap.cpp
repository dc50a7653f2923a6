#include "platform/gui/CBitmap.h"

#include <QImageReader>

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    file_.reset();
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
    DeleteObject();
    const QSize size = QImageReader(path).size();
    if (size.isEmpty())
        return FALSE;
    file_ = std::make_shared<File>(File{path, size, false, QImage()});
    return TRUE;
}

void CBitmap::DeleteObject()
{
    image_ = QImage();
    file_.reset();
}

void CBitmap::Decode() const
{
    if (!file_ || !image_.isNull())
        return;
    File& file = *file_;
    if (!file.decoded) {
        file.decoded = true;
        QImageReader reader(file.path);
        // A file cut short or changed since its header was read gives no
        // picture at all, never a part of one.
        if (!reader.read(&file.image) || file.image.size() != file.size)
            file.image = QImage();
        // One pixel format for every picture, so copies between them are plain.
        else if (file.image.format() != QImage::Format_RGB32)
            file.image.convertTo(QImage::Format_RGB32);
    }
    image_ = file.image;
}

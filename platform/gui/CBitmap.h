// A picture in memory: the art loaded by resource id, or a memory picture a
// window composes its frame in.
#pragma once

#include "platform/gui/WinTypes.h"

#include <QImage>

class CBitmap {
public:
    CBitmap() = default;
    // Held as RGB32 whatever the source format, as a loaded file is: a
    // painter cannot draw into an indexed picture.
    explicit CBitmap(const QImage& image)
        : image_(image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32))
    {
    }

    BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
    BOOL LoadFromFile(const QString& path);
    void DeleteObject() { image_ = QImage(); }

    BOOL GetBitmap(BITMAP* info) const;
    bool IsNull() const { return image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

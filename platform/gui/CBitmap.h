// A picture in memory: the art loaded by resource id, or a memory picture a
// window composes its frame in.
#pragma once

#include "platform/gui/WinTypes.h"

#include <QImage>

class CBitmap {
public:
    CBitmap() = default;
    explicit CBitmap(QImage image) : image_(std::move(image)) {}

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

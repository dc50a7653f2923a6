// A picture in memory: the art loaded by resource id, or a memory picture a
// window composes its frame in.
#pragma once

#include "platform/base/WinTypes.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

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
    // Reads only the file's header: the pixels are decoded on the picture's
    // first use, once for this bitmap and every copy of it, so art that is
    // never shown costs no decoding and no memory. FALSE when the file holds
    // no picture.
    BOOL LoadFromFile(const QString& path);
    void DeleteObject();

    bool IsNull() const { return Size().isEmpty(); }
    int Width() const { return Size().width(); }
    int Height() const { return Size().height(); }
    // Whether the pixels have been decoded (or were never in a file).
    bool Decoded() const { return !file_ || file_->decoded; }

    QImage& Image()
    {
        Decode();
        return image_;
    }
    const QImage& Image() const
    {
        Decode();
        return image_;
    }

private:
    // The file behind a loaded bitmap and its one decoded picture, shared by
    // the copies of the bitmap. Decoded on the GUI thread, where pictures are
    // drawn.
    struct File {
        QString path;
        QSize size;
        bool decoded = false;
        QImage image;
    };
    QSize Size() const
    {
        if (!image_.isNull() || !file_)
            return image_.size();
        return file_->decoded ? file_->image.size() : file_->size;
    }
    void Decode() const;

    mutable QImage image_;
    std::shared_ptr<File> file_;
};

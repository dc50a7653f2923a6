// The bundle's pictures: whatever a picture file holds, loading it through
// ResourceBundle and decoding it for drawing gives no picture (a header whose
// pixels cannot be decoded included) or one of the one pixel format.
#include "platform/gui/ResourceBundle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static ResourceBundle bundle;
    if (!bundle.IsOpen()) {
        if (!folder.isValid() || !bundle.Open(folder.path().toStdWString()))
            std::abort();
    }
    constexpr UINT kId = 139;
    {
        QFile file(QDir(folder.path()).filePath(QString::fromStdWString(ResourceBundle::FileName(kId))));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const CBitmap bitmap = bundle.LoadBitmap(kId);
    if (bitmap.IsNull())
        return 0;
    const QImage& pixels = bitmap.Image();
    if (!pixels.isNull() && pixels.format() != QImage::Format_RGB32)
        std::abort();
    return 0;
}

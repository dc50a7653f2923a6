// What every Qt test program needs once: its application object, on the
// offscreen platform unless QT_QPA_PLATFORM names another, and plain
// one-colour pictures for art.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QtGlobal>

#include <memory>

namespace testsupport {

// App is QGuiApplication or QApplication; the caller includes its header.
template <class App>
class QtTestApp {
public:
    QtTestApp()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<App>(argc_, argv_);
    }

private:
    // Qt keeps references to both for the application's life.
    int argc_ = 1;
    char name_[10] = "kesh-test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<App> app_;
};

inline QImage PlainPicture(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace testsupport

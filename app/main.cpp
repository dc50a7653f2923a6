// Kesh Vuzuvuvudor software: the Qt application, the platform wiring, the
// system services, then the application object's start-up and main window.
#include "app/mainwindow/CQerlApp.h"
#include "platform/gui/GuiPlatform.h"
#include "platform/gui/QtServices.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <thread>

int main(int argc, char** argv)
{
    // Fontconfig reads its configuration and font caches for some tens of
    // milliseconds before the first text is drawn; it does so beside the Qt
    // set-up instead of after it. Joined before any window asks for a font.
    std::thread fontConfiguration([] { FcInit(); });
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kesh Vuzuvuvudor Software"));
    GuiPlatform platform;
    QtServices services;
    InstallServices(services.All());
    fontConfiguration.join();

    CQerlApp app;
    app.InitInstance();
    return app.StartFailed() ? 1 : 0;
}

// Kesh Vuzuvuvudor software: the Qt application, the platform wiring, the
// system services, then the application object's start-up and main window.
#include "app/mainwindow/CQerlApp.h"
#include "platform/gui/GuiPlatform.h"
#include "platform/gui/QtServices.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kesh Vuzuvuvudor Software"));
    GuiPlatform platform;
    QtServices services;
    InstallServices(services.All());

    CQerlApp app;
    app.InitInstance();
    return app.StartFailed() ? 1 : 0;
}

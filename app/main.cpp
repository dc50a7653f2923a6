// Kesh Vuzuvuvudor software: the desktop's set-up, then the application
// object's start-up and main window.
#include "app/mainwindow/CQerlApp.h"
#include "platform/gui/ProgramStart.h"

int main(int argc, char** argv)
{
    return RunDesktopProgram(argc, argv, L"Kesh Vuzuvuvudor Software", [] {
        CQerlApp app;
        app.InitInstance();
        return app.StartFailed() ? 1 : 0;
    });
}

#include "platform/gui/ProgramStart.h"

#include "platform/gui/GuiPlatform.h"
#include "platform/gui/GuiServices.h"
#include "platform/gui/QtServices.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <thread>

int RunDesktopProgram(int argc, char** argv, const std::wstring& applicationName, const std::function<int()>& program)
{
    // Fontconfig reads its configuration and font caches for some tens of
    // milliseconds before the first text is drawn; it does so beside the Qt
    // set-up instead of after it. Joined before any window asks for a font.
    std::thread fontConfiguration([] { FcInit(); });
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QString::fromStdWString(applicationName));
    GuiPlatform platform;
    QtServices services;
    InstallServices(services.All());
    fontConfiguration.join();
    return program();
}

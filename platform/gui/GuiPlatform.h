// Wires the platform base to Qt once a QApplication exists: posted messages
// and the quit message reach the GUI thread, the keyboard hook gets its
// host, Qt's own dialogs follow the program's language, and the application
// stays alive while its windows are hidden (the tray), and the windows go on
// painting while a save or an open waits for a file's lock (what is posted
// meanwhile is held until the wait ends). Services are installed separately
// (InstallServices).
#pragma once

#include "platform/base/WinTypes.h"

#include <QString>

#include <memory>
#include <string>

class KeyboardHookHost;
class LockWaitPainting;
class QtTranslations;

class GuiPlatform {
public:
    // Needs a QApplication. Messages posted before it are lost.
    GuiPlatform();
    ~GuiPlatform();
    GuiPlatform(const GuiPlatform&) = delete;
    GuiPlatform& operator=(const GuiPlatform&) = delete;

    // Delivers every message posted so far (tests; the program's event
    // loops do this by themselves).
    static void DeliverPosted();
    // The exit code of the quit message, once one arrived.
    static int ExitCode();

private:
    std::unique_ptr<KeyboardHookHost> hookHost_;
    std::unique_ptr<LockWaitPainting> lockWait_;
    std::unique_ptr<QtTranslations> qtTranslations_;
};

// The language of the platform's own texts (the message boxes' buttons, the
// file and colour dialogs) for every one opened from now on: Chinese for
// "zh-CN", English for any other. Nothing before the platform stands.
void SetStandardDialogLanguage(const std::string& language);

// The primary screen's size.
int GetSystemMetrics(int index);

// The folder of the running program, for the bundle and the udev rule.
QString ProgramFolder();
// The running program's own file, for the help file beside it.
std::wstring ProgramPath();
// Opens a document (the help file) by absolute path through the services.
bool OpenDocument(const std::wstring& absolutePath);

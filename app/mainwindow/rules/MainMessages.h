// Every message-box text and caption of the main window, by language:
// Chinese for "zh-CN", English for anything else.
#pragma once

#include <string>

namespace mainrules {

enum class MainMessage {
    NotConnected,        // start-up: no keyboard, or one without a known type
    MacMode,             // start-up: a keyboard in Mac mode
    Occupied,            // start-up: another program holds the keyboard
    NoPermission,        // start-up: the user may not open the keyboard (no udev rule)
    ReadConfiguration,   // first paint: question
    LeaveUnwritten,      // exit: question while changes are not written
    SaveOnExit,          // exit: question
    SaveFailed,          // a profile could not be written
    LoadFailed,          // a profile could not be read; nothing changed
    WriteFailed,         // the keys could not be written to the keyboard
    Disconnected,        // the keyboard was removed
    TrayExit,            // the tray menu's one item
};

std::wstring MessageText(MainMessage message, const std::string& language);

// The caption the first-paint question carries in the current language.
std::wstring ReadQuestionCaption(const std::string& language);
// The caption of the exit questions, the same in both languages.
inline constexpr wchar_t kExitCaption[] = L"Kesh Vuzuvuvudor Software";

} // namespace mainrules

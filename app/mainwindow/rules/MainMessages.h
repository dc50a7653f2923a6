// Every message-box text and caption of the main window, by language:
// Chinese for "zh-CN", English for anything else.
#pragma once

#include "app/data/ProfileFileStatus.h"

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
    SaveTooLarge,        // a profile would pass the bound on its size; not written
    SaveInUse,           // another program held the profile's lock; not written
    LoadFailed,          // a profile could not be read; nothing changed
    LoadListTooLong,     // a profile holds a list longer than the program holds; nothing changed
    LoadTooLarge,        // a profile passes the bound on its size; nothing changed
    LoadInUse,           // another program held the profile's lock; nothing changed
    LoadCutShort,        // a profile ends part way, as a cut write leaves it; nothing changed
    WriteFailed,         // the keys could not be written to the keyboard
    Disconnected,        // the keyboard was removed
    TrayExit,            // the tray menu's one item
};

// What to tell of a profile save or load that ended with status.
MainMessage SaveFailure(ProfileStatus status);
MainMessage LoadFailure(ProfileStatus status);

// NoPermission names the rule by its file name alone; the window names the
// copy the program finds (beside it or installed) with PermissionText.
std::wstring MessageText(MainMessage message, const std::string& language);

// The rule that lets the logged-in user open the keyboard: built beside the
// program and installed under its prefix, read by udev from its folder.
inline constexpr wchar_t kUdevRuleName[] = L"70-kesh-keyboard.rules";
inline constexpr wchar_t kUdevRuleFolder[] = L"/etc/udev/rules.d";

// The NoPermission message: where the rule belongs and, on a line of its
// own, the shell line that copies ruleCopy there, the path quoted as one word.
std::wstring PermissionText(const std::string& language, const std::wstring& ruleCopy);

// The caption the first-paint question carries in the current language.
std::wstring ReadQuestionCaption(const std::string& language);
// The caption of the exit questions, the same in both languages.
inline constexpr wchar_t kExitCaption[] = L"Kesh Vuzuvuvudor Software";

} // namespace mainrules

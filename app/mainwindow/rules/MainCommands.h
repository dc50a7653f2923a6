// The main window's click dispatch: which item a click hits and which
// command that item runs. The window carries the commands out.
#pragma once

#include "app/skin/KeyItem.h"

#include <span>
#include <string>

namespace mainrules {

// Timer that ends the quiet period after a profile was opened; not 1, the
// skinned window's own timer for a click that waits out a double click.
inline constexpr unsigned kBusyTimerId = 2;
inline constexpr unsigned kBusyPeriodMs = 500;

enum class MainCommand {
    None,           // nothing hit
    RapidTrigger,   // kRapidTriggerButton
    NextPage,       // kNextPageButton
    Language,       // kLanguageButton
    ReadCounters,   // kReadCountersButton
    Help,           // kHelpButton
    ToTray,         // kToTrayButton
    Exit,           // kExitButton
    SaveProfile,    // kSaveButton
    OpenProfile,    // kOpenButton
    Defaults,       // kDefaultsButton
    WriteKeys,      // kWriteKeysButton
    Backlight,      // kBacklightButton
    ReadAll,        // kReadAllButton
    Firmware,       // kFirmwareButton
    LayerButton,    // kLayerButton, kLayer2Icon
    ShowLayer0,     // kLayer0Icon, compact canvas
    ShowLayer1,     // kLayer1Icon, compact canvas
    Key,            // any other clickable item
};

// The command of an item id; -1 and ids 0 and below run nothing.
MainCommand CommandOf(int itemId);

struct ClickDecision {
    MainCommand command = MainCommand::None;
    int itemId = -1;
    int keyNumber = -1;       // for MainCommand::Key: the new CurrentKey
    bool passToDefault = true; // false while busy: the click is dropped whole
};

// What a left-button release at point does; while busy nothing at all.
ClickDecision DecideClick(std::span<const KeyItem> items, POINT point, bool busy);

// The tray icon's callback: the icon id and the mouse message.
enum class TrayAction {
    NotOurs,  // another icon: the handler answers 1
    Restore,  // double click: show the window, remove the icon
    ShowMenu, // right button up: the menu with its one exit item
    Nothing,
};
inline constexpr unsigned kTrayIconId = 128;
TrayAction TrayActionFor(unsigned iconId, unsigned mouseMessage);

// The language the language item switches to.
std::string ToggledLanguage(const std::string& language);

// Modified after the write-keys item: cleared only by a write that succeeded.
int ModifiedAfterWrite(int modified, bool writeSucceeded);

// The help file "Kesh.chm" beside the program, from the program's absolute
// path; empty when the path names no folder.
std::wstring HelpFilePath(const std::wstring& programPath);

} // namespace mainrules

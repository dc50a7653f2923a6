/*
 * Turns a click on a skinned item into one main-window command, plus the small decisions the
 * window takes around tray clicks, language switching, the modified flag and the help file path.
 * The buttons occupy one contiguous block of ids, checked at compile time. A command is therefore
 * found by offset from the first button, and every other positive id is a key.
 */
#include "app/mainwindow/rules/MainCommands.h"

#include "app/data/CAppData.h"
#include "app/mainwindow/MainWindowIds.h"
#include "app/skin/rules/SkinHitTest.h"
#include "platform/base/WinTypes.h"

namespace mainrules {

namespace {

using namespace mainids;

struct ButtonCommand {
    int id;
    MainCommand command;
};

// Every id from the first button to the last, in id order; any other live id
// is a key.
constexpr ButtonCommand kButtonCommands[] = {
    {kRapidTriggerButton, MainCommand::RapidTrigger},
    {kNextPageButton, MainCommand::NextPage},
    {kLanguageButton, MainCommand::Language},
    {kReadCountersButton, MainCommand::ReadCounters},
    {kHelpButton, MainCommand::Help},
    {kToTrayButton, MainCommand::ToTray},
    {kExitButton, MainCommand::Exit},
    {kSaveButton, MainCommand::SaveProfile},
    {kOpenButton, MainCommand::OpenProfile},
    {kDefaultsButton, MainCommand::Defaults},
    {kWriteKeysButton, MainCommand::WriteKeys},
    {kBacklightButton, MainCommand::Backlight},
    {kReadAllButton, MainCommand::ReadAll},
    {kFirmwareButton, MainCommand::Firmware},
    {kLayerButton, MainCommand::LayerButton}, // kLayer2Icon on the compact canvas
    {kLayer0Icon, MainCommand::ShowLayer0},
    {kLayer1Icon, MainCommand::ShowLayer1},
};
constexpr int kFirstButton = kButtonCommands[0].id;
// The last id follows from the first id and the table's length, which holds only because the ids
// run without gaps.
constexpr int kLastButton = kFirstButton + static_cast<int>(std::size(kButtonCommands)) - 1;

constexpr bool InIdOrder()
{
    for (int i = 0; i < static_cast<int>(std::size(kButtonCommands)); ++i)
        if (kButtonCommands[i].id != kFirstButton + i)
            return false;
    return true;
}
// A gap or a reordering in the ids fails the build rather than sending a click to the wrong
// command.
static_assert(InIdOrder());
// One table entry serves both canvases, because the compact layer 2 icon shares the layer button's
// id.
static_assert(kLayerButton == kLayer2Icon);

} // namespace

MainCommand CommandOf(int itemId)
{
    if (itemId <= 0)
        return MainCommand::None;
    // The index is the offset from the first button: kFirstButton + 3 gives ReadCounters.
    if (itemId >= kFirstButton && itemId <= kLastButton)
        return kButtonCommands[itemId - kFirstButton].command;
    return MainCommand::Key;
}

ClickDecision DecideClick(std::span<const KeyItem> items, POINT point, bool busy)
{
    ClickDecision d;
    // While busy the decision keeps command None and also stops the default handling.
    if (busy) {
        d.passToDefault = false;
        return d;
    }
    const KeyItem* item = skinrules::ClickedItem(items, point);
    if (!item)
        return d;
    d.itemId = item->Id;
    d.command = CommandOf(item->Id);
    // A key outside 1..kKeySlots-1 becomes None, so a bad KeyNumber never reaches the tables.
    if (d.command == MainCommand::Key) {
        // The key assignment dialog indexes the tables with it.
        if (item->KeyNumber >= 1 && item->KeyNumber < kKeySlots)
            d.keyNumber = item->KeyNumber;
        else
            d.command = MainCommand::None;
    }
    return d;
}

TrayAction TrayActionFor(unsigned iconId, unsigned mouseMessage)
{
    if (iconId != kTrayIconId)
        return TrayAction::NotOurs;
    if (mouseMessage == WM_LBUTTONDBLCLK)
        return TrayAction::Restore;
    if (mouseMessage == WM_RBUTTONUP)
        return TrayAction::ShowMenu;
    return TrayAction::Nothing;
}

std::string ToggledLanguage(const std::string& language)
{
    return language == "en-US" ? "zh-CN" : "en-US";
}

int ModifiedAfterWrite(int modified, bool writeSucceeded)
{
    return writeSucceeded ? 0 : modified;
}

std::wstring HelpFilePath(const std::wstring& programPath)
{
    const std::size_t slash = programPath.rfind(L'/');
    if (slash == std::wstring::npos)
        return {};
    // Example: "/kesh" has its slash at 0 and gives "/Kesh.chm". A bare "kesh" has no slash and
    // gives an empty path.
    return programPath.substr(0, slash) + L"/Kesh.chm";
}

} // namespace mainrules

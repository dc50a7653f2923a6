#include "app/mainwindow/rules/MainCommands.h"

#include "app/data/CAppData.h"
#include "platform/gui/WinTypes.h"

namespace mainrules {

namespace {

// Commands 83..99 in id order.
constexpr MainCommand kButtonCommands[] = {
    MainCommand::RapidTrigger, MainCommand::NextPage,    MainCommand::Language,  MainCommand::ReadCounters,
    MainCommand::Help,         MainCommand::ToTray,      MainCommand::Exit,      MainCommand::SaveProfile,
    MainCommand::OpenProfile,  MainCommand::Defaults,    MainCommand::WriteKeys, MainCommand::Backlight,
    MainCommand::ReadAll,      MainCommand::Firmware,    MainCommand::LayerButton, MainCommand::ShowLayer0,
    MainCommand::ShowLayer1,
};
constexpr int kFirstButton = 83;
constexpr int kLastButton = kFirstButton + static_cast<int>(std::size(kButtonCommands)) - 1;
static_assert(kLastButton == 99);

// Texts never take clicks: they belong to the draggable surface.
const KeyItem* ClickedItem(std::span<const KeyItem> items, POINT point)
{
    for (const KeyItem& item : items) {
        if (item.Id > 0 && !item.TextOnly && item.Rect.Contains(point))
            return &item;
    }
    return nullptr;
}

} // namespace

int ClickedItemId(std::span<const KeyItem> items, POINT point)
{
    const KeyItem* item = ClickedItem(items, point);
    return item ? item->Id : -1;
}

MainCommand CommandOf(int itemId)
{
    if (itemId <= 0)
        return MainCommand::None;
    if (itemId >= kFirstButton && itemId <= kLastButton)
        return kButtonCommands[itemId - kFirstButton];
    return MainCommand::Key;
}

ClickDecision DecideClick(std::span<const KeyItem> items, POINT point, bool busy)
{
    ClickDecision d;
    if (busy) {
        d.passToDefault = false;
        return d;
    }
    const KeyItem* item = ClickedItem(items, point);
    if (!item)
        return d;
    d.itemId = item->Id;
    d.command = CommandOf(item->Id);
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

std::string HelpFilePath(const std::string& programPath)
{
    const std::size_t slash = programPath.rfind('/');
    if (slash == std::string::npos)
        return {};
    return programPath.substr(0, slash) + "/Kesh.chm";
}

} // namespace mainrules

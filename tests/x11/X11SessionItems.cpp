// Where each window's items stand, read from the same layout tables the
// program fills its windows from.
#include "tests/x11/X11Session.h"

#include "app/backlight/layouts/BacklightLayouts.h"
#include "app/backlight/layouts/MultiSelectLayouts.h"
#include "app/firmware/layouts/FirmwareLayout.h"
#include "app/keyassign/rules/KeyMapItemTable.h"
#include "app/keyassign/rules/VirtualKeyboardLayout.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/rules/MainWindowScale.h"
#include "app/skin/layouts/ItemScaling.h"
#include "app/skin/rules/SkinScale.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/trigger/layouts/TriggerEditorLayout.h"
#include "app/trigger/layouts/TriggerLayout.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace x11test {

namespace {

// Returns the first item with the id, scanning in table order; with textOnly only items marked
// TextOnly count, so a text item and the close box that share an id can be told apart. A missing
// id throws with the table's name, such as "the main window has no item 7".
RECT ItemRect(std::span<const KeyItem> items, int id, const char* table, bool textOnly = false)
{
    for (const KeyItem& item : items)
        if (item.Id == id && (!textOnly || item.TextOnly))
            return item.Rect;
    throw std::runtime_error(std::string(table) + " has no " + (textOnly ? "text " : "") + "item " +
                             std::to_string(id));
}

} // namespace

float X11Session::MainScale() const
{
    // Both scales come from the same rule, fed with the device type and the screen's height alone;
    // the screen's width plays no part.
    return mainrules::MainScaleFor(deviceType_, options_.screenHeight).Scale;
}

float X11Session::DialogScale() const
{
    return mainrules::MainScaleFor(deviceType_, options_.screenHeight).DialogScale;
}

RECT X11Session::MainItemRect(int itemId) const
{
    MainItems items{};
    // When the device type has no main layout the table stays as value-initialised and is scaled
    // and searched as it is.
    if (const MainLayoutSpec* layout = MainLayoutFor(deviceType_))
        FillMainLayout(*layout, deviceType_, items);
    // Scaling comes after filling, at the main window's scale; the key dialog and the on-screen
    // keyboard below use the dialog scale instead.
    skinrules::ScaleItems(items, MainScale());
    return ItemRect(items, itemId, "the main window");
}

RECT X11Session::KeyMapItemRect(int itemId) const
{
    KeyMapItems items{};
    FillKeyMapItems(items, deviceType_);
    ScaleKeyMapItems(items, DialogScale());
    return ItemRect(items, itemId, "the key dialog");
}

RECT X11Session::VirtualKeyboardItemRect(int itemId) const
{
    VirtualItems items{};
    FillVirtualKeyboard(items);
    ScaleDialogItems(items, DialogScale());
    return ItemRect(items, itemId, "the on-screen keyboard");
}

RECT X11Session::TriggerItemRect(int itemId) const
{
    // The trigger, backlight, multi-select, firmware and track tables are filled but never scaled,
    // so their rectangles are the layout's own numbers.
    std::array<KeyItem, kTriggerPageSlots> items{};
    if (const TriggerLayout* layout = TriggerLayoutFor(deviceType_))
        FillLayout(layout->spec, deviceType_, items);
    return ItemRect(items, itemId, "the rapid trigger page");
}

RECT X11Session::TriggerEditorItemRect(int itemId) const
{
    std::array<KeyItem, kTriggerEditorSlots> items{};
    // A single fixed layout, with no lookup by device type, unlike the rapid trigger page.
    FillLayout(kTriggerEditorLayout, deviceType_, items);
    return ItemRect(items, itemId, "the trigger value editor");
}

RECT X11Session::BacklightItemRect(int itemId) const
{
    std::array<KeyItem, backlight::kBacklightSlots> items{};
    if (const backlight::BacklightLayout* layout = backlight::BacklightLayoutFor(deviceType_))
        backlight::FillBacklightLayout(*layout, items);
    return ItemRect(items, itemId, "the backlight dialog");
}

RECT X11Session::BacklightTextRect(int itemId) const
{
    std::array<KeyItem, backlight::kBacklightSlots> items{};
    // The same fill as BacklightItemRect; only the text-only filter differs.
    if (const backlight::BacklightLayout* layout = backlight::BacklightLayoutFor(deviceType_))
        backlight::FillBacklightLayout(*layout, items);
    return ItemRect(items, itemId, "the backlight dialog", true);
}

RECT X11Session::MultiSelectItemRect(int itemId) const
{
    std::array<KeyItem, backlight::kMultiSelectSlots> items{};
    if (const backlight::MultiSelectLayout* layout = backlight::MultiSelectLayoutFor(deviceType_))
        backlight::FillMultiSelectLayout(*layout, items);
    return ItemRect(items, itemId, "the multi-key selection");
}

RECT X11Session::FirmwareItemRect(int itemId) const
{
    std::array<KeyItem, kFirmwareSlots> items{};
    FillLayout(kFirmwareLayout, deviceType_, items);
    return ItemRect(items, itemId, "the firmware update dialog");
}

RECT X11Session::TrackItemRect(int itemId) const
{
    std::array<KeyItem, kTrackPageSlots> items{};
    if (const LayoutSpec* layout = TrackLayoutFor(deviceType_))
        FillLayout(*layout, deviceType_, items);
    return ItemRect(items, itemId, "the key travel tracking page");
}

} // namespace x11test

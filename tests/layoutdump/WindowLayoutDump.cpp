// Prints every item of every window's layout for all 80 DeviceTypes, one line
// per slot, filled by the routine the window itself runs, so that a change
// meant to leave the windows as they are can be checked by comparing the
// dumps before and after it:
//   window_layout_dump > before.txt  …change…  window_layout_dump | cmp before.txt -
// A window's name as the argument (main, keymap, virtual, progress,
// backlight, multiselect, trigger, editor, track, firmware) prints only it.
#include "app/backlight/layouts/BacklightLayouts.h"
#include "app/backlight/layouts/MultiSelectLayouts.h"
#include "app/firmware/layouts/FirmwareLayout.h"
#include "app/keyassign/rules/KeyMapItemTable.h"
#include "app/keyassign/rules/VirtualKeyboardLayout.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/progress/ProgressItems.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/trigger/layouts/TriggerEditorLayout.h"
#include "app/trigger/layouts/TriggerLayout.h"
#include "app/trigger/rules/TriggerClamp.h"
#include "platform/xml/XmlText.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

// The first DeviceType of each family's four variants.
constexpr int kFamilyStarts[] = {1,  5,  11, 21, 31, 41,  51,  55,  61,  71,
                                 75, 81, 91, 95, 101, 105, 111, 121, 131, 141};

// Formats every language/text pair as language="text" in UTF-8 inside braces, in the container's
// iteration order.
std::string Texts(const LanguageTexts& texts)
{
    std::string out = "{";
    for (const auto& [language, text] : texts)
        out += language + "=\"" + WideToUtf8(text) + "\" ";
    return out + "}";
}

// Prints a quoted UTF-8 string, or the word null when the pointer is null.
std::string Wide(const wchar_t* text) { return text ? '"' + WideToUtf8(text) + '"' : "null"; }

void PrintRect(const char* name, const RECT& r)
{
    std::printf(" %s=(%d,%d,%d,%d)", name, r.left, r.top, r.right, r.bottom);
}

// Prints one slot on one line. Colours are printed as six hex digits, and the label and tip texts
// are printed for every language they hold.
void DumpItem(int slot, const KeyItem& item)
{
    std::printf("  %3d id=%d key=%d code=%d rect=(%d,%d,%d,%d) text=%06X sel_text=%06X sel=%d text_only=%d "
                "text_row=%d shown=%d hover=%d format=%u font=%d label=%s tip=%s\n",
                slot, item.Id, item.KeyNumber, item.DeviceCode, item.Rect.left, item.Rect.top, item.Rect.right,
                item.Rect.bottom, static_cast<unsigned>(item.TextColor), static_cast<unsigned>(item.SelectedTextColor),
                item.Selected, item.TextOnly, item.TextRow, item.Shown, item.Hover, item.Format, item.FontSize,
                Texts(item.Label).c_str(), Texts(item.Tip).c_str());
}

void DumpItems(std::span<const KeyItem> items)
{
    for (std::size_t slot = 0; slot < items.size(); ++slot)
        DumpItem(static_cast<int>(slot), items[slot]);
}

// Prints no newline, so each caller appends its own fields to the heading before ending the line.
void Head(const char* window, int deviceType) { std::printf("== %s DeviceType %d", window, deviceType); }

// Without a spec for the type, keys prints as -1 and the default-constructed items are still
// dumped, so every type produces the same number of lines.
void Main(int deviceType)
{
    const MainLayoutSpec* spec = MainLayoutFor(deviceType);
    auto items = std::make_unique<MainItems>();
    const int keys = spec ? FillMainLayout(*spec, deviceType, *items) : -1;
    Head("main", deviceType);
    std::printf(" keys=%d", keys);
    if (spec)
        std::printf(" info_panel=(%d,%d,%d,%d) font=%d", spec->infoPanel.left, spec->infoPanel.top,
                    spec->infoPanel.right, spec->infoPanel.bottom, spec->layout.fontSize);
    std::printf("\n");
    DumpItems(*items);
}

void KeyMap(int deviceType)
{
    auto items = std::make_unique<KeyMapItems>();
    const int written = FillKeyMapItems(*items, deviceType);
    Head("keymap", deviceType);
    std::printf(" written=%d\n", written);
    DumpItems(*items);
}

// The on-screen keyboard ignores DeviceType. It is still dumped for every type so that all windows
// follow the same per-type layout in the output.
void Virtual(int deviceType)
{
    auto items = std::make_unique<VirtualItems>();
    FillVirtualKeyboard(*items);
    Head("virtual", deviceType);
    std::printf("\n");
    DumpItems(*items);
}

// The progress dialog fills its items from its table inside the window;
// the table is what it fills from.
void Progress(int deviceType)
{
    Head("progress", deviceType);
    PrintRect("bar", kProgressBar);
    std::printf("\n");
    int slot = 0;
    for (const ProgressItemRow& row : kProgressItemRows) {
        std::printf("  %3d id=%d text_only=%d zh=%s en=%s", slot++, row.id, row.textOnly, Wide(row.zh).c_str(),
                    Wide(row.en).c_str());
        PrintRect("rect", row.rect);
        std::printf(" font=%d\n", row.fontSize);
    }
}

// Prints the size, font and frame rectangles of a canvas, followed by one entry for each button
// and caption.
void PrintCanvas(const backlight::BacklightCanvas& canvas)
{
    std::printf(" canvas=%dx%d font=%d", canvas.width, canvas.height, canvas.fontSize);
    PrintRect("close", canvas.frame.closeBox);
    for (const RECT& r : canvas.frame.buttons)
        PrintRect("button", r);
    PrintRect("title", canvas.frame.title);
    for (const RECT& r : canvas.frame.captions)
        PrintRect("caption", r);
}

// The slot vector is sized to kBacklightSlots before filling. A type without a layout dumps the
// untouched slots.
void Backlight(int deviceType)
{
    const backlight::BacklightLayout* layout = backlight::BacklightLayoutFor(deviceType);
    std::vector<KeyItem> items(backlight::kBacklightSlots);
    Head("backlight", deviceType);
    if (layout) {
        std::printf(" name=%s keys=%d", layout->name, backlight::FillBacklightLayout(*layout, items));
        PrintCanvas(*layout->canvas);
    }
    std::printf("\n");
    DumpItems(items);
}

void MultiSelect(int deviceType)
{
    const backlight::MultiSelectLayout* layout = backlight::MultiSelectLayoutFor(deviceType);
    std::vector<KeyItem> items(backlight::kMultiSelectSlots);
    Head("multiselect", deviceType);
    if (layout) {
        std::printf(" name=%s keys=%d", layout->name, backlight::FillMultiSelectLayout(*layout, items));
        PrintCanvas(*layout->canvas->picture);
        PrintRect("select_close", layout->canvas->closeBox);
        PrintRect("select_button", layout->canvas->setColorButton);
        PrintRect("select_title", layout->canvas->title);
        PrintRect("select_caption", layout->canvas->setColorCaption);
        std::printf(" select_font=%d", layout->canvas->fontSize);
    }
    std::printf("\n");
    DumpItems(items);
}

void PrintRange(const TriggerRange& range)
{
    std::printf(" range=%d-%d/%d-%d", range.minUp, range.maxUp, range.minDown, range.maxDown);
}

// Prints each colour followed by a comma, or null when the table pointer is null.
void PrintColours(const TriggerColourTable* colours)
{
    std::printf(" colours=");
    if (!colours) {
        std::printf("null");
        return;
    }
    for (COLORREF c : *colours)
        std::printf("%06X,", static_cast<unsigned>(c));
}

// Both the layout's own range and colours and those from PageScaleFor are printed. A change that
// moves one without the other shows up in the dump.
void Trigger(int deviceType)
{
    const TriggerLayout* layout = TriggerLayoutFor(deviceType);
    std::vector<KeyItem> items(kTriggerPageSlots);
    Head("trigger", deviceType);
    if (layout) {
        std::printf(" keys=%d", FillLayout(layout->spec, deviceType, items));
        const InfoPanelPlace& p = layout->infoPanel;
        std::printf(" info_panel=(%d,%d,%d,%d) panel_font=%d", p.left, p.top, p.width, p.height, p.fontSize);
        PrintRange(layout->range);
        PrintColours(layout->colours);
    }
    const triggerrules::PageScale scale = triggerrules::PageScaleFor(deviceType);
    std::printf(" page");
    PrintRange(scale.range);
    PrintColours(scale.colours);
    std::printf("\n");
    DumpItems(items);
}

void Editor(int deviceType)
{
    std::vector<KeyItem> items(kTriggerEditorSlots);
    const int keys = FillLayout(kTriggerEditorLayout, deviceType, items);
    Head("editor", deviceType);
    // The gauge scale and range depend on the type even though the editor layout is the same table
    // for every type.
    std::printf(" keys=%d gauge_full_scale=%d", keys, GaugeFullScale(deviceType));
    PrintRange(triggerrules::EditorRangeFor(deviceType));
    std::printf("\n");
    DumpItems(items);
}

void Track(int deviceType)
{
    const LayoutSpec* layout = TrackLayoutFor(deviceType);
    std::vector<KeyItem> items(kTrackPageSlots);
    Head("track", deviceType);
    if (layout)
        std::printf(" keys=%d font=%d", FillLayout(*layout, deviceType, items), layout->fontSize);
    std::printf("\n");
    DumpItems(items);
}

void Firmware(int deviceType)
{
    std::vector<KeyItem> items(kFirmwareSlots);
    const int keys = FillLayout(kFirmwareLayout, deviceType, items);
    Head("firmware", deviceType);
    std::printf(" keys=%d\n", keys);
    DumpItems(items);
}

// Pairs the name given on the command line with the routine that dumps that window for one
// DeviceType.
struct Window {
    const char* name;
    void (*dump)(int deviceType);
};

constexpr Window kWindows[] = {
    {"main", Main},
    {"keymap", KeyMap},
    {"virtual", Virtual},
    {"progress", Progress},
    {"backlight", Backlight},
    {"multiselect", MultiSelect},
    {"trigger", Trigger},
    {"editor", Editor},
    {"track", Track},
    {"firmware", Firmware},
};

} // namespace

int main(int argc, char** argv)
{
    // With no argument every window is dumped. Otherwise only an exact name match is dumped.
    const char* only = argc > 1 ? argv[1] : nullptr;
    bool any = false;
    for (const Window& window : kWindows) {
        if (only && std::strcmp(only, window.name) != 0)
            continue;
        any = true;
        // The loop covers 20 families of four variants each, so each selected window is printed
        // for 80 types.
        for (int first : kFamilyStarts)
            for (int deviceType = first; deviceType < first + 4; ++deviceType)
                window.dump(deviceType);
    }
    // An argument that matches no window is reported on stderr and exits with 2, so a mistyped
    // name does not look like an empty but matching dump.
    if (!any) {
        std::fprintf(stderr, "no window named %s\n", only);
        return 2;
    }
    return 0;
}

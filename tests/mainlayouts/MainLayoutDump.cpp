// Prints every item of the main window's layout for all 80 DeviceTypes, one
// line per slot, so that a change meant to leave the layouts as they are can
// be checked by comparing the dumps before and after it:
//   main_layout_dump > before.txt  …change…  main_layout_dump | diff before.txt -
#include "app/mainwindow/layouts/MainLayouts.h"
#include "platform/xml/XmlText.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The first DeviceType of each family's four variants.
constexpr int kFamilyStarts[] = {1,  5,  11, 21, 31, 41,  51,  55,  61,  71,
                                 75, 81, 91, 95, 101, 105, 111, 121, 131, 141};

std::string Texts(const LanguageTexts& texts)
{
    std::string out = "{";
    for (const auto& [language, text] : texts)
        out += language + "=\"" + WideToUtf8(text) + "\" ";
    return out + "}";
}

void DumpItem(int slot, const KeyItem& item)
{
    std::printf("  %3d id=%d key=%d code=%d rect=(%d,%d,%d,%d) text=%06X sel_text=%06X sel=%d text_only=%d "
                "text_row=%d shown=%d hover=%d format=%u font=%d label=%s tip=%s\n",
                slot, item.Id, item.KeyNumber, item.DeviceCode, item.Rect.left, item.Rect.top, item.Rect.right,
                item.Rect.bottom, static_cast<unsigned>(item.TextColor), static_cast<unsigned>(item.SelectedTextColor),
                item.Selected, item.TextOnly, item.TextRow, item.Shown, item.Hover, item.Format, item.FontSize,
                Texts(item.Label).c_str(), Texts(item.Tip).c_str());
}

} // namespace

int main()
{
    for (int first : kFamilyStarts)
        for (int deviceType = first; deviceType < first + 4; ++deviceType) {
            const MainLayoutSpec* spec = MainLayoutFor(deviceType);
            auto items = std::make_unique<MainItems>();
            const int keys = spec ? FillMainLayout(*spec, deviceType, *items) : -1;
            std::printf("DeviceType %d keys=%d", deviceType, keys);
            if (spec)
                std::printf(" info_panel=(%d,%d,%d,%d) font=%d", spec->infoPanel.left, spec->infoPanel.top,
                            spec->infoPanel.right, spec->infoPanel.bottom, spec->layout.fontSize);
            std::printf("\n");
            for (int slot = 0; slot < kMainWindowSlots; ++slot)
                DumpItem(slot, (*items)[static_cast<std::size_t>(slot)]);
        }
    return 0;
}

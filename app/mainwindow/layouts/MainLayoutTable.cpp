#include "app/mainwindow/layouts/MainLayoutTable.h"

#include "app/mainwindow/layouts/MainWindowTexts.h"

#include <cmath>

namespace {

bool Present(Show show, bool sVariant)
{
    switch (show) {
    case Show::Always: return true;
    case Show::RgbOnly: return !sVariant;
    case Show::SOnly: return sVariant;
    }
    return true;
}

const TextStyle* FindText(std::span<const TextStyle> texts, int id)
{
    for (const auto& text : texts)
        if (text.id == id)
            return &text;
    return nullptr;
}

} // namespace

int FillMainLayout(const MainLayoutSpec& spec, int deviceType, MainItems& items)
{
    const bool sVariant = IsSVariant(deviceType);
    std::size_t slot = 0;

    auto place = [&](const ItemRow& row) {
        if (!Present(row.show, sVariant)) {
            if (spec.missing == MissingSlot::Keep)
                ++slot;
            return;
        }
        if (slot >= items.size())
            return;
        KeyItem& item = items[slot++];
        item.Id = row.id;
        item.Rect = row.rect;
        const TextStyle* text = FindText(spec.texts, row.id);
        if (!text)
            text = FindText(CommonMainTexts(), row.id);
        if (text) {
            item.TextOnly = true;
            item.Label["zh-CN"] = WideFromUtf8(text->zh);
            item.Label["en-US"] = WideFromUtf8(text->en);
            item.Format = text->format;
            item.TextColor = text->textColor;
            item.SelectedTextColor = text->selectedTextColor;
            item.FontSize = spec.fontSize;
        }
    };

    for (const auto& row : spec.head)
        place(row);
    int keyNumber = 0;
    for (const auto& key : spec.keys) {
        if (slot >= items.size())
            break;
        KeyItem& item = items[slot++];
        if (!key.label)
            continue;
        ++keyNumber;
        item.Id = 99 + keyNumber;
        item.KeyNumber = keyNumber;
        item.Rect = key.rect;
        const std::wstring label = WideFromUtf8(key.label);
        item.Label["zh-CN"] = label;
        item.Label["en-US"] = label;
    }
    for (const auto& row : spec.tail)
        place(row);

    if (sVariant)
        for (const auto& row : spec.sVariantMoves)
            if (KeyItem* item = FindItem(items, row.id))
                item->Rect = row.rect;

    for (const auto& step : spec.selection)
        if (KeyItem* item = FindItem(items, step.id))
            item->Selected = step.selected;
    return keyNumber;
}

namespace {

// Truncation toward zero that stays defined for any scale the screen
// arithmetic may produce: NaN counts as 0, and results are held far inside
// int so that the one-pixel offsets cannot overflow.
int Trunc(double value)
{
    constexpr double kLimit = 1e9;
    if (std::isnan(value))
        return 0;
    if (value > kLimit)
        return static_cast<int>(kLimit);
    if (value < -kLimit)
        return static_cast<int>(-kLimit);
    return static_cast<int>(value);
}

int Scaled(int constant, float scale)
{
    return Trunc(static_cast<double>(constant) * static_cast<double>(scale));
}

} // namespace

RECT InfoPanelRect(const RECT& constants, float scale)
{
    return {Scaled(constants.left, scale), Scaled(constants.top, scale) + 1,
            Scaled(constants.right, scale), Scaled(constants.bottom, scale) + 1};
}

int InfoPanelFontIndex(int fontConstant, float scale)
{
    const int index = Scaled(fontConstant, scale);
    if (index < 0)
        return 0;
    return index > kLargestFontIndex ? kLargestFontIndex : index;
}

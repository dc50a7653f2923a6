/*
 * Fills a window's KeyItem slots from a LayoutSpec. Head rows, then keys, then tail rows go into
 * consecutive slots. After that, the "(S)" rectangle moves and the initial selection are applied
 * by item id. A row meant for the other variant is skipped, and MissingSlot decides whether it
 * still uses up its slot. IsSVariant and WideFromUtf8 are the helpers the fill depends on.
 */
#include "app/skin/layouts/LayoutRows.h"

namespace {

// First DeviceType of each family, in DeviceType order.
constexpr int kFamilyStarts[] = {1, 5, 11, 21, 31, 41, 51, 55, 61, 71,
                                 75, 81, 91, 95, 101, 105, 111, 121, 131, 141};

// A value outside the three enumerators counts as present.
bool Present(Show show, bool sVariant)
{
    switch (show) {
    case Show::Always: return true;
    case Show::RgbOnly: return !sVariant;
    case Show::SOnly: return sVariant;
    }
    return true;
}

void SetTexts(LanguageTexts& texts, const char* zh, const char* en)
{
    texts["zh-CN"] = WideFromUtf8(zh);
    texts["en-US"] = WideFromUtf8(en);
}

} // namespace

std::wstring WideFromUtf8(const char* text)
{
    std::wstring out;
    if (!text)
        return out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        unsigned c = *p++;
        // The lead byte gives the number of continuation bytes. For example, 0xE4 gives 2 and
        // keeps its low four bits (0x3F >> 2 is 0x0F); an ASCII byte passes through unchanged.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra)
            c &= 0x3F >> extra;
        // Stops at any byte that is not a continuation byte, so a cut-short sequence yields its
        // partial value and the next byte starts a new character.
        for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i)
            c = (c << 6) | (*p++ & 0x3F);
        out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}

bool IsSVariant(int deviceType)
{
    for (int start : kFamilyStarts) {
        // For the family starting at 11, types 12 and 13 are "(S)" variants; 11 and 14 are not.
        if (deviceType == start + 1 || deviceType == start + 2)
            return true;
    }
    return false;
}

int FillLayout(const LayoutSpec& spec, int deviceType, std::span<KeyItem> items)
{
    const bool sVariant = IsSVariant(deviceType);
    std::size_t slot = 0;

    auto place = [&](const LayoutRow& row) {
        if (!Present(row.show, sVariant)) {
            // With Shift the slot is not advanced, so the next present row takes it; with Keep it
            // stays at the defaults.
            if (spec.missing == MissingSlot::Keep)
                ++slot;
            return;
        }
        if (slot >= items.size())
            return;
        KeyItem& item = items[slot++];
        item.Id = row.id;
        item.Rect = row.rect;
        if (const ItemText* text = row.text) {
            SetTexts(item.Label, text->zh, text->en);
            if (text->tip)
                item.Tip["zh-CN"] = WideFromUtf8(text->tip);
            if (text->textOnly) {
                item.TextOnly = true;
                item.Format = text->format;
                item.TextColor = text->textColor;
                item.SelectedTextColor = text->selectedTextColor;
                item.FontSize = text->fontSize > 0 ? text->fontSize : spec.fontSize;
            }
        }
    };

    for (const auto& row : spec.head)
        place(row);
    int keyNumber = 0;
    for (const auto& key : spec.keys) {
        // Keys that do not fit are dropped, and so are any tail rows after them, because place
        // stops too.
        if (slot >= items.size())
            break;
        KeyItem& item = items[slot++];
        // An empty key slot still uses its item slot, but it keeps the defaults and takes no key
        // number.
        if (key.rect == kNoRect)
            continue;
        ++keyNumber;
        // Ids follow key numbers from 100, so key 1 is 100 and key 5 is 104.
        item.Id = 99 + keyNumber;
        item.KeyNumber = keyNumber;
        item.Rect = key.rect;
        if (spec.keyFields.labels && key.label)
            SetTexts(item.Label, key.label, key.label);
        if (spec.keyFields.tips && (key.tip || key.label))
            item.Tip["zh-CN"] = WideFromUtf8(key.tip ? key.tip : key.label);
    }
    for (const auto& row : spec.tail)
        place(row);

    // These run after every row is placed, so they override the rectangles just written, whether
    // they came from head or tail rows.
    if (sVariant)
        for (const auto& row : spec.sVariantMoves)
            if (KeyItem* item = FindItem(items, row.id))
                item->Rect = row.rect;

    for (const auto& step : spec.selection)
        if (KeyItem* item = FindItem(items, step.id))
            item->Selected = step.selected;
    // Counts only keys with a rectangle, not the slots used.
    return keyNumber;
}

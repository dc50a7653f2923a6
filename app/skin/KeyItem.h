// One on-screen item of a skinned window: a key, a button, a tab or a text.
#pragma once

#include "platform/base/Geometry.h"

#include <map>
#include <string>

using LanguageTexts = std::map<std::string, std::wstring>;

// In every window that shows the keyboard a key's item id is 99 + its number.
constexpr int KeyItemId(int keyNumber) { return 99 + keyNumber; }

struct KeyItem {
    int Id = -1; // ItemId; only items with Id > 0 are drawn, hit and clicked
    LanguageTexts Label{{"en", L"Unused"}};
    LanguageTexts Tip{{"en", L"Unused"}};
    RECT Rect{-1, -1, -1, -1};
    COLORREF TextColor = 0xC8C8C8;
    COLORREF SelectedTextColor = 0xC8C8C8;
    int KeyNumber = -1;
    int DeviceCode = -1;
    bool Selected = false;
    bool TextOnly = false;
    bool TextRow = false;
    bool Shown = true;
    bool Hover = false;
    unsigned Format = DT_CENTER;
    int FontSize = 13;

    // The label in language, empty when the layout never set one (the lookup
    // adds the empty entry, as the windows expect).
    const std::wstring& LabelFor(const std::string& language) { return Label[language]; }
    const std::wstring& TipFor(const std::string& language) { return Tip[language]; }
};

// Lookups go by ItemId or by key number, never by slot. Both answer null
// when no live item matches.
template <typename Items>
KeyItem* FindItem(Items& items, int id)
{
    if (id <= 0)
        return nullptr;
    for (auto& item : items)
        if (item.Id == id)
            return &item;
    return nullptr;
}

template <typename Items>
KeyItem* FindKey(Items& items, int keyNumber)
{
    if (keyNumber <= 0)
        return nullptr;
    for (auto& item : items)
        if (item.Id > 0 && item.KeyNumber == keyNumber)
            return &item;
    return nullptr;
}

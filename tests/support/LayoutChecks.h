// What the layout tests of the windows that show the keyboard share: a
// layout filled into a window's items, and the checks every family's layout
// of such a window passes.
#pragma once

#include "app/skin/KeyItem.h"
#include "app/skin/layouts/LayoutRows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace layoutcheck {

template <std::size_t Slots>
std::array<KeyItem, Slots> Filled(const LayoutSpec& layout, int deviceType, int* keys = nullptr)
{
    std::array<KeyItem, Slots> items{};
    const int n = FillLayout(layout, deviceType, items);
    if (keys)
        *keys = n;
    return items;
}

inline bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline std::wstring W(const char* text) { return WideFromUtf8(text); }

// From DeviceType -3 to 150 each takes its family's layout (families:
// {first, layout} per family, lowest first), the types below the lowest
// family that family's too, every other none.
template <class Families, class Choice>
void ExpectChoiceByFamily(const Families& families, Choice choice)
{
    for (int type = -3; type <= 150; ++type) {
        auto expected = type <= 4 ? std::begin(families)->layout : nullptr;
        for (const auto& f : families)
            if (type >= f.first && type < f.first + 4)
                expected = f.layout;
        EXPECT_EQ(choice(type), expected) << type;
    }
}

// Two fillings give every slot the same id, rectangle and labels.
template <std::size_t Slots>
void ExpectSameItems(const std::array<KeyItem, Slots>& a, const std::array<KeyItem, Slots>& b)
{
    for (std::size_t slot = 0; slot < Slots; ++slot) {
        EXPECT_EQ(a[slot].Id, b[slot].Id) << slot;
        EXPECT_EQ(a[slot].Rect, b[slot].Rect) << slot;
        EXPECT_EQ(a[slot].Label, b[slot].Label) << slot;
    }
}

// The rectangles of the items a click can reach (id above 0; text-only
// items too unless withTexts is false).
template <std::size_t Slots>
std::vector<RECT> LiveRects(const std::array<KeyItem, Slots>& items, bool withTexts = true)
{
    std::vector<RECT> rects;
    for (const KeyItem& item : items)
        if (item.Id > 0 && (withTexts || !item.TextOnly))
            rects.push_back(item.Rect);
    return rects;
}

// No two rectangles overlap, so a click falls on one at most.
inline void ExpectNoneOverlap(const std::vector<RECT>& rects)
{
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << i << " " << j;
}

} // namespace layoutcheck

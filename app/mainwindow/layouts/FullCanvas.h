// The full canvas: toolbar across the top, layer and program tabs at the top
// right. The frame rows several families share are written here once, and a
// family's head and tail are joined from them at compile time.
#pragma once

#include "app/mainwindow/layouts/MainLayoutTable.h"

#include <array>
#include <cstddef>

// A key rectangle for a slot the layout leaves at the defaults.
inline constexpr RECT kEmptySlot{-1, -1, -1, -1};

// rects with the slots from first (1-based) on taken from replacement:
// a family whose keys sit where another's do but for a run of them.
template <std::size_t N, std::size_t M>
constexpr std::array<RECT, N> WithKeyRects(std::array<RECT, N> rects, std::size_t first,
                                           const std::array<RECT, M>& replacement)
{
    static_assert(M <= N);
    for (std::size_t i = 0; i < M; ++i)
        rects.at(first - 1 + i) = replacement[i];
    return rects;
}

// Pairs a key-label table with one family's rectangles in key-number order;
// a kEmptySlot rectangle takes no label and no key number.
template <std::size_t L, std::size_t R>
constexpr std::array<KeyRow, R> MakeKeyRows(const std::array<const char*, L>& labels,
                                            const std::array<RECT, R>& rects)
{
    std::array<KeyRow, R> out{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < R; ++i) {
        if (rects[i] == kEmptySlot) {
            out[i] = {nullptr, kEmptySlot};
            continue;
        }
        if (next == L)
            throw "more key rectangles than labels";
        out[i] = {labels[next++], rects[i]};
    }
    if (next != L)
        throw "more labels than key rectangles";
    return out;
}

// On the "(S)" variants the backlight button's slot stays at the defaults
// instead of passing to the next item.
inline constexpr ItemRow kBacklightSlotKept{-1, kEmptySlot, Show::SOnly};

// Window buttons and toolbar of the three-layer families; without backlight
// the four buttons left of the gap move one place to the right.
inline constexpr auto kToolbarClosingRight = std::to_array<ItemRow>({
    {87, {1167, 20, 1192, 50}},
    {88, {1140, 20, 1165, 50}},
    {89, {1194, 20, 1219, 50}},
    {90, {25, 92, 115, 128}, Show::RgbOnly},
    {90, {122, 92, 210, 128}, Show::SOnly},
    {91, {122, 92, 210, 128}, Show::RgbOnly},
    {91, {218, 92, 308, 128}, Show::SOnly},
    {92, {218, 92, 308, 128}, Show::RgbOnly},
    {92, {315, 92, 405, 128}, Show::SOnly},
    {93, {315, 92, 405, 128}, Show::RgbOnly},
    {93, {410, 92, 500, 128}, Show::SOnly},
    {94, {410, 92, 500, 128}, Show::RgbOnly},
    {95, {508, 92, 598, 128}},
    {96, {605, 92, 695, 128}},
    {86, {703, 92, 793, 128}},
    {83, {801, 92, 891, 128}},
    {85, {900, 92, 990, 128}},
});

// Layer button 97 and program-page button 84 of the three-layer families.
inline constexpr auto kLayerButtonsRight = std::to_array<ItemRow>({
    {97, {1118, 80, 1168, 135}},
    {84, {1003, 80, 1053, 135}},
});

inline constexpr auto kCaptionsClosingRight = std::to_array<ItemRow>({
    {70, {25, 101, 115, 130}, Show::RgbOnly},
    {70, {122, 101, 210, 130}, Show::SOnly},
    {71, {122, 101, 210, 130}, Show::RgbOnly},
    {71, {218, 101, 308, 130}, Show::SOnly},
    {72, {218, 101, 308, 130}, Show::RgbOnly},
    {72, {315, 101, 405, 130}, Show::SOnly},
    {73, {315, 101, 405, 130}, Show::RgbOnly},
    {73, {410, 101, 500, 130}, Show::SOnly},
    {74, {410, 101, 500, 130}, Show::RgbOnly},
    {75, {508, 101, 598, 130}},
    {76, {605, 101, 695, 130}},
    {67, {701, 101, 793, 130}},
    {82, {798, 101, 891, 130}},
    {65, {900, 101, 990, 130}},
});

inline constexpr auto kLayerTabs3 = std::to_array<ItemRow>({
    {77, {1170, 75, 1235, 95}},
    {78, {1170, 100, 1235, 120}},
    {98, {1170, 125, 1235, 145}},
});

inline constexpr auto kProgramTabsRight = std::to_array<ItemRow>({
    {79, {1055, 75, 1125, 95}},
    {80, {1055, 100, 1125, 120}},
    {81, {1055, 125, 1125, 145}},
});

// Buttons 85, 86 and the toolbar of the families without rapid trigger;
// without backlight the buttons right of the gap move one place to the left.
inline constexpr auto kToolbarClosingLeft = std::to_array<ItemRow>({
    {85, {855, 92, 950, 128}, Show::RgbOnly},
    {85, {750, 92, 845, 128}, Show::SOnly},
    {86, {750, 92, 845, 128}, Show::RgbOnly},
    {86, {645, 92, 737, 128}, Show::SOnly},
    {87, {1167, 20, 1192, 50}},
    {88, {1140, 20, 1165, 50}},
    {89, {1194, 20, 1219, 50}},
    {90, {15, 92, 110, 128}},
    {91, {120, 92, 215, 128}},
    {92, {225, 92, 325, 128}},
    {93, {330, 92, 430, 128}},
    {94, {435, 92, 535, 128}, Show::RgbOnly},
    kBacklightSlotKept,
    {95, {540, 92, 635, 128}, Show::RgbOnly},
    {95, {435, 92, 535, 128}, Show::SOnly},
    {96, {645, 92, 737, 128}, Show::RgbOnly},
    {96, {540, 92, 635, 128}, Show::SOnly},
});

inline constexpr auto kLayerButtonLeft = std::to_array<ItemRow>({{97, {1113, 80, 1163, 135}}});
inline constexpr auto kProgramButtonLeft = std::to_array<ItemRow>({{84, {978, 80, 1028, 135}}});

inline constexpr auto kLanguageCaptionLeft = std::to_array<ItemRow>({
    {65, {855, 101, 950, 130}, Show::RgbOnly},
    {65, {750, 101, 845, 130}, Show::SOnly},
});

// The read-counters caption stands at one of two places, by family.
inline constexpr auto kCounterCaption750 = std::to_array<ItemRow>({
    {67, {750, 101, 845, 130}, Show::RgbOnly},
    {67, {650, 101, 735, 130}, Show::SOnly},
});
inline constexpr auto kCounterCaption752 = std::to_array<ItemRow>({
    {67, {752, 101, 847, 130}, Show::RgbOnly},
    {67, {652, 101, 737, 130}, Show::SOnly},
});

inline constexpr auto kCaptionsClosingLeft = std::to_array<ItemRow>({
    {70, {18, 101, 110, 130}},
    {71, {124, 101, 215, 130}},
    {72, {225, 101, 325, 130}},
    {73, {330, 101, 430, 130}},
    {74, {435, 101, 535, 130}, Show::RgbOnly},
    {75, {540, 101, 635, 130}, Show::RgbOnly},
    {75, {435, 101, 535, 130}, Show::SOnly},
    {76, {645, 101, 735, 130}, Show::RgbOnly},
    {76, {540, 101, 635, 130}, Show::SOnly},
});

// Layer tabs 77, 78 and program tabs 79-81 of the two-layer families.
inline constexpr auto kTabsTwoLayer = std::to_array<ItemRow>({
    {77, {1165, 88, 1225, 108}},
    {78, {1165, 113, 1225, 133}},
    {79, {1030, 75, 1100, 95}},
    {80, {1030, 100, 1100, 120}},
    {81, {1030, 125, 1100, 145}},
});

// The legend of the assignment marks in its three common places.
inline constexpr auto kLegend334 = std::to_array<ItemRow>({
    {55, {334, 483, 404, 503}},
    {56, {429, 483, 499, 503}},
    {57, {524, 483, 594, 503}},
    {58, {622, 483, 692, 503}},
    {59, {714, 483, 784, 503}},
    {60, {811, 483, 881, 503}},
    {61, {912, 483, 982, 503}},
});
inline constexpr auto kLegend336 = std::to_array<ItemRow>({
    {55, {336, 483, 406, 503}},
    {56, {431, 483, 501, 503}},
    {57, {526, 483, 596, 503}},
    {58, {624, 483, 694, 503}},
    {59, {716, 483, 786, 503}},
    {60, {813, 483, 883, 503}},
    {61, {914, 483, 984, 503}},
});
inline constexpr auto kLegendLow = std::to_array<ItemRow>({
    {55, {336, 506, 406, 526}},
    {56, {431, 506, 501, 526}},
    {57, {526, 506, 596, 526}},
    {58, {624, 506, 694, 526}},
    {59, {716, 506, 786, 526}},
    {60, {813, 506, 883, 526}},
    {61, {914, 506, 984, 526}},
});

// Tabs are drawn left-aligned, the lit one in green.
inline constexpr COLORREF kTabColor = 0xC8C8C8;
inline constexpr COLORREF kLitTabColor = 0x00FF00;

inline constexpr auto kFullCanvasTexts = std::to_array<TextStyle>({
    {82, "动态快触", "DRT"},
    {77, "顶层", "TopLayer", DT_LEFT, kTabColor, kLitTabColor},
    {78, "Fn组合层", "FnLayer", DT_LEFT, kTabColor, kLitTabColor},
    {98, "Fn2组合层", "Fn2Layer", DT_LEFT, kTabColor, kLitTabColor},
    {79, "编程键盘1", "Program1", DT_LEFT, kTabColor, kLitTabColor},
    {80, "编程键盘2", "Program2", DT_LEFT, kTabColor, kLitTabColor},
    {81, "编程键盘3", "Program3", DT_LEFT, kTabColor, kLitTabColor},
});

// Layer 0 and program page 1 lit, the layer button released.
inline constexpr auto kFullCanvasSelection = std::to_array<InitialSelection>({
    {77, true},
    {97, false},
    {79, true},
    {80, false},
    {81, false},
});


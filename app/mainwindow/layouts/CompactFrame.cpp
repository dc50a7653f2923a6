/*
 * Holds the constant item tables of the compact main canvas. Each ItemRow pairs an item id with
 * its rectangle, and some rows carry a Show condition. Toolbars, layer icons, tabs and legends are
 * combined per family into a "head" and a "tail" with Join. The "S moves" tables give replacement
 * rectangles for variants laid out without the backlight button. The text tables give each tab and
 * caption its Chinese and English labels and colours, and kCompactSelection names the items
 * selected when the window opens.
 */
#include "app/mainwindow/layouts/CompactFrame.h"

#include <algorithm>

namespace {

// Concatenates any number of row arrays at compile time, in argument order, into one array whose
// size is the sum of theirs; e.g. 13 toolbar rows and 4 icons give 17.
template <std::size_t... N>
constexpr std::array<ItemRow, (N + ...)> Join(const std::array<ItemRow, N>&... parts)
{
    // Value-initialised so every element has a value in a constant expression.
    std::array<ItemRow, (N + ...)> out{};
    auto next = out.begin();
    ((next = std::copy(parts.begin(), parts.end(), next)), ...);
    return out;
}

// Legend entries 55-61 are 70 pixels wide on one line.
constexpr std::array<ItemRow, 7> Legend(std::array<int, 7> lefts)
{
    // Id 55+i at left lefts[i], top 483, bottom 503; e.g. lefts[0]=208 gives id 55 spanning 208 to
    // 278.
    std::array<ItemRow, 7> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {55 + static_cast<int>(i), {lefts[i], 483, lefts[i] + 70, 503}};
    return out;
}

// Short name for the condition on backlight button 94 and its caption 74, the only rows tagged
// here.
constexpr auto RgbOnly = Show::RgbOnly;

// Top/Fn/Fn2 toolbar: buttons 92-128, captions 101-130.
constexpr std::array<ItemRow, 13> kToolbarTopFn{{
    {85, {919, 92, 1010, 128}},
    {86, {623, 92, 713, 128}},
    {87, {940, 20, 965, 50}},
    {88, {913, 20, 938, 50}},
    {89, {967, 20, 992, 50}},
    {90, {40, 92, 130, 128}},
    {91, {137, 92, 227, 128}},
    {92, {235, 92, 325, 128}},
    {93, {333, 92, 423, 128}},
    {94, {428, 92, 518, 128}, RgbOnly},
    {95, {526, 92, 616, 128}},
    {96, {721, 92, 811, 128}},
    {83, {818, 92, 908, 128}},
}};

// Each caption shares its button's left and right edges and starts 9 pixels lower (101 against
// 92). Caption 69 sits under rapid-trigger button 83.
constexpr std::array<ItemRow, 10> kCaptionsTopFn{{
    {65, {919, 101, 1010, 130}},
    {67, {623, 101, 713, 130}},
    {70, {40, 101, 130, 130}},
    {71, {137, 101, 227, 130}},
    {72, {235, 101, 325, 130}},
    {73, {333, 101, 423, 130}},
    {74, {428, 101, 518, 130}, RgbOnly},
    {75, {526, 101, 616, 130}},
    {76, {721, 101, 811, 130}},
    {69, {817, 101, 908, 130}},
}};


// NoneFn/LeftFn/RightFn toolbar: buttons 92-128, captions 103-132.
constexpr std::array<ItemRow, 12> kToolbarNoneFn{{
    {85, {880, 92, 1007, 128}},
    {86, {668, 92, 758, 128}},
    {87, {940, 20, 965, 50}},
    {88, {913, 20, 938, 50}},
    {89, {967, 20, 992, 50}},
    {90, {40, 92, 130, 128}},
    {91, {147, 92, 237, 128}},
    {92, {251, 92, 341, 128}},
    {93, {355, 92, 445, 128}},
    {94, {460, 92, 550, 128}, RgbOnly},
    {95, {564, 92, 654, 128}},
    {96, {773, 92, 864, 128}},
}};

// Starts 11 pixels below the buttons (103 against 92). This set has no rapid-trigger button or
// caption, so it has one row fewer.
constexpr std::array<ItemRow, 9> kCaptionsNoneFn{{
    {65, {880, 103, 1005, 132}},
    {67, {669, 103, 759, 132}},
    {70, {40, 103, 130, 132}},
    {71, {147, 103, 237, 132}},
    {72, {251, 103, 341, 132}},
    {73, {355, 103, 445, 132}},
    {74, {460, 103, 550, 132}, RgbOnly},
    {75, {564, 103, 654, 132}},
    {76, {772, 103, 864, 132}},
}};


// Layer icons top to bottom 98, 99, 97 (Top, Fn, Fn2), then the program icon.
constexpr std::array<ItemRow, 4> kIconsG12{{
    {99, {60, 238, 107, 290}},
    {97, {60, 310, 107, 362}},
    {98, {60, 165, 107, 217}},
    {84, {60, 428, 107, 477}},
}};

// Same order as kIconsG12, but 52 pixels wide instead of 47 and nudged slightly lower.
constexpr std::array<ItemRow, 4> kIconsG3{{
    {99, {58, 238, 110, 290}},
    {97, {58, 310, 110, 362}},
    {98, {58, 167, 110, 219}},
    {84, {58, 423, 110, 475}},
}};

// Top to bottom 98, 97, 99: LeftFn, the third level of a page, is the second row.
constexpr std::array<ItemRow, 4> kIconsG56{{
    {97, {60, 238, 107, 290}},
    {99, {60, 310, 107, 362}},
    {98, {60, 165, 107, 217}},
    {84, {60, 428, 107, 477}},
}};

// Tabs 77, 79 and 78 sit just above icons 98, 99 and 97 (150 over 165, 221 over 238, 295 over
// 310). Page tabs 80 to 82 stack 20 pixels apart above program icon 84.
constexpr std::array<ItemRow, 6> kTabsG12{{
    {77, {55, 150, 115, 170}},
    {79, {55, 221, 115, 241}},
    {78, {55, 295, 115, 315}},
    {80, {49, 365, 120, 384}},
    {81, {49, 385, 120, 404}},
    {82, {49, 405, 120, 424}},
}};

constexpr std::array<ItemRow, 6> kTabsG3{{
    {77, {55, 150, 115, 170}},
    {79, {55, 223, 115, 243}},
    {78, {55, 295, 115, 315}},
    {80, {49, 365, 120, 384}},
    {81, {49, 385, 120, 404}},
    {82, {49, 405, 120, 424}},
}};

// Swaps the rows of tabs 78 and 79 to match the icon order of kIconsG56.
constexpr std::array<ItemRow, 6> kTabsG56{{
    {77, {59, 150, 110, 170}},
    {78, {59, 221, 110, 241}},
    {79, {59, 295, 110, 315}},
    {80, {49, 365, 120, 384}},
    {81, {49, 385, 120, 404}},
    {82, {49, 405, 120, 424}},
}};

// Left edges per family; G2 and G5 share one legend, as do G1 and G6.
constexpr auto kLegendG16 = Legend({208, 312, 408, 516, 626, 740, 860});
constexpr auto kLegendG25 = Legend({286, 381, 476, 574, 666, 763, 864});
constexpr auto kLegendG3 = Legend({316, 405, 485, 576, 656, 746, 843});


} // namespace

// Outside the anonymous namespace, so other files can reach it. Each listed button moves one slot
// left into the backlight button's old slot; e.g. read-all 95 moves from 526 to 428, where 94
// started.
constexpr std::array<ItemRow, 10> kCompactSMovesTopFn{{
    {95, {428, 92, 518, 128}},
    {86, {526, 92, 616, 128}},
    {96, {623, 92, 713, 128}},
    {83, {721, 92, 811, 128}},
    {85, {818, 92, 908, 128}},
    {75, {428, 101, 518, 130}},
    {67, {526, 101, 616, 130}},
    {76, {623, 101, 713, 130}},
    {69, {720, 101, 811, 130}},
    {65, {818, 101, 908, 130}},
}};

// Same shift for the NoneFn toolbar: 95 takes 94's left edge 460, and language button 85 narrows
// from 127 to 91 pixels wide.
constexpr std::array<ItemRow, 8> kCompactSMovesNoneFn{{
    {95, {460, 92, 550, 128}},
    {86, {564, 92, 654, 128}},
    {96, {668, 92, 758, 128}},
    {85, {773, 92, 864, 128}},
    {75, {460, 103, 550, 132}},
    {67, {565, 103, 655, 132}},
    {76, {667, 103, 758, 132}},
    {65, {772, 103, 864, 132}},
}};

// The same shift on the larger G4 art: 95 takes 94's place at 642.
constexpr std::array<ItemRow, 10> kCompactSMovesG4{{
    {85, {1227, 138, 1362, 192}},
    {86, {789, 138, 924, 192}},
    {95, {642, 138, 777, 192}},
    {96, {934, 138, 1069, 192}},
    {83, {1081, 138, 1216, 192}},
    {65, {1227, 151, 1362, 195}},
    {67, {789, 151, 924, 195}},
    {75, {642, 151, 777, 195}},
    {76, {934, 151, 1069, 195}},
    {69, {1080, 151, 1216, 195}},
}};

// Heads are toolbar plus icons (13+4 or 12+4). Tails are captions, tabs and legend (10+6+7 or
// 9+6+7).
constexpr std::array<ItemRow, 17> kCompactHeadG12 = Join(kToolbarTopFn, kIconsG12);
constexpr std::array<ItemRow, 17> kCompactHeadG3 = Join(kToolbarTopFn, kIconsG3);
constexpr std::array<ItemRow, 16> kCompactHeadG56 = Join(kToolbarNoneFn, kIconsG56);
constexpr std::array<ItemRow, 23> kCompactTailG1 = Join(kCaptionsTopFn, kTabsG12, kLegendG16);
constexpr std::array<ItemRow, 23> kCompactTailG2 = Join(kCaptionsTopFn, kTabsG12, kLegendG25);
constexpr std::array<ItemRow, 23> kCompactTailG3 = Join(kCaptionsTopFn, kTabsG3, kLegendG3);
constexpr std::array<ItemRow, 22> kCompactTailG5 = Join(kCaptionsNoneFn, kTabsG56, kLegendG25);
constexpr std::array<ItemRow, 22> kCompactTailG6 = Join(kCaptionsNoneFn, kTabsG56, kLegendG16);

// Xuno's larger art: captions 13 pixels below their buttons' tops.
constexpr std::array<ItemRow, 17> kCompactHeadG4{{
    {85, {1378, 138, 1515, 192}},
    {86, {934, 138, 1069, 192}},
    {87, {1410, 30, 1447, 75}},
    {88, {1369, 30, 1407, 75}},
    {89, {1450, 30, 1488, 75}},
    {90, {60, 138, 195, 192}},
    {91, {205, 138, 340, 192}},
    {92, {352, 138, 487, 192}},
    {93, {499, 138, 634, 192}},
    {94, {642, 138, 777, 192}, RgbOnly},
    {95, {789, 138, 924, 192}},
    {96, {1081, 138, 1216, 192}},
    {83, {1227, 138, 1362, 192}},
    {99, {87, 357, 165, 435}},
    {97, {87, 465, 165, 543}},
    {98, {87, 250, 165, 328}},
    {84, {87, 634, 165, 712}},
}};

// Written out rather than joined, since none of the smaller tables fit this art; its legend
// entries are 105 pixels wide at 724.
constexpr std::array<ItemRow, 23> kCompactTailG4{{
    {65, {1378, 151, 1515, 195}},
    {67, {934, 151, 1069, 195}},
    {70, {60, 151, 195, 195}},
    {71, {205, 151, 340, 195}},
    {72, {352, 151, 487, 195}},
    {73, {499, 151, 634, 195}},
    {74, {642, 151, 777, 195}, RgbOnly},
    {75, {789, 151, 924, 195}},
    {76, {1081, 151, 1216, 195}},
    {69, {1225, 151, 1362, 195}},
    {77, {82, 225, 172, 255}},
    {79, {82, 331, 172, 361}},
    {78, {82, 442, 172, 472}},
    {80, {73, 547, 180, 576}},
    {81, {73, 577, 180, 606}},
    {82, {73, 607, 180, 636}},
    {55, {474, 724, 579, 754}},
    {56, {607, 724, 712, 754}},
    {57, {727, 724, 832, 754}},
    {58, {864, 724, 969, 754}},
    {59, {984, 724, 1089, 754}},
    {60, {1119, 724, 1224, 754}},
    {61, {1264, 724, 1369, 754}},
}};

// 0x00FF00 is pure green whether read as RGB or as COLORREF's 0x00BBGGRR.
constexpr COLORREF kTabGreen = 0x00FF00;

// Order follows the tab rows of kTabsG12 and kTabsG3: 77, then 79, then 78. Only 69 keeps the
// default alignment and colours.
constexpr std::array<TextStyle, 7> kCompactTextsTopFn{{
    {69, "动态快触", "DRT"},
    {77, "顶层", "TopLayer", DT_CENTER, 0xC8C8C8, kTabGreen},
    {79, "Fn组合层", "FnLayer", DT_CENTER, 0xC8C8C8, kTabGreen},
    {78, "Fn2组合层", "Fn2Layer", DT_CENTER, 0xC8C8C8, kTabGreen},
    {80, "编程键盘1", "Program1", DT_CENTER, 0xC8C8C8, kTabGreen},
    {81, "编程键盘2", "Program2", DT_CENTER, 0xC8C8C8, kTabGreen},
    {82, "编程键盘3", "Program3", DT_CENTER, 0xC8C8C8, kTabGreen},
}};

// Has no entry for 69, as the NoneFn toolbar has no rapid-trigger caption. 78 is LeftFn, placed
// second by kTabsG56.
constexpr std::array<TextStyle, 6> kCompactTextsNoneFn{{
    {77, "无Fn层", "NoneFn", DT_CENTER, 0xC8C8C8, kTabGreen},
    {79, "右Fn层", "RightFn", DT_CENTER, 0xC8C8C8, kTabGreen},
    {78, "左Fn层", "LeftFn", DT_CENTER, 0xC8C8C8, kTabGreen},
    {80, "编程键盘1", "Program1", DT_CENTER, 0xC8C8C8, kTabGreen},
    {81, "编程键盘2", "Program2", DT_CENTER, 0xC8C8C8, kTabGreen},
    {82, "编程键盘3", "Program3", DT_CENTER, 0xC8C8C8, kTabGreen},
}};

// The window opens on the first layer column and program page 1.
constexpr std::array<InitialSelection, 4> kCompactSelection{{
    {77, true},
    {98, true},
    {80, true},
    {84, false},
}};

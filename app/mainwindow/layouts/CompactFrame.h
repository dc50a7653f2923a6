// The frame the nine compact-canvas layouts share: window and toolbar
// buttons with their captions, the column of layer icons with their tabs, the
// program icon and tabs, and the legend. Rows carry the RGB variants'
// rectangles; the "(S)" variants leave the backlight button and its caption
// out, keeping both slots at the defaults so that the keys' slots are the
// same in all four variants, and move the toolbar right of the gap.
#pragma once

#include "app/mainwindow/layouts/MainLayoutTable.h"
#include "app/mainwindow/layouts/MainWindowTexts.h"

#include <array>

// Top/Fn/Fn2 toolbar with the rapid-trigger button 83: buttons 92-128, captions 101-130.
inline constexpr auto kToolbarTopFn = std::to_array<LayoutRow>({
    {85, {919, 92, 1010, 128}},
    {86, {623, 92, 713, 128}},
    {87, {940, 20, 965, 50}},
    {88, {913, 20, 938, 50}},
    {89, {967, 20, 992, 50}},
    {90, {40, 92, 130, 128}},
    {91, {137, 92, 227, 128}},
    {92, {235, 92, 325, 128}},
    {93, {333, 92, 423, 128}},
    {94, {428, 92, 518, 128}, nullptr, Show::RgbOnly},
    {95, {526, 92, 616, 128}},
    {96, {721, 92, 811, 128}},
    {83, {818, 92, 908, 128}},
});

inline constexpr auto kCaptionsTopFn = std::to_array<LayoutRow>({
    {65, {919, 101, 1010, 130}, &kLanguageCaptionText},
    {67, {623, 101, 713, 130}, &kCountersCaptionText},
    {70, {40, 101, 130, 130}, &kSaveCaptionText},
    {71, {137, 101, 227, 130}, &kOpenCaptionText},
    {72, {235, 101, 325, 130}, &kDefaultsCaptionText},
    {73, {333, 101, 423, 130}, &kWriteKeysCaptionText},
    {74, {428, 101, 518, 130}, &kBacklightCaptionText, Show::RgbOnly},
    {75, {526, 101, 616, 130}, &kReadAllCaptionText},
    {76, {721, 101, 811, 130}, &kFirmwareCaptionText},
    {69, {817, 101, 908, 130}, &kTriggerCaptionText},
});

// NoneFn/LeftFn/RightFn toolbar: buttons 92-128, captions 103-132.
inline constexpr auto kToolbarNoneFn = std::to_array<LayoutRow>({
    {85, {880, 92, 1007, 128}},
    {86, {668, 92, 758, 128}},
    {87, {940, 20, 965, 50}},
    {88, {913, 20, 938, 50}},
    {89, {967, 20, 992, 50}},
    {90, {40, 92, 130, 128}},
    {91, {147, 92, 237, 128}},
    {92, {251, 92, 341, 128}},
    {93, {355, 92, 445, 128}},
    {94, {460, 92, 550, 128}, nullptr, Show::RgbOnly},
    {95, {564, 92, 654, 128}},
    {96, {773, 92, 864, 128}},
});

inline constexpr auto kCaptionsNoneFn = std::to_array<LayoutRow>({
    {65, {880, 103, 1005, 132}, &kLanguageCaptionText},
    {67, {669, 103, 759, 132}, &kCountersCaptionText},
    {70, {40, 103, 130, 132}, &kSaveCaptionText},
    {71, {147, 103, 237, 132}, &kOpenCaptionText},
    {72, {251, 103, 341, 132}, &kDefaultsCaptionText},
    {73, {355, 103, 445, 132}, &kWriteKeysCaptionText},
    {74, {460, 103, 550, 132}, &kBacklightCaptionText, Show::RgbOnly},
    {75, {564, 103, 654, 132}, &kReadAllCaptionText},
    {76, {772, 103, 864, 132}, &kFirmwareCaptionText},
});

// Layer icons top to bottom 98, 99, 97 (Top, Fn, Fn2), then the program icon.
inline constexpr auto kIconsG12 = std::to_array<LayoutRow>({
    {99, {60, 238, 107, 290}},
    {97, {60, 310, 107, 362}},
    {98, {60, 165, 107, 217}},
    {84, {60, 428, 107, 477}},
});

inline constexpr auto kIconsG3 = std::to_array<LayoutRow>({
    {99, {58, 238, 110, 290}},
    {97, {58, 310, 110, 362}},
    {98, {58, 167, 110, 219}},
    {84, {58, 423, 110, 475}},
});

// Top to bottom 98, 97, 99: LeftFn, the third level of a page, is the second row.
inline constexpr auto kIconsG56 = std::to_array<LayoutRow>({
    {97, {60, 238, 107, 290}},
    {99, {60, 310, 107, 362}},
    {98, {60, 165, 107, 217}},
    {84, {60, 428, 107, 477}},
});

// Layer tabs 77, 79, 78 over their icons, program tabs 80-82 over the program icon.
inline constexpr auto kTabsG12 = std::to_array<LayoutRow>({
    {77, {55, 150, 115, 170}, &kCentredTopLayerTabText},
    {79, {55, 221, 115, 241}, &kCentredFnLayerTabText},
    {78, {55, 295, 115, 315}, &kCentredFn2LayerTabText},
    {80, {49, 365, 120, 384}, &kCentredProgram1TabText},
    {81, {49, 385, 120, 404}, &kCentredProgram2TabText},
    {82, {49, 405, 120, 424}, &kCentredProgram3TabText},
});

inline constexpr auto kTabsG3 = std::to_array<LayoutRow>({
    {77, {55, 150, 115, 170}, &kCentredTopLayerTabText},
    {79, {55, 223, 115, 243}, &kCentredFnLayerTabText},
    {78, {55, 295, 115, 315}, &kCentredFn2LayerTabText},
    {80, {49, 365, 120, 384}, &kCentredProgram1TabText},
    {81, {49, 385, 120, 404}, &kCentredProgram2TabText},
    {82, {49, 405, 120, 424}, &kCentredProgram3TabText},
});

inline constexpr auto kTabsG56 = std::to_array<LayoutRow>({
    {77, {59, 150, 110, 170}, &kNoneFnTabText},
    {78, {59, 221, 110, 241}, &kLeftFnTabText},
    {79, {59, 295, 110, 315}, &kRightFnTabText},
    {80, {49, 365, 120, 384}, &kCentredProgram1TabText},
    {81, {49, 385, 120, 404}, &kCentredProgram2TabText},
    {82, {49, 405, 120, 424}, &kCentredProgram3TabText},
});

// "(S)": the toolbar right of the missing backlight button moves one place
// left, with its captions.
inline constexpr auto kMovesTopFn = std::to_array<LayoutRow>({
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
});

inline constexpr auto kMovesNoneFn = std::to_array<LayoutRow>({
    {95, {460, 92, 550, 128}},
    {86, {564, 92, 654, 128}},
    {96, {668, 92, 758, 128}},
    {85, {773, 92, 864, 128}},
    {75, {460, 103, 550, 132}},
    {67, {565, 103, 655, 132}},
    {76, {667, 103, 758, 132}},
    {65, {772, 103, 864, 132}},
});

inline constexpr auto kMovesG4 = std::to_array<LayoutRow>({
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
});

// Xuno's larger art: captions 13 pixels below their buttons' tops.
inline constexpr auto kHeadG4 = std::to_array<LayoutRow>({
    {85, {1378, 138, 1515, 192}},
    {86, {934, 138, 1069, 192}},
    {87, {1410, 30, 1447, 75}},
    {88, {1369, 30, 1407, 75}},
    {89, {1450, 30, 1488, 75}},
    {90, {60, 138, 195, 192}},
    {91, {205, 138, 340, 192}},
    {92, {352, 138, 487, 192}},
    {93, {499, 138, 634, 192}},
    {94, {642, 138, 777, 192}, nullptr, Show::RgbOnly},
    {95, {789, 138, 924, 192}},
    {96, {1081, 138, 1216, 192}},
    {83, {1227, 138, 1362, 192}},
    {99, {87, 357, 165, 435}},
    {97, {87, 465, 165, 543}},
    {98, {87, 250, 165, 328}},
    {84, {87, 634, 165, 712}},
});

inline constexpr auto kCaptionsAndTabsG4 = std::to_array<LayoutRow>({
    {65, {1378, 151, 1515, 195}, &kLanguageCaptionText},
    {67, {934, 151, 1069, 195}, &kCountersCaptionText},
    {70, {60, 151, 195, 195}, &kSaveCaptionText},
    {71, {205, 151, 340, 195}, &kOpenCaptionText},
    {72, {352, 151, 487, 195}, &kDefaultsCaptionText},
    {73, {499, 151, 634, 195}, &kWriteKeysCaptionText},
    {74, {642, 151, 777, 195}, &kBacklightCaptionText, Show::RgbOnly},
    {75, {789, 151, 924, 195}, &kReadAllCaptionText},
    {76, {1081, 151, 1216, 195}, &kFirmwareCaptionText},
    {69, {1225, 151, 1362, 195}, &kTriggerCaptionText},
    {77, {82, 225, 172, 255}, &kCentredTopLayerTabText},
    {79, {82, 331, 172, 361}, &kCentredFnLayerTabText},
    {78, {82, 442, 172, 472}, &kCentredFn2LayerTabText},
    {80, {73, 547, 180, 576}, &kCentredProgram1TabText},
    {81, {73, 577, 180, 606}, &kCentredProgram2TabText},
    {82, {73, 607, 180, 636}, &kCentredProgram3TabText},
});

inline constexpr auto kLegendG16 = EvenLegend({208, 312, 408, 516, 626, 740, 860}, 483);
inline constexpr auto kLegendG25 = EvenLegend({286, 381, 476, 574, 666, 763, 864}, 483);
inline constexpr auto kLegendG3 = EvenLegend({316, 405, 485, 576, 656, 746, 843}, 483);
inline constexpr auto kLegendG4 = EvenLegend({474, 607, 727, 864, 984, 1119, 1264}, 724, 105, 30);

// The window opens on the first layer column and program page 1.
inline constexpr auto kCompactSelection = std::to_array<LayoutSelection>({
    {77, true},
    {98, true},
    {80, true},
    {84, false},
});

// Top/Fn/Fn2 frames carry the rapid-trigger button 83 and its caption 69;
// NoneFn/LeftFn/RightFn frames have neither.
inline constexpr auto kCompactG1 = MakeFrame(JoinRows(kToolbarTopFn, kIconsG12),
                                             JoinRows(kCaptionsTopFn, kTabsG12, kLegendG16), kMovesTopFn,
                                             kCompactSelection, MissingSlot::Keep); // Yelk, Glent
inline constexpr auto kCompactG2 = MakeFrame(JoinRows(kToolbarTopFn, kIconsG12),
                                             JoinRows(kCaptionsTopFn, kTabsG12, kLegendG25), kMovesTopFn,
                                             kCompactSelection, MissingSlot::Keep); // Jarv
inline constexpr auto kCompactG3 = MakeFrame(JoinRows(kToolbarTopFn, kIconsG3),
                                             JoinRows(kCaptionsTopFn, kTabsG3, kLegendG3), kMovesTopFn,
                                             kCompactSelection, MissingSlot::Keep); // Oska
inline constexpr auto kCompactG4 = MakeFrame(kHeadG4, JoinRows(kCaptionsAndTabsG4, kLegendG4), kMovesG4,
                                             kCompactSelection, MissingSlot::Keep); // Xuno
inline constexpr auto kCompactG5 = MakeFrame(JoinRows(kToolbarNoneFn, kIconsG56),
                                             JoinRows(kCaptionsNoneFn, kTabsG56, kLegendG25), kMovesNoneFn,
                                             kCompactSelection, MissingSlot::Keep); // Kemro, Hosk, Drusk
inline constexpr auto kCompactG6 = MakeFrame(JoinRows(kToolbarNoneFn, kIconsG56),
                                             JoinRows(kCaptionsNoneFn, kTabsG56, kLegendG16), kMovesNoneFn,
                                             kCompactSelection, MissingSlot::Keep); // Fyro

// The frame the nine compact-canvas layouts share: window and toolbar
// buttons with their captions, the column of layer icons with their tabs, the
// program icon and tabs, and the legend. Rows carry the RGB variants'
// rectangles; the "(S)" variants leave the backlight button and its caption
// out, keeping both slots at the defaults so that the keys' slots are the
// same in all four variants, and move the toolbar right of the gap.
#pragma once

#include "app/mainwindow/MainWindowIds.h"
#include "app/mainwindow/layouts/MainLayoutTable.h"
#include "app/mainwindow/layouts/MainWindowTexts.h"

#include <array>

namespace mainframe {

using namespace mainids;

// Top/Fn/Fn2 toolbar with the rapid-trigger button 83: buttons 92-128, captions 101-130.
inline constexpr auto kToolbarTopFn = std::to_array<LayoutRow>({
    {kLanguageButton, {919, 92, 1010, 128}},
    {kReadCountersButton, {623, 92, 713, 128}},
    {kHelpButton, {940, 20, 965, 50}},
    {kToTrayButton, {913, 20, 938, 50}},
    {kExitButton, {967, 20, 992, 50}},
    {kSaveButton, {40, 92, 130, 128}},
    {kOpenButton, {137, 92, 227, 128}},
    {kDefaultsButton, {235, 92, 325, 128}},
    {kWriteKeysButton, {333, 92, 423, 128}},
    {kBacklightButton, {428, 92, 518, 128}, nullptr, Show::RgbOnly},
    {kReadAllButton, {526, 92, 616, 128}},
    {kFirmwareButton, {721, 92, 811, 128}},
    {kRapidTriggerButton, {818, 92, 908, 128}},
});

// Each caption spans its button's x-range, from 9 pixels below the button's top to 2 below its
// bottom (92 to 101, 128 to 130); only the rapid-trigger caption starts one pixel left of its
// button, at 817 against 818. Help, to-tray and exit get no caption row, and the backlight caption
// is RgbOnly like its button.
inline constexpr auto kCaptionsTopFn = std::to_array<LayoutRow>({
    {kLanguageCaption, {919, 101, 1010, 130}, &kLanguageCaptionText},
    {kReadCountersCaption, {623, 101, 713, 130}, &kCountersCaptionText},
    {kSaveCaption, {40, 101, 130, 130}, &kSaveCaptionText},
    {kOpenCaption, {137, 101, 227, 130}, &kOpenCaptionText},
    {kDefaultsCaption, {235, 101, 325, 130}, &kDefaultsCaptionText},
    {kWriteKeysCaption, {333, 101, 423, 130}, &kWriteKeysCaptionText},
    {kBacklightCaption, {428, 101, 518, 130}, &kBacklightCaptionText, Show::RgbOnly},
    {kReadAllCaption, {526, 101, 616, 130}, &kReadAllCaptionText},
    {kFirmwareCaption, {721, 101, 811, 130}, &kFirmwareCaptionText},
    {kCompactRapidTriggerCaption, {817, 101, 908, 130}, &kTriggerCaptionText},
});

// NoneFn/LeftFn/RightFn toolbar: buttons 92-128, captions 103-132.
inline constexpr auto kToolbarNoneFn = std::to_array<LayoutRow>({
    {kLanguageButton, {880, 92, 1007, 128}},
    {kReadCountersButton, {668, 92, 758, 128}},
    {kHelpButton, {940, 20, 965, 50}},
    {kToTrayButton, {913, 20, 938, 50}},
    {kExitButton, {967, 20, 992, 50}},
    {kSaveButton, {40, 92, 130, 128}},
    {kOpenButton, {147, 92, 237, 128}},
    {kDefaultsButton, {251, 92, 341, 128}},
    {kWriteKeysButton, {355, 92, 445, 128}},
    {kBacklightButton, {460, 92, 550, 128}, nullptr, Show::RgbOnly},
    {kReadAllButton, {564, 92, 654, 128}},
    {kFirmwareButton, {773, 92, 864, 128}},
});

// These captions start 11 pixels below the button tops (92 to 103) and end 4 below their bottoms
// (128 to 132). A few sit a pixel or two off their buttons: language ends at 1005 against 1007,
// counters runs 669 to 759 against 668 to 758, and firmware starts at 772 against 773.
inline constexpr auto kCaptionsNoneFn = std::to_array<LayoutRow>({
    {kLanguageCaption, {880, 103, 1005, 132}, &kLanguageCaptionText},
    {kReadCountersCaption, {669, 103, 759, 132}, &kCountersCaptionText},
    {kSaveCaption, {40, 103, 130, 132}, &kSaveCaptionText},
    {kOpenCaption, {147, 103, 237, 132}, &kOpenCaptionText},
    {kDefaultsCaption, {251, 103, 341, 132}, &kDefaultsCaptionText},
    {kWriteKeysCaption, {355, 103, 445, 132}, &kWriteKeysCaptionText},
    {kBacklightCaption, {460, 103, 550, 132}, &kBacklightCaptionText, Show::RgbOnly},
    {kReadAllCaption, {564, 103, 654, 132}, &kReadAllCaptionText},
    {kFirmwareCaption, {772, 103, 864, 132}, &kFirmwareCaptionText},
});

// Layer icons top to bottom 98, 99, 97 (Top, Fn, Fn2), then the program icon.
inline constexpr auto kIconsG12 = std::to_array<LayoutRow>({
    {kLayer1Icon, {60, 238, 107, 290}},
    {kLayer2Icon, {60, 310, 107, 362}},
    {kLayer0Icon, {60, 165, 107, 217}},
    {kNextPageButton, {60, 428, 107, 477}},
});

// Same rows in the same order as kIconsG12, but each icon is 52 pixels wide (58 to 110) instead of
// 47, the Top icon starts two pixels lower at 167, and the program icon runs 423 to 475 against
// 428 to 477.
inline constexpr auto kIconsG3 = std::to_array<LayoutRow>({
    {kLayer1Icon, {58, 238, 110, 290}},
    {kLayer2Icon, {58, 310, 110, 362}},
    {kLayer0Icon, {58, 167, 110, 219}},
    {kNextPageButton, {58, 423, 110, 475}},
});

// Top to bottom 98, 97, 99: LeftFn, the third level of a page, is the second row.
inline constexpr auto kIconsG56 = std::to_array<LayoutRow>({
    {kLayer2Icon, {60, 238, 107, 290}},
    {kLayer1Icon, {60, 310, 107, 362}},
    {kLayer0Icon, {60, 165, 107, 217}},
    {kNextPageButton, {60, 428, 107, 477}},
});

// Layer tabs 77, 79, 78 over their icons, program tabs 80-82 over the program icon.
inline constexpr auto kTabsG12 = std::to_array<LayoutRow>({
    {kCompactLayer0Tab, {55, 150, 115, 170}, &kCentredTopLayerTabText},
    {kCompactLayer1Tab, {55, 221, 115, 241}, &kCentredFnLayerTabText},
    {kCompactLayer2Tab, {55, 295, 115, 315}, &kCentredFn2LayerTabText},
    {kCompactPage1Tab, {49, 365, 120, 384}, &kCentredProgram1TabText},
    {kCompactPage2Tab, {49, 385, 120, 404}, &kCentredProgram2TabText},
    {kCompactPage3Tab, {49, 405, 120, 424}, &kCentredProgram3TabText},
});

// Differs from kTabsG12 only in the Fn tab, which sits two pixels lower at 223 to 243.
inline constexpr auto kTabsG3 = std::to_array<LayoutRow>({
    {kCompactLayer0Tab, {55, 150, 115, 170}, &kCentredTopLayerTabText},
    {kCompactLayer1Tab, {55, 223, 115, 243}, &kCentredFnLayerTabText},
    {kCompactLayer2Tab, {55, 295, 115, 315}, &kCentredFn2LayerTabText},
    {kCompactPage1Tab, {49, 365, 120, 384}, &kCentredProgram1TabText},
    {kCompactPage2Tab, {49, 385, 120, 404}, &kCentredProgram2TabText},
    {kCompactPage3Tab, {49, 405, 120, 424}, &kCentredProgram3TabText},
});

// The tabs take kTabsG12's three places (150, 221, 295) in the order 0, 2, 1, so LeftFn lands on
// layer 2's tab in the second place and RightFn on layer 1's in the third, matching kIconsG56;
// they are 51 pixels wide (59 to 110) against 60.
inline constexpr auto kTabsG56 = std::to_array<LayoutRow>({
    {kCompactLayer0Tab, {59, 150, 110, 170}, &kNoneFnTabText},
    {kCompactLayer2Tab, {59, 221, 110, 241}, &kLeftFnTabText},
    {kCompactLayer1Tab, {59, 295, 110, 315}, &kRightFnTabText},
    {kCompactPage1Tab, {49, 365, 120, 384}, &kCentredProgram1TabText},
    {kCompactPage2Tab, {49, 385, 120, 404}, &kCentredProgram2TabText},
    {kCompactPage3Tab, {49, 405, 120, 424}, &kCentredProgram3TabText},
});

// "(S)": the toolbar right of the missing backlight button moves one place
// left, with its captions.
inline constexpr auto kMovesTopFn = std::to_array<LayoutRow>({
    {kReadAllButton, {428, 92, 518, 128}},
    {kReadCountersButton, {526, 92, 616, 128}},
    {kFirmwareButton, {623, 92, 713, 128}},
    {kRapidTriggerButton, {721, 92, 811, 128}},
    {kLanguageButton, {818, 92, 908, 128}},
    {kReadAllCaption, {428, 101, 518, 130}},
    {kReadCountersCaption, {526, 101, 616, 130}},
    {kFirmwareCaption, {623, 101, 713, 130}},
    {kCompactRapidTriggerCaption, {720, 101, 811, 130}},
    {kLanguageCaption, {818, 101, 908, 130}},
});

// Each button right of the gap takes its left neighbour's rectangle in kToolbarNoneFn: read-all
// goes to backlight's 460 to 550, counters to read-all's 564 to 654, firmware to counters' 668 to
// 758, and language to firmware's 773 to 864, narrowing from 127 to 91 pixels. These rows carry no
// text, only the new rectangle.
inline constexpr auto kMovesNoneFn = std::to_array<LayoutRow>({
    {kReadAllButton, {460, 92, 550, 128}},
    {kReadCountersButton, {564, 92, 654, 128}},
    {kFirmwareButton, {668, 92, 758, 128}},
    {kLanguageButton, {773, 92, 864, 128}},
    {kReadAllCaption, {460, 103, 550, 132}},
    {kReadCountersCaption, {565, 103, 655, 132}},
    {kFirmwareCaption, {667, 103, 758, 132}},
    {kLanguageCaption, {772, 103, 864, 132}},
});

// The same one-place-left rule on kHeadG4's rectangles: read-all to backlight's 642 to 777,
// counters to read-all's 789 to 924, firmware to counters' 934 to 1069, rapid trigger to
// firmware's 1081 to 1216, and language to rapid trigger's 1227 to 1362, each caption 13 pixels
// below its button's top.
inline constexpr auto kMovesG4 = std::to_array<LayoutRow>({
    {kLanguageButton, {1227, 138, 1362, 192}},
    {kReadCountersButton, {789, 138, 924, 192}},
    {kReadAllButton, {642, 138, 777, 192}},
    {kFirmwareButton, {934, 138, 1069, 192}},
    {kRapidTriggerButton, {1081, 138, 1216, 192}},
    {kLanguageCaption, {1227, 151, 1362, 195}},
    {kReadCountersCaption, {789, 151, 924, 195}},
    {kReadAllCaption, {642, 151, 777, 195}},
    {kFirmwareCaption, {934, 151, 1069, 195}},
    {kCompactRapidTriggerCaption, {1080, 151, 1216, 195}},
});

// Xuno's larger art: captions 13 pixels below their buttons' tops.
inline constexpr auto kHeadG4 = std::to_array<LayoutRow>({
    {kLanguageButton, {1378, 138, 1515, 192}},
    {kReadCountersButton, {934, 138, 1069, 192}},
    {kHelpButton, {1410, 30, 1447, 75}},
    {kToTrayButton, {1369, 30, 1407, 75}},
    {kExitButton, {1450, 30, 1488, 75}},
    {kSaveButton, {60, 138, 195, 192}},
    {kOpenButton, {205, 138, 340, 192}},
    {kDefaultsButton, {352, 138, 487, 192}},
    {kWriteKeysButton, {499, 138, 634, 192}},
    {kBacklightButton, {642, 138, 777, 192}, nullptr, Show::RgbOnly},
    {kReadAllButton, {789, 138, 924, 192}},
    {kFirmwareButton, {1081, 138, 1216, 192}},
    {kRapidTriggerButton, {1227, 138, 1362, 192}},
    {kLayer1Icon, {87, 357, 165, 435}},
    {kLayer2Icon, {87, 465, 165, 543}},
    {kLayer0Icon, {87, 250, 165, 328}},
    {kNextPageButton, {87, 634, 165, 712}},
});

// Captions run 151 to 195 over their buttons' x-ranges, the rapid-trigger one starting two pixels
// left at 1225. Each layer tab is 90 by 30 and overlaps the top of its icon in kHeadG4 (the Top
// tab ends at 255, its icon starts at 250); the program tabs stack 30 pixels apart from 547, the
// last ending at 636, just past the program icon's top at 634.
inline constexpr auto kCaptionsAndTabsG4 = std::to_array<LayoutRow>({
    {kLanguageCaption, {1378, 151, 1515, 195}, &kLanguageCaptionText},
    {kReadCountersCaption, {934, 151, 1069, 195}, &kCountersCaptionText},
    {kSaveCaption, {60, 151, 195, 195}, &kSaveCaptionText},
    {kOpenCaption, {205, 151, 340, 195}, &kOpenCaptionText},
    {kDefaultsCaption, {352, 151, 487, 195}, &kDefaultsCaptionText},
    {kWriteKeysCaption, {499, 151, 634, 195}, &kWriteKeysCaptionText},
    {kBacklightCaption, {642, 151, 777, 195}, &kBacklightCaptionText, Show::RgbOnly},
    {kReadAllCaption, {789, 151, 924, 195}, &kReadAllCaptionText},
    {kFirmwareCaption, {1081, 151, 1216, 195}, &kFirmwareCaptionText},
    {kCompactRapidTriggerCaption, {1225, 151, 1362, 195}, &kTriggerCaptionText},
    {kCompactLayer0Tab, {82, 225, 172, 255}, &kCentredTopLayerTabText},
    {kCompactLayer1Tab, {82, 331, 172, 361}, &kCentredFnLayerTabText},
    {kCompactLayer2Tab, {82, 442, 172, 472}, &kCentredFn2LayerTabText},
    {kCompactPage1Tab, {73, 547, 180, 576}, &kCentredProgram1TabText},
    {kCompactPage2Tab, {73, 577, 180, 606}, &kCentredProgram2TabText},
    {kCompactPage3Tab, {73, 607, 180, 636}, &kCentredProgram3TabText},
});

// Seven legend x positions on row 483, used by frames G1 and G6; the gaps between them grow from
// 96 to 120 pixels.
inline constexpr auto kLegendG16 = EvenLegend({208, 312, 408, 516, 626, 740, 860}, 483);
// Used by frames G2 and G5; its gaps run from 92 to 101 pixels.
inline constexpr auto kLegendG25 = EvenLegend({286, 381, 476, 574, 666, 763, 864}, 483);
// Used by frame G3 alone; its gaps run from 80 to 97 pixels.
inline constexpr auto kLegendG3 = EvenLegend({316, 405, 485, 576, 656, 746, 843}, 483);
// Xuno's legend on row 724 passes two further values, 105 and 30, that the other three calls leave
// at EvenLegend's defaults.
inline constexpr auto kLegendG4 = EvenLegend({474, 607, 727, 864, 984, 1119, 1264}, 724, 105, 30);

// The window opens on the first layer column and program page 1.
inline constexpr auto kCompactSelection = std::to_array<LayoutSelection>({
    {kCompactLayer0Tab, true},
    {kLayer0Icon, true},
    {kCompactPage1Tab, true},
    {kNextPageButton, false},
});

// Top/Fn/Fn2 frames carry the rapid-trigger button 83 and its caption 69;
// NoneFn/LeftFn/RightFn frames have neither.
inline constexpr auto kCompactG1 = MakeFrame(JoinRows(kToolbarTopFn, kIconsG12),
                                             JoinRows(kCaptionsTopFn, kTabsG12, kLegendG16), kMovesTopFn,
                                             kCompactSelection, MissingSlot::Keep); // Yelk, Glent
// Differs from kCompactG1 only in its legend, kLegendG25. Each of the six compact frames passes
// MissingSlot::Keep instead of MakeFrame's default, Shift.
inline constexpr auto kCompactG2 = MakeFrame(JoinRows(kToolbarTopFn, kIconsG12),
                                             JoinRows(kCaptionsTopFn, kTabsG12, kLegendG25), kMovesTopFn,
                                             kCompactSelection, MissingSlot::Keep); // Jarv
// The Top/Fn toolbar with kIconsG3, kTabsG3 and kLegendG3; no other frame uses these three.
inline constexpr auto kCompactG3 = MakeFrame(JoinRows(kToolbarTopFn, kIconsG3),
                                             JoinRows(kCaptionsTopFn, kTabsG3, kLegendG3), kMovesTopFn,
                                             kCompactSelection, MissingSlot::Keep); // Oska
// Takes its head whole from kHeadG4 and its captions and tabs from kCaptionsAndTabsG4 rather than
// joining the smaller art's parts; it shares only kCompactSelection with the other frames.
inline constexpr auto kCompactG4 = MakeFrame(kHeadG4, JoinRows(kCaptionsAndTabsG4, kLegendG4), kMovesG4,
                                             kCompactSelection, MissingSlot::Keep); // Xuno
// The NoneFn toolbar with kIconsG56, kTabsG56, kLegendG25 and kMovesNoneFn; Kemro's layout also
// uses this frame, with its own key table.
inline constexpr auto kCompactG5 = MakeFrame(JoinRows(kToolbarNoneFn, kIconsG56),
                                             JoinRows(kCaptionsNoneFn, kTabsG56, kLegendG25), kMovesNoneFn,
                                             kCompactSelection, MissingSlot::Keep); // Kemro, Hosk, Drusk
// Differs from kCompactG5 only in its legend, kLegendG16.
inline constexpr auto kCompactG6 = MakeFrame(JoinRows(kToolbarNoneFn, kIconsG56),
                                             JoinRows(kCaptionsNoneFn, kTabsG56, kLegendG16), kMovesNoneFn,
                                             kCompactSelection, MissingSlot::Keep); // Fyro

} // namespace mainframe

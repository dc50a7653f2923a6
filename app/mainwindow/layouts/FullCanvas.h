// The full canvas: toolbar across the top with a caption on each button,
// layer and program tabs at the top right, the legend under the keys. Its
// parts are written here once with the RGB variants' rectangles, with where
// items move on the "(S)" variants beside them; a family takes its frame
// from ThreeLayerFrame or TwoLayerFrame.
#pragma once

#include "app/mainwindow/MainWindowIds.h"
#include "app/mainwindow/layouts/MainLayoutTable.h"
#include "app/mainwindow/layouts/MainWindowTexts.h"

#include <array>

namespace mainframe {

using namespace mainids;

// ---- Three layers (Top, Fn, Fn2) and rapid trigger ------------------------
// Without backlight the buttons left of the gap and their captions move one
// place to the right, each onto its right neighbour's rectangle.

inline constexpr auto kToolbarClosingRight = std::to_array<LayoutRow>({
    {kHelpButton, {1167, 20, 1192, 50}},
    {kToTrayButton, {1140, 20, 1165, 50}},
    {kExitButton, {1194, 20, 1219, 50}},
    {kSaveButton, {25, 92, 115, 128}},
    {kOpenButton, {122, 92, 210, 128}},
    {kDefaultsButton, {218, 92, 308, 128}},
    {kWriteKeysButton, {315, 92, 405, 128}},
    {kBacklightButton, {410, 92, 500, 128}, nullptr, Show::RgbOnly},
    {kReadAllButton, {508, 92, 598, 128}},
    {kFirmwareButton, {605, 92, 695, 128}},
    {kReadCountersButton, {703, 92, 793, 128}},
    {kRapidTriggerButton, {801, 92, 891, 128}},
    {kLanguageButton, {900, 92, 990, 128}},
});

// Layer button 97 and program-page button 84.
inline constexpr auto kLayerButtonsRight = std::to_array<LayoutRow>({
    {kLayerButton, {1118, 80, 1168, 135}},
    {kNextPageButton, {1003, 80, 1053, 135}},
});

inline constexpr auto kCaptionsClosingRight = std::to_array<LayoutRow>({
    {kSaveCaption, {25, 101, 115, 130}, &kSaveCaptionText},
    {kOpenCaption, {122, 101, 210, 130}, &kOpenCaptionText},
    {kDefaultsCaption, {218, 101, 308, 130}, &kDefaultsCaptionText},
    {kWriteKeysCaption, {315, 101, 405, 130}, &kWriteKeysCaptionText},
    {kBacklightCaption, {410, 101, 500, 130}, &kBacklightCaptionText, Show::RgbOnly},
    {kReadAllCaption, {508, 101, 598, 130}, &kReadAllCaptionText},
    {kFirmwareCaption, {605, 101, 695, 130}, &kFirmwareCaptionText},
    {kReadCountersCaption, {701, 101, 793, 130}, &kCountersCaptionText},
    {kRapidTriggerCaption, {798, 101, 891, 130}, &kTriggerCaptionText},
    {kLanguageCaption, {900, 101, 990, 130}, &kLanguageCaptionText},
});

inline constexpr auto kClosingRightMoves = std::to_array<LayoutRow>({
    {kSaveButton, {122, 92, 210, 128}},
    {kOpenButton, {218, 92, 308, 128}},
    {kDefaultsButton, {315, 92, 405, 128}},
    {kWriteKeysButton, {410, 92, 500, 128}},
    {kSaveCaption, {122, 101, 210, 130}},
    {kOpenCaption, {218, 101, 308, 130}},
    {kDefaultsCaption, {315, 101, 405, 130}},
    {kWriteKeysCaption, {410, 101, 500, 130}},
});

inline constexpr auto kLayerTabs3 = std::to_array<LayoutRow>({
    {kLayer0Tab, {1170, 75, 1235, 95}, &kTopLayerTabText},
    {kLayer1Tab, {1170, 100, 1235, 120}, &kFnLayerTabText},
    {kLayer2Tab, {1170, 125, 1235, 145}, &kFn2LayerTabText},
});

inline constexpr auto kProgramTabsRight = std::to_array<LayoutRow>({
    {kPage1Tab, {1055, 75, 1125, 95}, &kProgram1TabText},
    {kPage2Tab, {1055, 100, 1125, 120}, &kProgram2TabText},
    {kPage3Tab, {1055, 125, 1125, 145}, &kProgram3TabText},
});

// ---- Two layers (Top, Fn), no rapid trigger -------------------------------
// Without backlight the buttons right of the gap and their captions move one
// place to the left; the backlight button's slot stays at the defaults.

// A row only the "(S)" variants have, with nothing in it: it keeps the slot
// of a row they leave out where the other rows' slots do not move up.
inline constexpr LayoutRow kSlotKeptOnSVariants{-1, kNoRect, nullptr, Show::SOnly};

inline constexpr auto kToolbarClosingLeft = std::to_array<LayoutRow>({
    {kLanguageButton, {855, 92, 950, 128}},
    {kReadCountersButton, {750, 92, 845, 128}},
    {kHelpButton, {1167, 20, 1192, 50}},
    {kToTrayButton, {1140, 20, 1165, 50}},
    {kExitButton, {1194, 20, 1219, 50}},
    {kSaveButton, {15, 92, 110, 128}},
    {kOpenButton, {120, 92, 215, 128}},
    {kDefaultsButton, {225, 92, 325, 128}},
    {kWriteKeysButton, {330, 92, 430, 128}},
    {kBacklightButton, {435, 92, 535, 128}, nullptr, Show::RgbOnly},
    kSlotKeptOnSVariants,
    {kReadAllButton, {540, 92, 635, 128}},
    {kFirmwareButton, {645, 92, 737, 128}},
});

inline constexpr auto kLayerButtonLeft = std::to_array<LayoutRow>({{kLayerButton, {1113, 80, 1163, 135}}});
inline constexpr auto kProgramButtonLeft = std::to_array<LayoutRow>({{kNextPageButton, {978, 80, 1028, 135}}});

inline constexpr auto kLanguageCaptionLeft = std::to_array<LayoutRow>({
    {kLanguageCaption, {855, 101, 950, 130}, &kLanguageCaptionText},
});

inline constexpr auto kCaptionsClosingLeft = std::to_array<LayoutRow>({
    {kSaveCaption, {18, 101, 110, 130}, &kSaveCaptionText},
    {kOpenCaption, {124, 101, 215, 130}, &kOpenCaptionText},
    {kDefaultsCaption, {225, 101, 325, 130}, &kDefaultsCaptionText},
    {kWriteKeysCaption, {330, 101, 430, 130}, &kWriteKeysCaptionText},
    {kBacklightCaption, {435, 101, 535, 130}, &kBacklightCaptionText, Show::RgbOnly},
    {kReadAllCaption, {540, 101, 635, 130}, &kReadAllCaptionText},
    {kFirmwareCaption, {645, 101, 735, 130}, &kFirmwareCaptionText},
});

inline constexpr auto kClosingLeftMoves = std::to_array<LayoutRow>({
    {kLanguageButton, {750, 92, 845, 128}},
    {kReadCountersButton, {645, 92, 737, 128}},
    {kReadAllButton, {435, 92, 535, 128}},
    {kFirmwareButton, {540, 92, 635, 128}},
    {kLanguageCaption, {750, 101, 845, 130}},
    {kReadAllCaption, {435, 101, 535, 130}},
    {kFirmwareCaption, {540, 101, 635, 130}},
});

// The read-counters caption stands at one of two places, by family, and
// moves left with its button on the "(S)" variants.
struct CaptionPlaces {
    RECT rgb;
    RECT s;
};
inline constexpr CaptionPlaces kCounterCaptionAt750{{750, 101, 845, 130}, {650, 101, 735, 130}};
inline constexpr CaptionPlaces kCounterCaptionAt752{{752, 101, 847, 130}, {652, 101, 737, 130}};

constexpr std::array<LayoutRow, 1> CounterCaption(const CaptionPlaces& at)
{
    return {{{kReadCountersCaption, at.rgb, &kCountersCaptionText}}};
}
constexpr std::array<LayoutRow, 1> CounterCaptionMove(const CaptionPlaces& at)
{
    return {{{kReadCountersCaption, at.s}}};
}

// Layer tabs 77, 78 and program tabs 79-81.
inline constexpr auto kTabsTwoLayer = std::to_array<LayoutRow>({
    {kLayer0Tab, {1165, 88, 1225, 108}, &kTopLayerTabText},
    {kLayer1Tab, {1165, 113, 1225, 133}, &kFnLayerTabText},
    {kPage1Tab, {1030, 75, 1100, 95}, &kProgram1TabText},
    {kPage2Tab, {1030, 100, 1100, 120}, &kProgram2TabText},
    {kPage3Tab, {1030, 125, 1100, 145}, &kProgram3TabText},
});

// ---- Both ------------------------------------------------------------------

// The legend in its three common places.
inline constexpr auto kLegend334 = EvenLegend({334, 429, 524, 622, 714, 811, 912}, 483);
inline constexpr auto kLegend336 = EvenLegend({336, 431, 526, 624, 716, 813, 914}, 483);
inline constexpr auto kLegendLow = EvenLegend({336, 431, 526, 624, 716, 813, 914}, 506);

// Layer 0 and program page 1 lit, the layer button released.
inline constexpr auto kFullCanvasSelection = std::to_array<LayoutSelection>({
    {kLayer0Tab, true},
    {kLayerButton, false},
    {kPage1Tab, true},
    {kPage2Tab, false},
    {kPage3Tab, false},
});

// The frame of the three-layer families: toolbar, layer button and program
// button with their tabs, and legend, where the family's art puts it.
constexpr auto ThreeLayerFrame(const std::array<LayoutRow, 7>& legend,
                               const std::array<LayoutRow, 2>& layerButtons = kLayerButtonsRight,
                               const std::array<LayoutRow, 3>& programTabs = kProgramTabsRight)
{
    return MakeFrame(JoinRows(kToolbarClosingRight, layerButtons),
                     JoinRows(kCaptionsClosingRight, kLayerTabs3, programTabs, legend), kClosingRightMoves,
                     kFullCanvasSelection);
}

// The frame of the two-layer families with program pages.
constexpr auto TwoLayerFrame(const CaptionPlaces& counterCaption, const std::array<LayoutRow, 7>& legend)
{
    return MakeFrame(JoinRows(kToolbarClosingLeft, kLayerButtonLeft, kProgramButtonLeft),
                     JoinRows(kLanguageCaptionLeft, CounterCaption(counterCaption), kCaptionsClosingLeft,
                              kTabsTwoLayer, legend),
                     JoinRows(kClosingLeftMoves, CounterCaptionMove(counterCaption)), kFullCanvasSelection);
}

} // namespace mainframe

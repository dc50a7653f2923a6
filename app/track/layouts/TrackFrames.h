// The three items above the keyboard picture, in fill order: the close box,
// the title and the hint. Every family has them; each canvas has its places
// and text sizes.
#pragma once

#include "app/skin/layouts/LayoutRows.h"
#include "app/track/TrackIds.h"

#include <array>

namespace trackframe {

using namespace trackids;

inline constexpr unsigned kLeftTop = 0; // DT_LEFT | DT_TOP

inline constexpr ItemText kCloseText{.zh = "", .en = "", .textOnly = false, .tip = "tip"};

struct FrameTexts {
    ItemText title;
    ItemText hint;
};

constexpr FrameTexts MakeFrameTexts(int titleFont, int hintFont)
{
    return {
        {.zh = "实时跟踪按键行程", .en = "Real-time to track travel of key", .fontSize = titleFont, .tip = "tip"},
        {.zh = "请选定需要跟踪观察的按键",
         .en = "Please selected the key that needs to be tracked and observed",
         .fontSize = hintFont,
         .format = kLeftTop,
         .tip = "tip"},
    };
}

inline constexpr FrameTexts kPlainTexts = MakeFrameTexts(15, 13);
inline constexpr FrameTexts kEnlargedSmallTexts = MakeFrameTexts(22, 19);
inline constexpr FrameTexts kEnlargedLargeTexts = MakeFrameTexts(25, 19);

// Close box, title, hint.
using FrameRects = std::array<RECT, 3>;

constexpr std::array<LayoutRow, 3> FrameRows(const FrameRects& rects, const FrameTexts& texts)
{
    return {{
        {kCloseBox, rects[0], &kCloseText},
        {kTitle, rects[1], &texts.title},
        {kHint, rects[2], &texts.hint},
    }};
}

// Tullo, Quor, Wemi, Vask and Prill.
inline constexpr FrameRects kLargeCanvas{{{1218, 12, 1238, 37}, {500, 13, 752, 45}, {420, 63, 900, 95}}};
// Yelk, Jarv, Glent and Oska.
inline constexpr FrameRects kSmallCanvas{{{818, 12, 838, 32}, {305, 13, 535, 45}, {280, 63, 750, 95}}};
// Xuno's: the small canvas one and a half times as large.
inline constexpr FrameRects kEnlargedSmallCanvas{{{1227, 18, 1257, 48}, {457, 19, 802, 67}, {420, 94, 1125, 142}}};
// Nerva's: the large canvas one and a half times as large.
inline constexpr FrameRects kEnlargedLargeCanvas{{{1827, 18, 1857, 56}, {765, 20, 1110, 68}, {630, 95, 1350, 143}}};

inline constexpr auto kLargeFrame = FrameRows(kLargeCanvas, kPlainTexts);
inline constexpr auto kSmallFrame = FrameRows(kSmallCanvas, kPlainTexts);
inline constexpr auto kEnlargedSmallFrame = FrameRows(kEnlargedSmallCanvas, kEnlargedSmallTexts);
inline constexpr auto kEnlargedLargeFrame = FrameRows(kEnlargedLargeCanvas, kEnlargedLargeTexts);

// Every key has its name under both languages and a "zh-CN" tip.
inline constexpr KeyFields kKeyFields{.labels = true, .tips = true};

} // namespace trackframe

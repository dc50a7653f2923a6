// The canvases of the backlight settings dialog: the size of the background
// picture and where its close box, seven buttons, title and captions lie.
// Every layout starts with these sixteen items, in this slot order.
#pragma once

#include "app/backlight/BacklightIds.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

namespace backlight {

// The buttons (and their captions) in slot order.
inline constexpr std::array<int, 7> kButtonOrder{kReadButton,   kDefaultButton, kWriteButton,   kCancelButton,
                                                 kOkButton,     kSetAllButton,  kMultiKeyButton};

struct BacklightFrame {
    RECT closeBox;
    std::array<RECT, 7> buttons; // kButtonOrder
    RECT title;
    std::array<RECT, 7> captions; // kButtonOrder
};

struct BacklightCanvas {
    int width;  // of the background picture, which the window is sized to
    int height;
    BacklightFrame frame;
    int fontSize; // of the title and captions
};

// The frame with its captions moved by (dx, dy).
constexpr BacklightFrame WithCaptionsMoved(BacklightFrame frame, int dx, int dy)
{
    for (RECT& r : frame.captions)
        r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    return frame;
}

// Tullo, Ravo, Plenk, Quor, Mipo, Wemi, Vask, Ublo, Lusk. The captions start
// 5 px right of their buttons and end 2 px beyond them.
inline constexpr BacklightCanvas kLargeCanvas{
    1256, 476,
    {{1218, 12, 1238, 37},
     {{{516, 420, 601, 454}, {223, 420, 308, 454}, {614, 420, 699, 454}, {809, 420, 894, 454},
       {712, 420, 797, 454}, {321, 420, 406, 454}, {419, 420, 504, 454}}},
     {550, 13, 702, 45},
     {{{521, 428, 603, 454}, {228, 428, 310, 454}, {619, 428, 701, 454}, {814, 428, 896, 454},
       {717, 428, 799, 454}, {326, 428, 408, 454}, {424, 428, 506, 454}}}},
    13};

// Prill: the large canvas with its captions 2 px lower, reaching below the
// buttons.
inline constexpr BacklightCanvas kPrillCanvas{kLargeCanvas.width, kLargeCanvas.height,
                                              WithCaptionsMoved(kLargeCanvas.frame, 0, 2), 13};

// Yelk, Kemro, Jarv, Hosk, Glent, Fyro, Drusk, Oska. The captions end at
// their buttons' right edges.
inline constexpr BacklightCanvas kSmallCanvas{
    856, 476,
    {{818, 12, 838, 32},
     {{{388, 420, 475, 454}, {73, 420, 160, 454}, {493, 420, 580, 454}, {703, 420, 790, 454},
       {598, 420, 685, 454}, {178, 420, 265, 454}, {283, 420, 370, 454}}},
     {350, 13, 502, 45},
     {{{393, 430, 475, 454}, {78, 430, 160, 454}, {498, 430, 580, 454}, {708, 430, 790, 454},
       {603, 430, 685, 454}, {183, 430, 265, 454}, {288, 430, 370, 454}}}},
    13};

// Xuno, drawn one and a half times the size.
inline constexpr BacklightCanvas kEnlargedCanvas{
    1276, 704,
    {{1227, 18, 1257, 48},
     {{{582, 630, 712, 681}, {109, 630, 240, 681}, {739, 630, 870, 681}, {1054, 630, 1185, 681},
       {897, 630, 1027, 681}, {267, 630, 397, 681}, {424, 630, 555, 681}}},
     {525, 19, 753, 67},
     {{{589, 645, 712, 681}, {117, 645, 240, 681}, {747, 645, 870, 681}, {1062, 645, 1185, 681},
       {904, 645, 1027, 681}, {274, 645, 397, 681}, {432, 645, 555, 681}}}},
    19};

// Nerva's own canvas: the large frame at about one and a half times its
// places, around a picture of its own; the captions reach 15 px below the
// buttons.
inline constexpr BacklightCanvas kNervaCanvas{
    1876, 716,
    {{1827, 18, 1857, 56},
     {{{774, 630, 902, 682}, {335, 630, 462, 682}, {921, 630, 1049, 682}, {1214, 630, 1341, 682},
       {1068, 630, 1196, 682}, {482, 630, 609, 682}, {629, 630, 756, 682}}},
     {825, 20, 1053, 68},
     {{{782, 645, 905, 697}, {342, 645, 465, 697}, {929, 645, 1052, 697}, {1221, 645, 1344, 697},
       {1076, 645, 1199, 697}, {489, 645, 612, 697}, {636, 645, 759, 697}}}},
    19};

// The texts of the title and the captions, in kButtonOrder.
inline constexpr ItemText kTitleText{"背光设置面板", "BackLight Settings"};
inline constexpr std::array<ItemText, 7> kCaptionTexts{{
    {"读取背光", "Read"},
    {"恢复默认", "Default"},
    {"写入背光", "Write"},
    {"取消", "Cancel"},
    {"确定", "OK"},
    {"全域设置", "Set All"},
    {"多键设置", "Multi Key"},
}};

// The later layouts also store a tip "tip" on every non-key item and labels
// on the close box and buttons (never drawn; the Multi Key button's English
// label is one word).
constexpr ItemText WithTip(ItemText text)
{
    text.tip = "tip";
    return text;
}

inline constexpr ItemText kTippedTitleText = WithTip(kTitleText);
inline constexpr ItemText kCloseBoxText{.zh = "", .en = "", .textOnly = false, .tip = "tip"};
inline constexpr std::array<ItemText, 7> kTippedCaptionTexts = [] {
    std::array<ItemText, 7> texts = kCaptionTexts;
    for (ItemText& text : texts)
        text = WithTip(text);
    return texts;
}();
inline constexpr std::array<ItemText, 7> kButtonTexts = [] {
    std::array<ItemText, 7> texts = kTippedCaptionTexts;
    for (ItemText& text : texts)
        text.textOnly = false;
    texts[6].en = "MultiKey";
    return texts;
}();

enum class FrameTexts : unsigned char {
    CaptionsOnly, // labels on the title and captions only
    Everything,   // labels and tips on all sixteen items
};

// The sixteen non-key rows of a canvas, in slot order: close box, buttons,
// title, captions.
constexpr std::array<LayoutRow, 16> FrameRows(const BacklightFrame& frame, FrameTexts texts)
{
    const bool all = texts == FrameTexts::Everything;
    std::array<LayoutRow, 16> rows{};
    rows[0] = {kCloseBox, frame.closeBox, all ? &kCloseBoxText : nullptr};
    for (std::size_t i = 0; i < 7; ++i)
        rows[1 + i] = {kButtonOrder[i], frame.buttons[i], all ? &kButtonTexts[i] : nullptr};
    rows[8] = {kTitle, frame.title, all ? &kTippedTitleText : &kTitleText};
    for (std::size_t i = 0; i < 7; ++i)
        rows[9 + i] = {kButtonOrder[i], frame.captions[i], all ? &kTippedCaptionTexts[i] : &kCaptionTexts[i]};
    return rows;
}

} // namespace backlight

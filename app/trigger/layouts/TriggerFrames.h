// The sixteen items around the keyboard picture, in fill order: the close
// box, the seven buttons, the title and the captions drawn over the
// buttons. Every page has them in this order; each canvas has its places.
// The pages of Tullo, Quor, Wemi and Vask name every item and give it the
// tip "tip"; the later pages name their texts only.
#pragma once

#include "app/skin/layouts/LayoutRows.h"
#include "app/trigger/TriggerIds.h"

#include <array>

namespace triggerframe {

using namespace triggerids;

inline constexpr unsigned kLeftTop = 0; // DT_LEFT | DT_TOP

// Named, with tips.
inline constexpr ItemText kCloseNamed{.zh = "", .en = "", .textOnly = false, .tip = "tip"};
inline constexpr ItemText kSelectAllNamed{.zh = "全选", .en = "Select All", .textOnly = false, .tip = "tip"};
inline constexpr ItemText kSetNamed{.zh = "设置", .en = "Set", .textOnly = false, .tip = "tip"};
inline constexpr ItemText kReadNamed{.zh = "从键盘读取", .en = "Read", .textOnly = false, .tip = "tip"};
inline constexpr ItemText kWriteNamed{.zh = "写入到键盘", .en = "Write", .textOnly = false, .tip = "tip"};
inline constexpr ItemText kOkNamed{.zh = "确定", .en = "OK", .textOnly = false, .tip = "tip"};
inline constexpr ItemText kCancelNamed{.zh = "取消", .en = "Cancel", .textOnly = false, .tip = "tip"};
inline constexpr ItemText kTrackNamed{.zh = "跟踪键程", .en = "Track", .textOnly = false, .tip = "tip"};

// The texts, at the title and caption sizes of a canvas.
struct FrameTexts {
    ItemText title;
    ItemText selectAll;
    ItemText set;
    ItemText read;
    ItemText write;
    ItemText ok;
    ItemText cancel;
    ItemText track;
};

constexpr FrameTexts MakeFrameTexts(int titleFont, int captionFont, const char* tip)
{
    const auto text = [&](const char* zh, const char* en, int font, unsigned format = DT_CENTER) {
        return ItemText{.zh = zh, .en = en, .textOnly = true, .fontSize = font, .format = format, .tip = tip};
    };
    return {
        text("动态快速触发设置", "Dynamic Rapid Trigger Setting", titleFont),
        text("全选", "Select All", captionFont),
        text("设置", "Set", captionFont),
        text("从键盘读取", "Read", captionFont),
        text("写入到键盘", "Update", captionFont),
        text("确定", "OK", captionFont),
        text("取消", "Cancel", captionFont),
        text("实时跟踪按键行程", "Real-time to Track", captionFont, kLeftTop),
    };
}

inline constexpr FrameTexts kNamedTexts = MakeFrameTexts(17, 13, "tip");
inline constexpr FrameTexts kPlainTexts = MakeFrameTexts(17, 13, nullptr);
// The 1.5x canvases.
inline constexpr FrameTexts kEnlargedTexts = MakeFrameTexts(25, 19, nullptr);

// The rectangles of the sixteen, in fill order.
using FrameRects = std::array<RECT, 16>;

// The frame rows of rects; with named set the buttons carry their names and
// every item its tip, else only the texts carry theirs.
constexpr std::array<LayoutRow, 16> FrameRows(const FrameRects& rects, const FrameTexts& texts, bool named)
{
    const std::array<const ItemText*, 16> text{
        named ? &kCloseNamed : nullptr,     named ? &kSelectAllNamed : nullptr,
        named ? &kSetNamed : nullptr,       named ? &kReadNamed : nullptr,
        named ? &kWriteNamed : nullptr,     named ? &kOkNamed : nullptr,
        named ? &kCancelNamed : nullptr,    named ? &kTrackNamed : nullptr,
        &texts.title,  &texts.selectAll, &texts.set, &texts.read,
        &texts.write,  &texts.ok,        &texts.cancel, &texts.track,
    };
    constexpr std::array<int, 16> ids{
        kCloseBox,    kSelectAllButton,  kSetButton,  kReadButton,  kWriteButton,  kOkButton,
        kCancelButton, kTrackButton,     kTitle,      kSelectAllCaption, kSetCaption, kReadCaption,
        kWriteCaption, kOkCaption,       kCancelCaption, kTrackCaption,
    };
    std::array<LayoutRow, 16> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = {ids[i], rects[i], text[i]};
    return rows;
}

// Slots of the two items whose places differ between pictures of one canvas.
inline constexpr std::size_t kTrackButtonSlot = 8;
inline constexpr std::size_t kTrackCaptionSlot = 16;

// Tullo's large canvas: the buttons along the bottom, the Track button under
// the title.
inline constexpr FrameRects kLargeCanvas{{
    {1218, 12, 1238, 37}, // close box
    {175, 423, 260, 457}, // Select All
    {277, 423, 365, 457}, // Set
    {535, 423, 620, 457}, // Read
    {637, 423, 722, 457}, // Write
    {911, 423, 997, 457}, // OK
    {1015, 423, 1100, 457}, // Cancel
    {546, 43, 710, 79},   // Track
    {510, 13, 740, 45},   // title
    {175, 434, 260, 457}, // captions: Select All
    {277, 434, 365, 457}, // Set
    {537, 434, 622, 457}, // Read
    {642, 434, 727, 457}, // Write
    {911, 434, 997, 457}, // OK
    {1015, 434, 1110, 457}, // Cancel
    {570, 53, 710, 79},   // Track
}};

// The small canvas of Yelk, Jarv, Glent and Oska.
inline constexpr FrameRects kSmallCanvas{{
    {818, 12, 838, 32},
    {73, 420, 160, 454},
    {178, 420, 265, 454},
    {333, 420, 420, 454},
    {438, 420, 525, 454},
    {598, 420, 685, 454},
    {703, 420, 790, 454},
    {345, 50, 505, 87},
    {305, 13, 535, 45},
    {73, 431, 160, 454},
    {178, 431, 265, 454},
    {343, 431, 420, 454},
    {448, 431, 525, 454},
    {598, 431, 685, 454},
    {703, 431, 790, 454},
    {375, 60, 505, 87},
}};

// Xuno's: the small canvas drawn one and a half times as large, but for the
// bottoms of the Track button and its caption.
inline constexpr FrameRects kEnlargedSmallCanvas{{
    {1227, 18, 1257, 48},
    {109, 630, 240, 681},
    {267, 630, 397, 681},
    {499, 630, 630, 681},
    {657, 630, 787, 681},
    {897, 630, 1027, 681},
    {1054, 630, 1185, 681},
    {517, 75, 757, 125},
    {457, 19, 802, 67},
    {109, 646, 240, 681},
    {267, 646, 397, 681},
    {514, 646, 630, 681},
    {672, 646, 787, 681},
    {897, 646, 1027, 681},
    {1054, 646, 1185, 681},
    {562, 90, 757, 125},
}};

// Nerva's: a large canvas of its own, one and a half times as large.
inline constexpr FrameRects kEnlargedLargeCanvas{{
    {1827, 18, 1857, 56},
    {263, 635, 390, 687},
    {416, 635, 548, 687},
    {803, 635, 930, 687},
    {956, 635, 1083, 687},
    {1367, 635, 1496, 687},
    {1523, 635, 1650, 687},
    {820, 65, 1065, 119},
    {765, 20, 1110, 68},
    {263, 650, 390, 702},
    {416, 650, 548, 702},
    {808, 650, 930, 702},
    {965, 650, 1090, 702},
    {1367, 650, 1496, 702},
    {1523, 650, 1650, 702},
    {870, 80, 1074, 134},
}};

// The Track caption 6 pixels further right, as the Wemi and Prill pictures
// have it.
inline constexpr FrameRects kLargeCanvasCaption576 =
    WithRows(kLargeCanvas, kTrackCaptionSlot, std::to_array<RECT>({{576, 53, 710, 79}}));

} // namespace triggerframe

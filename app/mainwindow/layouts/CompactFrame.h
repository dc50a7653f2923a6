// The frame the nine compact-canvas layouts share: window and toolbar
// buttons with their captions, the column of layer icons with their tabs, the
// program icon and tabs, and the legend. Head rows stand before the keys, tail
// rows after them, with the full variant's rectangles.
#pragma once

#include "app/mainwindow/layouts/MainLayoutTable.h"

#include <array>
#include <span>

// Top/Fn/Fn2 frames carry the rapid-trigger button 83 and its caption 69;
// NoneFn/LeftFn/RightFn frames have neither.
extern const std::array<ItemRow, 17> kCompactHeadG12; // G1 (Yelk, Glent) and G2 (Jarv)
extern const std::array<ItemRow, 17> kCompactHeadG3;  // Oska
extern const std::array<ItemRow, 17> kCompactHeadG4;  // Xuno, on its larger art
extern const std::array<ItemRow, 16> kCompactHeadG56; // G5 (Kemro, Hosk, Drusk) and G6 (Fyro)
extern const std::array<ItemRow, 23> kCompactTailG1;
extern const std::array<ItemRow, 23> kCompactTailG2;
extern const std::array<ItemRow, 23> kCompactTailG3;
extern const std::array<ItemRow, 23> kCompactTailG4;
extern const std::array<ItemRow, 22> kCompactTailG5;
extern const std::array<ItemRow, 22> kCompactTailG6;
extern const std::array<TextStyle, 7> kCompactTextsTopFn;
extern const std::array<TextStyle, 6> kCompactTextsNoneFn;
extern const std::array<InitialSelection, 4> kCompactSelection;
// "(S)" variants: the toolbar right of the missing backlight button moves one
// position left, with its captions.
extern const std::array<ItemRow, 10> kCompactSMovesTopFn;
extern const std::array<ItemRow, 8> kCompactSMovesNoneFn;
extern const std::array<ItemRow, 10> kCompactSMovesG4;

struct CompactFrame {
    std::span<const ItemRow> head;
    std::span<const ItemRow> tail;
    std::span<const TextStyle> texts; // the layer scheme's tabs (and caption 69)
    std::span<const ItemRow> sMoves;
};

inline constexpr CompactFrame kCompactG1{kCompactHeadG12, kCompactTailG1, kCompactTextsTopFn, kCompactSMovesTopFn};
inline constexpr CompactFrame kCompactG2{kCompactHeadG12, kCompactTailG2, kCompactTextsTopFn, kCompactSMovesTopFn};
inline constexpr CompactFrame kCompactG3{kCompactHeadG3, kCompactTailG3, kCompactTextsTopFn, kCompactSMovesTopFn};
inline constexpr CompactFrame kCompactG4{kCompactHeadG4, kCompactTailG4, kCompactTextsTopFn, kCompactSMovesG4};
inline constexpr CompactFrame kCompactG5{kCompactHeadG56, kCompactTailG5, kCompactTextsNoneFn, kCompactSMovesNoneFn};
inline constexpr CompactFrame kCompactG6{kCompactHeadG56, kCompactTailG6, kCompactTextsNoneFn, kCompactSMovesNoneFn};

// A compact family's layout. The "(S)" variants keep the backlight button's
// two slots empty, so the key slots are the same in all four variants.
constexpr MainLayoutSpec CompactLayout(const CompactFrame& frame, std::span<const KeyRow> keys,
                                       RECT infoPanel, int fontSize = 13)
{
    return {frame.head, keys, frame.tail, frame.texts, kCompactSelection,
            MissingSlot::Keep, fontSize, infoPanel, frame.sMoves};
}


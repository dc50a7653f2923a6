// Glent's 68 keys on the small canvas of the rapid trigger page: five rows
// without function keys, a column of navigation keys at the right.
#pragma once

#include "app/keyboards/GlentKeyLabels.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

// The family's names but for the right-hand column, which this page names
// one row lower than the other windows do: "Delete", "PgUp" and "PgDown" for
// keys 30, 44 and 58, where they have "PgUp", "PgDown" and "End". The
// tracking page gives the keys these names and the picture shows them; the
// trigger page's own key items carry none.
inline constexpr auto kGlentTriggerKeyLabels =
    WithRows(WithRows(WithRows(kGlentKeyLabels, 30, std::to_array<const char*>({"Delete"})), 44,
                      std::to_array<const char*>({"PgUp"})),
             58, std::to_array<const char*>({"PgDown"}));

// Key number, left, right, top, bottom.
inline constexpr auto kGlentTriggerKeyRuns = std::to_array<KeyRun>({
    // Row 144-187
    OneKey(1, 82, 125, 144, 187), // Esc
    OneKey(2, 126, 168, 144, 187), // 1
    OneKey(3, 169, 212, 144, 187), // 2
    OneKey(4, 213, 256, 144, 187), // 3
    OneKey(5, 257, 300, 144, 187), // 4
    OneKey(6, 301, 343, 144, 187), // 5
    OneKey(7, 344, 386, 144, 187), // 6
    OneKey(8, 387, 429, 144, 187), // 7
    OneKey(9, 430, 472, 144, 187), // 8
    OneKey(10, 473, 516, 144, 187), // 9
    OneKey(11, 517, 560, 144, 187), // 0
    OneKey(12, 561, 603, 144, 187), // -
    OneKey(13, 604, 646, 144, 187), // +
    OneKey(14, 647, 733, 144, 187), // BackSpace
    OneKey(15, 734, 777, 144, 187), // ~
    // Row 189-231
    OneKey(16, 82, 148, 189, 231), // Tab
    OneKey(17, 149, 192, 189, 231), // Q
    OneKey(18, 193, 236, 189, 231), // W
    OneKey(19, 237, 279, 189, 231), // E
    OneKey(20, 280, 322, 189, 231), // R
    OneKey(21, 323, 365, 189, 231), // T
    OneKey(22, 366, 408, 189, 231), // Y
    OneKey(23, 409, 451, 189, 231), // U
    OneKey(24, 452, 495, 189, 231), // I
    OneKey(25, 496, 539, 189, 231), // O
    OneKey(26, 540, 583, 189, 231), // P
    OneKey(27, 584, 627, 189, 231), // [
    OneKey(28, 628, 670, 189, 231), // ]
    OneKey(29, 671, 733, 189, 231), // backslash
    OneKey(30, 734, 777, 189, 231), // Delete
    // Row 233-276
    OneKey(31, 82, 164, 233, 276), // Caps Lock
    OneKey(32, 165, 207, 233, 276), // A
    OneKey(33, 208, 250, 233, 276), // S
    OneKey(34, 251, 294, 233, 276), // D
    OneKey(35, 295, 338, 233, 276), // F
    OneKey(36, 339, 382, 233, 276), // G
    OneKey(37, 383, 426, 233, 276), // H
    OneKey(38, 427, 469, 233, 276), // J
    OneKey(39, 470, 512, 233, 276), // K
    OneKey(40, 513, 555, 233, 276), // L
    OneKey(41, 556, 598, 233, 276), // ;
    OneKey(42, 599, 641, 233, 276), // '
    OneKey(43, 642, 734, 233, 276), // Enter
    OneKey(44, 735, 778, 233, 276), // PgUp
    // Row 278-321
    OneKey(45, 82, 184, 278, 321), // Shift
    OneKey(46, 185, 228, 278, 321), // Z
    OneKey(47, 229, 272, 278, 321), // X
    OneKey(48, 273, 316, 278, 321), // C
    OneKey(49, 317, 360, 278, 321), // V
    OneKey(50, 361, 403, 278, 321), // B
    OneKey(51, 404, 446, 278, 321), // N
    OneKey(52, 447, 489, 278, 321), // M
    OneKey(53, 490, 532, 278, 321), // <
    OneKey(54, 533, 576, 278, 321), // >
    OneKey(55, 577, 620, 278, 321), // ?
    OneKey(56, 621, 690, 278, 321), // Shift
    OneKey(57, 691, 734, 278, 321), // Up
    OneKey(58, 735, 778, 278, 321), // PgDown
    // Row 323-368
    OneKey(59, 82, 138, 323, 368), // Ctrl
    OneKey(60, 139, 194, 323, 368), // Win
    OneKey(61, 195, 250, 323, 368), // Alt
    OneKey(62, 251, 516, 323, 368), // Space
    OneKey(63, 517, 560, 323, 368), // Alt
    OneKey(64, 561, 604, 323, 368), // Fn
    OneKey(65, 605, 647, 323, 368), // Ctrl
    OneKey(66, 648, 690, 323, 368), // Left
    OneKey(67, 691, 733, 323, 368), // Down
    OneKey(68, 734, 777, 323, 368), // Right
});

inline constexpr auto kGlentTriggerKeys = MakeKeys(kGlentTriggerKeyLabels, RectsFromRuns<68>(kGlentTriggerKeyRuns));

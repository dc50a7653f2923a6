// Prill's 100 keys on the large canvas of the rapid trigger page: a split
// space bar, the arrows set lower between the main block and the keypad.
#pragma once

#include "app/keyboards/PrillKeyLabels.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

// Key number, left, right, top, bottom.
inline constexpr auto kPrillTriggerKeyRuns = std::to_array<KeyRun>({
    // Row 121-163
    OneKey(1, 225, 268, 121, 163), // Esc
    OneKey(2, 279, 321, 121, 163), // F1
    OneKey(3, 322, 364, 121, 163), // F2
    OneKey(4, 365, 408, 121, 163), // F3
    OneKey(5, 409, 452, 121, 163), // F4
    OneKey(6, 462, 505, 121, 163), // F5
    OneKey(7, 506, 549, 121, 163), // F6
    OneKey(8, 550, 593, 121, 163), // F7
    OneKey(9, 594, 637, 121, 163), // F8
    OneKey(10, 647, 690, 121, 163), // F9
    OneKey(11, 691, 734, 121, 163), // F10
    OneKey(12, 735, 778, 121, 163), // F11
    OneKey(13, 779, 822, 121, 163), // F12
    OneKey(14, 832, 875, 121, 163), // Program
    OneKey(15, 886, 929, 121, 163), // PrtScreen
    OneKey(16, 930, 973, 121, 163), // ScrollLock
    OneKey(17, 974, 1017, 121, 163), // Pause
    OneKey(18, 1018, 1061, 121, 163), // Delete
    // Row 176-218
    OneKey(19, 225, 267, 176, 218), // ~
    OneKey(20, 268, 310, 176, 218), // 1
    OneKey(21, 311, 353, 176, 218), // 2
    OneKey(22, 354, 396, 176, 218), // 3
    OneKey(23, 397, 440, 176, 218), // 4
    OneKey(24, 441, 484, 176, 218), // 5
    OneKey(25, 485, 528, 176, 218), // 6
    OneKey(26, 529, 571, 176, 218), // 7
    OneKey(27, 572, 614, 176, 218), // 8
    OneKey(28, 615, 658, 176, 218), // 9
    OneKey(29, 659, 702, 176, 218), // 0
    OneKey(30, 703, 745, 176, 218), // -
    OneKey(31, 746, 788, 176, 218), // +
    OneKey(32, 789, 875, 176, 218), // BackSpace
    OneKey(33, 886, 929, 176, 218), // NumLock
    OneKey(34, 930, 973, 176, 218), // KP/
    OneKey(35, 974, 1017, 176, 218), // KP*
    OneKey(36, 1018, 1061, 176, 218), // KP-
    // Row 220-262
    OneKey(37, 225, 289, 220, 262), // Tab
    OneKey(38, 290, 332, 220, 262), // Q
    OneKey(39, 333, 375, 220, 262), // W
    OneKey(40, 376, 418, 220, 262), // E
    OneKey(41, 419, 462, 220, 262), // R
    OneKey(42, 463, 506, 220, 262), // T
    OneKey(43, 507, 549, 220, 262), // Y
    OneKey(44, 550, 592, 220, 262), // U
    OneKey(45, 593, 636, 220, 262), // I
    OneKey(46, 637, 680, 220, 262), // O
    OneKey(47, 681, 723, 220, 262), // P
    OneKey(48, 724, 766, 220, 262), // [
    OneKey(49, 767, 810, 220, 262), // ]
    OneKey(50, 811, 876, 220, 262), // backslash
    OneKey(51, 887, 930, 220, 262), // KP7
    OneKey(52, 931, 974, 220, 262), // KP8
    OneKey(53, 975, 1018, 220, 262), // KP9
    OneKey(54, 1019, 1062, 220, 305), // KP+
    // Row 264-305
    OneKey(55, 225, 300, 264, 305), // Caps Lock
    OneKey(56, 301, 343, 264, 305), // A
    OneKey(57, 344, 386, 264, 305), // S
    OneKey(58, 387, 429, 264, 305), // D
    OneKey(59, 430, 472, 264, 305), // F
    OneKey(60, 473, 516, 264, 305), // G
    OneKey(61, 517, 560, 264, 305), // H
    OneKey(62, 561, 604, 264, 305), // J
    OneKey(63, 605, 647, 264, 305), // K
    OneKey(64, 648, 690, 264, 305), // L
    OneKey(65, 691, 734, 264, 305), // ;
    OneKey(66, 735, 778, 264, 305), // '
    OneKey(67, 779, 876, 264, 305), // Enter
    OneKey(68, 887, 930, 264, 305), // KP4
    OneKey(69, 931, 974, 264, 305), // KP5
    OneKey(70, 975, 1018, 264, 305), // KP6
    // Row 307-348
    OneKey(71, 225, 322, 307, 348), // Shift
    OneKey(72, 323, 365, 307, 348), // Z
    OneKey(73, 366, 408, 307, 348), // X
    OneKey(74, 409, 451, 307, 348), // C
    OneKey(75, 452, 494, 307, 348), // V
    OneKey(76, 495, 538, 307, 348), // B
    OneKey(77, 539, 582, 307, 348), // N
    OneKey(78, 583, 625, 307, 348), // M
    OneKey(79, 626, 668, 307, 348), // <
    OneKey(80, 669, 712, 307, 348), // >
    OneKey(81, 713, 756, 307, 348), // ?
    OneKey(82, 757, 834, 307, 348), // Shift
    OneKey(83, 839, 882, 312, 353), // Up
    OneKey(84, 887, 930, 307, 348), // KP1
    OneKey(85, 931, 974, 307, 348), // KP2
    OneKey(86, 975, 1018, 307, 348), // KP3
    // Row 350-392
    OneKey(95, 794, 837, 355, 397), // Left
    OneKey(96, 838, 881, 355, 397), // Down
    OneKey(97, 882, 925, 355, 397), // Right
    OneKey(87, 225, 278, 350, 392), // Ctrl
    OneKey(88, 279, 332, 350, 392), // Win
    OneKey(89, 333, 386, 350, 392), // Alt
    OneKey(90, 387, 506, 350, 392), // Space
    OneKey(91, 507, 626, 350, 392), // Space
    OneKey(92, 627, 680, 350, 392), // Alt
    OneKey(93, 681, 734, 350, 392), // Fn
    OneKey(94, 735, 788, 350, 392), // Ctrl
    OneKey(98, 930, 973, 350, 392), // KP0
    OneKey(99, 974, 1017, 350, 392), // KP.
    OneKey(100, 1018, 1061, 306, 392), // KPEnter
});

// With the family's names, which the tracking page gives the keys and the
// picture shows; the trigger page's own key items carry none.
inline constexpr auto kPrillTriggerKeys = MakeKeys(kPrillKeyLabels, RectsFromRuns<100>(kPrillTriggerKeyRuns));

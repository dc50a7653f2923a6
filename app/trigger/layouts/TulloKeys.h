// Tullo's 108 keys on the rapid trigger page, row by row of its picture.
// The tracking page draws the same keys lower on its canvas.
#pragma once

#include "app/keyboards/KeyLabels108.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

// Key number, left, right, top, bottom.
inline constexpr auto kTulloTriggerKeyRuns = std::to_array<KeyRun>({
    // Row 107-152
    OneKey(1, 125, 170, 107, 152), // Esc
    OneKey(2, 216, 261, 107, 152), // F1
    OneKey(3, 262, 307, 107, 152), // F2
    OneKey(4, 308, 353, 107, 152), // F3
    OneKey(5, 354, 399, 107, 152), // F4
    OneKey(6, 424, 469, 107, 152), // F5
    OneKey(7, 470, 515, 107, 152), // F6
    OneKey(8, 516, 561, 107, 152), // F7
    OneKey(9, 562, 607, 107, 152), // F8
    OneKey(10, 630, 675, 107, 152), // F9
    OneKey(11, 676, 721, 107, 152), // F10
    OneKey(12, 722, 767, 107, 152), // F11
    OneKey(13, 768, 813, 107, 152), // F12
    OneKey(75, 822, 867, 107, 152), // PrtScreen
    OneKey(76, 868, 913, 107, 152), // ScrollLock
    OneKey(77, 914, 959, 107, 152), // Pause
    OneKey(88, 968, 1013, 107, 152), // PlayPause
    OneKey(89, 1014, 1059, 107, 152), // PreviousTrack
    OneKey(90, 1060, 1105, 107, 152), // NextTrack
    OneKey(91, 1106, 1151, 107, 152), // Stop
    // Row 163-208
    OneKey(14, 125, 170, 163, 208), // ~
    OneKey(15, 171, 216, 163, 208), // 1
    OneKey(16, 217, 262, 163, 208), // 2
    OneKey(17, 263, 308, 163, 208), // 3
    OneKey(18, 309, 354, 163, 208), // 4
    OneKey(19, 355, 400, 163, 208), // 5
    OneKey(20, 401, 446, 163, 208), // 6
    OneKey(21, 447, 491, 163, 208), // 7
    OneKey(22, 492, 536, 163, 208), // 8
    OneKey(23, 537, 582, 163, 208), // 9
    OneKey(24, 583, 628, 163, 208), // 0
    OneKey(25, 629, 674, 163, 208), // -
    OneKey(26, 675, 720, 163, 208), // +
    OneKey(27, 721, 811, 163, 208), // BackSpace
    OneKey(78, 822, 867, 163, 208), // Insert
    OneKey(79, 868, 913, 163, 208), // Home
    OneKey(80, 914, 959, 163, 208), // PgUp
    // Row 162-207
    OneKey(92, 968, 1013, 162, 207), // NumLock
    OneKey(93, 1014, 1059, 162, 207), // KP/
    OneKey(94, 1060, 1105, 162, 207), // KP*
    OneKey(95, 1106, 1151, 162, 207), // KP-
    // Row 210-255
    OneKey(28, 125, 194, 210, 255), // Tab
    OneKey(29, 195, 240, 210, 255), // Q
    OneKey(30, 241, 286, 210, 255), // W
    OneKey(31, 287, 332, 210, 255), // E
    OneKey(32, 333, 378, 210, 255), // R
    OneKey(33, 379, 424, 210, 255), // T
    OneKey(34, 425, 470, 210, 255), // Y
    OneKey(35, 471, 516, 210, 255), // U
    OneKey(36, 517, 562, 210, 255), // I
    OneKey(37, 563, 608, 210, 255), // O
    OneKey(38, 609, 654, 210, 255), // P
    OneKey(39, 655, 700, 210, 255), // [
    OneKey(40, 701, 746, 210, 255), // ]
    OneKey(41, 747, 811, 210, 255), // backslash
    OneKey(81, 822, 867, 210, 255), // Delete
    OneKey(82, 868, 913, 210, 255), // End
    OneKey(83, 914, 959, 210, 255), // PgDown
    // Row 209-254
    OneKey(96, 968, 1013, 209, 254), // KP7
    OneKey(97, 1014, 1059, 209, 254), // KP8
    OneKey(98, 1060, 1105, 209, 254), // KP9
    // Row 209-303
    OneKey(99, 1106, 1151, 209, 303), // KP+
    // Row 257-302
    OneKey(42, 125, 211, 257, 302), // Caps Lock
    OneKey(43, 212, 256, 257, 302), // A
    OneKey(44, 257, 302, 257, 302), // S
    OneKey(45, 303, 348, 257, 302), // D
    OneKey(46, 349, 394, 257, 302), // F
    OneKey(47, 395, 440, 257, 302), // G
    OneKey(48, 441, 486, 257, 302), // H
    OneKey(49, 487, 532, 257, 302), // J
    OneKey(50, 533, 578, 257, 302), // K
    OneKey(51, 579, 624, 257, 302), // L
    OneKey(52, 625, 670, 257, 302), // ;
    OneKey(53, 671, 716, 257, 302), // '
    OneKey(54, 717, 812, 257, 302), // Enter
    // Row 256-301
    OneKey(100, 968, 1013, 256, 301), // KP4
    OneKey(101, 1014, 1059, 256, 301), // KP5
    OneKey(102, 1060, 1105, 256, 301), // KP6
    // Row 304-349
    OneKey(55, 125, 236, 304, 349), // Shift
    OneKey(56, 237, 282, 304, 349), // Z
    OneKey(57, 283, 328, 304, 349), // X
    OneKey(58, 329, 374, 304, 349), // C
    OneKey(59, 375, 420, 304, 349), // V
    OneKey(60, 421, 466, 304, 349), // B
    OneKey(61, 467, 512, 304, 349), // N
    OneKey(62, 513, 558, 304, 349), // M
    OneKey(63, 559, 604, 304, 349), // <
    OneKey(64, 605, 650, 304, 349), // >
    OneKey(65, 651, 695, 304, 349), // ?
    OneKey(66, 696, 810, 304, 349), // Shift
    OneKey(84, 869, 914, 304, 349), // Up
    // Row 303-348
    OneKey(103, 968, 1013, 303, 348), // KP1
    OneKey(104, 1014, 1059, 303, 348), // KP2
    OneKey(105, 1060, 1105, 303, 348), // KP3
    // Row 304-395
    OneKey(108, 1106, 1151, 304, 395), // KPEnter
    // Row 351-397
    OneKey(67, 125, 181, 351, 397), // Ctrl
    OneKey(68, 182, 238, 351, 397), // Win
    OneKey(69, 239, 295, 351, 397), // Alt
    OneKey(70, 296, 588, 351, 397), // Space
    OneKey(71, 589, 644, 351, 397), // Alt
    OneKey(72, 645, 700, 351, 397), // Fn
    OneKey(73, 701, 756, 351, 397), // LMenu
    OneKey(74, 757, 812, 351, 397), // Ctrl
    // Row 351-396
    OneKey(85, 822, 867, 351, 396), // Left
    OneKey(86, 868, 913, 351, 396), // Down
    OneKey(87, 914, 959, 351, 396), // Right
    // Row 350-395
    OneKey(106, 968, 1059, 350, 395), // KP0
    OneKey(107, 1060, 1105, 350, 395), // KP.
});

inline constexpr auto kTulloTriggerKeys =
    WithTips(MakeKeys(kKeyLabels108, RectsFromRuns<108>(kTulloTriggerKeyRuns)), kTips108);

// Yelk's 84 keys on the tracking page. Its picture is not the rapid trigger
// page's moved: the keys stand a few pixels apart from those, so they are
// written out.
#pragma once

#include "app/keyboards/KeyLabels84.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

// Key number, left, right, top, bottom.
inline constexpr auto kYelkTrackKeyRuns = std::to_array<KeyRun>({
    // Row 173-218
    OneKey(1, 84, 127, 173, 218), // Esc
    OneKey(2, 128, 171, 173, 218), // F1
    OneKey(3, 172, 214, 173, 218), // F2
    OneKey(4, 215, 257, 173, 218), // F3
    OneKey(5, 258, 300, 173, 218), // F4
    OneKey(6, 301, 343, 173, 218), // F5
    OneKey(7, 344, 386, 173, 218), // F6
    OneKey(8, 387, 430, 173, 218), // F7
    OneKey(9, 431, 474, 173, 218), // F8
    OneKey(10, 475, 517, 173, 218), // F9
    OneKey(11, 518, 560, 173, 218), // F10
    OneKey(12, 561, 603, 173, 218), // F11
    OneKey(13, 604, 646, 173, 218), // F12
    OneKey(14, 647, 690, 173, 218), // PrtSc
    OneKey(15, 691, 734, 173, 218), // Pause
    OneKey(16, 735, 778, 173, 218), // Del
    // Row 220-263
    OneKey(17, 84, 127, 220, 263), // ~
    OneKey(18, 128, 171, 220, 263), // 1
    OneKey(19, 172, 214, 220, 263), // 2
    OneKey(20, 215, 257, 220, 263), // 3
    OneKey(21, 258, 300, 220, 263), // 4
    OneKey(22, 301, 343, 220, 263), // 5
    OneKey(23, 344, 386, 220, 263), // 6
    OneKey(24, 387, 430, 220, 263), // 7
    OneKey(25, 431, 474, 220, 263), // 8
    OneKey(26, 475, 517, 220, 263), // 9
    OneKey(27, 518, 560, 220, 263), // 0
    OneKey(28, 561, 603, 220, 263), // -
    OneKey(29, 604, 646, 220, 263), // +
    OneKey(30, 647, 734, 220, 263), // BackSpace
    OneKey(31, 735, 778, 220, 263), // Home
    // Row 265-307
    OneKey(32, 84, 148, 265, 307), // Tab
    OneKey(33, 149, 192, 265, 307), // Q
    OneKey(34, 193, 236, 265, 307), // W
    OneKey(35, 237, 279, 265, 307), // E
    OneKey(36, 280, 322, 265, 307), // R
    OneKey(37, 323, 365, 265, 307), // T
    OneKey(38, 366, 408, 265, 307), // Y
    OneKey(39, 409, 451, 265, 307), // U
    OneKey(40, 452, 495, 265, 307), // I
    OneKey(41, 496, 539, 265, 307), // O
    OneKey(42, 540, 583, 265, 307), // P
    OneKey(43, 584, 627, 265, 307), // [
    OneKey(44, 628, 670, 265, 307), // ]
    OneKey(45, 671, 734, 265, 307), // backslash
    OneKey(46, 735, 778, 265, 307), // PgUp
    // Row 309-351
    OneKey(47, 84, 164, 309, 351), // Caps Lock
    OneKey(48, 165, 207, 309, 351), // A
    OneKey(49, 208, 250, 309, 351), // S
    OneKey(50, 251, 294, 309, 351), // D
    OneKey(51, 295, 338, 309, 351), // F
    OneKey(52, 339, 382, 309, 351), // G
    OneKey(53, 383, 426, 309, 351), // H
    OneKey(54, 427, 469, 309, 351), // J
    OneKey(55, 470, 512, 309, 351), // K
    OneKey(56, 513, 555, 309, 351), // L
    OneKey(57, 556, 598, 309, 351), // ;
    OneKey(58, 599, 641, 309, 351), // '
    OneKey(59, 642, 734, 309, 351), // Enter
    OneKey(60, 735, 778, 309, 351), // PgDown
    // Row 353-396
    OneKey(61, 84, 185, 353, 396), // Shift
    OneKey(62, 186, 229, 353, 396), // Z
    OneKey(63, 230, 273, 353, 396), // X
    OneKey(64, 274, 317, 353, 396), // C
    OneKey(65, 318, 361, 353, 396), // V
    OneKey(66, 362, 404, 353, 396), // B
    OneKey(67, 405, 447, 353, 396), // N
    OneKey(68, 448, 490, 353, 396), // M
    OneKey(69, 491, 533, 353, 396), // <
    OneKey(70, 534, 576, 353, 396), // >
    OneKey(71, 577, 620, 353, 396), // ?
    OneKey(72, 621, 691, 353, 396), // Shift
    OneKey(73, 692, 735, 353, 396), // Up
    OneKey(74, 736, 779, 353, 396), // End
    // Row 398-441
    OneKey(75, 84, 139, 398, 441), // Ctrl
    OneKey(76, 140, 195, 398, 441), // Win
    OneKey(77, 196, 251, 398, 441), // Alt
    OneKey(78, 252, 517, 398, 441), // Space
    OneKey(79, 518, 561, 398, 441), // Alt
    OneKey(80, 562, 605, 398, 441), // RFn
    OneKey(81, 606, 649, 398, 441), // Ctrl
    OneKey(82, 650, 692, 398, 441), // Left
    OneKey(83, 693, 735, 398, 441), // Down
    OneKey(84, 736, 778, 398, 441), // Right
});

inline constexpr auto kYelkTrackKeys = MakeKeys(kKeyLabels84, RectsFromRuns<84>(kYelkTrackKeyRuns));

// Oska's 85 keys on the small canvas of the rapid trigger page; its space
// bar is two keys.
#pragma once

#include "app/keyboards/OskaKeyLabels.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

// Key number, left, right, top, bottom.
inline constexpr auto kOskaTriggerKeyRuns = std::to_array<KeyRun>({
    // Row 133-174
    OneKey(1, 93, 135, 133, 174), // Esc
    OneKey(2, 136, 178, 133, 174), // F1
    OneKey(3, 179, 220, 133, 174), // F2
    OneKey(4, 221, 262, 133, 174), // F3
    OneKey(5, 263, 305, 133, 174), // F4
    OneKey(6, 306, 348, 133, 174), // F5
    OneKey(7, 349, 390, 133, 174), // F6
    OneKey(8, 391, 432, 133, 174), // F7
    OneKey(9, 433, 474, 133, 174), // F8
    OneKey(10, 475, 516, 133, 174), // F9
    OneKey(11, 517, 558, 133, 174), // F10
    OneKey(12, 559, 601, 133, 174), // F11
    OneKey(13, 602, 644, 133, 174), // F12
    OneKey(14, 645, 686, 133, 174), // PrtSc
    OneKey(15, 687, 728, 133, 174), // Pause
    OneKey(16, 729, 770, 133, 174), // Del
    // Row 176-217
    OneKey(17, 93, 135, 176, 217), // ~
    OneKey(18, 136, 178, 176, 217), // 1
    OneKey(19, 179, 220, 176, 217), // 2
    OneKey(20, 221, 262, 176, 217), // 3
    OneKey(21, 263, 305, 176, 217), // 4
    OneKey(22, 306, 348, 176, 217), // 5
    OneKey(23, 349, 390, 176, 217), // 6
    OneKey(24, 391, 432, 176, 217), // 7
    OneKey(25, 433, 474, 176, 217), // 8
    OneKey(26, 475, 516, 176, 217), // 9
    OneKey(27, 517, 558, 176, 217), // 0
    OneKey(28, 559, 601, 176, 217), // -
    OneKey(29, 602, 644, 176, 217), // +
    OneKey(30, 645, 728, 176, 217), // BackSpace
    OneKey(31, 729, 770, 176, 217), // Home
    // Row 219-259
    OneKey(32, 93, 156, 219, 259), // Tab
    OneKey(33, 157, 199, 219, 259), // Q
    OneKey(34, 200, 241, 219, 259), // W
    OneKey(35, 242, 283, 219, 259), // E
    OneKey(36, 284, 326, 219, 259), // R
    OneKey(37, 327, 368, 219, 259), // T
    OneKey(38, 369, 410, 219, 259), // Y
    OneKey(39, 411, 453, 219, 259), // U
    OneKey(40, 454, 496, 219, 259), // I
    OneKey(41, 497, 538, 219, 259), // O
    OneKey(42, 539, 580, 219, 259), // P
    OneKey(43, 581, 622, 219, 259), // [
    OneKey(44, 623, 664, 219, 259), // ]
    OneKey(45, 665, 728, 219, 259), // backslash
    OneKey(46, 729, 770, 219, 259), // PgUp
    // Row 261-301
    OneKey(47, 93, 167, 261, 301), // Caps Lock
    OneKey(48, 168, 209, 261, 301), // A
    OneKey(49, 210, 251, 261, 301), // S
    OneKey(50, 252, 294, 261, 301), // D
    OneKey(51, 295, 336, 261, 301), // F
    OneKey(52, 337, 378, 261, 301), // G
    OneKey(53, 379, 421, 261, 301), // H
    OneKey(54, 422, 464, 261, 301), // J
    OneKey(55, 465, 506, 261, 301), // K
    OneKey(56, 507, 548, 261, 301), // L
    OneKey(57, 549, 590, 261, 301), // ;
    OneKey(58, 591, 633, 261, 301), // '
    OneKey(59, 634, 727, 261, 301), // Enter
    OneKey(60, 728, 769, 261, 301), // PgDown
    // Row 303-344
    OneKey(61, 93, 188, 303, 344), // Shift
    OneKey(62, 189, 230, 303, 344), // Z
    OneKey(63, 231, 273, 303, 344), // X
    OneKey(64, 274, 316, 303, 344), // C
    OneKey(65, 317, 358, 303, 344), // V
    OneKey(66, 359, 400, 303, 344), // B
    OneKey(67, 401, 442, 303, 344), // N
    OneKey(68, 443, 484, 303, 344), // M
    OneKey(69, 485, 527, 303, 344), // <
    OneKey(70, 528, 570, 303, 344), // >
    OneKey(71, 571, 612, 303, 344), // ?
    OneKey(72, 613, 685, 303, 344), // Shift
    OneKey(73, 686, 727, 303, 344), // Up
    OneKey(74, 728, 769, 303, 344), // End
    // Row 346-386
    OneKey(75, 93, 145, 346, 386), // Ctrl
    OneKey(76, 146, 198, 346, 386), // Win
    OneKey(77, 199, 251, 346, 386), // Alt
    OneKey(78, 252, 368, 346, 386), // Space
    OneKey(79, 369, 485, 346, 386), // Space
    OneKey(80, 486, 538, 346, 386), // Alt
    OneKey(81, 539, 591, 346, 386), // RFn
    OneKey(82, 592, 644, 346, 386), // Ctrl
    OneKey(83, 645, 686, 346, 386), // Left
    OneKey(84, 687, 728, 346, 386), // Down
    OneKey(85, 729, 770, 346, 386), // Right
});

// With the family's names, which the tracking page gives the keys and the
// picture shows; the trigger page's own key items carry none.
inline constexpr auto kOskaTriggerKeys = MakeKeys(kOskaKeyLabels, RectsFromRuns<85>(kOskaTriggerKeyRuns));

// Yelk's 84 keys on the small canvas of the rapid trigger page: six rows of
// keys 40 pixels wide, four apart.
#pragma once

#include "app/keyboards/KeyLabels84.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

// Key number, left, right, top, bottom. The names are the main window's; the
// trigger page's own key items carry none.
inline constexpr auto kYelkTriggerKeyRuns = std::to_array<KeyRun>({
    // Row 123-168
    OneKey(1, 85, 125, 123, 168), // Esc
    OneKey(2, 129, 169, 123, 168), // F1
    OneKey(3, 173, 213, 123, 168), // F2
    OneKey(4, 217, 257, 123, 168), // F3
    OneKey(5, 261, 301, 123, 168), // F4
    OneKey(6, 305, 344, 123, 168), // F5
    OneKey(7, 348, 387, 123, 168), // F6
    OneKey(8, 391, 430, 123, 168), // F7
    OneKey(9, 434, 473, 123, 168), // F8
    OneKey(10, 477, 517, 123, 168), // F9
    OneKey(11, 521, 561, 123, 168), // F10
    OneKey(12, 565, 604, 123, 168), // F11
    OneKey(13, 608, 647, 123, 168), // F12
    OneKey(14, 651, 690, 123, 168), // PrtSc
    OneKey(15, 694, 734, 123, 168), // Pause
    OneKey(16, 738, 778, 123, 168), // Del
    // Row 170-213
    OneKey(17, 85, 125, 170, 213), // ~
    OneKey(18, 129, 169, 170, 213), // 1
    OneKey(19, 173, 213, 170, 213), // 2
    OneKey(20, 217, 257, 170, 213), // 3
    OneKey(21, 261, 301, 170, 213), // 4
    OneKey(22, 305, 344, 170, 213), // 5
    OneKey(23, 348, 387, 170, 213), // 6
    OneKey(24, 391, 430, 170, 213), // 7
    OneKey(25, 434, 473, 170, 213), // 8
    OneKey(26, 477, 517, 170, 213), // 9
    OneKey(27, 521, 561, 170, 213), // 0
    OneKey(28, 565, 604, 170, 213), // -
    OneKey(29, 608, 647, 170, 213), // +
    OneKey(30, 651, 734, 170, 213), // BackSpace
    OneKey(31, 738, 778, 170, 213), // Home
    // Row 215-257
    OneKey(32, 85, 149, 215, 257), // Tab
    OneKey(33, 153, 193, 215, 257), // Q
    OneKey(34, 197, 237, 215, 257), // W
    OneKey(35, 241, 280, 215, 257), // E
    OneKey(36, 284, 323, 215, 257), // R
    OneKey(37, 327, 366, 215, 257), // T
    OneKey(38, 370, 409, 215, 257), // Y
    OneKey(39, 413, 452, 215, 257), // U
    OneKey(40, 456, 496, 215, 257), // I
    OneKey(41, 500, 540, 215, 257), // O
    OneKey(42, 544, 584, 215, 257), // P
    OneKey(43, 588, 628, 215, 257), // [
    OneKey(44, 632, 671, 215, 257), // ]
    OneKey(45, 675, 734, 215, 257), // backslash
    OneKey(46, 738, 778, 215, 257), // PgUp
    // Row 259-301
    OneKey(47, 85, 165, 259, 301), // Caps Lock
    OneKey(48, 169, 208, 259, 301), // A
    OneKey(49, 212, 251, 259, 301), // S
    OneKey(50, 255, 295, 259, 301), // D
    OneKey(51, 299, 339, 259, 301), // F
    OneKey(52, 343, 383, 259, 301), // G
    OneKey(53, 387, 427, 259, 301), // H
    OneKey(54, 431, 470, 259, 301), // J
    OneKey(55, 474, 513, 259, 301), // K
    OneKey(56, 517, 556, 259, 301), // L
    OneKey(57, 560, 599, 259, 301), // ;
    OneKey(58, 603, 642, 259, 301), // '
    OneKey(59, 646, 734, 259, 301), // Enter
    OneKey(60, 738, 778, 259, 301), // PgDown
    // Row 303-346
    OneKey(61, 85, 185, 303, 346), // Shift
    OneKey(62, 189, 229, 303, 346), // Z
    OneKey(63, 233, 273, 303, 346), // X
    OneKey(64, 277, 317, 303, 346), // C
    OneKey(65, 321, 361, 303, 346), // V
    OneKey(66, 365, 404, 303, 346), // B
    OneKey(67, 408, 447, 303, 346), // N
    OneKey(68, 451, 490, 303, 346), // M
    OneKey(69, 494, 533, 303, 346), // <
    OneKey(70, 537, 576, 303, 346), // >
    OneKey(71, 580, 620, 303, 346), // ?
    OneKey(72, 624, 690, 303, 346), // Shift
    OneKey(73, 694, 734, 303, 346), // Up
    OneKey(74, 738, 778, 303, 346), // End
    // Row 348-391
    OneKey(75, 85, 137, 348, 391), // Ctrl
    OneKey(76, 141, 193, 348, 391), // Win
    OneKey(77, 197, 249, 348, 391), // Alt
    OneKey(78, 253, 514, 348, 391), // Space
    OneKey(79, 518, 558, 348, 391), // Alt
    OneKey(80, 562, 602, 348, 391), // RFn
    OneKey(81, 606, 646, 348, 391), // Ctrl
    OneKey(82, 650, 690, 348, 391), // Left
    OneKey(83, 694, 734, 348, 391), // Down
    OneKey(84, 738, 778, 348, 391), // Right
});

inline constexpr auto kYelkTriggerKeys = MakeKeys(kKeyLabels84, RectsFromRuns<84>(kYelkTriggerKeyRuns));

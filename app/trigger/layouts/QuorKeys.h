// Quor's 104 keys on the rapid trigger page: Tullo's keys without the four
// media keys, each at a place of its own.
#pragma once

#include "app/keyboards/QuorKeyLabels.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

// Key number, left, right, top, bottom.
inline constexpr auto kQuorTriggerKeyRuns = std::to_array<KeyRun>({
    // Row 107-151
    OneKey(1, 113, 157, 107, 151), // Esc
    OneKey(2, 205, 250, 107, 151), // F1
    OneKey(3, 251, 296, 107, 151), // F2
    OneKey(4, 297, 342, 107, 151), // F3
    OneKey(5, 343, 388, 107, 151), // F4
    OneKey(6, 411, 456, 107, 151), // F5
    OneKey(7, 457, 502, 107, 151), // F6
    OneKey(8, 503, 548, 107, 151), // F7
    OneKey(9, 549, 594, 107, 151), // F8
    OneKey(10, 617, 662, 107, 151), // F9
    OneKey(11, 663, 708, 107, 151), // F10
    OneKey(12, 709, 754, 107, 151), // F11
    OneKey(13, 755, 800, 107, 151), // F12
    OneKey(75, 810, 855, 107, 151), // PrtScreen
    OneKey(76, 856, 901, 107, 151), // ScrollLock
    OneKey(77, 902, 947, 107, 151), // Pause
    // Row 164-208
    OneKey(14, 113, 158, 164, 208), // ~
    OneKey(15, 159, 204, 164, 208), // 1
    OneKey(16, 205, 250, 164, 208), // 2
    OneKey(17, 251, 296, 164, 208), // 3
    OneKey(18, 297, 342, 164, 208), // 4
    OneKey(19, 343, 388, 164, 208), // 5
    OneKey(20, 389, 434, 164, 208), // 6
    OneKey(21, 435, 479, 164, 208), // 7
    OneKey(22, 480, 524, 164, 208), // 8
    OneKey(23, 525, 570, 164, 208), // 9
    OneKey(24, 571, 616, 164, 208), // 0
    OneKey(25, 617, 662, 164, 208), // -
    OneKey(26, 663, 708, 164, 208), // +
    OneKey(27, 709, 800, 164, 208), // BackSpace
    OneKey(78, 810, 855, 164, 208), // Insert
    OneKey(79, 856, 901, 164, 208), // Home
    OneKey(80, 902, 947, 164, 208), // PgUp
    // Row 210-255
    OneKey(28, 113, 182, 210, 255), // Tab
    OneKey(29, 183, 228, 210, 255), // Q
    OneKey(30, 229, 274, 210, 255), // W
    OneKey(31, 275, 320, 210, 255), // E
    OneKey(32, 321, 366, 210, 255), // R
    OneKey(33, 367, 410, 210, 255), // T
    OneKey(34, 411, 456, 210, 255), // Y
    OneKey(35, 457, 502, 210, 255), // U
    OneKey(36, 503, 548, 210, 255), // I
    OneKey(37, 549, 594, 210, 255), // O
    OneKey(38, 595, 640, 210, 255), // P
    OneKey(39, 641, 686, 210, 255), // [
    OneKey(40, 687, 732, 210, 255), // ]
    OneKey(41, 733, 800, 210, 255), // backslash
    OneKey(81, 810, 855, 210, 255), // Delete
    OneKey(82, 856, 901, 210, 255), // End
    OneKey(83, 902, 947, 210, 255), // PgDown
    // Row 257-302
    OneKey(42, 113, 198, 257, 302), // Caps Lock
    OneKey(43, 199, 244, 257, 302), // A
    OneKey(44, 245, 290, 257, 302), // S
    OneKey(45, 291, 336, 257, 302), // D
    OneKey(46, 337, 382, 257, 302), // F
    OneKey(47, 383, 428, 257, 302), // G
    OneKey(48, 429, 474, 257, 302), // H
    OneKey(49, 475, 520, 257, 302), // J
    OneKey(50, 521, 566, 257, 302), // K
    OneKey(51, 567, 612, 257, 302), // L
    OneKey(52, 613, 658, 257, 302), // ;
    OneKey(53, 659, 704, 257, 302), // '
    OneKey(54, 705, 799, 257, 302), // Enter
    // Row 304-349
    OneKey(55, 113, 224, 304, 349), // Shift
    OneKey(56, 225, 270, 304, 349), // Z
    OneKey(57, 271, 316, 304, 349), // X
    OneKey(58, 317, 362, 304, 349), // C
    OneKey(59, 363, 408, 304, 349), // V
    OneKey(60, 409, 454, 304, 349), // B
    OneKey(61, 455, 500, 304, 349), // N
    OneKey(62, 501, 546, 304, 349), // M
    OneKey(63, 547, 592, 304, 349), // <
    OneKey(64, 593, 638, 304, 349), // >
    OneKey(65, 639, 684, 304, 349), // ?
    OneKey(66, 685, 799, 304, 349), // Shift
    OneKey(84, 857, 902, 304, 349), // Up
    // Row 351-397
    OneKey(67, 113, 168, 351, 397), // Ctrl
    OneKey(68, 169, 224, 351, 397), // Win
    OneKey(69, 225, 280, 351, 397), // Alt
    OneKey(70, 281, 575, 351, 397), // Space
    OneKey(71, 576, 631, 351, 397), // Alt
    OneKey(72, 632, 687, 351, 397), // Fn
    OneKey(73, 688, 743, 351, 397), // LMenu
    OneKey(74, 744, 799, 351, 397), // Ctrl
    // Row 351-396
    OneKey(85, 810, 855, 351, 396), // Left
    OneKey(86, 856, 901, 351, 396), // Down
    OneKey(87, 902, 947, 351, 396), // Right
    // Row 163-207
    OneKey(88, 956, 1001, 163, 207), // NumLock
    OneKey(89, 1002, 1047, 163, 207), // KP/
    OneKey(90, 1048, 1093, 163, 207), // KP*
    OneKey(91, 1094, 1139, 163, 207), // KP-
    // Row 209-254
    OneKey(92, 956, 1001, 209, 254), // KP7
    OneKey(93, 1002, 1047, 209, 254), // KP8
    OneKey(94, 1048, 1093, 209, 254), // KP9
    // Row 209-301
    OneKey(95, 1094, 1139, 209, 301), // KP+
    // Row 256-301
    OneKey(96, 956, 1001, 256, 301), // KP4
    OneKey(97, 1002, 1047, 256, 301), // KP5
    OneKey(98, 1048, 1093, 256, 301), // KP6
    // Row 303-348
    OneKey(99, 956, 1001, 303, 348), // KP1
    OneKey(100, 1002, 1047, 303, 348), // KP2
    OneKey(101, 1048, 1093, 303, 348), // KP3
    // Row 350-395
    OneKey(102, 956, 1047, 350, 395), // KP0
    OneKey(103, 1048, 1093, 350, 395), // KP.
    // Row 304-395
    OneKey(104, 1094, 1139, 304, 395), // KPEnter
});

inline constexpr auto kQuorTriggerKeys =
    WithTips(MakeKeys(kQuorKeyLabels, RectsFromRuns<104>(kQuorTriggerKeyRuns)), kTips108);

// Nerva's 108 keys on its 1.5x canvas of the rapid trigger page: Tullo's
// keys, drawn touching one another.
#pragma once

#include "app/keyboards/KeyLabels108.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

// Key number, left, right, top, bottom.
inline constexpr auto kNervaTriggerKeyRuns = std::to_array<KeyRun>({
    // Row 187-250
    OneKey(1, 240, 303, 187, 250), // Esc
    OneKey(2, 366, 429, 187, 250), // F1
    OneKey(3, 429, 492, 187, 250), // F2
    OneKey(4, 492, 555, 187, 250), // F3
    OneKey(5, 555, 618, 187, 250), // F4
    OneKey(6, 650, 713, 187, 250), // F5
    OneKey(7, 713, 776, 187, 250), // F6
    OneKey(8, 776, 839, 187, 250), // F7
    OneKey(9, 839, 902, 187, 250), // F8
    OneKey(10, 934, 997, 187, 250), // F9
    OneKey(11, 997, 1060, 187, 250), // F10
    OneKey(12, 1060, 1123, 187, 250), // F11
    OneKey(13, 1123, 1186, 187, 250), // F12
    OneKey(75, 1201, 1264, 187, 250), // PrtScreen
    OneKey(76, 1264, 1327, 187, 250), // ScrollLock
    OneKey(77, 1327, 1390, 187, 250), // Pause
    OneKey(88, 1406, 1469, 187, 250), // PlayPause
    OneKey(89, 1469, 1532, 187, 250), // PreviousTrack
    OneKey(90, 1532, 1595, 187, 250), // NextTrack
    OneKey(91, 1595, 1658, 187, 250), // Stop
    // Row 267-330
    OneKey(14, 240, 303, 267, 330), // ~
    OneKey(15, 303, 366, 267, 330), // 1
    OneKey(16, 366, 429, 267, 330), // 2
    OneKey(17, 429, 492, 267, 330), // 3
    OneKey(18, 492, 555, 267, 330), // 4
    OneKey(19, 555, 618, 267, 330), // 5
    OneKey(20, 618, 681, 267, 330), // 6
    OneKey(21, 681, 744, 267, 330), // 7
    OneKey(22, 744, 807, 267, 330), // 8
    OneKey(23, 807, 870, 267, 330), // 9
    OneKey(24, 870, 933, 267, 330), // 0
    OneKey(25, 933, 996, 267, 330), // -
    OneKey(26, 996, 1059, 267, 330), // +
    OneKey(27, 1059, 1184, 267, 330), // BackSpace
    OneKey(78, 1201, 1264, 267, 330), // Insert
    OneKey(79, 1264, 1327, 267, 330), // Home
    OneKey(80, 1327, 1390, 267, 330), // PgUp
    OneKey(92, 1406, 1469, 267, 330), // NumLock
    OneKey(93, 1469, 1532, 267, 330), // KP/
    OneKey(94, 1532, 1595, 267, 330), // KP*
    OneKey(95, 1595, 1658, 267, 330), // KP-
    // Row 330-393
    OneKey(28, 240, 333, 330, 393), // Tab
    OneKey(29, 333, 396, 330, 393), // Q
    OneKey(30, 396, 459, 330, 393), // W
    OneKey(31, 459, 522, 330, 393), // E
    OneKey(32, 522, 585, 330, 393), // R
    OneKey(33, 585, 648, 330, 393), // T
    OneKey(34, 648, 711, 330, 393), // Y
    OneKey(35, 711, 774, 330, 393), // U
    OneKey(36, 774, 837, 330, 393), // I
    OneKey(37, 837, 900, 330, 393), // O
    OneKey(38, 900, 963, 330, 393), // P
    OneKey(39, 963, 1026, 330, 393), // [
    OneKey(40, 1026, 1089, 330, 393), // ]
    OneKey(41, 1089, 1183, 330, 393), // backslash
    OneKey(81, 1201, 1264, 330, 393), // Delete
    OneKey(82, 1264, 1327, 330, 393), // End
    OneKey(83, 1327, 1390, 330, 393), // PgDown
    OneKey(96, 1406, 1469, 330, 393), // KP7
    OneKey(97, 1469, 1532, 330, 393), // KP8
    OneKey(98, 1532, 1595, 330, 393), // KP9
    OneKey(99, 1595, 1658, 330, 456), // KP+
    // Row 393-456
    OneKey(42, 240, 350, 393, 456), // Caps Lock
    OneKey(43, 350, 413, 393, 456), // A
    OneKey(44, 413, 476, 393, 456), // S
    OneKey(45, 476, 539, 393, 456), // D
    OneKey(46, 539, 602, 393, 456), // F
    OneKey(47, 602, 665, 393, 456), // G
    OneKey(48, 665, 728, 393, 456), // H
    OneKey(49, 728, 791, 393, 456), // J
    OneKey(50, 791, 854, 393, 456), // K
    OneKey(51, 854, 917, 393, 456), // L
    OneKey(52, 917, 980, 393, 456), // ;
    OneKey(53, 980, 1043, 393, 456), // '
    OneKey(54, 1043, 1183, 393, 456), // Enter
    OneKey(100, 1406, 1469, 393, 456), // KP4
    OneKey(101, 1469, 1532, 393, 456), // KP5
    OneKey(102, 1532, 1595, 393, 456), // KP6
    // Row 456-519
    OneKey(55, 240, 380, 456, 519), // Shift
    OneKey(56, 380, 443, 456, 519), // Z
    OneKey(57, 443, 506, 456, 519), // X
    OneKey(58, 506, 569, 456, 519), // C
    OneKey(59, 569, 632, 456, 519), // V
    OneKey(60, 632, 695, 456, 519), // B
    OneKey(61, 695, 758, 456, 519), // N
    OneKey(62, 758, 821, 456, 519), // M
    OneKey(63, 821, 884, 456, 519), // <
    OneKey(64, 884, 947, 456, 519), // >
    OneKey(65, 947, 1010, 456, 519), // ?
    OneKey(66, 1010, 1183, 456, 519), // Shift
    OneKey(84, 1264, 1327, 456, 519), // Up
    OneKey(103, 1406, 1469, 456, 519), // KP1
    OneKey(104, 1469, 1532, 456, 519), // KP2
    OneKey(105, 1532, 1595, 456, 519), // KP3
    OneKey(108, 1595, 1658, 456, 582), // KPEnter
    // Row 519-582
    OneKey(67, 240, 319, 519, 582), // Ctrl
    OneKey(68, 319, 398, 519, 582), // Win
    OneKey(69, 398, 477, 519, 582), // Alt
    OneKey(70, 477, 870, 519, 582), // Space
    OneKey(71, 870, 949, 519, 582), // Alt
    OneKey(72, 949, 1028, 519, 582), // Fn
    OneKey(73, 1028, 1107, 519, 582), // LMenu
    OneKey(74, 1107, 1186, 519, 582), // Ctrl
    OneKey(85, 1201, 1264, 519, 582), // Left
    OneKey(86, 1264, 1327, 519, 582), // Down
    OneKey(87, 1327, 1390, 519, 582), // Right
    OneKey(106, 1406, 1532, 519, 582), // KP0
    OneKey(107, 1532, 1595, 519, 582), // KP.
});

inline constexpr auto kNervaTriggerKeys = MakeKeys(kKeyLabels108, RectsFromRuns<108>(kNervaTriggerKeyRuns));

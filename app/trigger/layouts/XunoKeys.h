// Xuno's 84 keys on the 1.5x canvas of the rapid trigger page: Yelk's keys,
// laid out anew one pixel apart.
#pragma once

#include "app/keyboards/KeyLabels84.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

// Key number, left, right, top, bottom. The names are the main window's; the
// trigger page's own key items carry none.
inline constexpr auto kXunoTriggerKeyRuns = std::to_array<KeyRun>({
    // Row 192-256
    OneKey(1, 131, 194, 192, 256), // Esc
    OneKey(2, 195, 258, 192, 256), // F1
    OneKey(3, 259, 322, 192, 256), // F2
    OneKey(4, 323, 386, 192, 256), // F3
    OneKey(5, 387, 450, 192, 256), // F4
    OneKey(6, 451, 514, 192, 256), // F5
    OneKey(7, 515, 579, 192, 256), // F6
    OneKey(8, 580, 644, 192, 256), // F7
    OneKey(9, 645, 709, 192, 256), // F8
    OneKey(10, 710, 774, 192, 256), // F9
    OneKey(11, 775, 839, 192, 256), // F10
    OneKey(12, 840, 904, 192, 256), // F11
    OneKey(13, 905, 969, 192, 256), // F12
    OneKey(14, 970, 1034, 192, 256), // PrtSc
    OneKey(15, 1035, 1099, 192, 256), // Pause
    OneKey(16, 1100, 1164, 192, 256), // Del
    // Row 258-321
    OneKey(17, 131, 194, 258, 321), // ~
    OneKey(18, 195, 258, 258, 321), // 1
    OneKey(19, 259, 322, 258, 321), // 2
    OneKey(20, 323, 386, 258, 321), // 3
    OneKey(21, 387, 450, 258, 321), // 4
    OneKey(22, 451, 514, 258, 321), // 5
    OneKey(23, 515, 579, 258, 321), // 6
    OneKey(24, 580, 644, 258, 321), // 7
    OneKey(25, 645, 709, 258, 321), // 8
    OneKey(26, 710, 774, 258, 321), // 9
    OneKey(27, 775, 839, 258, 321), // 0
    OneKey(28, 840, 904, 258, 321), // -
    OneKey(29, 905, 969, 258, 321), // +
    OneKey(30, 970, 1099, 258, 321), // BackSpace
    OneKey(31, 1100, 1164, 258, 321), // Home
    // Row 323-386
    OneKey(32, 131, 227, 323, 386), // Tab
    OneKey(33, 228, 291, 323, 386), // Q
    OneKey(34, 292, 355, 323, 386), // W
    OneKey(35, 356, 419, 323, 386), // E
    OneKey(36, 420, 483, 323, 386), // R
    OneKey(37, 484, 547, 323, 386), // T
    OneKey(38, 548, 612, 323, 386), // Y
    OneKey(39, 613, 677, 323, 386), // U
    OneKey(40, 678, 742, 323, 386), // I
    OneKey(41, 743, 807, 323, 386), // O
    OneKey(42, 808, 872, 323, 386), // P
    OneKey(43, 873, 937, 323, 386), // [
    OneKey(44, 938, 1002, 323, 386), // ]
    OneKey(45, 1003, 1097, 323, 386), // backslash
    OneKey(46, 1098, 1162, 323, 386), // PgUp
    // Row 388-450
    OneKey(47, 131, 243, 388, 450), // Caps Lock
    OneKey(48, 244, 307, 388, 450), // A
    OneKey(49, 308, 371, 388, 450), // S
    OneKey(50, 372, 436, 388, 450), // D
    OneKey(51, 437, 501, 388, 450), // F
    OneKey(52, 502, 566, 388, 450), // G
    OneKey(53, 567, 630, 388, 450), // H
    OneKey(54, 631, 694, 388, 450), // J
    OneKey(55, 695, 759, 388, 450), // K
    OneKey(56, 760, 824, 388, 450), // L
    OneKey(57, 825, 889, 388, 450), // ;
    OneKey(58, 890, 954, 388, 450), // '
    OneKey(59, 955, 1098, 388, 450), // Enter
    OneKey(60, 1099, 1163, 388, 450), // PgDown
    // Row 452-515
    OneKey(61, 131, 275, 452, 515), // Shift
    OneKey(62, 276, 339, 452, 515), // Z
    OneKey(63, 340, 403, 452, 515), // X
    OneKey(64, 404, 468, 452, 515), // C
    OneKey(65, 469, 533, 452, 515), // V
    OneKey(66, 534, 598, 452, 515), // B
    OneKey(67, 599, 663, 452, 515), // N
    OneKey(68, 664, 728, 452, 515), // M
    OneKey(69, 729, 792, 452, 515), // <
    OneKey(70, 793, 856, 452, 515), // >
    OneKey(71, 857, 920, 452, 515), // ?
    OneKey(72, 921, 1034, 452, 515), // Shift
    OneKey(73, 1035, 1098, 452, 515), // Up
    OneKey(74, 1099, 1163, 452, 515), // End
    // Row 517-580
    OneKey(75, 131, 210, 517, 580), // Ctrl
    OneKey(76, 211, 290, 517, 580), // Win
    OneKey(77, 291, 370, 517, 580), // Alt
    OneKey(78, 371, 774, 517, 580), // Space
    OneKey(79, 775, 838, 517, 580), // Alt
    OneKey(80, 839, 902, 517, 580), // RFn
    OneKey(81, 903, 966, 517, 580), // Ctrl
    OneKey(82, 967, 1031, 517, 580), // Left
    OneKey(83, 1032, 1096, 517, 580), // Down
    OneKey(84, 1097, 1161, 517, 580), // Right
});

inline constexpr auto kXunoTriggerKeys = MakeKeys(kKeyLabels84, RectsFromRuns<84>(kXunoTriggerKeyRuns));

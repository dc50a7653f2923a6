// Wemi's 99 keys on the rapid trigger page: a Program key and a Delete key
// in the top row, the keypad beside the main block and the arrows below
// its right end.
#pragma once

#include "app/keyboards/WemiKeyLabels.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

// Key number, left, right, top, bottom.
inline constexpr auto kWemiTriggerKeyRuns = std::to_array<KeyRun>({
    // Row 99-146
    OneKey(1, 192, 236, 99, 146), // Esc
    OneKey(2, 249, 294, 99, 146), // F1
    OneKey(3, 295, 340, 99, 146), // F2
    OneKey(4, 341, 386, 99, 146), // F3
    OneKey(5, 387, 432, 99, 146), // F4
    OneKey(6, 445, 490, 99, 146), // F5
    OneKey(7, 491, 536, 99, 146), // F6
    OneKey(8, 537, 582, 99, 146), // F7
    OneKey(9, 583, 628, 99, 146), // F8
    OneKey(10, 640, 685, 99, 146), // F9
    OneKey(11, 686, 731, 99, 146), // F10
    OneKey(12, 732, 777, 99, 146), // F11
    OneKey(13, 778, 823, 99, 146), // F12
    OneKey(14, 836, 881, 99, 146), // Program
    OneKey(15, 905, 950, 99, 146), // PrtScreen
    OneKey(16, 951, 996, 99, 146), // ScrollLock
    OneKey(17, 997, 1042, 99, 146), // Pause
    OneKey(18, 1043, 1088, 99, 146), // Delete
    // Row 164-209
    OneKey(19, 192, 237, 164, 209), // ~
    OneKey(20, 238, 283, 164, 209), // 1
    OneKey(21, 284, 329, 164, 209), // 2
    OneKey(22, 330, 375, 164, 209), // 3
    OneKey(23, 376, 421, 164, 209), // 4
    OneKey(24, 422, 467, 164, 209), // 5
    OneKey(25, 468, 513, 164, 209), // 6
    OneKey(26, 514, 558, 164, 209), // 7
    OneKey(27, 559, 604, 164, 209), // 8
    OneKey(28, 605, 650, 164, 209), // 9
    OneKey(29, 651, 696, 164, 209), // 0
    OneKey(30, 697, 742, 164, 209), // -
    OneKey(31, 743, 788, 164, 209), // +
    OneKey(32, 789, 879, 164, 209), // BackSpace
    OneKey(33, 905, 950, 164, 209), // NumLock
    OneKey(34, 951, 996, 164, 209), // KP/
    OneKey(35, 997, 1042, 164, 209), // KP*
    OneKey(36, 1043, 1088, 164, 209), // KP-
    // Row 211-256
    OneKey(37, 192, 261, 211, 256), // Tab
    OneKey(38, 262, 307, 211, 256), // Q
    OneKey(39, 308, 353, 211, 256), // W
    OneKey(40, 354, 399, 211, 256), // E
    OneKey(41, 400, 445, 211, 256), // R
    OneKey(42, 446, 491, 211, 256), // T
    OneKey(43, 492, 537, 211, 256), // Y
    OneKey(44, 538, 583, 211, 256), // U
    OneKey(45, 584, 629, 211, 256), // I
    OneKey(46, 630, 675, 211, 256), // O
    OneKey(47, 676, 720, 211, 256), // P
    OneKey(48, 721, 766, 211, 256), // [
    OneKey(49, 767, 812, 211, 256), // ]
    OneKey(50, 813, 879, 211, 256), // backslash
    OneKey(51, 905, 950, 211, 256), // KP7
    OneKey(52, 951, 996, 211, 256), // KP8
    OneKey(53, 997, 1042, 211, 256), // KP9
    // Row 211-305
    OneKey(54, 1043, 1088, 211, 305), // KP+
    // Row 258-303
    OneKey(55, 192, 278, 258, 303), // Caps Lock
    OneKey(56, 279, 324, 258, 303), // A
    OneKey(57, 325, 370, 258, 303), // S
    OneKey(58, 371, 416, 258, 303), // D
    OneKey(59, 417, 462, 258, 303), // F
    OneKey(60, 463, 508, 258, 303), // G
    OneKey(61, 509, 554, 258, 303), // H
    OneKey(62, 555, 600, 258, 303), // J
    OneKey(63, 601, 646, 258, 303), // K
    OneKey(64, 647, 692, 258, 303), // L
    OneKey(65, 693, 738, 258, 303), // ;
    OneKey(66, 739, 783, 258, 303), // '
    OneKey(67, 784, 879, 258, 303), // Enter
    OneKey(68, 905, 950, 258, 303), // KP4
    OneKey(69, 951, 996, 258, 303), // KP5
    OneKey(70, 997, 1042, 258, 303), // KP6
    // Row 305-350
    OneKey(71, 192, 303, 305, 350), // Shift
    OneKey(72, 304, 349, 305, 350), // Z
    OneKey(73, 350, 395, 305, 350), // X
    OneKey(74, 396, 441, 305, 350), // C
    OneKey(75, 442, 487, 305, 350), // V
    OneKey(76, 488, 533, 305, 350), // B
    OneKey(77, 534, 579, 305, 350), // N
    OneKey(78, 580, 625, 305, 350), // M
    OneKey(79, 626, 671, 305, 350), // <
    OneKey(80, 672, 717, 305, 350), // >
    OneKey(81, 718, 763, 305, 350), // ?
    OneKey(82, 764, 844, 305, 350), // Shift
    OneKey(84, 905, 950, 305, 350), // KP1
    OneKey(85, 951, 996, 305, 350), // KP2
    OneKey(86, 997, 1042, 305, 350), // KP3
    // Row 313-358
    OneKey(83, 852, 897, 313, 358), // Up
    // Row 352-397
    OneKey(87, 192, 248, 352, 397), // Ctrl
    OneKey(88, 249, 305, 352, 397), // Win
    OneKey(89, 306, 361, 352, 397), // Alt
    OneKey(90, 362, 658, 352, 397), // Space
    OneKey(91, 659, 705, 352, 397), // Alt
    OneKey(92, 706, 752, 352, 397), // Fn
    OneKey(93, 753, 799, 352, 397), // Ctrl
    OneKey(97, 951, 996, 352, 397), // KP0
    OneKey(98, 997, 1042, 352, 397), // KP.
    // Row 359-404
    OneKey(94, 806, 851, 359, 404), // Left
    OneKey(95, 852, 897, 359, 404), // Down
    OneKey(96, 898, 943, 359, 404), // Right
    // Row 305-397
    OneKey(99, 1043, 1088, 305, 397), // KPEnter
});

inline constexpr auto kWemiTriggerKeys =
    WithTips(MakeKeys(kWemiKeyLabels, RectsFromRuns<99>(kWemiTriggerKeyRuns)), kWemiKeyTips);

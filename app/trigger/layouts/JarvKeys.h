// Jarv's 82 keys on the small canvas of the rapid trigger page.
#pragma once

#include "app/keyboards/JarvKeyLabels.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

// Key number, left, right, top, bottom.
inline constexpr auto kJarvTriggerKeyRuns = std::to_array<KeyRun>({
    // Row 111-156
    OneKey(1, 82, 125, 111, 156), // Esc
    OneKey(2, 146, 189, 111, 156), // F1
    OneKey(3, 190, 233, 111, 156), // F2
    OneKey(4, 234, 277, 111, 156), // F3
    OneKey(5, 278, 322, 111, 156), // F4
    OneKey(6, 342, 385, 111, 156), // F5
    OneKey(7, 386, 429, 111, 156), // F6
    OneKey(8, 430, 473, 111, 156), // F7
    OneKey(9, 474, 518, 111, 156), // F8
    OneKey(10, 538, 581, 111, 156), // F9
    OneKey(11, 582, 625, 111, 156), // F10
    OneKey(12, 626, 669, 111, 156), // F11
    OneKey(13, 670, 714, 111, 156), // F12
    OneKey(14, 734, 778, 111, 156), // Del
    // Row 169-212
    OneKey(15, 82, 124, 169, 212), // ~
    OneKey(16, 125, 168, 169, 212), // 1
    OneKey(17, 169, 212, 169, 212), // 2
    OneKey(18, 213, 256, 169, 212), // 3
    OneKey(19, 257, 300, 169, 212), // 4
    OneKey(20, 301, 343, 169, 212), // 5
    OneKey(21, 344, 386, 169, 212), // 6
    OneKey(22, 387, 429, 169, 212), // 7
    OneKey(23, 430, 472, 169, 212), // 8
    OneKey(24, 473, 516, 169, 212), // 9
    OneKey(25, 517, 560, 169, 212), // 0
    OneKey(26, 561, 603, 169, 212), // -
    OneKey(27, 604, 646, 169, 212), // +
    OneKey(28, 647, 733, 169, 212), // BackSpace
    OneKey(29, 734, 777, 169, 212), // Home
    // Row 214-256
    OneKey(30, 82, 148, 214, 256), // Tab
    OneKey(31, 149, 192, 214, 256), // Q
    OneKey(32, 193, 236, 214, 256), // W
    OneKey(33, 237, 279, 214, 256), // E
    OneKey(34, 280, 322, 214, 256), // R
    OneKey(35, 323, 365, 214, 256), // T
    OneKey(36, 366, 408, 214, 256), // Y
    OneKey(37, 409, 451, 214, 256), // U
    OneKey(38, 452, 495, 214, 256), // I
    OneKey(39, 496, 539, 214, 256), // O
    OneKey(40, 540, 583, 214, 256), // P
    OneKey(41, 584, 627, 214, 256), // [
    OneKey(42, 628, 670, 214, 256), // ]
    OneKey(43, 671, 733, 214, 256), // backslash
    OneKey(44, 734, 777, 214, 256), // PgUp
    // Row 258-300
    OneKey(45, 82, 164, 258, 300), // Caps Lock
    OneKey(46, 165, 207, 258, 300), // A
    OneKey(47, 208, 250, 258, 300), // S
    OneKey(48, 251, 294, 258, 300), // D
    OneKey(49, 295, 338, 258, 300), // F
    OneKey(50, 339, 382, 258, 300), // G
    OneKey(51, 383, 426, 258, 300), // H
    OneKey(52, 427, 469, 258, 300), // J
    OneKey(53, 470, 512, 258, 300), // K
    OneKey(54, 513, 555, 258, 300), // L
    OneKey(55, 556, 598, 258, 300), // ;
    OneKey(56, 599, 641, 258, 300), // '
    OneKey(57, 642, 733, 258, 300), // Enter
    OneKey(58, 734, 777, 258, 300), // PgDown
    // Row 302-345
    OneKey(59, 82, 184, 302, 345), // Shift
    OneKey(60, 185, 228, 302, 345), // Z
    OneKey(61, 229, 272, 302, 345), // X
    OneKey(62, 273, 316, 302, 345), // C
    OneKey(63, 317, 360, 302, 345), // V
    OneKey(64, 361, 403, 302, 345), // B
    OneKey(65, 404, 446, 302, 345), // N
    OneKey(66, 447, 489, 302, 345), // M
    OneKey(67, 490, 532, 302, 345), // <
    OneKey(68, 533, 576, 302, 345), // >
    OneKey(69, 577, 620, 302, 345), // ?
    OneKey(70, 621, 690, 302, 345), // Shift
    OneKey(71, 691, 734, 302, 345), // Up
    OneKey(72, 735, 778, 302, 345), // End
    // Row 347-390
    OneKey(73, 82, 138, 347, 390), // Ctrl
    OneKey(74, 139, 194, 347, 390), // Win
    OneKey(75, 195, 250, 347, 390), // Alt
    OneKey(76, 251, 516, 347, 390), // Space
    OneKey(77, 517, 560, 347, 390), // Alt
    OneKey(78, 561, 604, 347, 390), // Fn
    OneKey(79, 605, 647, 347, 390), // Ctrl
    OneKey(80, 648, 690, 347, 390), // Left
    OneKey(81, 691, 733, 347, 390), // Down
    OneKey(82, 734, 777, 347, 390), // Right
});

// With the family's names, which the tracking page gives the keys and the
// picture shows; the trigger page's own key items carry none.
inline constexpr auto kJarvTriggerKeys = MakeKeys(kJarvKeyLabels, RectsFromRuns<82>(kJarvTriggerKeyRuns));

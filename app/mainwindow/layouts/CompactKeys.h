// Key tables that two compact families share.
#pragma once

#include "app/mainwindow/layouts/MainLayoutTable.h"

#include <array>
#include <cstddef>

// Yelk and Xuno: the same keys in the same order, each on its own art.
inline constexpr std::array<const char*, 84> kKeyLabels84{
    "Esc", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "PrtSc", "Pause", "Del",
    "~", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "+", "BackSpace", "Home",
    "Tab", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "\\", "PgUp",
    "Caps Lock", "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'", "Enter", "PgDown",
    "Shift", "Z", "X", "C", "V", "B", "N", "M", "<", ">", "?", "Shift", "Up", "End",
    "Ctrl", "Win", "Alt", "Space", "Alt", "RFn", "Ctrl", "Left", "Down", "Right",
};

// Jarv and Hosk, equal key for key.
extern const std::array<KeyRow, 82> kKeys82;
// Glent and Fyro, equal key for key.
extern const std::array<KeyRow, 68> kKeys68;

template <std::size_t N>
constexpr std::array<KeyRow, N> LabelledKeys(const std::array<const char*, N>& labels,
                                             const std::array<RECT, N>& rects)
{
    std::array<KeyRow, N> keys{};
    for (std::size_t i = 0; i < N; ++i)
        keys[i] = {labels[i], rects[i]};
    return keys;
}

// Key names of the 87-key layout (Vask, Ublo, Lusk): the first 87 keys of the
// 108-key layout, with the same numbering and names.
#pragma once

#include "app/mainwindow/layouts/KeyLabels108.h"

#include <array>

inline constexpr auto kKeyLabels87 = [] {
    std::array<const char*, 87> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = kKeyLabels108[i];
    return labels;
}();

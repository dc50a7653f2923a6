// A key's three bytes in one of the simulated keyboard's tables (its light
// colours or its trigger points), which hold three bytes a key from key 1.
#pragma once

#include <array>
#include <cstddef>

namespace x11test {

using Triple = std::array<int, 3>;

template <class Table>
Triple KeyBytes(const Table& table, int key)
{
    const auto at = static_cast<std::size_t>(3 * (key - 1));
    return {table[at], table[at + 1], table[at + 2]};
}

} // namespace x11test

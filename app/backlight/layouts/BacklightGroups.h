// The fourteen key-layout groups of the two backlight dialogs, and which
// group a DeviceType belongs to: both dialogs choose their layout by the same
// chain of signed "at most" tests.
#pragma once

#include <array>

namespace backlight {

inline constexpr int kBacklightGroups = 14;

// The group of deviceType, 0 (Tullo, Ravo, Plenk) to 13 (Nerva), or -1 above
// 144. Types between two families take the next family up; 0 and below take
// the first.
constexpr int BacklightGroupFor(int deviceType)
{
    struct ChainRow {
        int upperBound;
        int group;
    };
    constexpr auto kChain = std::to_array<ChainRow>({
        {4, 0},    {8, 0},    {14, 0},   {24, 1},   {34, 2},   {44, 3},   {54, 4},
        {58, 4},   {64, 4},   {74, 5},   {78, 6},   {84, 7},   {94, 8},   {98, 8},
        {104, 9},  {108, 9},  {114, 10}, {124, 11}, {134, 12}, {144, 13},
    });
    for (const ChainRow& row : kChain)
        if (deviceType <= row.upperBound)
            return row.group;
    return -1;
}

} // namespace backlight

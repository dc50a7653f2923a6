/*
 * Answers per-DeviceType questions from two kinds of tables. Family and variant come from
 * kModelFamilies, where a type belongs to the family whose FirstType it equals or exceeds by fewer
 * than kVariantsPerFamily. Key counts, level counts and rapid trigger come from separate range
 * tables over the raw type number and never consult the family table. Types outside every range
 * get 0, and FamilyOf and VariantOf mark an unknown type with null and -1.
 */
#include "app/data/DeviceModels.h"

namespace {

struct TypeRange {
    int First;
    int Last;
    int Value;
};

// Upper bounds in ascending order; the first bound at or above the type wins.
struct UpperBound {
    int Last;
    int Value;
};

// Scanned in order: type 25 passes 20, stops at 30 and gets 104. Every type at or below 20,
// including 0 and negatives, gets 108, and only types above 150 fall through to 0.
constexpr UpperBound kKeyCounts[] = {
    {20, 108},
    {30, 104},
    {40, 103},
    {50, 99},
    {70, 87},
    {90, 84},
    {100, 82},
    {110, 68},
    {120, 66},
    {130, 85},
    {140, 100},
    {150, 108},
};

constexpr TypeRange kLevelCounts[] = {
    {1, 4, 9},
    {5, 20, 6},
    {21, 24, 9},
    {31, 40, 2},
    {41, 44, 9},
    {51, 54, 9},
    {55, 64, 6},
    {71, 144, 9},
};

constexpr TypeRange kRapidTrigger[] = {
    {1, 4, 1},
    {21, 24, 1},
    {41, 54, 1},
    {71, 78, 1},
    {91, 94, 1},
    {101, 104, 1},
    {121, 144, 1},
};

// Returns 0 for a type that no range contains, which HasRapidTrigger reads as false.
template <std::size_t N>
int ValueInRanges(const TypeRange (&ranges)[N], int deviceType)
{
    for (const TypeRange& r : ranges) {
        if (deviceType >= r.First && deviceType <= r.Last)
            return r.Value;
    }
    return 0;
}

}  // namespace

int FamilyIndex(int deviceType)
{
    for (int i = 0; i < kFamilyCount; ++i) {
        const int first = kModelFamilies[i].FirstType;
        // Linear scan. A type in a gap between families, such as 9 (the family at 5 spans 5..8 and
        // the next starts at 11), matches none and yields -1.
        if (deviceType >= first && deviceType < first + kVariantsPerFamily)
            return i;
    }
    return -1;
}

const ModelFamily* FamilyOf(int deviceType)
{
    const int index = FamilyIndex(deviceType);
    return index < 0 ? nullptr : &kModelFamilies[index];
}

int VariantOf(int deviceType)
{
    const ModelFamily* family = FamilyOf(deviceType);
    return family ? deviceType - family->FirstType : -1;
}

bool HasBacklight(int deviceType)
{
    const int variant = VariantOf(deviceType);
    // An unknown type's variant of -1 also yields false.
    return variant == 0 || variant == 3;
}

int KeyCount(int deviceType)
{
    for (const UpperBound& bound : kKeyCounts) {
        if (deviceType <= bound.Last)
            return bound.Value;
    }
    return 0;
}

int LevelCount(int deviceType)
{
    return ValueInRanges(kLevelCounts, deviceType);
}

bool HasRapidTrigger(int deviceType)
{
    return ValueInRanges(kRapidTrigger, deviceType) != 0;
}

// The model families and what each DeviceType's keyboard has: keys, levels,
// backlight, rapid trigger.
#pragma once

#include <string_view>

// How a family arranges its levels: LayersPerSet layers in each of Sets
// program pages; level = set * LayersPerSet + layer.
struct ModelFamily {
    std::string_view Name;
    int FirstType;  // the full variant; the family spans FirstType..FirstType+3
    int KeyCount;
    int LayersPerSet;
    int Sets;
    bool RapidTrigger;

    constexpr int LevelCount() const { return LayersPerSet * Sets; }
};

inline constexpr int kFamilyCount = 20;
inline constexpr int kVariantsPerFamily = 4;

// In DeviceType order.
inline constexpr ModelFamily kModelFamilies[kFamilyCount] = {
    {"Tullo", 1, 108, 3, 3, true},
    {"Ravo", 5, 108, 2, 3, false},
    {"Plenk", 11, 108, 2, 3, false},
    {"Quor", 21, 104, 3, 3, true},
    {"Mipo", 31, 103, 2, 1, false},
    {"Wemi", 41, 99, 3, 3, true},
    {"Vask", 51, 87, 3, 3, true},
    {"Ublo", 55, 87, 2, 3, false},
    {"Lusk", 61, 87, 2, 3, false},
    {"Yelk", 71, 84, 3, 3, true},
    {"Xuno", 75, 84, 3, 3, true},
    {"Kemro", 81, 84, 3, 3, false},
    {"Jarv", 91, 82, 3, 3, true},
    {"Hosk", 95, 82, 3, 3, false},
    {"Glent", 101, 68, 3, 3, true},
    {"Fyro", 105, 68, 3, 3, false},
    {"Drusk", 111, 66, 3, 3, false},
    {"Oska", 121, 85, 3, 3, true},
    {"Prill", 131, 100, 3, 3, true},
    {"Nerva", 141, 108, 3, 3, true},
};

// Index into kModelFamilies, or -1 when deviceType is none of the 80 types.
int FamilyIndex(int deviceType);
// The family of deviceType, or null.
const ModelFamily* FamilyOf(int deviceType);
// Position within the family, 0..3 (RGB wireless, (S) wireless, (S) wired,
// RGB wired), or -1.
int VariantOf(int deviceType);
// RGB variants only; the (S) variants have no backlight.
bool HasBacklight(int deviceType);

// The counts the device operations and the info panel go by. They are
// ranges over the type number rather than per family, so types between the
// families get values too; 0 where no range applies.
int KeyCount(int deviceType);
int LevelCount(int deviceType);
// Whether a read-all also reads the trigger values.
bool HasRapidTrigger(int deviceType);

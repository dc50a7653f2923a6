// The factory assignment of every model, the trigger defaults and the mode a
// default code takes.
#pragma once

#include "app/data/CAppData.h"
#include "app/data/DeviceModels.h"

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr int kTableLayers = 3;  // top, Fn, Fn2

// Default device key code by key number (row 0 unused) and table layer.
using DefaultTable = std::array<std::array<std::uint8_t, kTableLayers>, kKeySlots>;

// A family's defaults, written in the compact notation of the factory sheets.
// A layer is a list of entries separated by blanks: "k:c" (key k holds c),
// "a-b:c-d" (keys a..b hold c..d in step), "a-b:same" (keys a..b hold a..b).
// Fn2 is "as Fn", optionally followed by "except" and entries, or empty on
// two-layer families. A variant is a list of clauses separated by ';':
// "clears 135-140, 146" (every entry holding one of these codes becomes 0),
// "Fn Fn2 18:137 19:139" (entries set on the named layers), or "as 112" (the
// changes of an earlier variant of the same family).
struct FamilyDefaultsText {
    int FirstType;
    std::string_view Top;
    std::string_view Fn;
    std::string_view Fn2;
    std::string_view Variants[kVariantsPerFamily - 1];  // FirstType+1 .. FirstType+3
};

// Applies layer entries to one column; false on malformed text, a key outside
// 1..108, a code above 255 or ranges of different lengths.
bool ApplyLayerNotation(std::string_view text, int layer, DefaultTable& table);
// Builds the table of one variant (0 = the full variant) from its family's
// text; false when any part of the text is malformed.
bool BuildDefaultTable(const FamilyDefaultsText& family, int variant, DefaultTable& table);

// The factory table of deviceType, or null when it is none of the 80 types.
const DefaultTable* FactoryDefaultTable(int deviceType);

// Default device code of key on level: -1 for a type outside the families;
// 0 for a key outside 0..the model's key count, a level outside 0..8, or a
// level past the layers of a single-set model (Mipo levels 2..8).
int DefaultKeyCode(int deviceType, int level, int key);

// The KeyMode the reset gives a stored code.
int DefaultKeyMode(int code);

struct TriggerDefaults {
    KeyTrigger Trigger;
    int TrackedKey;
};
// Trigger values and tracked key after a reset, or null for the types whose
// trigger values a reset leaves unchanged.
const TriggerDefaults* FactoryTriggerDefaults(int deviceType);

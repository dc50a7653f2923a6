// The rows of the key-code catalogue: key names, the device-code table,
// the model-dependent function names and notes, the mode and page labels.
// Each table has a file of its own (KeyCatalogKeyNames.cpp, …); the code that
// turns them into CAppData's catalogue is in KeyCatalog.cpp.
#pragma once

#include <span>

namespace keycatalog {

// One bit per model family in DeviceType order (the order of
// kModelFamilies), plus one for the models whose light functions
// are the demonstration effects. A row with no bits is the default for its code.
enum ModelBits : unsigned {
    kTullo = 1u << 0,
    kRavo = 1u << 1,
    kPlenk = 1u << 2,
    kQuor = 1u << 3,
    kMipo = 1u << 4,
    kWemi = 1u << 5,
    kVask = 1u << 6,
    kUblo = 1u << 7,
    kLusk = 1u << 8,
    kYelk = 1u << 9,
    kXuno = 1u << 10,
    kKemro = 1u << 11,
    kJarv = 1u << 12,
    kHosk = 1u << 13,
    kGlent = 1u << 14,
    kFyro = 1u << 15,
    kDrusk = 1u << 16,
    kOska = 1u << 17,
    kPrill = 1u << 18,
    kNerva = 1u << 19,
    kDemoLight = 1u << 20,
    kDefault = 0u,
};

// Model groups that name several functions alike.
inline constexpr unsigned kPML = kPlenk | kMipo | kLusk;
inline constexpr unsigned kKHFD = kKemro | kHosk | kFyro | kDrusk;
inline constexpr unsigned kYXGJ = kYelk | kXuno | kGlent | kJarv;

// ExtendedKeyCode -> name, the same on every model.
struct KeyNameRow {
    int keyCode;
    const wchar_t* name;
};

// DeviceKeyCode <-> ExtendedKeyCode.
struct CodePairRow {
    int deviceCode;
    int keyCode;
};

// Name of a keyboard function (ExtendedKeyCode 256 + deviceCode) on the
// models in `models`; a null name means the models have no name for it.
struct FunctionNameRow {
    int deviceCode;
    unsigned models;
    const wchar_t* name;
};

// Function note per DeviceKeyCode on the models in `models`.
struct FunctionNoteRow {
    int deviceCode;
    unsigned models;
    const wchar_t* zh;
    const wchar_t* en;
};

struct LabelRow {
    const wchar_t* zh;
    const wchar_t* en;
};

// The families whose light functions are the demonstration effects, and
// on which of their four variants (bit 0 = the first).
struct DemoLightRow {
    unsigned model;
    unsigned variants;
};

std::span<const KeyNameRow> CommonKeyNames();
std::span<const CodePairRow> DeviceCodePairs();
// Defaults come before the overrides of the same code.
std::span<const FunctionNameRow> FunctionNames();
std::span<const FunctionNoteRow> FunctionNotes();
std::span<const LabelRow> ModeLabels();     // index = KeyMode
std::span<const LabelRow> ProgramLabels();  // index = program page
std::span<const DemoLightRow> DemoLightModels();

// The first and last device codes that carry a function note.
constexpr int kFirstNotedCode = 126;
constexpr int kLastNotedCode = 209;

}  // namespace keycatalog

// The number fields of the key assignment dialog: macro cycles, macro delay,
// emulation delay and the delay step in the inline editor. Texts are read as
// a leading decimal number that saturates, so a typed "4294967297" is a huge
// number and clamps to the field's maximum instead of wrapping to 1.
#pragma once

#include <climits>
#include <string_view>

// Leading blanks, an optional sign, then digits; reading stops at the first
// other character. No digits gives 0. Saturates at INT_MIN and INT_MAX.
int ParseLeadingNumber(std::wstring_view text);

// A field's value after its change handler, and whether the handler puts
// the clamped value back into the field as "%d".
struct FieldValue {
    int value;
    bool rewrite;
    friend constexpr bool operator==(const FieldValue&, const FieldValue&) = default;
};

constexpr int kMinCycles = 1, kMaxCycles = 255;
constexpr int kMaxEmuDelay = 6000;
constexpr int kMaxMacroDelay = 60000;
constexpr int kMaxStepDelay = 65535;

// Edit 1001 on page 2: 1..255.
FieldValue CyclesField(std::wstring_view text);
// Edit 1001 on page 3: up to 6000; an empty field stores 0 and stays empty.
FieldValue EmuDelayField(std::wstring_view text);
// Edit 1002 on page 2: 0..60000.
FieldValue MacroDelayField(std::wstring_view text);
// The inline editor over a delay step: 0..65535.
int StepDelayField(std::wstring_view text);

/*
 * Turns edit-field text into a clamped field value: ParseLeadingNumber saturates the text to an
 * int, and Clamp pins it to the field's range. Clamp also reports whether the clamped number
 * should be written back.
 */
#include "app/keyassign/rules/NumberField.h"

#include <algorithm>
#include <cwctype>

namespace {

FieldValue Clamp(int value, int low, int high)
{
    // rewrite is true only when the value had to move, so an in-range entry is left as typed.
    if (value > high)
        return {high, true};
    if (value < low)
        return {low, true};
    return {value, false};
}

} // namespace

int ParseLeadingNumber(std::wstring_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::iswspace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        negative = text[i++] == L'-';
    long long value = 0;
    // Capping at INT_MAX + 1 lets "-2147483648" become INT_MIN exactly, while the positive side is
    // cut to INT_MAX at the end; e.g. "4294967297" stops at 2147483648 and returns INT_MAX.
    constexpr long long kCap = static_cast<long long>(INT_MAX) + 1;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        value = std::min(value * 10 + (text[i] - L'0'), kCap);
    // A lone sign with no digits leaves value 0, so the result is 0.
    if (negative)
        return static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

FieldValue CyclesField(std::wstring_view text)
{
    return Clamp(ParseLeadingNumber(text), kMinCycles, kMaxCycles);
}

FieldValue EmuDelayField(std::wstring_view text)
{
    // The field takes digits only; a pasted sign still must not store a
    // negative delay.
    return Clamp(ParseLeadingNumber(text), 0, kMaxEmuDelay);
}

FieldValue MacroDelayField(std::wstring_view text)
{
    return Clamp(ParseLeadingNumber(text), 0, kMaxMacroDelay);
}

int StepDelayField(std::wstring_view text)
{
    // The rewrite flag is dropped: the inline editor only takes the clamped number.
    return Clamp(ParseLeadingNumber(text), 0, kMaxStepDelay).value;
}

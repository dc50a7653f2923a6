/*
 * Reads major and minor numbers from the keyboard's reply text and from a firmware file's title,
 * and cuts a path down to that title. FindMarker finds the marker pair. FoldRun is then applied
 * twice, starting two characters after the marker, and the second run begins where the first one
 * ended. File titles are first narrowed to ASCII bytes, so both readings share one template.
 */
#include "app/firmware/rules/FirmwareVersion.h"

#include <algorithm>

namespace firmwarerules {

namespace {

constexpr std::size_t kVersionChars = 62;
// The title is looked at in a buffer of 256 bytes with its NUL.
constexpr std::size_t kTitleBytes = 255;

// One run from start: its fold and the position behind its closing '.'
// (or the end). An empty run folds to 0.
template <typename Code>
std::pair<std::uint32_t, std::size_t> FoldRun(std::basic_string_view<Code> text, std::size_t start,
                                              std::int32_t (*value)(Code))
{
    std::uint32_t fold = 0;
    std::size_t at = start;
    // With "1.05" from 0, the first call folds '1' and returns {1, 2}; the second folds "05" to 5
    // and returns {5, 5}, one past the end. A start already past the end yields 0.
    while (at < text.size() && (at == start || text[at] != '.')) {
        fold = fold * 10u + static_cast<std::uint32_t>(value(text[at]) - 48);
        ++at;
    }
    return {fold, at + 1};
}

std::int32_t WideCode(wchar_t c) { return static_cast<std::int32_t>(c); }
// A title byte is a signed 8-bit code.
std::int32_t ByteCode(char c) { return static_cast<std::int32_t>(static_cast<signed char>(c)); }

template <typename Code>
std::optional<std::size_t> FindMarker(std::basic_string_view<Code> text, bool (*first)(Code))
{
    // Returns the index of the marker character itself, so the number begins at index + 2; a text
    // shorter than two characters has no marker.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (first(text[i]) && (text[i + 1] == 'V' || text[i + 1] == 'v'))
            return i;
    return std::nullopt;
}

} // namespace

std::wstring VersionText(const wchar_t* reply)
{
    std::size_t n = 0;
    while (n < kVersionChars && reply[n] != L'\0')
        ++n;
    return std::wstring(reply, n);
}

std::optional<VersionNumbers> ParseKeyboardVersion(std::wstring_view text)
{
    const auto marker = FindMarker<wchar_t>(text, [](wchar_t c) { return c == L';'; });
    if (!marker)
        return std::nullopt;
    const auto [major, minorStart] = FoldRun<wchar_t>(text, *marker + 2, WideCode);
    const auto [minor, end] = FoldRun<wchar_t>(text, minorStart, WideCode);
    return VersionNumbers{static_cast<int>(major), static_cast<int>(minor)};
}

bool ParseNameVersion(std::wstring_view title, VersionNumbers keyboard)
{
    std::string bytes;
    // Characters at 0x80 and above become '?', so no byte reaches ByteCode with its sign bit set.
    for (std::size_t i = 0; i < std::min(title.size(), kTitleBytes); ++i)
        bytes.push_back(title[i] < 0x80 ? static_cast<char>(title[i]) : '?');
    const std::string_view text(bytes);
    const auto marker = FindMarker<char>(text, [](char c) { return c == '_' || c == ' '; });
    if (!marker)
        return true;
    const auto [major, minorStart] = FoldRun<char>(text, *marker + 2, ByteCode);
    const auto keyboardMajor = static_cast<std::uint32_t>(keyboard.major);
    // The minor run is read only when the majors tie. For the title "..._V1.2.0" against keyboard
    // 1.5, the majors tie at 1 and 2 < 5 refuses the file; the ".0" is never read.
    if (major != keyboardMajor)
        return major > keyboardMajor;
    const auto [minor, end] = FoldRun<char>(text, minorStart, ByteCode);
    return minor >= static_cast<std::uint32_t>(keyboard.minor);
}

std::wstring FileTitle(std::wstring_view path)
{
    const std::size_t slash = path.find_last_of(L'/');
    std::wstring_view name = slash == std::wstring_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of(L'.');
    // The dot is searched in the name alone, so a dot in a folder never counts; "a.b.c" gives
    // "a.b".
    if (dot != std::wstring_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::wstring(name);
}

} // namespace firmwarerules

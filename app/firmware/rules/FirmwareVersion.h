// The two version readings of the firmware dialog: the keyboard's own text
// ("...;V1.05.3...") and a firmware file's title ("Tullo(RGB)BT_V1.2.0"),
// and the file title itself. No Qt.
//
// A run of a version is folded left to right as value·10 + (code − 48) with
// no digit test, its first character always taken and the run ending before
// the next '.' or at the end of the text; the folds wrap as unsigned 32-bit
// numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace firmwarerules {

struct VersionNumbers {
    int major = 0;
    int minor = 0;
    bool operator==(const VersionNumbers&) const = default;
};

// The keyboard's version text up to its first NUL, at most 62 characters.
std::wstring VersionText(const wchar_t* reply);

// The numbers behind the first ";V" or ";v" of text; nothing without one.
// ";V1..7." gives 1 and −13.
std::optional<VersionNumbers> ParseKeyboardVersion(std::wstring_view text);

// Whether a file whose title is title may replace the keyboard's firmware
// at keyboard: true without a version ("_V"/" V", either letter case, the
// first one deciding), else when the title's version is not older, the
// numbers compared unsigned. The title counts in its first 255 characters,
// each outside ASCII as '?'.
bool ParseNameVersion(std::wstring_view title, VersionNumbers keyboard);

// The file name without folder and last extension: "/x/Tullo_V1.2.0.bin"
// gives "Tullo_V1.2.0". A name starting with its only dot keeps it.
std::wstring FileTitle(std::wstring_view path);

} // namespace firmwarerules

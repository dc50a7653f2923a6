// Which firmware files belong to a keyboard: the name prefix of each of the
// eighty variants, and the message, caption and icon that refuse a file made
// for another one. No Qt.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <string_view>

namespace firmwarerules {

// The prefix a firmware file's title starts with for deviceType
// ("Tullo(RGB)BT_" for 1); empty for a type outside the families.
std::wstring_view FirmwareNamePrefix(int deviceType);

// Whether title starts with deviceType's prefix, case-sensitively; false
// for a type without one.
bool MatchesFirmwarePrefix(int deviceType, std::wstring_view title);

// The model tag: the prefix without its final '_'.
std::wstring ModelTag(int deviceType);

enum class CheckingItem { Open, Update };

struct MismatchMessage {
    std::wstring text;
    std::wstring caption;
    UINT icon;
};

// The refusal of a title without the prefix: on Open "... please select
// <tag>" in the current language, captioned with the tag (the family name
// for Yelk and Xuno); on Update the English "The firmware does not match"
// captioned with the tag.
MismatchMessage PrefixMismatch(int deviceType, CheckingItem item, const std::string& language);

} // namespace firmwarerules

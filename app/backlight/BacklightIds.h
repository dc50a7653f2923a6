// Item ids of the backlight settings dialog. A caption carries the id of the
// button it lies on, and the title the close box's; a key's id is
// KeyItemId(key number).
#pragma once

namespace backlight {

inline constexpr int kCloseBox = 88;
inline constexpr int kTitle = 88;
inline constexpr int kReadButton = 89;
inline constexpr int kDefaultButton = 90;
inline constexpr int kWriteButton = 91;
inline constexpr int kCancelButton = 92;
inline constexpr int kOkButton = 94;
inline constexpr int kSetAllButton = 95;
inline constexpr int kMultiKeyButton = 97;

// The ids a click treats as keys: key numbers 1..108.
inline constexpr int kFirstKeyId = 100;
inline constexpr int kLastKeyId = 207;

} // namespace backlight

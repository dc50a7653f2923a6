// Item ids of the multi-key colour selection dialog. The title carries the
// close box's id and the Set Color caption its button's; a key's id is
// KeyItemId(key number).
#pragma once

namespace multiselect {

inline constexpr int kCloseBox = 88;
inline constexpr int kTitle = 88;
inline constexpr int kSetColorButton = 97;
inline constexpr int kSetColorCaption = 97;

// The ids a click treats as keys: key numbers 1..108.
inline constexpr int kFirstKeyId = 100;
inline constexpr int kLastKeyId = 207;

} // namespace multiselect

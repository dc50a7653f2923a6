// Item ids of the on-screen keyboard. Each button's caption is a text item
// with the button's own id; the keys are numbered from kFirstKeyId in the
// order the picker fills them.
#pragma once

namespace virtualids {

inline constexpr int kCloseBox = 88; // the title text shares it
inline constexpr int kOkButton = 89;
inline constexpr int kCancelButton = 90;

inline constexpr int kFirstKeyId = 100;
inline constexpr int kLastKeyId = 220;

// The read-only line that names the picked keys.
inline constexpr unsigned kPickedEdit = 1001;

} // namespace virtualids

// Item ids of the progress dialog. Its text items are numbered above 100,
// since the dialog shows no keys.
#pragma once

namespace progressids {

inline constexpr int kCloseBox = 89;
inline constexpr int kCancelButton = 93;

inline constexpr int kMessage = 187;
inline constexpr int kTitle = 188;
inline constexpr int kCancelCaption = 193;

} // namespace progressids

// Item ids of the rapid trigger page. Keys are KeyItemId(n), 100 and up.
#pragma once

namespace triggerids {

inline constexpr int kCloseBox = 81;
inline constexpr int kSelectAllButton = 82;
inline constexpr int kSetButton = 83;
inline constexpr int kReadButton = 84;
inline constexpr int kWriteButton = 85;
inline constexpr int kOkButton = 86;
inline constexpr int kCancelButton = 87;
inline constexpr int kTrackButton = 88;

inline constexpr int kTitle = 91;
inline constexpr int kSelectAllCaption = 92;
inline constexpr int kSetCaption = 93;
inline constexpr int kReadCaption = 94;
inline constexpr int kWriteCaption = 95;
inline constexpr int kOkCaption = 96;
inline constexpr int kCancelCaption = 97;
inline constexpr int kTrackCaption = 98;

inline constexpr int kFirstKey = 100;
// The highest id a key click answers to: key 109, one past any keyboard.
inline constexpr int kLastKeyClick = 208;

// The read-only panel with the hovered key's values.
inline constexpr unsigned kInfoPanelId = 1001;

} // namespace triggerids

// Item ids of the key travel tracking page. Keys are KeyItemId(n), 100 and up.
#pragma once

namespace trackids {

inline constexpr int kCloseBox = 81;
inline constexpr int kTitle = 91;
inline constexpr int kHint = 92;

inline constexpr int kFirstKey = 100;
// The highest id a key click answers to: key 109, one past any keyboard.
inline constexpr int kLastKeyClick = 208;

// The polling timer.
inline constexpr unsigned kPollTimer = 1;
inline constexpr unsigned kPollIntervalMs = 100;

} // namespace trackids

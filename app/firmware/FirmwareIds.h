// Item ids of the firmware update dialog. Its text items are numbered above
// 100, since the dialog shows no keys.
#pragma once

namespace firmwareids {

inline constexpr int kCloseBox = 89;
inline constexpr int kGetVersionButton = 90;
inline constexpr int kOpenButton = 91;
inline constexpr int kUpdateButton = 92;
inline constexpr int kCancelButton = 93;

inline constexpr int kPathCaption = 187;
inline constexpr int kTitle = 188;
inline constexpr int kGetVersionCaption = 190;
inline constexpr int kOpenCaption = 191;
inline constexpr int kUpdateCaption = 192;
inline constexpr int kCancelCaption = 193;

// The two read-only fields: the keyboard's version text and the accepted
// file's path.
inline constexpr unsigned kVersionEdit = 1001;
inline constexpr unsigned kPathEdit = 1002;

} // namespace firmwareids

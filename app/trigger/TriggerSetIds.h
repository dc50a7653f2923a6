// Item ids of the trigger value editor.
#pragma once

namespace triggersetids {

// The text items: the title, the captions of OK and Cancel, and a caption for each of the three
// values.
inline constexpr int kTitle = 78;
inline constexpr int kOkCaption = 79;
inline constexpr int kCancelCaption = 80;
inline constexpr int kUpperCaption = 81;
inline constexpr int kLowerCaption = 82;
inline constexpr int kThresholdCaption = 83;

// The clickable items: the close box, OK, Cancel, and a minus and plus pair that steps the upper
// point, the lower point and the threshold.
inline constexpr int kCloseBox = 88;
inline constexpr int kOkButton = 89;
inline constexpr int kCancelButton = 90;
inline constexpr int kUpperMinus = 91;
inline constexpr int kUpperPlus = 92;
inline constexpr int kLowerMinus = 93;
inline constexpr int kLowerPlus = 94;
inline constexpr int kThresholdMinus = 95;
inline constexpr int kThresholdPlus = 96;

// The three read-only value fields.
inline constexpr unsigned kUpperEdit = 1001;
inline constexpr unsigned kLowerEdit = 1002;
inline constexpr unsigned kThresholdEdit = 1003;

} // namespace triggersetids

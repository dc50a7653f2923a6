// Item ids of the key assignment dialog. Ids below 100 belong to every page;
// an id of 100 or more belongs to page id / 100. Ranges name their first id
// and their length.
#pragma once

namespace keymap {

// ---- frame: buttons, tabs, close box and their captions ----
inline constexpr int kClear = 86;
inline constexpr int kDefault = 87;
inline constexpr int kOk = 88;
inline constexpr int kCancel = 89;
inline constexpr int kSingleComboTab = 90;
inline constexpr int kMacroTab = 91;
inline constexpr int kEmuTab = 92;
inline constexpr int kMediaTab = 93;
inline constexpr int kMouseTab = 94;
inline constexpr int kFunctionTab = 95;
inline constexpr int kPowerTab = 96;
inline constexpr int kFirstTab = kSingleComboTab;
inline constexpr int kLastTab = kPowerTab;
inline constexpr int kClose = 97;
// Ids from here up to 99 are clicked on every page.
inline constexpr int kFirstCommonClickId = 81;

inline constexpr int kTitle = 40;
inline constexpr int kDefaultCaption = 37;
inline constexpr int kOkCaption = 38;
inline constexpr int kCancelCaption = 39;
inline constexpr int kClearCaption = 41;
inline constexpr int kSingleComboTabCaption = 30;
inline constexpr int kMacroTabCaption = 31;
inline constexpr int kEmuTabCaption = 32;
inline constexpr int kMediaTabCaption = 33;
inline constexpr int kMouseTabCaption = 34;
inline constexpr int kFunctionTabCaption = 35;
inline constexpr int kPowerTabCaption = 36;

// ---- page 1: single key or combination ----
inline constexpr int kSingleMark = 101;
inline constexpr int kComboMark = 102;
inline constexpr int kPromptArea = 103;
inline constexpr int kSingleRecord = 104;
inline constexpr int kComboNew = 105;
inline constexpr int kComboDelete = 106;
inline constexpr int kComboRecord = 107;
inline constexpr int kSinglePicker = 108;
inline constexpr int kComboPicker = 109;
inline constexpr int kComboRow = 121;  // 6 rows of the combination presets
inline constexpr int kComboArea = 141; // 3 rows under the combination text
inline constexpr int kComboAreaRows = 3;
inline constexpr int kSingleCaption = 151;
inline constexpr int kComboCaption = 152;
inline constexpr int kPrompt = 153;
inline constexpr int kSingleRecordIdle = 154;
inline constexpr int kSingleRecordBusy = 155;
inline constexpr int kComboNewCaption = 156;
inline constexpr int kComboDeleteCaption = 157;
inline constexpr int kSingleName = 158;
inline constexpr int kComboRecordIdle = 159;
inline constexpr int kComboRecordBusy = 160;
inline constexpr int kComboListHeading = 161;
inline constexpr int kComboRecordHeading = 162;
inline constexpr int kSinglePickerCaption = 163;
inline constexpr int kComboPickerCaption = 164;

// ---- page 2: macro ----
inline constexpr int kPlayTimes = 201;
inline constexpr int kAutoDelay = 203;
inline constexpr int kMacroNew = 205;
inline constexpr int kMacroRemove = 206;
inline constexpr int kMacroRecord = 207;
inline constexpr int kPlayHeld = 208;
inline constexpr int kPlayToggle = 209;
inline constexpr int kRecordedDelay = 210;
inline constexpr int kMacroRow = 221; // 9 rows of the macro presets
inline constexpr int kStepRow = 241;  // 9 rows of the macro's steps
inline constexpr int kPlayTimesCaption = 261;
inline constexpr int kAutoDelayCaption = 262; // the delay's unit shares it
inline constexpr int kMacroNewCaption = 265;
inline constexpr int kMacroRemoveCaption = 266;
inline constexpr int kMacroRecordIdle = 267;
inline constexpr int kMacroRecordBusy = 268;
inline constexpr int kMacroHint = 269;
inline constexpr int kMacroListHeading = 270;
inline constexpr int kStepListHeading = 271;
inline constexpr int kPlayHeldCaption = 272;
inline constexpr int kPlayToggleCaption = 273;
inline constexpr int kRecordedDelayCaption = 274;
inline constexpr int kCyclesUnit = 275;

// ---- page 3: emulated typing ----
inline constexpr int kEmuDelayArea = 301;
inline constexpr int kEmuRecord = 302;
inline constexpr int kEmuNew = 305;
inline constexpr int kEmuRemove = 306;
inline constexpr int kEmuRow = 321;    // 9 rows of the emulation presets
inline constexpr int kEmuKeyRow = 341; // 9 rows of the emulated keys
inline constexpr int kEmuDelayCaption = 351; // the delay's unit shares it
inline constexpr int kEmuRecordIdle = 352;
inline constexpr int kEmuRecordBusy = 353;
inline constexpr int kEmuNewCaption = 355;
inline constexpr int kEmuRemoveCaption = 356;
inline constexpr int kEmuListHeading = 357;
inline constexpr int kEmuKeysHeading = 358;

// ---- pages 4 to 7: the function catalogue ----
inline constexpr int kFirstMediaEntry = 401;
inline constexpr int kLastMediaEntry = 418;
inline constexpr int kFirstMouseEntry = 502;
inline constexpr int kLastMouseEntry = 515;
inline constexpr int kFirstFunctionEntry = 600;
inline constexpr int kLastFunctionEntry = 660;
inline constexpr int kFirstPowerEntry = 701;
inline constexpr int kLastPowerEntry = 703;

// ---- native controls of the dialog's template ----
inline constexpr unsigned kNumberEditId = 1001;
inline constexpr unsigned kDelayEditId = 1002;
inline constexpr unsigned kInlineEditorId = 1003;
inline constexpr unsigned kComboKeysId = 1005;
inline constexpr unsigned kPresetBarId = 1006;
inline constexpr unsigned kStepBarId = 1007;

} // namespace keymap

// Item ids of the main window. The two canvases give some ids to different
// items (the layer and page controls), so those have a name per canvas. A
// key's id is KeyItemId(key number), 100 and up.
#pragma once

namespace mainids {

// ---- Buttons, on both canvases ----------------------------------------------
inline constexpr int kRapidTriggerButton = 83; // only the rapid-trigger families
inline constexpr int kNextPageButton = 84;     // the program icon on the compact canvas
inline constexpr int kLanguageButton = 85;
inline constexpr int kReadCountersButton = 86;
inline constexpr int kHelpButton = 87;
inline constexpr int kToTrayButton = 88;
inline constexpr int kExitButton = 89;
inline constexpr int kSaveButton = 90;
inline constexpr int kOpenButton = 91;
inline constexpr int kDefaultsButton = 92;
inline constexpr int kWriteKeysButton = 93;
inline constexpr int kBacklightButton = 94; // not on the "(S)" variants
inline constexpr int kReadAllButton = 95;
inline constexpr int kFirmwareButton = 96;

// ---- Captions on the buttons -------------------------------------------------
inline constexpr int kLanguageCaption = 65;
inline constexpr int kReadCountersCaption = 67;
inline constexpr int kSaveCaption = 70;
inline constexpr int kOpenCaption = 71;
inline constexpr int kDefaultsCaption = 72;
inline constexpr int kWriteKeysCaption = 73;
inline constexpr int kBacklightCaption = 74;
inline constexpr int kReadAllCaption = 75;
inline constexpr int kFirmwareCaption = 76;
inline constexpr int kRapidTriggerCaption = 82;        // full canvas
inline constexpr int kCompactRapidTriggerCaption = 69; // compact canvas

// ---- Legend of the assignment marks, left to right --------------------------
inline constexpr int kComboLegend = 55;
inline constexpr int kMacroLegend = 56;
inline constexpr int kEmulationLegend = 57;
inline constexpr int kMultimediaLegend = 58;
inline constexpr int kMouseLegend = 59;
inline constexpr int kFunctionLegend = 60;
inline constexpr int kPowerLegend = 61;

// ---- Layer and page controls of the full canvas ------------------------------
// The layer button steps through the layers; the tabs are texts.
inline constexpr int kLayerButton = 97;
inline constexpr int kLayer0Tab = 77;
inline constexpr int kLayer1Tab = 78;
inline constexpr int kLayer2Tab = 98; // three-layer families only
inline constexpr int kPage1Tab = 79;
inline constexpr int kPage2Tab = 80;
inline constexpr int kPage3Tab = 81;

// ---- Layer and page controls of the compact canvas ---------------------------
// One icon per layer (buttons), each under its tab.
inline constexpr int kLayer0Icon = 98;
inline constexpr int kLayer1Icon = 99;
inline constexpr int kLayer2Icon = 97;
inline constexpr int kCompactLayer0Tab = 77;
inline constexpr int kCompactLayer1Tab = 79;
inline constexpr int kCompactLayer2Tab = 78;
inline constexpr int kCompactPage1Tab = 80;
inline constexpr int kCompactPage2Tab = 81;
inline constexpr int kCompactPage3Tab = 82;

} // namespace mainids

// Every text the rapid trigger page and its value editor show that does not
// come with an item.
#pragma once

#include "app/data/CAppData.h"

#include <string>

namespace triggerrules {

// A trigger point on the page: "0.6mm" to "3.9mm" for 6..39, else empty.
std::wstring ValueText(int value);
// A threshold index t on the page: "0.1mm" to "0.7mm" for 0..6, else empty.
std::wstring ThresholdText(int threshold);

// The InfoPanel before any key is hovered, and with a hovered key's values,
// in "zh-CN" or "en-US"; empty in any other language.
std::wstring InfoPanelCaptions(const std::string& language);
std::wstring InfoPanelReadout(const std::string& language, const KeyTrigger& trigger);

// The editor's fields: "0.6" to "4.0" for 6..40 and "0.1" to "0.7" for
// thresholds 0..6, else empty.
std::wstring EditorValueText(int value);
std::wstring EditorThresholdText(int threshold);

// OK's question when the set values are not on the keyboard yet; its
// caption. English in every language but "zh-CN".
std::wstring UnwrittenQuestion(const std::string& language);
std::wstring UnwrittenCaption(const std::string& language);

} // namespace triggerrules

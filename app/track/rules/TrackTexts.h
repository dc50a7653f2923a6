// The tracking page's message in the current language: Chinese for
// "zh-CN", English otherwise.
#pragma once

#include <string>

namespace trackrules {

// A poll the keyboard, still there, did not answer: the page ends after it.
std::wstring TravelReadFailedText(const std::string& language);

} // namespace trackrules

/*
 * Picks the failure message: Chinese only for exactly "zh-CN", English for anything else.
 */
#include "app/track/rules/TrackTexts.h"

namespace trackrules {

std::wstring TravelReadFailedText(const std::string& language)
{
    if (language == "zh-CN")
        return L"读取按键行程失败，请检查键盘连接后重试。";
    return L"Reading the key travel failed. Check the connection and try again.";
}

} // namespace trackrules

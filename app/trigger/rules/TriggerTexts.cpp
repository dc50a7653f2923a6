/*
 * Builds the page's and the editor's texts from values kept in tenths of a millimetre. Trigger
 * points and threshold indexes become decimal strings, the InfoPanel gets its captions or a
 * readout in Chinese or English, and OK's unwritten-settings prompt gets its question and caption.
 */
#include "app/trigger/rules/TriggerTexts.h"

namespace triggerrules {

namespace {

// The page shows trigger points 6..39 and the editor shows 6..40; anything else renders as an
// empty string.
constexpr int kFirstShownValue = 6;
constexpr int kLastPageValue = 39;
constexpr int kLastEditorValue = 40;
constexpr int kLastThreshold = 6;

// v tenths as "v/10.v%10".
std::wstring Tenths(int v) { return std::to_wstring(v / 10) + L"." + std::to_wstring(v % 10); }

} // namespace

std::wstring ValueText(int value)
{
    // For example, 25 becomes "2.5mm" and 40 becomes empty on the page.
    return value >= kFirstShownValue && value <= kLastPageValue ? Tenths(value) + L"mm" : std::wstring();
}

std::wstring ThresholdText(int threshold)
{
    // Index t shows t+1 tenths, so 0 gives "0.1mm" and 6 gives "0.7mm".
    return threshold >= 0 && threshold <= kLastThreshold ? Tenths(threshold + 1) + L"mm" : std::wstring();
}

std::wstring InfoPanelCaptions(const std::string& language)
{
    if (language == "zh-CN")
        return L"上限：\r\n下限：\r\n阈值：";
    if (language == "en-US")
        return L"Upper Limit:\r\nLower Limit:\r\nThreshold:";
    // Any language other than these two gives an empty text.
    return {};
}

std::wstring InfoPanelReadout(const std::string& language, const KeyTrigger& trigger)
{
    const std::wstring up = ValueText(trigger.TriggerUp);
    const std::wstring down = ValueText(trigger.TriggerDown);
    const std::wstring threshold = ThresholdText(trigger.TriggerThreshold);
    // A value out of range leaves only its caption on that line; the three lines are always
    // present.
    if (language == "zh-CN")
        return L"上限：" + up + L"\r\n下限：" + down + L"\r\n阈值：" + threshold;
    if (language == "en-US")
        return L"Upper Limit: " + up + L"\r\nLower Limit: " + down + L"\r\nThreshold: " + threshold;
    return {};
}

std::wstring EditorValueText(int value)
{
    return value >= kFirstShownValue && value <= kLastEditorValue ? Tenths(value) : std::wstring();
}

std::wstring EditorThresholdText(int threshold)
{
    return threshold >= 0 && threshold <= kLastThreshold ? Tenths(threshold + 1) : std::wstring();
}

std::wstring UnwrittenQuestion(const std::string& language)
{
    // Every language but "zh-CN" gets the English text.
    return language == "zh-CN" ? L"DRT设置未写入键盘，是否将其写入键盘??"
                               : L"DRT Setting not written to keyboard,should it be written to exit??";
}

std::wstring UnwrittenCaption(const std::string& language)
{
    return language == "zh-CN" ? L"Kesh编程软件" : L"Kesh Vuzuvuvudor Software";
}

} // namespace triggerrules

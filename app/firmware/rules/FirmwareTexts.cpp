/*
 * Returns the firmware dialog's fixed messages, each chosen between a Chinese and an English
 * literal by the language string.
 */
#include "app/firmware/rules/FirmwareTexts.h"

namespace firmwarerules {

namespace {

// Only the exact string "zh-CN" selects Chinese; any other value, including an empty one, gives
// English.
std::wstring Pick(const std::string& language, const wchar_t* zh, const wchar_t* en)
{
    return language == "zh-CN" ? zh : en;
}

} // namespace

std::wstring ResultText(int result, const std::string& language)
{
    // Each FirmwareResult value has its own message; a result outside the enumeration gets the
    // same text as kFirmwareSendFailed.
    switch (result) {
    case kFirmwareWritten:
        return Pick(language, L"固件下载完成。\r\n请勿插拔USB直至更新完成，然后键盘重新启动。",
                    L"The Firmware is downloaded successfully.\r\nPlease keep the USB plug in until Update "
                    L"complete\r\nKeyboard will be restarted.");
    case kFirmwareSendFailed:
        return Pick(language, L"固件下载失败!", L"Firmware download failed.");
    case kFirmwareCannotOpen:
        return Pick(language, L"打开固件文件失败", L"Can't open firmware file");
    // Codes 0 and 4 to 6 all tell the user that nothing was sent, unlike code 2, whose failure may
    // follow a partial send.
    case kFirmwareNoMemory:
        return Pick(language, L"固件文件过大，内存不足，未发送任何数据。",
                    L"Not enough memory for the firmware file. Nothing was sent.");
    case kFirmwareShortRead:
        return Pick(language, L"无法读取完整的固件文件，未发送任何数据。",
                    L"Can't read the whole firmware file. Nothing was sent.");
    case kFirmwareHasNul:
        return Pick(language, L"固件文件含有无效的空字符，未发送任何数据。",
                    L"The firmware file holds a NUL byte and is not a firmware text. Nothing was sent.");
    case kFirmwareNotFirmware:
        return Pick(language, L"该文件不是有效的固件文件，未发送任何数据。",
                    L"The file is not a valid firmware file. Nothing was sent.");
    default:
        return Pick(language, L"固件下载失败!", L"Firmware download failed.");
    }
}

std::wstring VersionReadFailedText(const std::string& language)
{
    return Pick(language, L"读取键盘版本失败", L"Failed on reading keyboard version infomation");
}

std::wstring OlderVersionText(const std::string& language)
{
    return Pick(language, L"更新版本低于本机版本，存在不匹配风险，请更新比本机高的版本",
                L"The updated version is lower than the local version,and there is a risk of mismatch.Please "
                L"update the version higher than the local verion.");
}

} // namespace firmwarerules

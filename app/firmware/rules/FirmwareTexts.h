// The firmware dialog's messages in the current language: Chinese for
// "zh-CN", English otherwise. No Qt.
#pragma once

#include <string>

namespace firmwarerules {

// The worker's result, WM_TRANSFER_DONE's wParam.
enum FirmwareResult : int {
    kFirmwareNoMemory = 0,    // the file is too large to hold, nothing sent
    kFirmwareWritten = 1,     // every record sent
    kFirmwareSendFailed = 2,  // a write failed or the keyboard left: part may be sent
    kFirmwareCannotOpen = 3,  // no readable regular file at the path
    kFirmwareShortRead = 4,   // the file ended before its size, nothing sent
    kFirmwareHasNul = 5,      // a NUL byte inside the text, nothing sent
    kFirmwareNotFirmware = 6, // a text the library refuses, nothing sent
};

// The message that reports a result.
std::wstring ResultText(int result, const std::string& language);

std::wstring VersionReadFailedText(const std::string& language);
// The refusal of a file older than the keyboard's firmware.
std::wstring OlderVersionText(const std::string& language);

} // namespace firmwarerules

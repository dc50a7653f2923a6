// Loading a firmware file whole, as the transfer sends it: the bytes as they
// are with one NUL behind them, checked by the device library's own check of
// the text. No Qt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace firmwarerules {

// Firmware texts of keyboards are a few megabytes; far larger ones are not
// firmware and are refused as too large to hold.
inline constexpr std::size_t kMaxFirmwareBytes = std::size_t{256} << 20;

struct FirmwareText {
    // A FirmwareResult: kFirmwareWritten here means loaded, accepted by the
    // library and ready to send; any other result leaves text empty.
    int result;
    // The file's bytes; its c_str() has the NUL behind them.
    std::string text;
};

// What the bytes read of a file of size expected allow: loaded, a short
// read, or a NUL before the end (the library would stop at it and report
// the records before it as the whole image).
int CheckLoadedBytes(std::size_t expected, std::string_view read);

// The file whole, refused with the reason nothing can be sent: no file, too
// large, a short read, a NUL, or a text the library would refuse.
FirmwareText LoadFirmwareFile(const std::wstring& path);

} // namespace firmwarerules

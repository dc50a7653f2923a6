// The transfer the firmware dialog's worker runs: the file loaded whole and
// checked, then handed to the device library, which sends it record by
// record and posts the progress to the dialog. No Qt, no window object.
#pragma once

#include "platform/base/PlatformBase.h"

#include <string>

class CQerlHWI;

namespace firmwarerules {

// A FirmwareResult. Nothing is sent unless the whole file was read and holds
// no NUL; the library holds the device for the whole transfer.
int TransferFirmware(CQerlHWI& device, const std::wstring& path, HWND progress);

} // namespace firmwarerules

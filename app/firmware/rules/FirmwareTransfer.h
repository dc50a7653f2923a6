// The transfer the firmware dialog's worker runs: a text loaded and checked
// beforehand (LoadFirmwareFile) handed to the device library, which sends it
// record by record and posts the progress to the dialog. No Qt, no window
// object.
#pragma once

#include "platform/base/PlatformBase.h"

#include <string>

class CQerlHWI;

namespace firmwarerules {

// kFirmwareWritten, or kFirmwareSendFailed when a write failed or the
// keyboard did not take the last record. The library holds the device for
// the whole transfer.
int TransferFirmware(CQerlHWI& device, std::string& text, HWND progress);

} // namespace firmwarerules

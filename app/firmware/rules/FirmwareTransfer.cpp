#include "app/firmware/rules/FirmwareTransfer.h"

#include "app/firmware/rules/FirmwareFile.h"
#include "app/firmware/rules/FirmwareTexts.h"
#include "device/KeshKBHWI.h"

#include <climits>

namespace firmwarerules {

int TransferFirmware(CQerlHWI& device, const std::wstring& path, HWND progress)
{
    FirmwareText loaded = LoadFirmwareFile(path);
    if (loaded.result != kFirmwareWritten)
        return loaded.result;
    static_assert(kMaxFirmwareBytes <= INT_MAX);
    return device.WriteFirmwareToKeyboard(loaded.text.data(), static_cast<int>(loaded.text.size()), progress)
               ? kFirmwareWritten
               : kFirmwareSendFailed;
}

} // namespace firmwarerules

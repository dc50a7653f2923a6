/*
 * Runs one firmware send through the device library and reduces its yes/no answer to a
 * FirmwareResult code.
 */
#include "app/firmware/rules/FirmwareTransfer.h"

#include "app/firmware/rules/FirmwareFile.h"
#include "app/firmware/rules/FirmwareTexts.h"
#include "device/KeshKBHWI.h"

#include <climits>

namespace firmwarerules {

int TransferFirmware(CQerlHWI& device, std::string& text, HWND progress)
{
    // The size cast to int cannot overflow while the text stays within kMaxFirmwareBytes, and this
    // assert keeps that limit at or below INT_MAX.
    static_assert(kMaxFirmwareBytes <= INT_MAX);
    return device.WriteFirmwareToKeyboard(text.data(), static_cast<int>(text.size()), progress) ? kFirmwareWritten
                                                                                               : kFirmwareSendFailed;
}

} // namespace firmwarerules

// Firmware files: the whole-text check and, for a text it accepts, the
// transfer to a keyboard that takes every report.
#include "device/CKeyboardUtil.h"
#include "device/FirmwareHex.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

class AcceptingKeyboard : public CKeyboardUtil {
public:
    bool write(const std::uint8_t*, int length) override { return length == 65; }
    bool read(std::uint8_t*, int*, int) override { return false; }
    void drainInput() override {}
    bool confirmDelivery() override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 20)
        return 0;
    // As the firmware dialog passes it: the file's bytes, no NUL appended
    // here, so the check must stop at length.
    std::vector<char> text(data, data + size);
    AcceptingKeyboard keyboard;
    SendFirmwareHex(nullptr, text.data(), &keyboard, static_cast<int>(text.size()));
    return 0;
}

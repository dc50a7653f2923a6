// Reports from the keyboard: the input is a stream of 64-byte input reports
// fed to every read exchange, and whatever they stored is encoded again.
#include "device/CDeviceData.h"
#include "device/CKeyboardUtil.h"
#include "device/CQerlUtil.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A keyboard that answers with the fuzz input, 64 bytes per report; the
// last one may be short, as a misbehaving device might send it.
class ScriptedKeyboard : public CQerlUtil {
public:
    ScriptedKeyboard(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    bool write(const std::uint8_t*, int length) override { return length == 65; }
    bool read(std::uint8_t* payload, int* length, int) override
    {
        if (position >= size)
            return false;
        const std::size_t n = std::min<std::size_t>(64, size - position);
        std::memset(payload, 0, 64);
        std::memcpy(payload, data + position, n);
        position += n;
        *length = 64;
        return true;
    }
    void drainInput() override {}
    void rewind() { position = 0; }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ScriptedKeyboard keyboard(data, size);
    CDeviceData device(&keyboard);
    device.readKeys(nullptr);
    keyboard.rewind();
    device.readLight();
    keyboard.rewind();
    device.readTrigger();
    keyboard.rewind();
    device.readPressCounters();
    keyboard.rewind();
    wchar_t text[64];
    keyboard.readVersion(text);

    device.writeKeys(nullptr, 108, 9);
    std::vector<int> array(64);
    for (const auto& define : device.keys)
        if (define)
            define->toConfigArray(array.data(), static_cast<int>(array.size()));
    return 0;
}

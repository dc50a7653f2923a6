// Reports from the keyboard: the input is a stream of 64-byte input reports
// fed to every read exchange, and whatever they stored is encoded again.
#include "device/CDeviceData.h"
#include "device/CKeyboardUtil.h"
#include "fuzz/ScriptedKeyboard.h"

#include <cstddef>
#include <cstdint>
#include <vector>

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

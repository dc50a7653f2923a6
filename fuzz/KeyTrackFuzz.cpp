// The key-travel reply: whatever the keyboard answers, the values stay in
// their buffer and each is one byte.
#include "device/KeshKBHWI.h"
#include "fuzz/ScriptedKeyboard.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    CQerlHWI device(new ScriptedKeyboard(data + 1, size - 1));
    wchar_t values[64];
    for (wchar_t& v : values)
        v = 0x7FFF;
    if (!device.ReadKeyTrack(values, data[0]))
        return 0;
    for (int i = 0; i < 62; ++i)
        if (values[i] < 0 || values[i] > 255)
            std::abort();
    if (values[62] != 0x7FFF || values[63] != 0x7FFF)
        std::abort();
    return 0;
}

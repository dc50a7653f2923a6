// The simulated keyboard against whatever the host sends: the input is a
// stream of 64-byte host payloads (the last may be short). Every answer is a
// whole report, a key read always ends with its end mark, and the library
// reads what the keyboard answers without fault.
#include "device/CDeviceData.h"
#include "fuzz/ScriptedKeyboard.h"
#include "sim/SimDeviceState.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(const std::vector<sim::Report>& replies)
{
    std::vector<std::uint8_t> bytes;
    for (const sim::Report& r : replies)
        bytes.insert(bytes.end(), r.begin(), r.end());
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    sim::SimDeviceState state;
    for (std::size_t offset = 0; offset < size; offset += 64) {
        sim::Report report{};
        std::copy_n(data + offset, std::min<std::size_t>(64, size - offset), report.begin());
        state.Receive(report);
    }

    const std::vector<sim::Report> keys = state.Receive(sim::CommandReport(sim::cmd::ReadKeys));
    if (keys.empty() || keys.back() != sim::FilledReport(sim::cmd::KeysEnd))
        std::abort();
    const std::vector<std::uint8_t> keyBytes = Bytes(keys);
    ScriptedKeyboard keyboard(keyBytes.data(), keyBytes.size());
    CDeviceData library(&keyboard);
    library.readKeys(nullptr);

    for (std::uint8_t request : {sim::cmd::ReadLight, sim::cmd::ReadTrigger, sim::cmd::ReadCounters,
                                 sim::cmd::ReadVersion, sim::cmd::ReadTrack}) {
        const std::vector<sim::Report> replies = state.Receive(sim::CommandReport(request, {50}));
        const std::vector<std::uint8_t> bytes = Bytes(replies);
        ScriptedKeyboard answers(bytes.data(), bytes.size());
        CDeviceData reader(&answers);
        if (request == sim::cmd::ReadLight)
            reader.readLight();
        else if (request == sim::cmd::ReadTrigger)
            reader.readTrigger();
        else if (request == sim::cmd::ReadCounters)
            reader.readPressCounters();
    }
    return 0;
}

#include "sim/SimFactoryState.h"

#include "app/data/DeviceModels.h"
#include "app/data/FactoryDefaults.h"

namespace sim {

namespace {

// The device code of the mouse's double click and of its left button.
constexpr int kDoubleClickCode = 199;
constexpr int kLeftButtonCode = 130;

} // namespace

Report FactoryKeyRecord(int layer, int key, int code)
{
    Report r = CommandReport(cmd::KeyRecord, {static_cast<std::uint8_t>(layer), static_cast<std::uint8_t>(key), 0});
    if (code == kDoubleClickCode) {
        r[5] = 2;
        r[6] = kLeftButtonCode;
        r[7] = kLeftButtonCode;
    } else if (code > 0) {
        r[5] = 1;
        r[6] = static_cast<std::uint8_t>(code);
    }
    return r;
}

void PutFactoryState(SimDeviceState& state, int deviceType)
{
    if (!FactoryDefaultTable(deviceType))
        return;
    const int keys = KeyCount(deviceType);
    const int levels = LevelCount(deviceType);
    state.keyRecords.clear();
    for (int level = 0; level < levels; ++level)
        for (int key = 1; key <= keys; ++key)
            state.keyRecords[SlotOf(level + 1, key)] = {
                FactoryKeyRecord(level + 1, key, DefaultKeyCode(deviceType, level, key))};
    if (const TriggerDefaults* triggers = FactoryTriggerDefaults(deviceType)) {
        const KeyTrigger& t = triggers->Trigger;
        for (int key = 0; key < keys; ++key) {
            state.trigger[static_cast<std::size_t>(3 * key)] = static_cast<std::uint8_t>(t.TriggerUp);
            state.trigger[static_cast<std::size_t>(3 * key + 1)] = static_cast<std::uint8_t>(t.TriggerDown);
            state.trigger[static_cast<std::size_t>(3 * key + 2)] = static_cast<std::uint8_t>(t.TriggerThreshold);
        }
    }
}

} // namespace sim

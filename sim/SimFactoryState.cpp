/*
 * Builds the factory contents of a SimDeviceState for one device type from the app's data tables.
 * Every key of every stored level gets a one-segment record carrying its default code, and the
 * model's trigger values, when it has any, are repeated across every key.
 */
#include "sim/SimFactoryState.h"

#include "app/data/DeviceModels.h"
#include "app/data/DeviceOperations.h"
#include "app/data/FactoryDefaults.h"

namespace sim {

Report FactoryKeyRecord(int layer, int key, int code)
{
    // Layer goes in P[2], key in P[3] and kind 0 in P[4]; a code of zero or less leaves the rest
    // of the record at 0.
    Report r = CommandReport(cmd::KeyRecord, {static_cast<std::uint8_t>(layer), static_cast<std::uint8_t>(key), 0});
    if (code <= 0)
        return r;
    // The array's count and codes are the record's bytes from 5 on, as the
    // program writes a key of one code.
    int array[4] = {};
    const int length = SingleCodeKeyConfigArray(code, array);
    // Starting at i = 1 skips array[0], so array[1] lands in P[5].
    for (int i = 1; i < length; ++i)
        r[static_cast<std::size_t>(4 + i)] = static_cast<std::uint8_t>(array[i]);
    return r;
}

void PutFactoryState(SimDeviceState& state, int deviceType)
{
    if (!FactoryDefaultTable(deviceType))
        return;
    const int keys = KeyCount(deviceType);
    const int levels = LevelCount(deviceType);
    // Clearing first drops any records beyond this model's levels and keys.
    state.keyRecords.clear();
    for (int level = 0; level < levels; ++level)
        for (int key = 1; key <= keys; ++key)
            state.keyRecords[SlotOf(level + 1, key)] = {
                FactoryKeyRecord(level + 1, key, DefaultKeyCode(deviceType, level, key))};
    if (const TriggerDefaults* triggers = FactoryTriggerDefaults(deviceType)) {
        const KeyTrigger& t = triggers->Trigger;
        // Three bytes per key in the order up, down, threshold; bytes of keys past the model's
        // count keep their old values.
        for (int key = 0; key < keys; ++key) {
            state.trigger[static_cast<std::size_t>(3 * key)] = static_cast<std::uint8_t>(t.TriggerUp);
            state.trigger[static_cast<std::size_t>(3 * key + 1)] = static_cast<std::uint8_t>(t.TriggerDown);
            state.trigger[static_cast<std::size_t>(3 * key + 2)] = static_cast<std::uint8_t>(t.TriggerThreshold);
        }
    }
}

} // namespace sim

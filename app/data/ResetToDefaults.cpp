#include "app/data/CAppData.h"
#include "app/data/FactoryDefaults.h"

// Puts the app data back to its factory state. It empties the three predefined lists, zeroes the
// lighting and the key counters, and resets the triggers, codes, combo lists and modes from the
// model's defaults.
void CAppData::ResetToDefaults()
{
    PredefinedMacro.Clear();
    PredefinedMacro.SizeOfView = 9;
    PredefinedCombo.Clear();
    PredefinedCombo.SizeOfView = 6;
    PredefinedEmu.Clear();
    PredefinedEmu.SizeOfView = 9;

    for (auto& colour : KeyLightTable) {
        for (int& value : colour)
            value = 0;
    }
    for (int& count : KeyCounter)
        count = 0;
    MostPressedKey = -1;
    LeastPressedKey = -1;

    // With no trigger defaults for the model, the trigger table and the tracked key keep their
    // values.
    if (const TriggerDefaults* trigger = FactoryTriggerDefaults(DeviceType)) {
        for (KeyTrigger& entry : KeyTriggerTable)
            entry = trigger->Trigger;
        TrackedKey = trigger->TrackedKey;
    }

    // Without a known model the codes stay, but their lists and modes are
    // still reset.
    const bool knownModel = FactoryDefaultTable(DeviceType) != nullptr;
    for (int key = 0; key < kKeySlots; ++key) {
        for (int level = 0; level < kLevels; ++level) {
            if (knownModel)
                HWCode[key][level] = DefaultKeyCode(DeviceType, level, key);
            ComboKey[key][level].Clear();
            // The mode follows the code, so it must be set after HWCode may have been reset.
            Mode[key][level] = DefaultKeyMode(HWCode[key][level]);
        }
    }
}

// The same defaults for the current device type.
int DefaultKeyCode(int level, int key)
{
    return DefaultKeyCode(TheAppData().DeviceType, level, key);
}

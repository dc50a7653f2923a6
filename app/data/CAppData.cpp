/*
 * Sets the application data object's code tables to zero and picks the most and least pressed keys
 * from the per-key counters. TheAppData creates the one instance on its first call.
 */
#include "app/data/CAppData.h"

#include <cstring>

CAppData::CAppData()
{
    KeyNames.clear();
    std::memset(DeviceToKeyCode, 0, sizeof(DeviceToKeyCode));
    std::memset(KeyToDeviceCode, 0, sizeof(KeyToDeviceCode));
    // Recognisable fill until the main window's reset; nobody reads it earlier.
    std::memset(KeyCounter, 0xC8, sizeof(KeyCounter));
    MostPressedKey = -1;
    LeastPressedKey = -1;
}

CAppData::~CAppData()
{
    KeyNames.clear();
}

void CAppData::UpdatePressedKeys()
{
    // Both searches start at key 1, and strict comparisons keep the lower key on ties. For
    // counters 1:0, 2:5, 3:5, most becomes 2, and least moves off key 1's zero to key 2.
    int most = 1;
    int least = 1;
    for (int k = 2; k < kKeySlots; ++k) {
        if (KeyCounter[k] > KeyCounter[most])
            most = k;
        if (KeyCounter[k] > 0 && (KeyCounter[k] < KeyCounter[least] || KeyCounter[least] <= 0))
            least = k;
    }
    MostPressedKey = KeyCounter[most] > 0 ? most : -1;
    LeastPressedKey = KeyCounter[least] > 0 ? least : -1;
}

CAppData& TheAppData()
{
    static CAppData data;
    return data;
}

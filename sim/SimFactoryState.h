// What a keyboard holds when it leaves the factory: every key of every layer
// it stores with its factory code, and the rapid-trigger values of its model.
// kesh-kbsim starts so, so that reading a keyboard nobody has written yet
// brings back the model's own assignment rather than keys with nothing on
// them.
#pragma once

#include "sim/SimDeviceState.h"

namespace sim {

// The record the keyboard stores for one factory code: one code, the mouse's
// double click as its left button twice, or no code at all.
Report FactoryKeyRecord(int layer, int key, int code);

// Replaces the key records and the trigger values of state with those of a
// factory-fresh keyboard of deviceType; a type outside the families leaves
// state as it is.
void PutFactoryState(SimDeviceState& state, int deviceType);

} // namespace sim

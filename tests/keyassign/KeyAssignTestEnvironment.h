// Shared by the dialog tests: one Qt application with the platform wired, an
// application object with plain art for the dialog, the picker and the
// scroll bar, and a catalogue-ready CAppData.
#pragma once

#include "platform/gui/FakeClock.h"
#include "platform/gui/ScriptedServices.h"

namespace keyassigntest {

// Installs a fake clock and scripted services for one test and puts the
// application data back to a known state: DeviceType 1, English, scale 1.
class DialogFixtureBase {
public:
    DialogFixtureBase();
    ~DialogFixtureBase();
    FakeClock clock;
    ScriptedServices services;
};

} // namespace keyassigntest

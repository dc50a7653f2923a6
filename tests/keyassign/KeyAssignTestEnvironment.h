// Shared by the dialog tests: one Qt application with the platform wired, an
// application object with plain art for the dialog, the picker and the
// scroll bar, and a catalogue-ready CAppData.
#pragma once

#include "tests/support/WindowTestFixture.h"

namespace keyassigntest {

// The shared start of a window test (a fake clock, scripted services,
// DeviceType 1, English, scale 1), with the key tables filled and nothing
// assigned to any key: key 30 of level 0 and program page 0 current.
class DialogFixtureBase : public testsupport::WindowTestFixture {
public:
    DialogFixtureBase();
};

} // namespace keyassigntest

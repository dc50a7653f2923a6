// What every test of a skinned window starts from: a fake clock, scripted
// services, and the program-wide data in English at scale 1 on the first
// DeviceType. A window's own fixture adds its hand-over fields and puts its
// plain art back.
#pragma once

#include "app/data/CAppData.h"
#include "platform/gui/FakeClock.h"
#include "platform/gui/ScriptedServices.h"

#include <QColor>

namespace testsupport {

// The colours of the plain art: background and lit copies.
inline const QColor kPlainBackground(40, 40, 40);
inline const QColor kPlainLit(0, 200, 0);

class WindowTestFixture {
public:
    WindowTestFixture()
    {
        SetClock(&clock);
        CAppData& app = TheAppData();
        app.DeviceType = 1;
        app.Language = "en-US";
        app.Scale = 1.0f;
        app.DialogScale = 1.0f;
    }
    ~WindowTestFixture() { SetClock(nullptr); }
    WindowTestFixture(const WindowTestFixture&) = delete;
    WindowTestFixture& operator=(const WindowTestFixture&) = delete;

    FakeClock clock;
    ScriptedServices services;
};

// A window's fixture whose tests may install other art: its plain art,
// installed by InstallPlainArt, is put back after each test.
template <void (*InstallPlainArt)()>
class PlainArtFixture : public WindowTestFixture {
public:
    ~PlainArtFixture() { InstallPlainArt(); }
};

} // namespace testsupport

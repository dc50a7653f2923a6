// Shared by the rapid trigger tests: one Qt application with the platform
// wired, an application object with plain art (or the generated art of a
// family), a fake clock and scripted services per test.
#pragma once

#include "platform/gui/FakeClock.h"
#include "platform/gui/ScriptedServices.h"

#include <QColor>

namespace triggertest {

inline const QColor kBackground(40, 40, 40);
inline const QColor kLit(0, 200, 0);

// Plain pictures: background kBackground, lit, hover and selected kLit.
void InstallPlainArt();
// The bundle's pictures of deviceType for the page, the editor and the
// progress dialog, as the program loads them.
void InstallGeneratedArt(int deviceType);

// Installs a fake clock and scripted services for one test and puts the
// application data back to a known state: English, scale 1.
class Fixture {
public:
    Fixture();
    ~Fixture();
    FakeClock clock;
    ScriptedServices services;
};

} // namespace triggertest

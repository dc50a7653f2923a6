// Shared by the rapid trigger tests: one Qt application with the platform
// wired, an application object with plain art (or the generated art of a
// family), a fake clock and scripted services per test.
#pragma once

#include "tests/support/WindowTestFixture.h"

#include <QColor>

namespace triggertest {

inline const QColor& kBackground = testsupport::kPlainBackground;
inline const QColor& kLit = testsupport::kPlainLit;

// Plain pictures: background kBackground, lit, hover and selected kLit.
void InstallPlainArt();
// The bundle's pictures of deviceType for the page, the editor and the
// progress dialog, as the program loads them.
void InstallGeneratedArt(int deviceType);

// Installs a fake clock and scripted services for one test and puts the
// application data back to a known state: English, scale 1, no edited
// trigger, every key's trigger 10..25; plain art again afterwards.
class Fixture : public testsupport::WindowTestFixture {
public:
    Fixture();
    ~Fixture();
};

} // namespace triggertest

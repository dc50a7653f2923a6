// Shared by the multi-key selection tests: one Qt application with the
// platform wired, an application object with plain art (or the generated art
// of a group), and per test scripted services and a known hand-over.
#pragma once

#include "tests/support/WindowTestFixture.h"

#include <QColor>

namespace multiselecttest {

inline const QColor& kBackground = testsupport::kPlainBackground;
inline const QColor& kLit = testsupport::kPlainLit;

// Plain pictures large enough for every canvas: background kBackground,
// lit copy kLit.
void InstallPlainArt();
// The bundle's multi-key selection pictures of deviceType, as the program
// loads them.
void InstallGeneratedArt(int deviceType);

// English, scale 1, Tullo, every colour of the hand-over black and no key
// marked; plain art again afterwards.
class Fixture : public testsupport::WindowTestFixture {
public:
    Fixture();
    ~Fixture();
};

} // namespace multiselecttest

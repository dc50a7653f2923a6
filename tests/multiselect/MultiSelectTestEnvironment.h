// Shared by the multi-key selection tests: one Qt application with the
// platform wired, an application object with plain art (or the generated art
// of a group), and per test scripted services and a known hand-over.
#pragma once

#include "platform/gui/FakeClock.h"
#include "platform/gui/ScriptedServices.h"

#include <QColor>
#include <QString>

namespace multiselecttest {

inline const QColor kBackground(40, 40, 40);
inline const QColor kLit(0, 200, 0);

// Plain pictures large enough for every canvas: background kBackground,
// lit copy kLit.
void InstallPlainArt();
// The bundle's multi-key selection pictures of deviceType, as the program
// loads them.
void InstallGeneratedArt(int deviceType);
// Where rendered windows are kept for a person to look at.
QString ArtefactFolder();

// English, scale 1, Tullo, every colour of the hand-over black and no key
// marked; plain art again afterwards.
class Fixture {
public:
    Fixture();
    ~Fixture();
    FakeClock clock;
    ScriptedServices services;
};

} // namespace multiselecttest

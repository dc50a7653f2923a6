// Shared by the multi-key selection tests: plain art (background
// testsupport::kPlainBackground, lit copy kPlainLit) large enough for every
// canvas, or the generated art of a group, and a known hand-over.
#pragma once

#include "tests/support/WindowTestFixture.h"

namespace multiselecttest {

void InstallPlainArt();
// The bundle's multi-key selection pictures of deviceType, as the program
// loads them.
void InstallGeneratedArt(int deviceType);

// Tullo, every colour of the hand-over black and no key marked.
class Fixture : public testsupport::PlainArtFixture<InstallPlainArt> {
public:
    Fixture();
};

} // namespace multiselecttest

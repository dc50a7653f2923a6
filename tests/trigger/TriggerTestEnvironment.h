// Shared by the rapid trigger tests: plain art (background
// testsupport::kPlainBackground, lit, hover and selected copies kPlainLit),
// or the generated art of a family, and known trigger values.
#pragma once

#include "tests/support/WindowTestFixture.h"

namespace triggertest {

void InstallPlainArt();
// The bundle's pictures of deviceType for the page, the editor and the
// progress dialog, as the program loads them.
void InstallGeneratedArt(int deviceType);

// No edited trigger, every key's trigger 10..25.
class Fixture : public testsupport::PlainArtFixture<InstallPlainArt> {
public:
    Fixture();
};

} // namespace triggertest

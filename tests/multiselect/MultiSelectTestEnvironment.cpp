/*
 * Puts multi-key selection art into the application for tests. A global environment registered at
 * static initialisation is handed InstallPlainArt. InstallGeneratedArt replaces that art with the
 * bundle's pictures for a device type. Fixture resets the hand-over at construction.
 */
#include "tests/multiselect/MultiSelectTestEnvironment.h"

#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "resources/BundleArt.h"
#include "resources/ResourceIds.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SkinnedWindowEnvironment.h"

#include <gtest/gtest.h>

namespace multiselecttest {

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new testsupport::SkinnedWindowEnvironment(InstallPlainArt));

} // namespace

void InstallPlainArt()
{
    CQerlApp& app = TheApp();
    // Slot 0 takes the background and slot 1 the lit copy. At 1900 by 720, the picture covers
    // every canvas.
    app.MultiSelectBitmaps[0] = CBitmap(testsupport::PlainPicture(QSize(1900, 720), testsupport::kPlainBackground));
    app.MultiSelectBitmaps[1] = CBitmap(testsupport::PlainPicture(QSize(1900, 720), testsupport::kPlainLit));
}

void InstallGeneratedArt(int deviceType)
{
    CQerlApp& app = TheApp();
    const resids::BitmapIds ids = resids::BitmapIdsFor(deviceType);
    // MultiSelectBitmaps must have at least as many slots as ids.multiSelect.
    for (std::size_t i = 0; i < ids.multiSelect.size(); ++i)
        app.MultiSelectBitmaps[i] = CBitmap(resart::RenderBitmap(ids.multiSelect[i]));
}

// Value-initialising the hand-over leaves no key marked.
Fixture::Fixture() { TheAppData().MultiKeyExchange = {}; }

} // namespace multiselecttest

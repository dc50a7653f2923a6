/*
 * Fills the application's picture slots for the rapid trigger tests and resets the trigger data
 * they read. A global test environment is registered with InstallPlainArt, which puts
 * single-colour pictures into the trigger, tracking, editor and progress slots, with the
 * background at index 0 and lit copies after it. InstallGeneratedArt swaps in a family's rendered
 * pictures for the page, the editor and the progress dialog, but leaves the tracking pictures
 * plain. Fixture's constructor clears EditedTrigger and sets every key trigger to {10, 25, 0}.
 */
#include "tests/trigger/TriggerTestEnvironment.h"

#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "resources/BundleArt.h"
#include "resources/ResourceIds.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SkinnedWindowEnvironment.h"

#include <QImage>

#include <gtest/gtest.h>

namespace triggertest {

namespace {

CBitmap Plain(int width, int height, const QColor& colour)
{
    return CBitmap(testsupport::PlainPicture(QSize(width, height), colour));
}

CBitmap Generated(int id) { return CBitmap(resart::RenderBitmap(id)); }

// Registered during static initialization, before any test runs; Google Test takes ownership of
// the environment.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new testsupport::SkinnedWindowEnvironment(InstallPlainArt));

} // namespace

void InstallPlainArt()
{
    CQerlApp& app = TheApp();
    app.TriggerBitmaps[0] = Plain(1300, 720, testsupport::kPlainBackground);
    app.TriggerBitmaps[1] = Plain(1300, 720, testsupport::kPlainLit);
    for (int i = 0; i < 3; ++i) {
        app.TrackBitmaps[i] = Plain(1300, 720, i == 0 ? testsupport::kPlainBackground : testsupport::kPlainLit);
        app.TriggerSetBitmaps[i] = Plain(364, 244, i == 0 ? testsupport::kPlainBackground : testsupport::kPlainLit);
        app.ProgressBitmaps[i] = Plain(400, 260, i == 0 ? testsupport::kPlainBackground : testsupport::kPlainLit);
    }
}

void InstallGeneratedArt(int deviceType)
{
    CQerlApp& app = TheApp();
    const resids::BitmapIds ids = resids::BitmapIdsFor(deviceType);
    // Each loop runs over the family's own id list, so any slot beyond that list keeps its plain
    // picture.
    for (std::size_t i = 0; i < ids.trigger.size(); ++i)
        app.TriggerBitmaps[i] = Generated(ids.trigger[i]);
    for (std::size_t i = 0; i < ids.triggerSet.size(); ++i)
        app.TriggerSetBitmaps[i] = Generated(ids.triggerSet[i]);
    for (std::size_t i = 0; i < ids.progress.size(); ++i)
        app.ProgressBitmaps[i] = Generated(ids.progress[i]);
}

Fixture::Fixture()
{
    CAppData& app = TheAppData();
    app.EditedTrigger = {};
    for (KeyTrigger& t : app.KeyTriggerTable)
        t = {10, 25, 0};
}

} // namespace triggertest

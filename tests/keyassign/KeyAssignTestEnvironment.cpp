#include "tests/keyassign/KeyAssignTestEnvironment.h"

#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SkinnedWindowEnvironment.h"

#include <QImage>

#include <gtest/gtest.h>

namespace keyassigntest {

namespace {

QImage Plain(int width, int height, QColor colour)
{
    return testsupport::PlainPicture(QSize(width, height), colour);
}

// Plain art for the dialog, the picker and the scroll bar, for the main
// window and the progress dialog, for the tests that run a key write as the
// main window does, and for the trigger value editor, the other window whose
// clicks wait.
void InstallPlainArt()
{
    CQerlApp& app = TheApp();
    const QColor colours[3] = {QColor(40, 40, 40), QColor(0, 200, 0), QColor(200, 0, 0)};
    for (int i = 0; i < 3; ++i) {
        for (auto& page : app.KeyMapBitmaps)
            page[i] = CBitmap(Plain(580, 370, colours[i]));
        app.VirtualBitmaps[i] = CBitmap(Plain(920, 345, colours[i]));
        app.MainBitmaps[i] = CBitmap(Plain(1400, 560, colours[i]));
        app.ProgressBitmaps[i] = CBitmap(Plain(400, 260, colours[i]));
        app.TriggerSetBitmaps[i] = CBitmap(Plain(364, 244, colours[i]));
    }
    app.ScrollBarBitmap = CBitmap(Plain(162, 54, colours[0]));
}

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new testsupport::SkinnedWindowEnvironment(InstallPlainArt));

} // namespace

DialogFixtureBase::DialogFixtureBase()
{
    CAppData& app = TheAppData();
    app.InitKeyTables();
    // Filling the tables starts the program in Chinese.
    app.Language = "en-US";
    app.CurrentKey = 30;
    app.CurrentLevel = 0;
    app.ProgramPage = 0;
    for (auto& levels : app.Mode)
        for (int& mode : levels)
            mode = 0;
    for (auto& levels : app.HWCode)
        for (int& code : levels)
            code = 0;
    for (auto& levels : app.ComboKey)
        for (auto& list : levels)
            list.Clear();
    app.PredefinedCombo.Clear();
    app.PredefinedMacro.Clear();
    app.PredefinedEmu.Clear();
}

} // namespace keyassigntest

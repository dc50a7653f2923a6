#include "tests/keyassign/KeyAssignTestEnvironment.h"

#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "platform/gui/GuiPlatform.h"
#include "tests/support/QtTestApp.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace keyassigntest {

namespace {

QImage Plain(int width, int height, QColor colour)
{
    return testsupport::PlainPicture(QSize(width, height), colour);
}

class KeyAssignEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        qt_ = std::make_unique<testsupport::QtTestApp<QApplication>>();
        platform_ = std::make_unique<GuiPlatform>();
        app_ = std::make_unique<CQerlApp>();
        app_->CreateDrawingResources();
        const QColor colours[3] = {QColor(40, 40, 40), QColor(0, 200, 0), QColor(200, 0, 0)};
        for (int i = 0; i < 3; ++i) {
            for (auto& page : app_->KeyMapBitmaps)
                page[i] = CBitmap(Plain(580, 370, colours[i]));
            app_->VirtualBitmaps[i] = CBitmap(Plain(920, 345, colours[i]));
        }
        app_->ScrollBarBitmap = CBitmap(Plain(162, 54, colours[0]));
        // The main window and the progress dialog, for the tests that run a
        // key write as the main window does.
        for (int i = 0; i < 3; ++i) {
            app_->MainBitmaps[i] = CBitmap(Plain(1400, 560, colours[i]));
            app_->ProgressBitmaps[i] = CBitmap(Plain(400, 260, colours[i]));
        }
    }
    void TearDown() override
    {
        app_.reset();
        platform_.reset();
        qt_.reset();
    }

private:
    std::unique_ptr<testsupport::QtTestApp<QApplication>> qt_;
    std::unique_ptr<GuiPlatform> platform_;
    std::unique_ptr<CQerlApp> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new KeyAssignEnvironment);

} // namespace

DialogFixtureBase::DialogFixtureBase()
{
    SetClock(&clock);
    CAppData& app = TheAppData();
    app.DeviceType = 1;
    app.InitKeyTables();
    app.Language = "en-US";
    app.DialogScale = 1.0f;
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

DialogFixtureBase::~DialogFixtureBase()
{
    SetClock(nullptr);
}

} // namespace keyassigntest

#include "tests/trigger/TriggerTestEnvironment.h"

#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "platform/gui/GuiPlatform.h"
#include "resources/BundleArt.h"
#include "resources/ResourceIds.h"
#include "tests/support/QtTestApp.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace triggertest {

namespace {

CBitmap Plain(int width, int height, const QColor& colour)
{
    return CBitmap(testsupport::PlainPicture(QSize(width, height), colour));
}

CBitmap Generated(int id) { return CBitmap(resart::RenderBitmap(id)); }

class TriggerEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        qt_ = std::make_unique<testsupport::QtTestApp<QApplication>>();
        platform_ = std::make_unique<GuiPlatform>();
        app_ = std::make_unique<CQerlApp>();
        app_->CreateDrawingResources();
        InstallPlainArt();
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
    ::testing::AddGlobalTestEnvironment(new TriggerEnvironment);

} // namespace

void InstallPlainArt()
{
    CQerlApp& app = TheApp();
    app.TriggerBitmaps[0] = Plain(1300, 720, kBackground);
    app.TriggerBitmaps[1] = Plain(1300, 720, kLit);
    for (int i = 0; i < 3; ++i) {
        app.TriggerSetBitmaps[i] = Plain(364, 244, i == 0 ? kBackground : kLit);
        app.ProgressBitmaps[i] = Plain(400, 260, i == 0 ? kBackground : kLit);
    }
}

void InstallGeneratedArt(int deviceType)
{
    CQerlApp& app = TheApp();
    const resids::BitmapIds ids = resids::BitmapIdsFor(deviceType);
    for (std::size_t i = 0; i < ids.trigger.size(); ++i)
        app.TriggerBitmaps[i] = Generated(ids.trigger[i]);
    for (std::size_t i = 0; i < ids.triggerSet.size(); ++i)
        app.TriggerSetBitmaps[i] = Generated(ids.triggerSet[i]);
    for (std::size_t i = 0; i < ids.progress.size(); ++i)
        app.ProgressBitmaps[i] = Generated(ids.progress[i]);
}

Fixture::Fixture()
{
    SetClock(&clock);
    CAppData& app = TheAppData();
    app.DeviceType = 1;
    app.Language = "en-US";
    app.Scale = 1.0f;
    app.DialogScale = 1.0f;
    app.EditedTrigger = {};
    for (KeyTrigger& t : app.KeyTriggerTable)
        t = {10, 25, 0};
}

Fixture::~Fixture()
{
    SetClock(nullptr);
    InstallPlainArt();
}

} // namespace triggertest

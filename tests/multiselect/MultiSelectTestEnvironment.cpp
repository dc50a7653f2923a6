#include "tests/multiselect/MultiSelectTestEnvironment.h"

#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "platform/gui/GuiPlatform.h"
#include "resources/BundleArt.h"
#include "resources/ResourceIds.h"
#include "tests/support/QtTestApp.h"

#include <QApplication>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace multiselecttest {

namespace {

class MultiSelectEnvironment : public ::testing::Environment {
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
    ::testing::AddGlobalTestEnvironment(new MultiSelectEnvironment);

} // namespace

void InstallPlainArt()
{
    CQerlApp& app = TheApp();
    app.MultiSelectBitmaps[0] = CBitmap(testsupport::PlainPicture(QSize(1900, 720), kBackground));
    app.MultiSelectBitmaps[1] = CBitmap(testsupport::PlainPicture(QSize(1900, 720), kLit));
}

void InstallGeneratedArt(int deviceType)
{
    CQerlApp& app = TheApp();
    const resids::BitmapIds ids = resids::BitmapIdsFor(deviceType);
    for (std::size_t i = 0; i < ids.multiSelect.size(); ++i)
        app.MultiSelectBitmaps[i] = CBitmap(resart::RenderBitmap(ids.multiSelect[i]));
}

QString ArtefactFolder()
{
    const QString named = qEnvironmentVariable("KESH_TEST_ARTEFACTS");
    return named.isEmpty() ? QCoreApplication::applicationDirPath() + "/../test-artefacts" : named;
}

Fixture::Fixture()
{
    SetClock(&clock);
    CAppData& app = TheAppData();
    app.DeviceType = 1;
    app.Language = "en-US";
    app.Scale = 1.0f;
    app.DialogScale = 1.0f;
    app.MultiKeyExchange = {};
}

Fixture::~Fixture()
{
    SetClock(nullptr);
    InstallPlainArt();
}

} // namespace multiselecttest

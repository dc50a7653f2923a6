#include "tests/app/AppTestEnvironment.h"

#include "platform/gui/GuiPlatform.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace apptest {

namespace {

QImage Plain(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

const QSize kMainSize(1400, 560);
const QSize kDialogSize(400, 260);

// Progress art ids 139-141, main window triples 101-103 and so on: the role
// of an id only decides its colour here.
QColor RoleColour(UINT id)
{
    switch (id) {
    case 102: case 140: return kHover;
    case 103: case 141: return kSelected;
    default: return kBackground;
    }
}

} // namespace

void InstallTestArt(CQerlApp& app)
{
    for (int i = 0; i < 3; ++i) {
        const QColor c = i == 0 ? kBackground : i == 1 ? kHover : kSelected;
        app.MainBitmaps[i] = CBitmap(Plain(kMainSize, c));
        app.ProgressBitmaps[i] = CBitmap(Plain(kDialogSize, c));
    }
}

void WriteBundle(const QString& folder, const std::vector<UINT>& ids)
{
    QDir().mkpath(folder);
    for (UINT id : ids) {
        const bool main = id == 101 || id == 102 || id == 103;
        Plain(main ? kMainSize : kDialogSize, RoleColour(id)).save(folder + "/" + QString::number(id) + ".png");
    }
}

namespace {

class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qt_ = std::make_unique<QApplication>(argc_, argv_);
        platform_ = std::make_unique<GuiPlatform>();
        app_ = std::make_unique<CQerlApp>();
        app_->CreateDrawingResources();
        InstallTestArt(*app_);
    }
    void TearDown() override
    {
        app_.reset();
        platform_.reset();
        qt_.reset();
    }

private:
    int argc_ = 1;
    char name_[9] = "test_app";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<GuiPlatform> platform_;
    std::unique_ptr<CQerlApp> app_;
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

} // namespace

} // namespace apptest

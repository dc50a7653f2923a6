#include "tests/app/AppTestEnvironment.h"

#include "tests/support/QtTestApp.h"
#include "tests/support/SkinnedWindowEnvironment.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace apptest {

namespace {

const QSize kMainSize(1400, 560);
const QSize kDialogSize(400, 260);
const QSize kBacklightSize(1880, 720);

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
        app.MainBitmaps[i] = CBitmap(testsupport::PlainPicture(kMainSize, c));
        app.ProgressBitmaps[i] = CBitmap(testsupport::PlainPicture(kDialogSize, c));
    }
    // The backlight dialog: large enough for its largest canvas.
    app.BkLightBitmaps[0] = CBitmap(testsupport::PlainPicture(kBacklightSize, kBackground));
    app.BkLightBitmaps[1] = CBitmap(testsupport::PlainPicture(kBacklightSize, kHover));
}

void WriteBundle(const QString& folder, const std::vector<UINT>& ids)
{
    QDir().mkpath(folder);
    for (UINT id : ids) {
        const bool main = id == 101 || id == 102 || id == 103;
        testsupport::PlainPicture(main ? kMainSize : kDialogSize, RoleColour(id)).save(folder + "/" + QString::number(id) + ".png");
    }
}

namespace {

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(
    new testsupport::SkinnedWindowEnvironment([] { InstallTestArt(TheApp()); }));

} // namespace

} // namespace apptest

// The backlight settings dialog of every key-layout group against a
// simulated keyboard, with the real progress dialog and the generated art:
// read, colours set, written and read back, a failed read, and the picture
// kept as an artefact.
#include "app/backlight/BacklightIds.h"
#include "app/backlight/CQerlDialogBkLightSettings.h"
#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "platform/gui/ScriptedServices.h"
#include "resources/BacklightArt.h"
#include "resources/BundleArt.h"
#include "resources/ResourceIds.h"
#include "sim/SimModels.h"
#include "tests/app/AppTestEnvironment.h"
#include "tests/support/ItemClicks.h"
#include "tests/support/KeptPictures.h"
#include "tests/support/SimulatedKeyboardTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using namespace backlight;
using testsupport::ClickItem;
using Triple = std::array<int, 3>;

// The keyboard's byte for position i of its colour table before the test.
std::uint8_t Preset(int i) { return static_cast<std::uint8_t>(i * 7 + 1); }

Triple Wire(const sim::SimDeviceState& s, int key)
{
    const auto at = static_cast<std::size_t>(3 * (key - 1));
    return {s.light[at], s.light[at + 1], s.light[at + 2]};
}

class BacklightEndToEnd : public testsupport::SimulatedKeyboardTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartKeyboard());
        keyboard->WithState([](sim::SimDeviceState& s) {
            for (int i = 0; i < sim::kTableBytes; ++i)
                s.light[static_cast<std::size_t>(i)] = Preset(i);
        });
        const resids::BitmapIds ids = resids::BitmapIdsFor(deviceType);
        for (std::size_t i = 0; i < ids.bkLight.size(); ++i)
            TheApp().BkLightBitmaps[i] = CBitmap(resart::RenderBitmap(ids.bkLight[i]));
        ASSERT_NO_FATAL_FAILURE(OpenKeyboard("zh-CN", 0.75f));
    }
    void TearDown() override { apptest::InstallTestArt(TheApp()); }

    ScriptedServices services;
};

} // namespace

TEST_P(BacklightEndToEnd, ReadsSetsWritesAndReadsBackTheKeyboardsColours)
{
    CQerlDialogBkLightSettings dialog(app);
    ASSERT_EQ(dialog.OnInitDialog(), TRUE);
    const int n = dialog.KeyCount();

    // Read stores all 108 keys, whatever the model has.
    ClickItem(dialog, kReadButton);
    ASSERT_TRUE(services.messageBoxes.empty()) << "the read failed";
    for (int key : {1, n, 108}) {
        const int at = 3 * (key - 1);
        EXPECT_EQ(dialog.Colours[static_cast<std::size_t>(key)], (Triple{Preset(at), Preset(at + 1), Preset(at + 2)}))
            << key;
        EXPECT_EQ(app.KeyLightTable[key][2], Preset(at + 2)) << key;
    }

    services.colourAnswers = {RGB(10, 20, 30), RGB(200, 100, 0)};
    ClickItem(dialog, kSetAllButton);
    ClickItem(dialog, KeyItemId(n));
    keyboard->ClearLog();
    ClickItem(dialog, kWriteButton);
    ASSERT_TRUE(keyboard->Settle());
    ASSERT_TRUE(services.messageBoxes.empty()) << "the write failed";
    // keyCount x 3 bytes: the model's keys only.
    keyboard->WithState([&](const sim::SimDeviceState& s) {
        EXPECT_EQ(Wire(s, 1), (Triple{10, 20, 30}));
        EXPECT_EQ(Wire(s, n - 1), (Triple{10, 20, 30}));
        EXPECT_EQ(Wire(s, n), (Triple{200, 100, 0}));
        for (int i = 3 * n; i < sim::kTableBytes; ++i)
            ASSERT_EQ(s.light[static_cast<std::size_t>(i)], Preset(i)) << "byte " << i;
        EXPECT_EQ(s.lightWritesEnded, 1);
    });
    EXPECT_EQ(app.KeyLightTable[n][0], 200);

    // A colour changed on the keyboard comes back with Read.
    keyboard->WithState([](sim::SimDeviceState& s) { s.light[3] = 77; });
    ClickItem(dialog, kReadButton);
    EXPECT_EQ(dialog.Colours[2], (Triple{77, 20, 30}));
    EXPECT_EQ(dialog.Colours[static_cast<std::size_t>(n)], (Triple{200, 100, 0}));

    // The picture at the dialog's scale, kept for people to look at.
    const QImage frame = dialog.Render();
    const QSize canvas = resart::BacklightCanvasSize(deviceType);
    EXPECT_EQ(frame.size(), QSize(static_cast<int>(canvas.width() * 0.75), static_cast<int>(canvas.height() * 0.75)));
    const RECT last = FindKey(dialog.Items, n)->Rect;
    EXPECT_EQ(frame.pixel(last.left - 1, last.top), qRgb(200, 100, 0)) << "the ring of the last key";
    testsupport::ExpectNotBlank(frame);
    testsupport::KeepPicture(frame, "backlight", deviceType);

    // A read that fails keeps both tables and is told once, by the progress
    // dialog.
    dialog.Colours[5] = {1, 2, 3};
    keyboard->Disconnect();
    ClickItem(dialog, kReadButton);
    EXPECT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(dialog.Colours[5], (Triple{1, 2, 3}));
    EXPECT_EQ(dialog.Colours[2], (Triple{77, 20, 30}));
    EXPECT_EQ(app.KeyLightTable[2][0], 77);
}

// One RGB variant of each of the fourteen key-layout groups.
INSTANTIATE_TEST_SUITE_P(EveryGroup, BacklightEndToEnd,
                         ::testing::Values(1, 24, 31, 44, 51, 74, 75, 84, 91, 104, 111, 124, 131, 144),
                         testsupport::FamilyTestName);

// The rapid trigger page of every family against a simulated keyboard, with
// the real progress dialog, the real value editor and the generated art:
// read, select, set, write, a failed write that OK then asks about, and the
// picture kept as an artefact.
#include "app/data/CAppData.h"
#include "app/data/DeviceModels.h"
#include "app/trigger/QerlDialogTrigger.h"
#include "app/trigger/QerlDialogTriggerSet.h"
#include "app/trigger/TriggerIds.h"
#include "app/trigger/TriggerSetIds.h"
#include "app/trigger/layouts/TriggerLayout.h"
#include "resources/TriggerArt.h"
#include "sim/SimModels.h"
#include "tests/support/Artefacts.h"
#include "tests/sim/SimTestSupport.h"
#include "tests/trigger/TriggerTestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace triggerids;

std::array<int, 3> Wire(const sim::SimDeviceState& s, int key)
{
    const auto at = static_cast<std::size_t>(3 * (key - 1));
    return {s.trigger[at], s.trigger[at + 1], s.trigger[at + 2]};
}

POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class TriggerEndToEnd : public ::testing::TestWithParam<int>, public triggertest::Fixture {
protected:
    void SetUp() override
    {
        deviceType = GetParam();
        keyboard = simtest::KeyboardOfType(deviceType);
        ASSERT_NE(keyboard, nullptr);
        ASSERT_TRUE(keyboard->Start(folder.path));
        range = TriggerLayoutFor(deviceType)->range;
        keyboard->WithState([&](sim::SimDeviceState& s) {
            for (int k = 1; k <= sim::kKeys; ++k) {
                const auto up = static_cast<std::uint8_t>(range.minUp + k % 10);
                const std::uint8_t triple[3] = {up, static_cast<std::uint8_t>(up + 2),
                                                static_cast<std::uint8_t>(k % 5)};
                std::copy(triple, triple + 3, s.trigger.begin() + 3 * (k - 1));
            }
            // Values no family allows: the page shows and writes them in range.
            s.trigger[0] = 40;
            s.trigger[1] = 2;
            s.trigger[2] = 7;
        });
        triggertest::InstallGeneratedArt(deviceType);
        app.DeviceType = deviceType;
        app.Language = "en-US";
        app.Scale = 0.75f;
        app.DialogScale = 0.75f;
        ASSERT_TRUE(app.Device.__createDev());
        TheAppData().Language = app.Language;
    }

    void Click(QerlDialogTrigger& page, int id)
    {
        const KeyItem* item = FindItem(page.Items, id);
        ASSERT_NE(item, nullptr) << id;
        page.OnLButtonUp(0, Centre(item->Rect));
    }

    int deviceType = 0;
    TriggerRange range{};
    simtest::SimFolder folder;
    std::unique_ptr<sim::SimKeyboard> keyboard;
    CAppData app;
};

// The editor as a user drives it: one step up for the upper point and the
// threshold, then OK.
void StepAndConfirmInTheEditor()
{
    auto* editor = dynamic_cast<QerlDialogTriggerSet*>(CDialog::ActiveModal());
    ASSERT_NE(editor, nullptr);
    for (int id : {triggersetids::kUpperPlus, triggersetids::kThresholdPlus, triggersetids::kOkButton})
        editor->ClickAt(Centre(FindItem(editor->Items, id)->Rect));
}

} // namespace

TEST_P(TriggerEndToEnd, ReadsSetsAndWritesTheKeyboardsTriggers)
{
    QerlDialogTrigger page(app);
    ASSERT_EQ(page.OnInitDialog(), TRUE);
    const int n = page.KeyCount();

    Click(page, kReadButton);
    ASSERT_TRUE(services.messageBoxes.empty()) << "the read failed";
    EXPECT_EQ(page.Triggers[1].TriggerUp, range.minUp);
    EXPECT_EQ(page.Triggers[1].TriggerDown, range.maxDown);
    EXPECT_EQ(page.Triggers[1].TriggerThreshold, 7);
    EXPECT_EQ(page.Triggers[2].TriggerUp, range.minUp + 2);
    EXPECT_EQ(page.Triggers[2].TriggerThreshold, 2);

    for (int key : {n, 3, 2})
        Click(page, KeyItemId(key));
    QTimer::singleShot(0, StepAndConfirmInTheEditor);
    Click(page, kSetButton);
    EXPECT_EQ(page.TriggersModified, 1);
    EXPECT_EQ(page.SelectedCount, 0);

    keyboard->ClearLog();
    Click(page, kWriteCaption);
    ASSERT_TRUE(keyboard->Settle());
    ASSERT_TRUE(services.messageBoxes.empty()) << "the write failed";
    const std::array<int, 3> edited{range.minUp + 3, range.minUp + 4, 3};
    keyboard->WithState([&](const sim::SimDeviceState& s) {
        EXPECT_EQ(Wire(s, 1), (std::array<int, 3>{range.minUp, range.maxDown, 7}));
        for (int key : {2, 3, n})
            EXPECT_EQ(Wire(s, key), edited) << key;
        EXPECT_EQ(Wire(s, 4), (std::array<int, 3>{range.minUp + 4, range.minUp + 6, 4}));
        EXPECT_EQ(s.triggerWritesEnded, 1);
    });
    EXPECT_EQ(page.TriggersModified, 0);

    // The picture at the page's scale, kept for people to look at.
    const QImage frame = page.Render();
    const QSize canvas = resart::TriggerCanvasSize(deviceType);
    EXPECT_EQ(frame.size(), QSize(static_cast<int>(canvas.width() * 0.75), static_cast<int>(canvas.height() * 0.75)));
    std::set<QRgb> colours;
    for (int y = 0; y < frame.height(); y += 7)
        for (int x = 0; x < frame.width(); x += 7)
            colours.insert(frame.pixel(x, y));
    EXPECT_GT(colours.size(), 8u) << "a blank picture";
    const QString artefacts = testsupport::ArtefactFolder();
    QDir().mkpath(artefacts);
    const std::string_view name = FamilyOf(deviceType)->Name;
    EXPECT_TRUE(frame.save(artefacts + "/trigger-" + QString::fromLatin1(name.data(), static_cast<int>(name.size())) +
                           ".png"));

    // A write that does not reach the keyboard: OK still asks.
    keyboard->Disconnect();
    Click(page, kWriteButton);
    ASSERT_EQ(services.messageBoxes.size(), 1u) << "the progress dialog tells of the failure";
    EXPECT_EQ(page.TriggersModified, 1);
    services.messageBoxAnswers = {IDNO};
    Click(page, kOkButton);
    ASSERT_EQ(services.messageBoxes.size(), 2u);
    EXPECT_EQ(services.messageBoxes[1].text, L"DRT Setting not written to keyboard,should it be written to exit??");
    EXPECT_EQ(app.KeyTriggerTable[2].TriggerUp, edited[0]);
}

// One variant of each of the eleven families.
INSTANTIATE_TEST_SUITE_P(EveryFamily, TriggerEndToEnd,
                         ::testing::Values(1, 22, 43, 54, 71, 76, 93, 101, 124, 132, 142),
                         [](const ::testing::TestParamInfo<int>& info) {
                             const std::string_view name = FamilyOf(info.param)->Name;
                             return std::string(name);
                         });

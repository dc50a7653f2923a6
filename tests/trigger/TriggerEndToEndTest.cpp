// The rapid trigger page of every family against a simulated keyboard, with
// the real progress dialog, the real value editor and the generated art:
// read, select, set, write, a failed write that OK then asks about, and the
// picture kept as an artefact.
#include "app/data/CAppData.h"
#include "app/trigger/QerlDialogTrigger.h"
#include "app/trigger/QerlDialogTriggerSet.h"
#include "app/trigger/TriggerIds.h"
#include "app/trigger/TriggerSetIds.h"
#include "app/trigger/layouts/TriggerLayout.h"
#include "resources/TriggerArt.h"
#include "sim/SimModels.h"
#include "tests/support/ItemClicks.h"
#include "tests/support/KeptPictures.h"
#include "tests/support/SimulatedKeyboardTest.h"
#include "tests/trigger/TriggerTestEnvironment.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using namespace triggerids;
using testsupport::Centre;
using testsupport::ClickItem;

std::array<int, 3> Wire(const sim::SimDeviceState& s, int key)
{
    const auto at = static_cast<std::size_t>(3 * (key - 1));
    return {s.trigger[at], s.trigger[at + 1], s.trigger[at + 2]};
}

// The fake clock and scripted services come first and go last, around the
// keyboard and the application data.
class TriggerEndToEnd : public triggertest::Fixture, public testsupport::SimulatedKeyboardTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartKeyboard());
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
        app.DialogScale = 0.75f;
        ASSERT_NO_FATAL_FAILURE(OpenKeyboard("en-US", 0.75f));
    }

    TriggerRange range{};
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

    ClickItem(page, kReadButton);
    ASSERT_TRUE(services.messageBoxes.empty()) << "the read failed";
    EXPECT_EQ(page.Triggers[1].TriggerUp, range.minUp);
    EXPECT_EQ(page.Triggers[1].TriggerDown, range.maxDown);
    EXPECT_EQ(page.Triggers[1].TriggerThreshold, 7);
    EXPECT_EQ(page.Triggers[2].TriggerUp, range.minUp + 2);
    EXPECT_EQ(page.Triggers[2].TriggerThreshold, 2);

    for (int key : {n, 3, 2})
        ClickItem(page, KeyItemId(key));
    QTimer::singleShot(0, StepAndConfirmInTheEditor);
    ClickItem(page, kSetButton);
    EXPECT_EQ(page.TriggersModified, 1);
    EXPECT_EQ(page.SelectedCount, 0);

    keyboard->ClearLog();
    ClickItem(page, kWriteCaption);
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
    testsupport::ExpectNotBlank(frame);
    testsupport::KeepPicture(frame, "trigger", deviceType);

    // A write that does not reach the keyboard: OK still asks.
    keyboard->Disconnect();
    ClickItem(page, kWriteButton);
    ASSERT_EQ(services.messageBoxes.size(), 1u) << "the progress dialog tells of the failure";
    EXPECT_EQ(page.TriggersModified, 1);
    services.messageBoxAnswers = {IDNO};
    ClickItem(page, kOkButton);
    ASSERT_EQ(services.messageBoxes.size(), 2u);
    EXPECT_EQ(services.messageBoxes[1].text, L"DRT Setting not written to keyboard,should it be written to exit??");
    EXPECT_EQ(app.KeyTriggerTable[2].TriggerUp, edited[0]);
}

// One variant of each of the eleven families.
INSTANTIATE_TEST_SUITE_P(EveryFamily, TriggerEndToEnd,
                         ::testing::Values(1, 22, 43, 54, 71, 76, 93, 101, 124, 132, 142),
                         testsupport::FamilyTestName);

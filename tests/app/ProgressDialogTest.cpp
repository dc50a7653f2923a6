// The progress dialog against the simulated keyboard: the operation runs on
// its worker, results arrive in the tables only when it succeeded, a failure
// is told and reported to the caller, and nothing dismisses the dialog while
// the worker runs.
#include "app/progress/CQerlDialogProgress.h"

#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "app/progress/ProgressIds.h"
#include "app/progress/ProgressItems.h"
#include "platform/gui/GuiPlatform.h"
#include "platform/gui/ScriptedServices.h"
#include "resources/ResourceIds.h"
#include "tests/app/AppTestEnvironment.h"
#include "tests/sim/SimTestSupport.h"

#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <memory>

namespace {

class ProgressDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(keyboard.Start(folder.path));
        app = std::make_unique<CAppData>();
        app->DeviceType = 1;
        app->DialogScale = 1.0f;
        app->InitKeyTables();
        app->Language = "en-US";
        app->ResetToDefaults();
        ASSERT_TRUE(app->Device.__createDev());
    }

    // Run builds a fresh dialog for every call and returns what DoModal returns, which in these
    // tests is IDOK, IDCANCEL or kOperationFailed. Pause is swapped for a no-op, so the worker
    // calls it and goes straight on.
    INT_PTR Run(int operation)
    {
        CQerlDialogProgress dialog(*app);
        dialog.Operation = operation;
        dialog.Pause = [](int) {};
        return dialog.DoModal();
    }

    // The fixture members are built in declaration order, so the folder already exists when the
    // keyboard is built. SetUp then starts the keyboard in the folder's path.
    simtest::SimFolder folder;
    sim::SimKeyboard keyboard{sim::KeyboardIdentity("5430")};
    std::unique_ptr<CAppData> app;
    // The services collect each message box the dialog shows. The tests check that none appears on
    // success and exactly one appears on failure.
    ScriptedServices services;
};

// This round-trip test writes slot [1][0] as key B and slot [2][4] as none, then scrambles both
// slots in the local tables. The read must bring the written values back.
TEST_F(ProgressDialogTest, WrittenKeysComeBackByReadAll)
{
    const int code = app->StepCode(L"B");
    app->Mode[1][0] = KEYMODE_KEY;
    app->HWCode[1][0] = code;
    app->Mode[2][4] = KEYMODE_NONE;
    app->HWCode[2][4] = 0;
    ASSERT_EQ(Run(OP_WRITE_KEYS), IDOK);
    ASSERT_TRUE(keyboard.Settle());
    EXPECT_FALSE(keyboard.Received().empty());

    // Scrambling the tables before the read matters: if they kept the written values, matching
    // values after the read would prove nothing.
    app->Mode[1][0] = KEYMODE_MACRO;
    app->HWCode[1][0] = 7;
    app->Mode[2][4] = KEYMODE_KEY;
    EXPECT_EQ(Run(OP_READ_ALL), IDOK);
    EXPECT_EQ(app->Mode[1][0], KEYMODE_KEY);
    EXPECT_EQ(app->HWCode[1][0], code);
    EXPECT_EQ(app->Mode[2][4], KEYMODE_NONE);
    EXPECT_TRUE(services.messageBoxes.empty());
}

// When a read fails at the first point, the operation returns kOperationFailed and the values set
// before the run stay in Mode and KeyLightTable, since results reach the tables only on success.
TEST_F(ProgressDialogTest, AFailedReadIsToldAndKeepsTheTables)
{
    app->Mode[3][0] = KEYMODE_MACRO;
    app->KeyLightTable[3][1] = 77;
    keyboard.FailReadAt(1);
    EXPECT_EQ(Run(OP_READ_ALL), CQerlDialogProgress::kOperationFailed);
    EXPECT_EQ(app->Mode[3][0], KEYMODE_MACRO);
    EXPECT_EQ(app->KeyLightTable[3][1], 77);
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_NE(services.messageBoxes[0].text.find(L"Reading the keyboard failed"), std::wstring::npos);
}

// Every report of the light write fits the socket's queue, so each write
// succeeds although the keyboard leaves after the request.
TEST_F(ProgressDialogTest, AWriteTheKeyboardLeftPartWayIsToldAsFailed)
{
    // The write is made to fail at the second point, after part of the transfer has gone through.
    keyboard.FailWriteAt(2);
    EXPECT_EQ(Run(OP_WRITE_LIGHT), CQerlDialogProgress::kOperationFailed);
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_NE(services.messageBoxes[0].text.find(L"Writing the keyboard failed"), std::wstring::npos);
}

// Operations 0 and 8 are not known to the dialog, so it returns IDCANCEL. The keyboard receives
// nothing, even over two runs.
TEST_F(ProgressDialogTest, AnUnknownOperationCancelsAtOnce)
{
    EXPECT_EQ(Run(0), IDCANCEL);
    EXPECT_EQ(Run(8), IDCANCEL);
    EXPECT_TRUE(keyboard.Received().empty());
}

// The worker is held in Pause while the GUI thread tries Escape, Return, close() and a click on
// Cancel. The dialog must stay modal and transferring through all of them. Opening the gate then
// lets the worker finish, so DoModal returns IDOK.
TEST_F(ProgressDialogTest, NothingDismissesTheDialogWhileTheWorkerRuns)
{
    CQerlDialogProgress dialog(*app);
    dialog.Operation = OP_WRITE_KEYS;
    // The worker stops after the key transfer until the checks are done.
    std::promise<void> gate;
    std::promise<void> paused;
    // A shared_future can be waited on any number of times. So every Pause call after the first
    // also passes once the gate opens.
    std::shared_future<void> open = gate.get_future().share();
    // Pause may run more than once, and a second set_value on the same promise throws
    // std::future_error. call_once lets only the first call signal.
    auto reached = std::make_shared<std::once_flag>();
    dialog.Pause = [open, reached, &paused](int) {
        std::call_once(*reached, [&paused] { paused.set_value(); });
        open.wait();
    };

    bool stillRunning = false;
    int barWidth = 0;
    QRgb barPixel = 0;
    // A zero-delay single shot runs inside the event loop that DoModal starts, so the checks
    // happen while the dialog is modal.
    QTimer::singleShot(0, [&] {
        // This blocks the GUI thread until the worker has reached Pause, so everything that
        // follows happens mid-transfer.
        paused.get_future().wait();
        GuiPlatform::DeliverPosted();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        CDialog::RouteKeyEvent(&dialog, &esc, VK_ESCAPE, false);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        CDialog::RouteKeyEvent(&dialog, &enter, VK_RETURN, false);
        dialog.close();
        const auto isCancel = [](const KeyItem& item) { return item.Id == progressids::kCancelButton; };
        const RECT& cancel = std::ranges::find_if(dialog.Items, isCancel)->Rect;
        dialog.OnLButtonUp(0, POINT{cancel.left + 2, cancel.top + 2});
        apptest::ProcessPending();
        // The results are captured here and checked only after DoModal returns. The gate is opened
        // last so the worker cannot finish before they are taken.
        stillRunning = dialog.IsModalRunning() && dialog.Transferring == 1;
        barWidth = dialog.ProgressWidth;
        barPixel = dialog.Render().pixel(41, 151);
        // Without this, Pause waits forever and DoModal never returns.
        gate.set_value();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(stillRunning);
    EXPECT_GT(barWidth, 0);
    EXPECT_EQ(QColor(barPixel), apptest::kSelected);
}

TEST(ProgressBar, WidthsFollowTheModelFactors)
{
    struct Case {
        int deviceType;
        int operation;
        WPARAM value;
        int width;
    };
    const Case cases[] = {
        {1, OP_READ_COUNTERS, 150, 300},  // Tullo short operation: 2 x 150
        {1, OP_WRITE_KEYS, 971, 323},     // last key slot of a Tullo write
        {33, OP_WRITE_LIGHT, 150, 580},   // Mipo short operation
        {33, OP_READ_ALL, 150, 290},      // Mipo key factor
        {112, OP_WRITE_KEYS, 150, 75},    // Drusk
        {112, OP_READ_TRIGGERS, 150, 460},
        {200, OP_WRITE_KEYS, 150, 50},    // outside the families
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressBarWidth(c.deviceType, c.operation, c.value), c.width) << c.deviceType;
}

// For each family device type and each operation from OP_WRITE_KEYS to OP_READ_TRIGGERS, the full
// value must draw exactly the trough's width. One less falls short, double is held at the trough,
// and zero draws nothing.
TEST(ProgressBar, EveryOperationOfEveryModelEndsWithTheTroughFull)
{
    const int trough = kProgressBar.right - kProgressBar.left;
    for (const int deviceType : resids::FamilyDeviceTypes()) {
        for (int operation = OP_WRITE_KEYS; operation <= OP_READ_TRIGGERS; ++operation) {
            SCOPED_TRACE(testing::Message() << deviceType << " operation " << operation);
            const int full = FullProgressBarWidth(deviceType, operation);
            EXPECT_EQ(DrawnProgressBarWidth(deviceType, operation, full), trough);
            EXPECT_LT(DrawnProgressBarWidth(deviceType, operation, full - 1), trough);
            EXPECT_EQ(DrawnProgressBarWidth(deviceType, operation, 2 * full), trough);
            EXPECT_EQ(DrawnProgressBarWidth(deviceType, operation, 0), 0);
        }
    }
    // These pinned values match the width table: 580 for Mipo's light write and 323 for Tullo's
    // key slot 971.
    EXPECT_EQ(FullProgressBarWidth(33, OP_WRITE_LIGHT), 580); // Mipo
    EXPECT_EQ(FullProgressBarWidth(1, OP_WRITE_KEYS), 323);   // Tullo: slot 971
}

// The dialog's art without running an operation.
class BarDialog : public CQerlDialogProgress {
public:
    using CQerlDialogProgress::CQerlDialogProgress;
    // This sets up the progress art's background and hover pictures, with no selected picture, at
    // scale 1.0 and without starting a worker.
    void UseProgressArt()
    {
        CQerlApp& art = TheApp();
        SetUpSkin(&art.ProgressBitmaps[0], &art.ProgressBitmaps[1], nullptr, 1.0f);
    }
};

// For each case, the row through the trough's middle must be in the selected colour in the bar's
// last column but not in the next one. None of the 40 columns right of the trough may be in that
// colour.
TEST(ProgressBar, TheDrawnBarStaysInItsTroughAndFillsItAtTheEnd)
{
    struct Case {
        int deviceType;
        int operation;
        WPARAM value;
        int drawnRight; // first column right of the drawn bar
    };
    const Case cases[] = {
        {33, OP_WRITE_LIGHT, 150, kProgressBar.right},       // Mipo: 580 px
        {33, OP_WRITE_LIGHT, 75, 190},                        // half way
        {1, OP_WRITE_KEYS, 971, kProgressBar.right},          // Tullo's last key slot: 323 px
        {1, OP_READ_COUNTERS, 150, kProgressBar.right},       // 300 px
        {112, OP_READ_TRIGGERS, 150, kProgressBar.right},     // Drusk: 460 px
    };
    const int y = (kProgressBar.top + kProgressBar.bottom) / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deviceType << " operation " << c.operation << " value " << c.value);
        CAppData data;
        data.DeviceType = c.deviceType;
        BarDialog dialog(data);
        dialog.UseProgressArt();
        dialog.Operation = c.operation;
        // With no worker running, Transferring and Operation are set by hand before the value is
        // reported through OnTransferProgress.
        dialog.Transferring = 1;
        dialog.OnTransferProgress(c.value, 0);
        const QImage frame = dialog.Render();
        // The frame must reach 40 columns past the trough, or the scan below would read outside
        // the image.
        ASSERT_GT(frame.width(), kProgressBar.right + 40);
        EXPECT_EQ(QColor(frame.pixel(c.drawnRight - 1, y)), apptest::kSelected);
        EXPECT_NE(QColor(frame.pixel(c.drawnRight, y)), apptest::kSelected);
        for (int x = kProgressBar.right; x < kProgressBar.right + 40; ++x)
            ASSERT_NE(QColor(frame.pixel(x, y)), apptest::kSelected) << "the bar runs past its trough at " << x;
    }
}

// A report of 971 gives Tullo's write a width of 323. A later, smaller report of 10 must leave it
// at 323.
TEST(ProgressBar, NeverShrinks)
{
    CAppData data;
    data.DeviceType = 1;
    CQerlDialogProgress dialog(data);
    dialog.Operation = OP_WRITE_KEYS;
    dialog.OnTransferProgress(971, 0);
    dialog.OnTransferProgress(10, 0);
    EXPECT_EQ(dialog.ProgressWidth, 323);
}

} // namespace

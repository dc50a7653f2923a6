// The key travel tracking page driven through its handlers against a
// simulated keyboard on the fake clock: the tracked key's mark, polling and
// the gauge's threshold, another key's echo, key choice, the ends of the
// page (close box, silent or unplugged keyboard, told once), typed keys, the
// Track button of the rapid trigger page, and the picture of every family.
#include "app/data/CAppData.h"
#include "app/data/DeviceModels.h"
#include "app/data/FactoryDefaults.h"
#include "app/track/QerlDialogTrack.h"
#include "app/track/TrackIds.h"
#include "app/track/rules/TrackGauge.h"
#include "app/track/rules/TrackTexts.h"
#include "app/mainwindow/CQerlApp.h"
#include "app/trigger/QerlDialogTrigger.h"
#include "platform/gui/FakeClock.h"
#include "platform/gui/ScriptedServices.h"
#include "resources/BundleArt.h"
#include "resources/ResourceIds.h"
#include "resources/TrackArt.h"
#include "sim/SimModels.h"
#include "tests/resources/PictureChecks.h"
#include "tests/sim/SimTestSupport.h"
#include "tests/support/ItemClicks.h"
#include "tests/support/KeptPictures.h"
#include "tests/trigger/TriggerTestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace trackids;

using resart::DiffersInside;
using testsupport::Centre;

// The page's pictures of deviceType as the program loads them; the one lit
// picture is the hover and the selected copy.
void InstallTrackArt(int deviceType)
{
    const resids::BitmapIds ids = resids::BitmapIdsFor(deviceType);
    const QImage background = resart::RenderBitmap(ids.track[0]);
    const QImage lit = resart::RenderBitmap(ids.track[1]);
    CQerlApp& app = TheApp();
    app.TrackBitmaps[0] = CBitmap(background);
    app.TrackBitmaps[1] = CBitmap(lit);
    app.TrackBitmaps[2] = CBitmap(lit);
}

int PollRequests(const sim::SimKeyboard& keyboard)
{
    int n = 0;
    for (const sim::Report& r : keyboard.Received())
        n += r[1] == sim::cmd::ReadTrack ? 1 : 0;
    return n;
}

class TrackPage : public ::testing::Test, public triggertest::Fixture {
protected:
    void Connect(int deviceType)
    {
        keyboard = simtest::KeyboardOfType(deviceType);
        ASSERT_NE(keyboard, nullptr);
        ASSERT_TRUE(keyboard->Start(folder.path));
        app.DeviceType = deviceType;
        app.Language = "en-US";
        app.Scale = 1.0f;
        ASSERT_TRUE(app.Device.__createDev());
    }
    // One poll: the timer's 100 ms pass.
    void Poll() { clock.Advance(kPollIntervalMs); }
    void Click(QerlDialogTrack& page, const RECT& rect) { page.OnLButtonUp(0, Centre(rect)); }

    simtest::SimFolder folder;
    std::unique_ptr<sim::SimKeyboard> keyboard;
    CAppData app;
};

} // namespace

TEST_F(TrackPage, PollsTheTrackedKeyAndMovesTheGaugeOnlyPastTwoPixels)
{
    Connect(1);
    app.TrackedKey = 30;
    QerlDialogTrack page(app);
    page.OnInitDialog();
    EXPECT_TRUE(FindKey(page.Items, 30)->Selected);
    EXPECT_FALSE(page.Items[0].Selected);
    EXPECT_EQ(clock.RunningTimers(), 1u);
    EXPECT_EQ(page.GaugeHeight, 0);

    struct Step {
        int travel;
        int height;
        int repaints;
    };
    // 20 steps are 26 pixels; 28 is 2 away and changes nothing, 29 is 3.
    const Step steps[] = {{0, 0, 0},  {20, 26, 1}, {21, 26, 1}, {22, 26, 1}, {23, 29, 2},
                          {21, 29, 2}, {20, 26, 3}, {40, 52, 4}, {8, 0, 5},   {5, 0, 5}};
    for (const Step& s : steps) {
        keyboard->SetTravel(30, static_cast<std::uint8_t>(s.travel));
        Poll();
        EXPECT_EQ(page.GaugeHeight, s.height) << "travel " << s.travel;
        EXPECT_EQ(page.GaugeRepaints, s.repaints) << "travel " << s.travel;
    }
    ASSERT_TRUE(keyboard->Settle());
    EXPECT_EQ(PollRequests(*keyboard), 10);
    EXPECT_EQ(keyboard->Received().back()[2], 30);
}

TEST_F(TrackPage, AnAnswerAboutAnotherKeyIsDroppedUntilThatKeyIsChosen)
{
    Connect(121);
    app.TrackedKey = 34;
    QerlDialogTrack page(app);
    page.OnInitDialog();
    keyboard->WithState([](sim::SimDeviceState& s) {
        s.scriptedReplies[sim::cmd::ReadTrack] = {sim::CommandReport(sim::cmd::ReadTrack, {35, 10})};
    });
    Poll();
    EXPECT_EQ(page.GaugeHeight, 0);
    EXPECT_EQ(page.GaugeRepaints, 0);

    Click(page, FindKey(page.Items, 35)->Rect);
    EXPECT_EQ(app.TrackedKey, 35);
    EXPECT_TRUE(FindKey(page.Items, 35)->Selected);
    EXPECT_FALSE(FindKey(page.Items, 34)->Selected);
    // The later sensors: 10 steps are corrected to 12, 25 pixels.
    Poll();
    EXPECT_EQ(page.GaugeHeight, 25);
    ASSERT_TRUE(keyboard->Settle());
    EXPECT_EQ(keyboard->Received().back()[2], 35);

    // The key already tracked, the title and the hint change nothing.
    Click(page, FindKey(page.Items, 35)->Rect);
    Click(page, FindItem(page.Items, kTitle)->Rect);
    Click(page, FindItem(page.Items, kHint)->Rect);
    EXPECT_EQ(app.TrackedKey, 35);
    EXPECT_EQ(clock.RunningTimers(), 1u);
}

TEST_F(TrackPage, WithoutTheTrackedKeyTheCloseBoxIsMarked)
{
    Connect(131);
    app.TrackedKey = 0;
    QerlDialogTrack page(app);
    page.OnInitDialog();
    EXPECT_TRUE(page.Items[0].Selected);
    EXPECT_EQ(page.Items[0].Id, kCloseBox);
    Click(page, FindKey(page.Items, 39)->Rect);
    EXPECT_FALSE(page.Items[0].Selected);
    EXPECT_EQ(app.TrackedKey, 39);
}

namespace {

// Records how many timers run while each message is up.
class TimerWatchingServices : public ScriptedServices {
public:
    explicit TimerWatchingServices(FakeClock& clock) : clock_(clock) {}
    using ScriptedServices::Show;
    int Show(CWnd* owner, const std::wstring& text, const std::wstring& caption, UINT type) override
    {
        timersDuringMessages.push_back(clock_.RunningTimers());
        return ScriptedServices::Show(owner, text, caption, type);
    }
    std::vector<std::size_t> timersDuringMessages;

private:
    FakeClock& clock_;
};

} // namespace

// A keyboard that stops answering, or is gone with no watch to tell it,
// ends the page once, after the page's own message in the current language;
// the timer stops before it, so nothing asks the keyboard again.
TEST_F(TrackPage, AKeyboardThatFailsIsToldOnceEndsThePageAndStopsThePolling)
{
    struct Case {
        const char* what;
        bool unplugged;
        const char* language;
    };
    const Case cases[] = {{"silent", false, "en-US"}, {"unplugged", true, "zh-CN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Connect(1);
        app.Language = c.language;
        app.TrackedKey = 30;
        TimerWatchingServices messages(clock);
        QerlDialogTrack page(app);
        int pollsBeforeFailure = 0;
        QTimer::singleShot(0, [&] {
            Poll();
            ASSERT_TRUE(keyboard->Settle());
            pollsBeforeFailure = PollRequests(*keyboard);
            if (c.unplugged)
                keyboard->Disconnect();
            else
                keyboard->SetSilent(true);
            Poll();
        });
        EXPECT_EQ(page.DoModal(), IDCANCEL);
        EXPECT_EQ(clock.RunningTimers(), 0u);
        clock.Advance(1000);
        ASSERT_TRUE(keyboard->Settle());
        EXPECT_EQ(pollsBeforeFailure, 1);
        EXPECT_EQ(PollRequests(*keyboard), c.unplugged ? 1 : 2);
        ASSERT_EQ(messages.messageBoxes.size(), 1u);
        EXPECT_EQ(messages.messageBoxes[0].text, trackrules::TravelReadFailedText(c.language));
        EXPECT_EQ(messages.messageBoxes[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(messages.timersDuringMessages, std::vector<std::size_t>{0});
        keyboard.reset();
        app.Device.__closeDev();
    }
}

// The title and the hint take their canvas's font sizes times the scale,
// truncated, with nothing added (the main window's own texts add a pixel).
TEST_F(TrackPage, TitleAndHintFontsAreTheirSizesTimesTheScale)
{
    struct Case {
        int deviceType;
        float scale;
        int title;
        int hint;
    };
    const Case cases[] = {
        // The large and the small canvas: 15 and 13.
        {1, 0.5f, 7, 6},     {1, 0.75f, 11, 9},   {1, 1000.0f / 1080.0f, 13, 12}, {1, 1.0f, 15, 13},
        {1, 1.5f, 22, 19},   {1, 2.0f, 30, 26},   {71, 0.75f, 11, 9},             {71, 1.0f, 15, 13},
        {101, 1.5f, 22, 19}, {131, 0.5f, 7, 6},
        // The one-and-a-half canvases, scaled against 1440 pixels: 22 and 19, 25 and 19.
        {75, 0.5f, 11, 9},   {75, 0.75f, 16, 14}, {75, 1.0f, 22, 19},             {75, 1.5f, 33, 28},
        {141, 0.5f, 12, 9},  {141, 0.75f, 18, 14}, {141, 1.0f, 25, 19},           {141, 1.5f, 37, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.deviceType) + " at " + std::to_string(c.scale));
        app.DeviceType = c.deviceType;
        app.Scale = c.scale;
        QerlDialogTrack page(app);
        page.OnInitDialog();
        EXPECT_EQ(FindItem(page.Items, kTitle)->FontSize, c.title);
        EXPECT_EQ(FindItem(page.Items, kHint)->FontSize, c.hint);
        page.OnCancel();
    }
}

TEST_F(TrackPage, TypedKeysLeaveItOpenAndTheCloseBoxEndsIt)
{
    Connect(71);
    app.TrackedKey = 34;
    QerlDialogTrack page(app);
    bool openAfterKeys = false;
    QTimer::singleShot(0, [&] {
        const struct {
            Qt::Key qt;
            UINT vk;
        } keys[] = {{Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Return, VK_RETURN}, {Qt::Key_W, 'W'}, {Qt::Key_A, 'A'}};
        for (const auto& key : keys)
            for (const bool release : {false, true}) {
                QKeyEvent event(release ? QEvent::KeyRelease : QEvent::KeyPress, key.qt, Qt::NoModifier);
                CDialog::RouteKeyEvent(&page, &event, static_cast<BYTE>(key.vk), false);
            }
        openAfterKeys = page.IsModalRunning();
        Click(page, FindItem(page.Items, kCloseBox)->Rect);
    });
    EXPECT_EQ(page.DoModal(), IDCANCEL);
    EXPECT_TRUE(openAfterKeys);
    EXPECT_EQ(clock.RunningTimers(), 0u);
}

namespace {

// The rapid trigger page with its Track button's own handler reachable.
class TriggerPageWithTrack : public QerlDialogTrigger {
public:
    using QerlDialogTrigger::QerlDialogTrigger;
    using QerlDialogTrigger::RunTrackPage;
};

} // namespace

TEST_F(TrackPage, TrackOpensThePageOnlyForATypeWithItsLayout)
{
    for (const int type : {5, 1}) {
        app.DeviceType = type;
        TriggerPageWithTrack trigger(app);
        bool opened = false;
        QTimer::singleShot(0, [&] {
            if (auto* page = dynamic_cast<QerlDialogTrack*>(CDialog::ActiveModal())) {
                opened = true;
                Click(*page, FindItem(page->Items, kCloseBox)->Rect);
            }
        });
        trigger.RunTrackPage();
        QCoreApplication::processEvents();
        EXPECT_EQ(opened, type == 1) << type;
        EXPECT_EQ(clock.RunningTimers(), 0u);
    }
}

// One variant of every family with its generated art: the tracked key lit,
// the gauge as long as the key is pressed, kept as an artefact.
class TrackPagePicture : public TrackPage, public ::testing::WithParamInterface<int> {};

TEST_P(TrackPagePicture, ShowsTheTrackedKeyAndTheGauge)
{
    const int type = GetParam();
    Connect(type);
    InstallTrackArt(type);
    app.TrackedKey = FactoryTriggerDefaults(type)->TrackedKey;
    QerlDialogTrack page(app);
    page.OnInitDialog();
    page.MousePoint = {-10, -10};
    const QImage resting = page.Render();
    EXPECT_EQ(resting.size(), resart::TrackCanvasSize(type));

    keyboard->SetTravel(app.TrackedKey, 255);
    Poll();
    const trackrules::GaugeStrip strip = trackrules::GaugeStripFor(type);
    ASSERT_EQ(page.GaugeHeight, strip.fullLength);
    const QImage pressed = page.Render();
    const int x = strip.x + strip.width / 2;
    EXPECT_NE(pressed.pixel(x, strip.y + 1), resting.pixel(x, strip.y + 1)) << "the gauge's top";
    EXPECT_NE(pressed.pixel(x, strip.y + strip.fullLength - 1), resting.pixel(x, strip.y + strip.fullLength - 1))
        << "the gauge's end";
    EXPECT_EQ(pressed.pixel(x, strip.y + strip.fullLength), resting.pixel(x, strip.y + strip.fullLength));

    // The tracked key shows the lit picture, its neighbour not.
    const RECT key = FindKey(page.Items, app.TrackedKey)->Rect;
    const RECT next = FindKey(page.Items, app.TrackedKey + 1)->Rect;
    FindKey(page.Items, app.TrackedKey)->Selected = false;
    const QImage unmarked = page.Render();
    EXPECT_TRUE(DiffersInside(pressed, unmarked, key));
    EXPECT_FALSE(DiffersInside(pressed, unmarked, next));

    testsupport::KeepPicture(pressed, "track", type);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, TrackPagePicture,
                         ::testing::Values(1, 22, 43, 54, 71, 76, 93, 101, 124, 132, 142),
                         testsupport::FamilyTestName);

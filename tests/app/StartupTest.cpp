// Start-up: detection retries and waits on the fake clock, the bitmap ids
// per DeviceType, a bundle that lacks art, and the program opening its main
// window against the simulated keyboard.
#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "app/mainwindow/CQerlDlg.h"
#include "platform/gui/FakeClock.h"
#include "platform/gui/GuiPlatform.h"
#include "platform/gui/ScriptedServices.h"
#include "tests/app/AppTestEnvironment.h"
#include "tests/sim/SimTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

bool Holds(const std::vector<UINT>& ids, std::initializer_list<UINT> wanted)
{
    return std::all_of(wanted.begin(), wanted.end(),
                       [&ids](UINT id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
}

TEST(Startup, DetectionRetriesAndWaitsASecondAfterEachRetry)
{
    // k: how many answers of 0 come before the keyboard's type.
    for (int k : {0, 1, 5, 11, 12, 20}) {
        FakeClock clock;
        int calls = 0;
        int stored = -1;
        // The lambda answers 0 for its first k calls and 5 after that, so the expectations below
        // treat DetectWithRetries as one first try plus at most 11 retries, each retry sleeping
        // 1000 ms on the fake clock. For example, k = 5 gives 6 calls, 5000 ms slept and type 5; k
        // = 12 gives 12 calls, 11000 ms and type 0.
        const int found = CQerlApp::DetectWithRetries([&] { return ++calls > k ? 5 : 0; }, stored, clock);
        // The retry count is capped at 11. With k = 11 the twelfth call is the first to return 5,
        // so k <= 11 still finds the keyboard.
        const int retries = std::min(k, 11);
        EXPECT_EQ(calls, 1 + retries) << k;
        EXPECT_EQ(clock.SleptMilliseconds(), 1000 * retries) << k;
        EXPECT_EQ(found, k <= 11 ? 5 : 0) << k;
        // The detected type is also written through the out parameter, and that includes the 0 of
        // a failed detection.
        EXPECT_EQ(stored, found) << k;
    }
}

TEST(Startup, TheUdevRuleThePermissionMessageCopiesLiesBesideTheProgram)
{
    // The copy is looked for in the program's own folder, while the source is found through the
    // KESH_SOURCE_DIR environment variable, which must point at the source tree.
    QFile copy(ProgramFolder() + QStringLiteral("/70-kesh-keyboard.rules"));
    QFile source(qEnvironmentVariable("KESH_SOURCE_DIR") + QStringLiteral("/udev/70-kesh-keyboard.rules"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << copy.fileName().toStdString();
    // The two files must match byte for byte.
    EXPECT_EQ(copy.readAll(), source.readAll());
}

TEST(Startup, BitmapIdsFollowTheDeviceType)
{
    const auto none = CQerlApp::BitmapIds(0);
    // Type 0, with no keyboard, must still list this constant art but neither 101 nor 122.
    EXPECT_TRUE(Holds(none, {107, 108, 109, 125, 126, 127, 128, 138, 139, 140, 141, 166, 174, 175}));
    EXPECT_FALSE(Holds(none, {101}));
    EXPECT_FALSE(Holds(none, {122}));

    // Each call checks only that the listed ids are present. Other ids may also be in the list.
    EXPECT_TRUE(Holds(CQerlApp::BitmapIds(57), {377, 362, 354, 193, 196, 191}));
    EXPECT_TRUE(Holds(CQerlApp::BitmapIds(14), {214, 218, 210, 224}));
    EXPECT_TRUE(Holds(CQerlApp::BitmapIds(84), {487, 481, 474, 478, 475}));
    EXPECT_TRUE(Holds(CQerlApp::BitmapIds(83), {486, 480, 472, 476, 473}));
    EXPECT_TRUE(Holds(CQerlApp::BitmapIds(121), {720, 661, 664}));
    EXPECT_FALSE(Holds(CQerlApp::BitmapIds(121), {174}));
    EXPECT_FALSE(Holds(CQerlApp::BitmapIds(5), {170})); // no trigger page for Ravo
}

class ProgramStart : public ::testing::Test {
protected:
    // TheApp() is shared by every test, so the clock, the resource folder and the test art are put
    // back here for the tests that follow.
    void TearDown() override
    {
        SetClock(nullptr);
        TheApp().ResourceFolder.clear();
        apptest::InstallTestArt(TheApp());
    }
    QTemporaryDir bundle;
    simtest::SimFolder folder;
    // services.messageBoxes records each message box shown during the test, and messageBoxAnswers
    // supplies the replies to them.
    ScriptedServices services;
    FakeClock clock;
};

TEST_F(ProgramStart, ABundleWithoutAPictureStopsTheStart)
{
    sim::SimKeyboard keyboard(sim::KeyboardIdentity("5430"));
    ASSERT_TRUE(keyboard.Start(folder.path));
    auto ids = CQerlApp::BitmapIds(1);
    // This relies on 102 being in type 1's list, because erase needs a real position. The bundle
    // is then written without that one picture.
    ids.erase(std::find(ids.begin(), ids.end(), 102u));
    apptest::WriteBundle(bundle.path(), ids);
    TheApp().ResourceFolder = bundle.path().toStdWString();
    TheApp().InitInstance();
    EXPECT_TRUE(TheApp().StartFailed());
    // Exactly one message box is expected, and it names the missing picture file.
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_NE(services.messageBoxes[0].text.find(L"102.png"), std::wstring::npos);

    services.messageBoxes.clear();
    // This time the folder does not exist at all, so the message names the bundle rather than a
    // picture.
    TheApp().ResourceFolder = (bundle.path() + "/absent").toStdWString();
    TheApp().InitInstance();
    EXPECT_TRUE(TheApp().StartFailed());
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_NE(services.messageBoxes[0].text.find(L"KeshKBRES"), std::wstring::npos);
}

TEST_F(ProgramStart, TheBundleComesFromTheFirstPlaceThatHasItAndAMissingOneNamesEveryPlace)
{
    apptest::WriteBundle(bundle.path(), CQerlApp::BitmapIds(0));
    // Neither of these paths is ever written. Only bundle.path() itself holds the bundle.
    const std::wstring beside = (bundle.path() + "/bin/KeshKBRES").toStdWString();
    const std::wstring installed = (bundle.path() + "/share/kesh-vuzuvuvudor/KeshKBRES").toStdWString();
    std::wstring problem;
    // LoadBitmaps tries the places in order. The first one fails, the second one loads, and
    // problem is shown only if loading fails.
    EXPECT_TRUE(TheApp().LoadBitmaps({beside, bundle.path().toStdWString()}, 0, problem)) << problem;
    // The library remembers the absolute path of the place it actually loaded from.
    EXPECT_EQ(TheApp().ResourceLibrary.Folder(), QFileInfo(bundle.path()).absoluteFilePath().toStdWString());

    // When no place has the bundle, the problem text lists every place tried and carries the
    // message in both languages.
    EXPECT_FALSE(TheApp().LoadBitmaps({beside, installed}, 0, problem));
    for (const std::wstring& place : {beside, installed})
        EXPECT_NE(problem.find(place), std::wstring::npos) << QString::fromStdWString(place).toStdString();
    EXPECT_NE(problem.find(L"找不到资源包 KeshKBRES"), std::wstring::npos);
    EXPECT_NE(problem.find(L"The resource bundle KeshKBRES is missing"), std::wstring::npos);
}

TEST_F(ProgramStart, NoKeyboardNeedsOnlyTheConstantArtAndSaysSo)
{
    // With the fake clock in place and no simulated keyboard started, detection runs all 11
    // retries, which gives the 11000 ms checked below without any real waiting.
    SetClock(&clock);
    apptest::WriteBundle(bundle.path(), CQerlApp::BitmapIds(0));
    TheApp().ResourceFolder = bundle.path().toStdWString();
    TheApp().InitInstance();
    EXPECT_FALSE(TheApp().StartFailed());
    EXPECT_EQ(clock.SleptMilliseconds(), 11000);
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].text, L"未检测到键盘连接");
}

TEST_F(ProgramStart, TheMainWindowOpensOnTheSimulatedKeyboard)
{
    sim::SimKeyboard keyboard(sim::KeyboardIdentity("5430"));
    ASSERT_TRUE(keyboard.Start(folder.path));
    apptest::WriteBundle(bundle.path(), CQerlApp::BitmapIds(1));
    TheApp().ResourceFolder = bundle.path().toStdWString();
    // The one queued answer, IDNO, declines the read question.
    services.messageBoxAnswers = {IDNO}; // the first paint's read question

    QSize shown;
    QString title;
    bool hasIcon = false;
    bool askedToRead = false;
    bool mainArtDecoded = false;
    bool otherArtDecoded = true;
    // InitInstance blocks in the main window's modal loop. This 5 ms timer runs inside that loop,
    // waits for a visible window whose first paint has finished, records what it sees, then calls
    // EndDialog so that InitInstance returns.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = dynamic_cast<CQerlDlg*>(CDialog::ActiveModal());
        // FirstPaint still being set means the first paint has not finished, so the timer tries
        // again on its next tick.
        if (!window || !window->isVisible() || TheAppData().FirstPaint)
            return;
        shown = window->size();
        title = window->windowTitle();
        hasIcon = !window->windowIcon().isNull();
        // By this point exactly one message box, the read question, should have been shown.
        askedToRead = services.messageBoxes.size() == 1;
        CQerlApp& theApp = TheApp();
        mainArtDecoded = theApp.MainBitmaps[0].Decoded();
        otherArtDecoded = theApp.KeyMapBitmaps[0][0].Decoded() || theApp.ProgressBitmaps[0].Decoded() ||
                          theApp.TriggerBitmaps[0].Decoded();
        window->EndDialog(IDOK);
    });
    poll.start(5);
    TheApp().InitInstance();
    poll.stop();

    EXPECT_FALSE(TheApp().StartFailed());
    // No time is slept, because the simulated keyboard answers on the first try.
    EXPECT_EQ(clock.SleptMilliseconds(), 0);
    EXPECT_EQ(TheAppData().DeviceType, 1);
    EXPECT_GT(shown.width(), 0);
    // What the window manager and task bar show for the borderless window.
    EXPECT_EQ(title, QStringLiteral("Kesh Vuzuvuvudor Software"));
    EXPECT_TRUE(hasIcon);
    EXPECT_TRUE(askedToRead);
    // Only what the main window paints is decoded; the dialogs' art waits
    // until a dialog opens.
    EXPECT_TRUE(mainArtDecoded);
    EXPECT_FALSE(otherArtDecoded);
    // The program's own art is released when the main window has closed.
    EXPECT_TRUE(TheApp().MainBitmaps[0].IsNull());
    // TheAppData() outlives the test, so its device is closed here before the simulated keyboard
    // goes away.
    TheAppData().Device.__closeDev();
}

} // namespace

// The main window's tray icon, its menu, the removal of the keyboard and the
// watch that notices it, and the first paint's question. The windows run
// modally against the simulated keyboard.
#include "app/data/CAppData.h"
#include "app/data/DeviceOperations.h"
#include "app/firmware/CQerlDialogFirmwareUpdate.h"
#include "app/firmware/FirmwareIds.h"
#include "app/mainwindow/CQerlDlg.h"
#include "app/mainwindow/MainWindowIds.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/track/QerlDialogTrack.h"
#include "app/track/rules/TrackTexts.h"
#include "app/trigger/QerlDialogTrigger.h"
#include "app/trigger/TriggerIds.h"
#include "platform/gui/DeviceChangeWatcher.h"
#include "platform/gui/GuiPlatform.h"
#include "platform/gui/ScriptedServices.h"
#include "tests/app/AppTestEnvironment.h"
#include "tests/sim/SimTestSupport.h"
#include "tests/support/ItemClicks.h"

#include <QElapsedTimer>
#include <QTimer>

#include <sys/inotify.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace mainids;

constexpr wchar_t kReadQuestion[] = L"Whether to read keyboard configuration??";
constexpr wchar_t kDisconnected[] = L"Keyboard is not connected!";

// Processes events until done() holds, for at most limitMs; a bound against
// a hang, not a measure of speed.
bool WaitUntil(const std::function<bool()>& done, int limitMs = 10000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// Lets every message box look at the window while it is asked.
class WatchingServices : public ScriptedServices {
public:
    using ScriptedServices::Show;
    int Show(CWnd* owner, const std::wstring& text, const std::wstring& caption, UINT type) override
    {
        if (onMessageBox)
            onMessageBox(text);
        return ScriptedServices::Show(owner, text, caption, type);
    }
    std::function<void(const std::wstring&)> onMessageBox;

    int Count(const std::wstring& text) const
    {
        return static_cast<int>(std::count_if(messageBoxes.begin(), messageBoxes.end(),
                                              [&](const MessageBoxCall& call) { return call.text == text; }));
    }
};

class MainWindowTray : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(keyboard.Start(folder.path));
        NewWindow("en-US");
    }
    void TearDown() override
    {
        window.reset();
        app.reset();
        CDialog::ClearQuitForTests();
    }

    // A fresh data object (its device closed with the old one) and window.
    void NewWindow(const std::string& language)
    {
        window.reset();
        app = std::make_unique<CAppData>();
        app->DeviceType = 1;
        app->Language = language;
        window = std::make_unique<CQerlDlg>(*app);
    }

    // Forgets the messages shown and the quit, and closes the window and its
    // data object, so the keyboard's one connection is free for the next.
    void StartOver()
    {
        services.messageBoxes.clear();
        CDialog::ClearQuitForTests();
        window.reset();
        app.reset();
    }

    // Runs the window modally; step runs once the window is on screen and
    // its first paint has asked its question.
    INT_PTR Run(const std::function<void()>& step)
    {
        bool stepped = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (stepped || !window->isVisible() || app->FirstPaint)
                return;
            stepped = true;
            step();
        });
        poll.start(5);
        bool hung = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            hung = true;
            CDialog::EndAllModalLoops();
        });
        guard.start(30000);
        const INT_PTR result = window->DoModal();
        EXPECT_FALSE(hung);
        EXPECT_TRUE(stepped);
        return result;
    }

    void Click(int id) { testsupport::ClickItem(*window, id); }
    LRESULT Tray(WPARAM id, UINT mouse) { return window->SendMessage(WM_TRAY_NOTIFY, id, mouse); }

    simtest::SimFolder folder;
    sim::SimKeyboard keyboard{sim::KeyboardIdentity("5430")};
    WatchingServices services;
    std::unique_ptr<CAppData> app;
    std::unique_ptr<CQerlDlg> window;
};

TEST_F(MainWindowTray, TrayItemHidesTheWindowAndADoubleClickBringsItBack)
{
    const INT_PTR result = Run([&] {
        Click(kToTrayButton);
        ASSERT_EQ(services.trayIcons.size(), 1u);
        const TrayIconData& icon = services.trayIcons[0];
        EXPECT_EQ(icon.window, window->GetSafeHwnd());
        EXPECT_EQ(icon.id, 128u);
        EXPECT_EQ(icon.callbackMessage, WM_TRAY_NOTIFY);
        EXPECT_EQ(icon.tip, L"KeshVuzuvuvudorSoftware");
        EXPECT_FALSE(window->isVisible());

        // Another icon's messages are not this window's.
        EXPECT_EQ(Tray(127, WM_LBUTTONDBLCLK), 1);
        EXPECT_EQ(Tray(128, WM_LBUTTONDOWN), 0);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(services.trayIcons.size(), 1u);

        EXPECT_EQ(Tray(128, WM_LBUTTONDBLCLK), 0);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isMinimized());
        EXPECT_TRUE(services.trayIcons.empty());
        window->EndDialog(IDOK);
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(MainWindowTray, WithoutATrayTheItemIconifies)
{
    services.hasTray = false;
    Run([&] {
        Click(kToTrayButton);
        EXPECT_TRUE(services.trayIcons.empty());
        EXPECT_TRUE(window->isMinimized());
        EXPECT_FALSE(window->TrayIconShown());
        window->EndDialog(IDOK);
    });
}

TEST_F(MainWindowTray, TrayMenuOffersExitInTheLanguageAndEndsAsCancel)
{
    const std::pair<const char*, const wchar_t*> rows[] = {{"zh-CN", L"关闭"}, {"en-US", L"Exit"}};
    for (const auto& [language, text] : rows) {
        NewWindow(language);
        services.menus.clear();
        services.messageBoxes.clear();
        const INT_PTR result = Run([&] {
            app->Modified = 1; // the exit item would ask now; the menu must not
            Click(kToTrayButton);
            Tray(128, WM_RBUTTONUP); // dismissed: nothing happens
            EXPECT_TRUE(window->IsModalRunning());
            services.menuAnswers = {IDCANCEL};
            Tray(128, WM_RBUTTONUP);
        });
        EXPECT_EQ(result, IDCANCEL) << language;
        ASSERT_EQ(services.menus.size(), 2u) << language;
        ASSERT_EQ(services.menus[1].size(), 1u) << language;
        EXPECT_EQ(services.menus[1][0].id, static_cast<UINT>(IDCANCEL)) << language;
        EXPECT_EQ(services.menus[1][0].text, text) << language;
        EXPECT_EQ(services.messageBoxes.size(), 1u) << language; // only the first paint's question
        EXPECT_TRUE(services.fileDialogs.empty()) << language;
        EXPECT_TRUE(services.trayIcons.empty()) << language;
    }
}

TEST_F(MainWindowTray, TheIconGoesWithEveryEndOfTheWindow)
{
    struct Row {
        const char* end;
        std::function<void()> act;
        INT_PTR result;
    };
    const Row rows[] = {
        {"exit item", [&] { Click(kExitButton); }, IDOK}, // "save?" answered No
        {"window manager's close", [&] { window->close(); }, IDOK}, // asked as the exit item
        {"dialog ended", [&] { window->EndDialog(IDOK); }, IDOK},
        {"quit message", [] { PostQuitMessage(0); }, -1},
        {"keyboard removed", [&] { keyboard.Stop(); window->SendMessage(WM_DEVICECHANGE, 0x8004, 0); }, -1},
    };
    for (const Row& row : rows) {
        NewWindow("en-US");
        const INT_PTR result = Run([&] {
            Click(kToTrayButton);
            EXPECT_EQ(services.trayIcons.size(), 1u) << row.end;
            row.act();
        });
        EXPECT_EQ(result, row.result) << row.end;
        EXPECT_TRUE(services.trayIcons.empty()) << row.end;
        CDialog::ClearQuitForTests();
    }

    // A window destroyed while in the tray takes its icon too.
    NewWindow("en-US");
    FillMainLayout(*MainLayoutFor(1), 1, window->Items);
    Click(kToTrayButton);
    EXPECT_EQ(services.trayIcons.size(), 1u);
    window.reset();
    EXPECT_TRUE(services.trayIcons.empty());
}

TEST_F(MainWindowTray, ANoticeWithTheKeyboardPresentChangesNothing)
{
    const INT_PTR result = Run([&] {
        EXPECT_EQ(window->SendMessage(WM_DEVICECHANGE, 0x8000, 0), 0);
        EXPECT_EQ(window->SendMessage(WM_DEVICECHANGE, 0x0007, 0), 0);
        window->EndDialog(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(services.Count(kDisconnected), 0);
}

TEST_F(MainWindowTray, ARemovedKeyboardIsReportedOnceAndQuits)
{
    int boxes = 0;
    services.onMessageBox = [&](const std::wstring& text) {
        // A second notice while the box is up opens no second box.
        if (text == kDisconnected && boxes++ == 0) {
            EXPECT_EQ(window->SendMessage(WM_DEVICECHANGE, 0x0007, 0), 0);
        }
    };
    const INT_PTR result = Run([&] {
        keyboard.Stop();
        EXPECT_EQ(window->SendMessage(WM_DEVICECHANGE, 0x8004, 0), 0);
        window->SendMessage(WM_DEVICECHANGE, 0x0007, 0);
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(GuiPlatform::ExitCode(), 0);
    ASSERT_EQ(services.Count(kDisconnected), 1);
    const auto& box = services.messageBoxes.back();
    EXPECT_EQ(box.caption, L"");
    EXPECT_EQ(box.type, static_cast<UINT>(MB_OK));

    services.messageBoxes.clear();
    CDialog::ClearQuitForTests();
    ASSERT_TRUE(keyboard.Start(folder.path));
    NewWindow("zh-CN");
    Run([&] {
        keyboard.Stop();
        window->SendMessage(WM_DEVICECHANGE, 0x8004, 0);
    });
    EXPECT_EQ(services.Count(L"键盘已断开"), 1);
}

TEST_F(MainWindowTray, AKeyboardListedAgainByTheNoticeIsStillTheOneThatLeft)
{
    struct Case {
        const char* what;
        std::function<void(sim::SimKeyboard&)> leave;
    };
    const Case cases[] = {
        // Unplugged and plugged in again (or its simulation restarted)
        // before the notice is looked at.
        {"plugged in again", [&](sim::SimKeyboard& k) {
             k.Stop();
             ASSERT_TRUE(k.Start(folder.path));
         }},
        // Its connection ended while its interface stays listed, as a
        // simulation killed outright leaves its socket behind.
        {"listed but hung up", [](sim::SimKeyboard& k) { k.Disconnect(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The keyboard serves one connection: the last window's goes first.
        StartOver();
        NewWindow("en-US");
        const INT_PTR result = Run([&] {
            c.leave(keyboard);
            ASSERT_TRUE(app->Device.DetectDevice());
            window->SendMessage(WM_DEVICECHANGE, 0x0007, 0);
            // Without the removal seen the window would stay: ended after
            // the quit the notice posts, so that the case fails instead of
            // hanging.
            QTimer::singleShot(0, window.get(), [&] { window->EndDialog(IDOK); });
        });
        EXPECT_EQ(result, -1);
        EXPECT_EQ(services.Count(kDisconnected), 1);
    }
}

TEST_F(MainWindowTray, UnpluggingInTheTrayEndsTheProgramThroughTheWatch)
{
    const INT_PTR result = Run([&] {
        Click(kToTrayButton);
        keyboard.Stop();
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(services.Count(kDisconnected), 1);
    EXPECT_TRUE(services.trayIcons.empty());
}

TEST_F(MainWindowTray, UnpluggingDuringAReadEndsTheProgressFirstAndJoinsItsWorker)
{
    INT_PTR operationResult = 0;
    int depthAtNotice = 0;
    services.onMessageBox = [&](const std::wstring& text) {
        if (text == kDisconnected)
            depthAtNotice = CDialog::ModalDepth();
    };
    QTimer unplug;
    QObject::connect(&unplug, &QTimer::timeout, [&] {
        if (CDialog::ModalDepth() < 2)
            return;
        unplug.stop();
        // The keyboard leaves the list while its connection stays open and
        // silent, so the worker is still waiting when the quit arrives.
        std::filesystem::remove(keyboard.SocketPath());
    });
    const INT_PTR result = Run([&] {
        keyboard.SetSilent(true);
        unplug.start(5);
        operationResult = window->RunOperation(OP_READ_ALL);
    });
    EXPECT_EQ(operationResult, -1);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(depthAtNotice, 2);
    EXPECT_EQ(CDialog::ModalDepth(), 0);
    EXPECT_EQ(services.Count(kDisconnected), 1);
    EXPECT_EQ(services.messageBoxes.size(), 2u); // the read question and the notice
}

// A read or write the keyboard leaves part way ends at once, its notice
// comes later: the one message says the keyboard has gone, never that the
// operation failed and should be tried again, and the program ends.
TEST_F(MainWindowTray, AKeyboardLeavingDuringAReadOrWriteIsToldOnceAndQuits)
{
    struct Case {
        const char* what;
        int button;
        std::function<void(sim::SimKeyboard&)> leave;
    };
    const Case cases[] = {
        {"read everything", kReadAllButton, [](sim::SimKeyboard& k) { k.FailReadAt(3); }},
        {"write the keys", kWriteKeysButton, [](sim::SimKeyboard& k) { k.FailWriteAt(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        NewWindow("en-US");
        const INT_PTR result = Run([&] {
            c.leave(keyboard);
            Click(c.button);
        });
        EXPECT_EQ(result, -1);
        EXPECT_EQ(services.Count(kDisconnected), 1);
        EXPECT_EQ(services.messageBoxes.size(), 2u); // the read question and the notice
        keyboard.ClearFaults();
    }
}

// The key travel page's poll fails under it: a keyboard that has gone
// (killed outright, its interface still listed) is told once, by the
// keyboard's message, and the program ends; one still there but silent gets
// the page's own message, the page ends and the program stays.
TEST_F(MainWindowTray, AKeyTravelPollThatFailsIsToldOnceAsEveryWindowTellsIt)
{
    struct Case {
        const char* what;
        std::function<void(sim::SimKeyboard&)> fail;
        bool gone;
    };
    const Case cases[] = {
        {"killed", [](sim::SimKeyboard& k) { k.Disconnect(); }, true},
        {"silent", [](sim::SimKeyboard& k) { k.SetSilent(true); }, false},
    };
    const std::wstring ownMessage = trackrules::TravelReadFailedText("en-US");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        NewWindow("en-US");
        // Each step opens the next modal window, inside which the following
        // step's timer fires.
        QTimer openPage, fail;
        bool pageEnded = false;
        QObject::connect(&openPage, &QTimer::timeout, [&] {
            auto* trigger = dynamic_cast<QerlDialogTrigger*>(CDialog::ActiveModal());
            if (!trigger)
                return;
            openPage.stop();
            fail.start(5);
            testsupport::ClickItem(*trigger, triggerids::kTrackButton);
            pageEnded = true;
            if (!c.gone)
                trigger->EndDialog(IDCANCEL);
        });
        QObject::connect(&fail, &QTimer::timeout, [&] {
            if (!dynamic_cast<QerlDialogTrack*>(CDialog::ActiveModal()))
                return;
            fail.stop();
            c.fail(keyboard);
        });
        const INT_PTR result = Run([&] {
            openPage.start(5);
            Click(kRapidTriggerButton);
            if (!c.gone)
                window->EndDialog(IDOK);
        });
        EXPECT_TRUE(pageEnded);
        EXPECT_EQ(result, c.gone ? -1 : IDOK);
        EXPECT_EQ(services.Count(kDisconnected), c.gone ? 1 : 0);
        EXPECT_EQ(services.Count(ownMessage), c.gone ? 0 : 1);
        EXPECT_EQ(services.messageBoxes.size(), 2u); // the read question and the one message
        keyboard.ClearFaults();
    }
}

// The transfer reports its own end, also when the keyboard's notice comes
// only while that end is told, the transfer having failed on its own.
TEST_F(MainWindowTray, UnpluggingDuringAFirmwareTransferReportsItsResultInsteadAndQuits)
{
    const std::filesystem::path file = std::filesystem::path(folder.path) / "Tullo(RGB)BT_V1.0.0.bin";
    {
        std::ofstream out(file, std::ios::binary);
        for (int r = 0; r < 20000; ++r)
            out << ":0400000001020304F2\r\n";
    }
    for (const bool noticeWhileTheResultIsTold : {false, true}) {
        SCOPED_TRACE(noticeWhileTheResultIsTold ? "notice while the result is told" : "notice during the transfer");
        StartOver();
        // The first case's keyboard has left: the second plugs it in again.
        if (!std::filesystem::exists(keyboard.SocketPath())) {
            ASSERT_TRUE(keyboard.Start(folder.path));
        }
        NewWindow("en-US");
        services.fileAnswers = {file.wstring()};
        int depthAtResult = 0;
        services.onMessageBox = [&](const std::wstring& text) {
            if (text != L"Firmware download failed.")
                return;
            depthAtResult = CDialog::ModalDepth();
            if (noticeWhileTheResultIsTold) {
                keyboard.Stop();
                window->SendMessage(WM_DEVICECHANGE, 0x8004, 0);
            }
        };
        QTimer unplug;
        QObject::connect(&unplug, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<CQerlDialogFirmwareUpdate*>(CDialog::ActiveModal());
            if (!dialog)
                return;
            unplug.stop();
            if (noticeWhileTheResultIsTold)
                keyboard.FailWriteAt(50);
            for (int id : {firmwareids::kOpenButton, firmwareids::kUpdateButton}) {
                for (const KeyItem& item : dialog->Items)
                    if (item.Id == id)
                        dialog->OnLButtonUp(0, {item.Rect.left + 2, item.Rect.top + 2});
            }
            if (!noticeWhileTheResultIsTold) {
                keyboard.Stop();
                window->SendMessage(WM_DEVICECHANGE, 0x8004, 0);
            }
        });
        const INT_PTR result = Run([&] {
            unplug.start(5);
            Click(kFirmwareButton);
        });
        EXPECT_EQ(result, -1);
        EXPECT_EQ(depthAtResult, 2) << "told while the firmware dialog is up";
        EXPECT_EQ(services.Count(L"Firmware download failed."), 1);
        EXPECT_EQ(services.Count(kDisconnected), 0);
        EXPECT_EQ(CQerlDialogFirmwareUpdate::RunningTransfer(), nullptr);
        services.onMessageBox = nullptr;
        keyboard.ClearFaults();
    }
}

TEST_F(MainWindowTray, TheReadQuestionComesAfterTheFirstFrameIsOnScreen)
{
    bool visible = false;
    bool insidePaintEvent = true;
    bool pictureShown = false;
    services.onMessageBox = [&](const std::wstring& text) {
        if (text != kReadQuestion)
            return;
        visible = window->isVisible();
        insidePaintEvent = window->paintingActive();
        const QImage& frame = window->Frame();
        const QRgb background = apptest::kBackground.rgb();
        for (int y = 0; y < frame.height() && !pictureShown; y += 7)
            for (int x = 0; x < frame.width() && !pictureShown; x += 7)
                pictureShown = frame.pixel(x, y) == background;
    };
    Run([&] {
        window->Invalidate(FALSE);
        window->UpdateWindow();
        window->EndDialog(IDOK);
    });
    EXPECT_EQ(services.Count(kReadQuestion), 1);
    EXPECT_TRUE(visible);
    EXPECT_FALSE(insidePaintEvent);
    EXPECT_TRUE(pictureShown);
}

// The watch on its own: a window that counts its notices.
class NoticeWindow : public CWnd {
public:
    NoticeWindow()
    {
        AcquireHandle();
        OnMessage(WM_DEVICECHANGE, [this](WPARAM event, LPARAM) {
            events.push_back(event);
            return LRESULT{0};
        });
    }
    std::vector<WPARAM> events;
};

void SettleFor(int ms)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

TEST(DeviceChangeWatch, ASocketAppearingOrGoingGivesOneNoticePerBurst)
{
    simtest::SimFolder folder;
    NoticeWindow window;
    DeviceChangeWatcher watcher;
    watcher.Start(window.GetSafeHwnd());
    ASSERT_TRUE(watcher.Running());
    EXPECT_FALSE(watcher.Polling());

    sim::SimKeyboard keyboard(sim::KeyboardIdentity("5430"));
    ASSERT_TRUE(keyboard.Start(folder.path));
    ASSERT_TRUE(WaitUntil([&] { return window.events.size() >= 1; }));
    EXPECT_EQ(window.events[0], DeviceChangeWatcher::kDevNodesChanged);

    keyboard.Stop();
    ASSERT_TRUE(WaitUntil([&] { return window.events.size() >= 2; }));

    // Several keyboards at once: one notice.
    std::vector<std::unique_ptr<sim::SimKeyboard>> burst;
    for (const char* product : {"5430", "5431", "5432", "5433"}) {
        burst.push_back(std::make_unique<sim::SimKeyboard>(sim::KeyboardIdentity(product)));
        ASSERT_TRUE(burst.back()->Start(folder.path)) << product;
    }
    ASSERT_TRUE(WaitUntil([&] { return window.events.size() >= 3; }));
    SettleFor(3 * DeviceChangeWatcher::kSettleMs);
    EXPECT_EQ(window.events.size(), 3u);

    watcher.Stop();
    burst.clear();
    SettleFor(3 * DeviceChangeWatcher::kSettleMs);
    EXPECT_EQ(window.events.size(), 3u);
}

TEST(DeviceChangeWatch, WithoutAFolderToWatchTheListIsPolled)
{
    simtest::SimFolder parent;
    const std::string later = parent.path + "/later";
    setenv("KESHKB_SIM_DIR", later.c_str(), 1);
    NoticeWindow window;
    DeviceChangeWatcher watcher;
    watcher.Start(window.GetSafeHwnd());
    EXPECT_TRUE(watcher.Polling());

    std::filesystem::create_directory(later);
    sim::SimKeyboard keyboard(sim::KeyboardIdentity("5430"));
    ASSERT_TRUE(keyboard.Start(later));
    EXPECT_TRUE(WaitUntil([&] { return !window.events.empty(); }));
    watcher.Stop();
    setenv("KESHKB_SIM_DIR", parent.path.c_str(), 1);
}

TEST(DeviceChangeWatch, OnlyHidrawNodesAndSimulatedSocketsCount)
{
    using F = DeviceChangeWatcher::Folder;
    struct Row {
        F folder;
        const char* name;
        std::uint32_t mask;
        bool isSocket;
        bool relevant;
    };
    const Row rows[] = {
        {F::Dev, "hidraw3", IN_CREATE, false, true},
        {F::Dev, "hidraw12", IN_DELETE, false, true},
        {F::Dev, "hidraw", IN_CREATE, false, false},
        {F::Dev, "ttyUSB0", IN_CREATE, false, false},
        {F::Dev, "hidraw3", IN_CREATE | IN_ISDIR, false, false},
        {F::Dev, "", IN_Q_OVERFLOW, false, true},
        {F::Simulated, "hid#vid_0483&pid_5430&mi_01#sim0", IN_CREATE, true, true},
        {F::Simulated, "notes.txt", IN_CREATE, false, false},
        {F::Simulated, "notes.txt", IN_MOVED_TO, false, false},
        {F::Simulated, "hid#vid_0483&pid_5430&mi_01#sim0", IN_DELETE, false, true},
        {F::Simulated, "", IN_DELETE_SELF, false, true},
        {F::Simulated, "sub", IN_CREATE | IN_ISDIR, false, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DeviceChangeWatcher::Relevant(row.folder, row.name, row.mask, row.isSocket), row.relevant)
            << row.name << " " << row.mask;
}

} // namespace

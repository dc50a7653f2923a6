// The main window as a desktop's window manager and task bar see it, its
// questions as they reach the screen, Qt's own dialogs in the program's
// language, the message that the keyboard has left, and the keyboard the
// program lets go of as it ends.
#include "app/firmware/FirmwareIds.h"
#include "app/mainwindow/MainWindowIds.h"
#include "tests/x11/DesktopLanguage.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using x11test::Window;
using x11test::DesktopLanguage;
using x11test::X11Session;
using namespace std::chrono_literals;

TEST(MainX11, TheWindowIsNamedAndCarriesTheProgramsIcon)
{
    X11Session session;
    const Window main = session.StartAndDeclineRead();
    EXPECT_EQ(session.WmName(main), "Kesh Vuzuvuvudor Software");
    EXPECT_TRUE(session.HasIcon(main));
}

// The row of a message box's buttons as drawn: its strip along the bottom
// edge, where the buttons stand at the right, below the text.
struct ButtonRow {
    static constexpr int kHeight = 36;
    int width = 0;
    std::vector<unsigned> pixels; // kHeight rows of width pixels
};

ButtonRow ButtonRowOf(X11Session& session, const Window& box)
{
    return {box.width, session.Pixels(box, {0, box.height - ButtonRow::kHeight, box.width, box.height})};
}

// Whether two boxes show the same buttons: their rows match from the right
// edge over the narrower box's width, whatever their texts above.
bool SameButtons(const ButtonRow& a, const ButtonRow& b)
{
    const int width = std::min(a.width, b.width);
    for (int y = 0; y < ButtonRow::kHeight; ++y)
        for (int x = 1; x <= width; ++x)
            if (a.pixels[static_cast<std::size_t>(y * a.width + a.width - x)] !=
                b.pixels[static_cast<std::size_t>(y * b.width + b.width - x)])
                return false;
    return true;
}

// Qt's own texts (the buttons of the message boxes, the file dialog) speak
// the program's language, whatever the desktop's: Chinese as it starts,
// English once its language button has switched it.
TEST(MainX11, QtsOwnTextsSpeakTheProgramsLanguage)
{
    for (const char* lang : {"en_US.UTF-8", "zh_CN.UTF-8"}) {
        SCOPED_TRACE(lang);
        const DesktopLanguage desktop(lang);
        X11Session session;
        session.StartProgram();
        const Window main = session.WaitForWindow("main window", [](const Window& w) { return w.width > 600; });
        // The pointer rests in the screen's corner, away from the boxes, so
        // no button shows lit by it.
        session.MoveTo(main, -main.x, -main.y);
        const Window readQuestion = session.WaitForNewWindow("read question", {main});
        session.WaitForFocus("read question", readQuestion);
        session.WaitUntil("the read question drawn", [&] { return session.ShowsTextOnAFace(readQuestion); });
        const ButtonRow chineseButtons = ButtonRowOf(session, readQuestion);
        session.Tap(XK_Escape);
        session.WaitForWindowGone("read question", readQuestion);

        auto before = session.Windows();
        session.ClickItem(main, session.MainItemRect(mainids::kSaveButton));
        const Window chineseFiles = session.WaitForNewWindow("the file dialog in Chinese", before);
        EXPECT_EQ(session.WmName(chineseFiles), "另存为");
        session.WaitForFocus("the file dialog in Chinese", chineseFiles);
        session.Tap(XK_Escape);
        session.WaitForWindowGone("the file dialog in Chinese", chineseFiles);

        session.ClickItem(main, session.MainItemRect(mainids::kLanguageButton));
        before = session.Windows();
        session.ClickItem(main, session.MainItemRect(mainids::kExitButton));
        session.MoveTo(main, -main.x, -main.y);
        const Window exitQuestion = session.WaitForNewWindow("the exit question", before);
        session.WaitForFocus("the exit question", exitQuestion);
        session.WaitUntil("the exit question drawn", [&] { return session.ShowsTextOnAFace(exitQuestion); });
        EXPECT_FALSE(SameButtons(ButtonRowOf(session, exitQuestion), chineseButtons))
            << "the buttons stayed in the language the program started in";
        // Yes, save the profile: the file dialog for it.
        before = session.Windows();
        session.Tap(XK_Return);
        const Window englishFiles = session.WaitForNewWindow("the file dialog in English", before);
        EXPECT_EQ(session.WmName(englishFiles), "Save As");
    }
}

class MainX11Questions : public ::testing::TestWithParam<bool> {};

// The question the program opens as its window first shows, and one opened
// later by a click, reach the screen drawn, with a window manager and without.
TEST_P(MainX11Questions, TheReadAndExitQuestionsShowTheirTextAndButtons)
{
    X11Session session({.windowManager = GetParam()});
    session.StartProgram();
    const Window main = session.WaitForWindow("main window", [](const Window& w) { return w.width > 600; });
    const Window readQuestion = session.WaitForNewWindow("read question", {main});
    session.WaitUntil("the read question drawn", [&] { return session.ShowsTextOnAFace(readQuestion); });
    session.WaitForFocus("read question", readQuestion);
    session.Tap(XK_Escape);
    session.WaitForWindowGone("read question", readQuestion);

    const auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kExitButton));
    const Window exitQuestion = session.WaitForNewWindow("the exit question", before);
    session.WaitUntil("the exit question drawn", [&] { return session.ShowsTextOnAFace(exitQuestion); });
}

INSTANTIATE_TEST_SUITE_P(, MainX11Questions, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "UnderAWindowManager" : "WithoutAWindowManager";
                         });

class MainX11Unplugged : public ::testing::TestWithParam<bool> {};

// The keyboard leaves while the main window waits: the program says it is not
// connected, on its own, and Return on that message ends it. Plugged in again
// at once, it is listed again by the time the program looks, but the
// program's connection is still the dead one: every read and write on it
// would fail, so it is reported gone all the same.
TEST_P(MainX11Unplugged, TheDisconnectMessageShowsAndReturnEndsTheProgram)
{
    struct Case {
        const char* what;
        bool pluggedInAgain;
    };
    for (const Case& c : {Case{"unplugged", false}, Case{"unplugged and plugged in again at once", true}}) {
        SCOPED_TRACE(c.what);
        X11Session session({.windowManager = GetParam()});
        const Window main = session.StartAndDeclineRead();
        sim::SimKeyboard& keyboard = session.Keyboard();
        const std::string folder = std::filesystem::path(keyboard.SocketPath()).parent_path().string();
        const auto before = session.Windows();
        keyboard.Stop();
        if (c.pluggedInAgain) {
            ASSERT_TRUE(keyboard.Start(folder));
        }
        const Window message = session.WaitForNewWindow(std::string("the disconnect message, ") + c.what, before);
        session.WaitUntil("the disconnect message drawn", [&] { return session.ShowsTextOnAFace(message); });
        EXPECT_TRUE(session.ProgramRunning()) << "the message waits for the user";
        session.WaitForFocus("the disconnect message", message);
        // Only the disconnect message ends the program: a failed read's
        // message would leave it running on the dead connection.
        session.Tap(XK_Return);
        session.WaitUntil("the program to end", [&] { return !session.ProgramRunning(); });
        EXPECT_EQ(session.Current(main).id, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(, MainX11Unplugged, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "UnderAWindowManager" : "WithoutAWindowManager";
                         });

// Whether the keyboard takes another host now, as a copy of the program
// started at once opens it: it serves one host at a time and refuses a
// second while the first still holds it. It deals with a host that has let
// go before it looks at one that comes after, so the answer tells whether
// the program had let go before this call.
bool KeyboardTakesAnotherHost(X11Session& session)
{
    sim::SimKeyboard& keyboard = session.Keyboard();
    const int taken = keyboard.Connections();
    const int refused = keyboard.RefusedConnections();
    const std::string path = keyboard.SocketPath();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int host = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (host < 0 || connect(host, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot reach the simulated keyboard at " + path);
    session.WaitUntil("the keyboard to take or refuse the second host", [&] {
        return keyboard.Connections() > taken || keyboard.RefusedConnections() > refused;
    });
    close(host);
    return keyboard.Connections() > taken;
}

// The exit item's question answered No (its key N), the window goes: by
// then the keyboard is free, and the program ends.
TEST(MainX11, TheKeyboardIsFreeOnceTheMainWindowHasGone)
{
    X11Session session;
    const Window main = session.StartAndDeclineRead();
    const auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kExitButton));
    const Window question = session.WaitForNewWindow("the exit question", before);
    session.WaitForFocus("the exit question", question);
    session.DoAndWaitForWindowGone("main window", main, [&] { session.Tap(XK_n); });
    EXPECT_TRUE(KeyboardTakesAnotherHost(session)) << session.Describe();
    session.WaitUntil("the program to end", [&] { return !session.ProgramRunning(); });
}

// A firmware update ends the program: the keyboard is free by the time the
// main window has gone.
TEST(MainX11, TheKeyboardIsFreeOnceTheWindowsHaveGoneAfterAFirmwareUpdate)
{
    char pattern[] = "/tmp/kesh-mainx11-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    const std::string file = (folder / "MipoRGB.BT_V1.0.1.bin").string();
    std::ofstream(file, std::ios::binary) << ":10000000000102030405060708090A0B0C0D0E0F78\r\n:00000001FF\r\n";

    X11Session session({.model = "Mipo", .variant = 1});
    session.Keyboard().SetVersion("Mipo;V1.0.0");
    const Window main = session.StartAndDeclineRead();
    auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kFirmwareButton));
    const Window dialog = session.WaitForNewWindow("firmware dialog", before);
    session.ChooseFileByTyping(dialog, session.FirmwareItemRect(firmwareids::kOpenCaption), file);
    before = session.Windows();
    session.ClickItem(dialog, session.FirmwareItemRect(firmwareids::kUpdateCaption));
    const Window result = session.WaitForNewWindow("the result message", before);
    session.WaitForFocus("the result message", result);
    session.DoAndWaitForWindowGone("main window", main, [&] { session.Tap(XK_Return); });
    EXPECT_TRUE(KeyboardTakesAnotherHost(session)) << session.Describe();
    session.WaitUntil("the program to end", [&] { return !session.ProgramRunning(); });
    EXPECT_EQ(session.Keyboard().WithState([](sim::SimDeviceState& s) { return s.firmware.size(); }), 2u);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace

// The main window as a desktop's window manager and task bar see it, its
// questions as they reach the screen, Qt's own dialogs in the desktop's
// language, the message that the keyboard has left, and the keyboard the
// program lets go of as it ends.
#include "app/firmware/FirmwareIds.h"
#include "app/mainwindow/MainWindowIds.h"
#include "app/skin/KeyItem.h"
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
using x11test::X11Session;
using namespace std::chrono_literals;

TEST(MainX11, TheWindowIsNamedAndCarriesTheProgramsIcon)
{
    X11Session session;
    const Window main = session.StartAndDeclineRead();
    EXPECT_EQ(session.WmName(main), "Kesh Vuzuvuvudor Software");
    EXPECT_TRUE(session.HasIcon(main));
}

// The desktop's language as the program inherits it, for one test.
class DesktopLanguage {
public:
    explicit DesktopLanguage(const char* lang)
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LANG", lang, 1);
    }
    ~DesktopLanguage()
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }
    DesktopLanguage(const DesktopLanguage&) = delete;
    DesktopLanguage& operator=(const DesktopLanguage&) = delete;

private:
    static constexpr const char* kNames[] = {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"};
    std::vector<std::optional<std::string>> saved_;
};

// The colour dialog a key of the backlight settings opens is Qt's own: its
// title follows the desktop's language, whatever the program's language.
TEST(MainX11, QtsOwnDialogsSpeakTheDesktopsLanguage)
{
    struct Case {
        const char* lang;
        const char* title;
    };
    for (const Case& c : {Case{"zh_CN.UTF-8", "选择颜色"}, Case{"C.UTF-8", "Select Color"}}) {
        SCOPED_TRACE(c.lang);
        const DesktopLanguage desktop(c.lang);
        X11Session session;
        const Window main = session.StartAndDeclineRead();
        auto before = session.Windows();
        session.ClickItem(main, session.MainItemRect(mainids::kBacklightButton));
        const Window dialog = session.WaitForNewWindow("backlight dialog", before);
        before = session.Windows();
        session.ClickItem(dialog, session.BacklightItemRect(KeyItemId(30)));
        const Window chooser = session.WaitForNewWindow("the colour dialog", before);
        EXPECT_EQ(session.WmName(chooser), c.title);
    }
}

// A message box is on screen drawn: mostly its light face, with dark
// letters on it; neither a rectangle of one colour nor what lay beneath.
bool ShowsTextOnAFace(X11Session& session, const Window& box)
{
    int face = 0, letters = 0;
    session.AnyPixel(box, {0, 0, box.width, box.height}, [&](unsigned rgb) {
        const unsigned r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
        face += std::min({r, g, b}) > 0xC0;
        letters += std::max({r, g, b}) < 0x60;
        return false; // every pixel counted
    });
    return face * 2 > box.width * box.height && letters > 0;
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
    session.WaitUntil("the read question drawn", [&] { return ShowsTextOnAFace(session, readQuestion); });
    session.WaitForFocus("read question", readQuestion);
    session.Tap(XK_Escape);
    session.WaitForWindowGone("read question", readQuestion);

    const auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kExitButton));
    const Window exitQuestion = session.WaitForNewWindow("the exit question", before);
    session.WaitUntil("the exit question drawn", [&] { return ShowsTextOnAFace(session, exitQuestion); });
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
        session.WaitUntil("the disconnect message drawn", [&] { return ShowsTextOnAFace(session, message); });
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

// The exit item's question answered, the window goes: by then the keyboard
// is free, and the program ends.
TEST(MainX11, TheKeyboardIsFreeOnceTheMainWindowHasGone)
{
    X11Session session;
    const Window main = session.StartAndDeclineRead();
    const auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kExitButton));
    const Window question = session.WaitForNewWindow("the exit question", before);
    session.WaitForFocus("the exit question", question);
    session.DoAndWaitForWindowGone("main window", main, [&] { session.Tap(XK_Escape); });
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

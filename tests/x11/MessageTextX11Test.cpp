// A message's text as a user copies it with real input: the permission
// message, which gives a command to run, selected with the mouse and copied
// with Ctrl+C on screens of 800×600, 1600×1000 and 2560×1440, with a window
// manager and without, is the text exactly as the program words it; Qt's
// questions of the file dialog name a file as it is, never as markup.
#include "app/mainwindow/MainWindowIds.h"
#include "app/mainwindow/rules/MainMessages.h"
#include "platform/xml/XmlText.h"
#include "tests/support/SystemUsers.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using x11test::Window;
using x11test::X11Session;
using namespace std::chrono_literals;

bool Ink(unsigned rgb) { return std::max({rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF}) < 0x60; }

// Selects all of a message box's text with the mouse, as a hand does: a
// press past the end of its last line, dragged to the box's top left
// corner. The text is the ink above the box's buttons, whose row stands
// apart below it by more than the text's lines stand apart.
void SelectTheTextWithTheMouse(X11Session& session, const Window& box)
{
    const std::vector<unsigned> pixels = session.SteadyPixels(box, {0, 0, box.width, box.height});
    const auto ink = [&](int x, int y) { return Ink(pixels[static_cast<std::size_t>(y * box.width + x)]); };
    // Blocks of rows with ink, apart by blank rows more than a line's spacing.
    constexpr int kApart = 8;
    std::vector<std::pair<int, int>> blocks;
    for (int y = 0; y < box.height; ++y) {
        bool any = false;
        for (int x = 0; x < box.width && !any; ++x)
            any = ink(x, y);
        if (!any)
            continue;
        if (blocks.empty() || y > blocks.back().second + kApart)
            blocks.push_back({y, y});
        blocks.back().second = y;
    }
    ASSERT_GE(blocks.size(), 2u) << session.SaveScreen();
    // The buttons' row is the last block, the text the one above; its last
    // line ends where its lowest rows' ink does.
    const int bottom = blocks[blocks.size() - 2].second - 2;
    int right = 0;
    for (int y = bottom - 6; y <= bottom; ++y)
        for (int x = 0; x < box.width; ++x)
            if (ink(x, y))
                right = std::max(right, x);
    session.Drag(box, {std::min(right + 8, box.width - 14), bottom}, {1, 1});
}

std::string Utf8(const std::wstring& text) { return WideToUtf8(text); }

TEST(MessageTextX11, ThePermissionMessageIsCopiedAsItReadsOnEveryScreen)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "runs only as root: it runs the program as nobody, whom the keyboard refuses";
    const std::string rule =
        std::filesystem::path(KESH_PROGRAM_PATH).parent_path().string() + "/" + Utf8(mainrules::kUdevRuleName);
    const std::string expected = Utf8(mainrules::PermissionText("zh-CN", std::wstring(rule.begin(), rule.end())));
    struct Screen {
        int width;
        int height;
        bool windowManager;
    };
    for (const Screen screen : {Screen{800, 600, false}, Screen{1600, 1000, true}, Screen{2560, 1440, false}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        X11Session session({.windowManager = screen.windowManager,
                            .screenWidth = screen.width,
                            .screenHeight = screen.height,
                            .programUser = testsupport::SystemUser("nobody", 65534, 65534)});
        // The keyboard's node is root's alone: the program may not open it.
        const std::string socket = session.Keyboard().SocketPath();
        ASSERT_EQ(chown(socket.c_str(), 0, 0), 0);
        ASSERT_EQ(chmod(socket.c_str(), 0600), 0);
        const auto before = session.Windows();
        session.StartProgram();
        const Window message = session.WaitForWindow("the permission message", [&](const Window& w) {
            return std::none_of(before.begin(), before.end(), [&](const Window& b) { return b.id == w.id; }) &&
                   session.HasFocus(w) && session.ShowsTextOnAFace(w);
        });
        EXPECT_LE(message.width, screen.width);

        SelectTheTextWithTheMouse(session, message);
        session.WaitUntil("the mouse's selection", [&] { return !session.SelectionText("PRIMARY").empty(); });
        EXPECT_EQ(session.SelectionText("PRIMARY"), expected);
        session.Chord({XK_Control_L, XK_c});
        session.WaitUntil("the copy", [&] { return !session.SelectionText("CLIPBOARD").empty(); });
        EXPECT_EQ(session.SelectionText("CLIPBOARD"), expected);

        session.Tap(XK_Return);
        session.WaitUntil("the program to end", [&] { return !session.ProgramRunning(); });
    }
}

// Qt's question whether to replace a file in Save As, under a window
// manager, and its notice of a file not found in Open, without one: each
// names the file exactly as it is, markup and all, and Esc leaves the
// question with nothing replaced and the file dialog still open.
TEST(MessageTextX11, TheFileDialogsQuestionsNameAFileAsItIs)
{
    struct Case {
        const char* what;
        bool windowManager;
        int button;
        std::string name;
    };
    const Case cases[] = {
        {"Save As over a file that is there", true, mainids::kSaveButton, "<i>italic<i> &amp; x.pro"},
        {"Open of a file that is not there", false, mainids::kOpenButton, "<b>bold<b> &lt; y.pro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        X11Session session({.windowManager = c.windowManager});
        const Window main = session.StartAndDeclineRead();
        const std::string existing = session.Home() + "/" + cases[0].name;
        std::ofstream(existing) << "old";

        auto before = session.Windows();
        session.ClickItem(main, session.MainItemRect(c.button));
        const Window files = session.WaitForNewWindow("the file dialog", before);
        session.WaitForFocus("the file dialog", files);
        session.Type(c.name);
        // The question bears the file dialog's title; the name's completion
        // list, which a Return may only close, the program's.
        Window question;
        for (int attempt = 0;; ++attempt) {
            session.Tap(XK_Return);
            try {
                question = session.WaitForWindow(
                    "the file dialog's question",
                    [&](const Window& w) { return w.id != files.id && w.name == files.name; }, 3s);
                break;
            } catch (const std::runtime_error&) {
                if (attempt == 2)
                    throw;
            }
        }
        session.WaitForFocus("the question", question);
        session.WaitUntil("the question drawn", [&] { return session.ShowsTextOnAFace(question); });
        SelectTheTextWithTheMouse(session, question);
        session.WaitUntil("the mouse's selection", [&] { return !session.SelectionText("PRIMARY").empty(); });
        const std::string selected = session.SelectionText("PRIMARY");
        EXPECT_NE(selected.find(c.name), std::string::npos) << selected;

        session.Tap(XK_Escape);
        session.WaitForWindowGone("the question", question);
        EXPECT_NE(session.Current(files).id, 0u) << "the file dialog stays";
        session.DoAndWaitForWindowGone("the file dialog", files, [&] { session.Tap(XK_Escape); });
        std::ifstream in(existing);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content, "old");
    }
}

} // namespace

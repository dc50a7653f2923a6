// A profile another program holds locked, as `flock` does, is neither saved
// over nor read: Save through the file dialog and Yes, and Open, end in the
// program's message once the wait for the lock has given up, with the
// profile's bytes and the program's configuration as they were. While the
// program waits its window is painted, the key the pointer moves onto
// lights, and a click opens nothing, then or later, nor costs the user the
// first click after the wait, wherever its release goes. The keyboard that
// leaves meanwhile is told of once the wait has ended.
#include "app/mainwindow/MainWindowIds.h"
#include "app/skin/KeyItem.h"
#include "tests/support/TempFolder.h"
#include "tests/x11/ChildProcess.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using x11test::Window;
using x11test::X11Session;
using namespace std::chrono_literals;

// An exclusive lock on the file for the holder's life, as `flock FILE
// command` takes; the processes the test starts do not inherit it.
class HeldLock {
public:
    explicit HeldLock(const fs::path& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (fd_ < 0 || flock(fd_, LOCK_EX | LOCK_NB) != 0)
            throw std::runtime_error("cannot lock " + path.string());
    }
    ~HeldLock() { close(fd_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int fd_;
};

// The key the pointer moves onto while the program waits.
constexpr int kKey = KeyItemId(30);

// The program on a display of its own, its first question declined, with
// the look of its main window once the pointer rests on the key.
class InUseProgram {
public:
    X11Session session;
    Window main;
    RECT whole{};
    std::vector<unsigned> litLook;

    explicit InUseProgram(bool windowManager) : session({.windowManager = windowManager})
    {
        main = session.StartAndDeclineRead();
        whole = {0, 0, main.width, main.height};
        // The main window as it looks with the pointer on the key, lit, once
        // it has drawn everything.
        const RECT key = session.MainItemRect(kKey);
        session.MoveTo(main, -main.x, -main.y);
        const std::vector<unsigned> unlitKey = session.SteadyPixels(main, key);
        RestOnKey();
        session.WaitUntil("the key lit under the pointer", [&] { return session.Pixels(main, key) != unlitKey; });
        litLook = session.SteadyPixels(main, whole);
    }

    void RestOnKey()
    {
        const RECT key = session.MainItemRect(kKey);
        session.MoveTo(main, (key.left + key.right) / 2, (key.top + key.bottom) / 2);
    }
    void WaitForLitLook(const std::string& what)
    {
        RestOnKey();
        session.WaitUntil(what, [&] { return session.Pixels(main, whole) == litLook; });
    }
    // The centre of a message's button: what differs from the face in its
    // lower half, below the text, once drawn.
    POINT OnlyButtonOf(const Window& box)
    {
        session.WaitUntil("the message drawn", [&] { return session.ShowsTextOnAFace(box); });
        const RECT lower{0, box.height / 2, box.width, box.height};
        const std::vector<unsigned> pixels = session.SteadyPixels(box, lower);
        const unsigned face = pixels.back();
        RECT button{box.width, box.height, 0, 0};
        const int width = lower.right - lower.left;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (pixels[i] == face)
                continue;
            const int x = static_cast<int>(i) % width, y = lower.top + static_cast<int>(i) / width;
            button = {std::min(button.left, x), std::min(button.top, y), std::max(button.right, x),
                      std::max(button.bottom, y)};
        }
        if (button.left > button.right)
            throw std::runtime_error("the message shows no button\n" + session.Describe());
        return {(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    }
    void AnswerByItsButton(const std::string& what, const Window& box)
    {
        const POINT button = OnlyButtonOf(box);
        session.DoAndWaitForWindowGone(what + ", at a click on its button", box,
                                       [&] { session.Click(box, button.x, button.y); });
    }
    // The next window a click on Save opens.
    Window NextWindowOfSave()
    {
        return session.ClickItemUntilAWindowComes(main, session.MainItemRect(mainids::kSaveButton),
                                                  "a window after a click on Save");
    }
};

class ProfileInUseX11 : public ::testing::TestWithParam<bool> {
protected:
    const testsupport::TempFolder folder{"kesh-inuse-"};
    const fs::path profile = folder.Path() / "held.pro";

    void SetUp() override
    {
        const char* source = std::getenv("KESH_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "the tests run with KESH_SOURCE_DIR naming the source tree";
        fs::copy_file(fs::path(source) / "tests" / "data" / "golden" / "profile_small.pro", profile);
    }
};

TEST_P(ProfileInUseX11, SaveAndOpenEndInTheirMessageAndChangeNothing)
{
    InUseProgram program(GetParam());
    X11Session& session = program.session;
    const Window& main = program.main;
    const std::string oldBytes = x11test::ReadFile(profile);
    const HeldLock holder(profile);
    struct Case {
        const char* what;
        int button;
        // The click during the wait is a press whose release comes once
        // the message is up, over it.
        bool releasedOverTheMessage;
    };
    for (const Case& c : {Case{"save", mainids::kSaveButton, false}, Case{"open", mainids::kOpenButton, false},
                          Case{"open, released over the message", mainids::kOpenButton, true}}) {
        SCOPED_TRACE(c.what);
        const RECT button = session.MainItemRect(c.button);
        if (c.button == mainids::kSaveButton)
            session.ReplaceFileByTyping(main, button, profile.string());
        else
            session.ChooseFileByTyping(main, button, profile.string());
        // The program waits for the lock now: the dialogs that closed are
        // painted over and the key under the pointer lights.
        program.WaitForLitLook("the main window painted, with the key under the pointer lit, while the program waits");
        const auto before = session.Windows();
        const RECT open = session.MainItemRect(mainids::kOpenButton);
        if (c.releasedOverTheMessage) {
            session.MoveTo(main, (open.left + open.right) / 2, (open.top + open.bottom) / 2);
            session.ButtonDown();
        } else {
            session.ClickItem(main, open);
        }
        const Window shown = session.WaitForNewWindow("the message that the profile is in use", before, 20s);
        ASSERT_EQ(shown.name, main.name) << "the click during the wait opened a window\n" << session.Describe();
        const Window message = session.WaitForPlaced(shown);
        if (c.releasedOverTheMessage) {
            session.MoveTo(message, message.width / 2, message.height / 4);
            session.ButtonUp();
        }
        // The click during the wait takes nothing from the clicks after it.
        program.AnswerByItsButton("the message", message);

        EXPECT_TRUE(x11test::ReadFile(profile) == oldBytes) << "the profile's bytes changed";
        const Window next = program.NextWindowOfSave();
        EXPECT_TRUE(next.name == "另存为" || next.name == "Save As")
            << "the click during the wait opened a window later\n"
            << session.Describe();
        session.WaitForFocus("the file dialog", next);
        session.DoAndWaitForWindowGone("the file dialog", next, [&] { session.Tap(XK_Escape); });
        // A configuration read from the profile would show on the keys.
        program.WaitForLitLook("the main window as it was before");
    }
}

// The keyboard leaves while an open, or the save Exit offers, waits for the
// profile's lock; plugged in again 50 ms later, it is still not the one the
// program holds. Its notice waits with the rest for the wait's end: then the
// message that the profile is in use comes, the keyboard's message over it,
// each answered as any message is, and the program ends as it does when the
// keyboard leaves at any other moment.
TEST_P(ProfileInUseX11, TheKeyboardLeavingDuringTheWaitIsToldOnceTheWaitHasEnded)
{
    const HeldLock holder(profile);
    struct Case {
        const char* what;
        bool exitsSave;
        bool pluggedInAgain;
    };
    for (const Case& c : {Case{"open, unplugged", false, false}, Case{"open, plugged in again", false, true},
                          Case{"Exit's save, unplugged", true, false},
                          Case{"Exit's save, plugged in again", true, true}}) {
        SCOPED_TRACE(c.what);
        InUseProgram program(GetParam());
        X11Session& session = program.session;
        const Window& main = program.main;
        if (c.exitsSave) {
            session.ReplaceFileByTyping([&] {
                const auto before = session.Windows();
                session.ClickItem(main, session.MainItemRect(mainids::kExitButton));
                const std::string what = "the question whether to save the profile";
                const Window question = session.WaitForNewWindow(what, before);
                session.WaitForFocus(what, question);
                // Yes, the question's default.
                session.DoAndWaitForWindowGone(what, question, [&] { session.Tap(XK_Return); });
            }, profile.string());
        } else {
            session.ChooseFileByTyping(main, session.MainItemRect(mainids::kOpenButton), profile.string());
        }
        program.WaitForLitLook("the main window painted while the program waits");

        sim::SimKeyboard& keyboard = session.Keyboard();
        const std::string socketFolder = fs::path(keyboard.SocketPath()).parent_path().string();
        std::set<unsigned long> before;
        for (const Window& w : session.Windows())
            before.insert(w.id);
        keyboard.Stop();
        if (c.pluggedInAgain) {
            std::this_thread::sleep_for(50ms);
            ASSERT_TRUE(keyboard.Start(socketFolder));
        }
        // They come at once, the keyboard's over the other and with the
        // keyboard, once the window manager has stacked them: the same
        // for a few looks in a row.
        std::vector<Window> messages;
        std::vector<unsigned long> last;
        int same = 0;
        session.WaitUntil("the message that the profile is in use, and the keyboard's over it", [&] {
            messages.clear();
            std::vector<unsigned long> now;
            for (const Window& w : session.Windows())
                if (!before.count(w.id)) {
                    messages.push_back(w);
                    now.push_back(w.id);
                }
            const bool stacked = messages.size() == 2 && session.HasFocus(messages[1]);
            same = stacked && now == last ? same + 1 : 0;
            last = now;
            return same >= 5;
        }, 20s);
        const Window inUse = messages[0];
        EXPECT_TRUE(session.ProgramRunning()) << "the messages wait for the user";
        program.AnswerByItsButton("the keyboard's message", session.WaitForPlaced(messages[1]));
        // A message the keyboard's came over is answered too, if it is
        // still up.
        session.WaitUntil("the program to end, or the message that the profile is in use to have the keyboard", [&] {
            return !session.ProgramRunning() || session.HasFocus(inUse);
        });
        if (session.ProgramRunning())
            session.Tap(XK_Return);
        session.WaitUntil("the program to end", [&] { return !session.ProgramRunning(); });
        EXPECT_EQ(session.Current(main).id, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(, ProfileInUseX11, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "UnderAWindowManager" : "WithoutAWindowManager";
                         });

} // namespace

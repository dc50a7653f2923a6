// How the program ends, as a user meets it with real input, with a window
// manager and without, in both languages: the window manager's close of
// the main window asks what the exit item asks, and a question closed there
// or left with Esc keeps the program; a keyboard that leaves during a read,
// a write or a firmware transfer, or dies under the key travel page, gives
// one message, then the program ends; once the keyboard's message is
// answered nothing that was open stays or acts; and that message takes the
// keys while a key capture runs beneath it.
#include "app/backlight/BacklightIds.h"
#include "app/firmware/FirmwareIds.h"
#include "app/keyassign/KeyMapIds.h"
#include "app/mainwindow/MainWindowIds.h"
#include "app/skin/KeyItem.h"
#include "app/trigger/TriggerIds.h"
#include "tests/support/TempFolder.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using x11test::Window;
using x11test::X11Session;
using namespace std::chrono_literals;

struct Desktop {
    bool windowManager;
    bool english; // the program starts in Chinese; its language button switches
};

std::string DesktopName(const ::testing::TestParamInfo<Desktop>& info)
{
    return std::string(info.param.windowManager ? "UnderAWindowManager" : "WithoutAWindowManager") +
           (info.param.english ? "InEnglish" : "InChinese");
}

bool Green(unsigned rgb) { return ((rgb >> 8) & 0xFF) > 180 && (rgb >> 16) < 90 && (rgb & 0xFF) < 90; }

class ClosingX11 : public ::testing::TestWithParam<Desktop> {
protected:
    std::unique_ptr<X11Session> program;
    Window main;

    // The program on a keyboard of model, its read question declined, in
    // the language of the test; keyboardProcess: a keyboard that can be
    // killed outright.
    X11Session& Start(const std::string& model = "Tullo", const std::string& version = "",
                      bool keyboardProcess = false)
    {
        program = std::make_unique<X11Session>(x11test::SessionOptions{.model = model,
                                                                       .variant = 1,
                                                                       .windowManager = GetParam().windowManager,
                                                                       .keyboardProcess = keyboardProcess});
        if (!version.empty())
            program->Keyboard().SetVersion(version);
        main = program->StartAndDeclineRead();
        if (GetParam().english)
            program->ClickItem(main, program->MainItemRect(mainids::kLanguageButton));
        return *program;
    }

    // A message box not among before, once it is drawn and has the keys
    // (the program's own windows are its skinned art, never a light face
    // with letters; a file name's completion list never takes the keys).
    Window WaitForMessage(const std::string& what, const std::vector<Window>& before,
                          std::chrono::milliseconds timeout = 15s)
    {
        std::vector<unsigned long> old;
        for (const Window& w : before)
            old.push_back(w.id);
        return program->WaitForWindow(what, [&](const Window& w) {
            return std::find(old.begin(), old.end(), w.id) == old.end() && program->HasFocus(w) &&
                   program->ShowsTextOnAFace(w);
        }, timeout);
    }

    // A message box's icon stands at its left, above its buttons: the only
    // colours there, as its letters are dark grey on light grey.
    bool ShowsAnIcon(const Window& box)
    {
        const RECT left{0, 0, std::min(box.width, 64), std::max(1, box.height - 48)};
        return program->AnyPixel(box, left, [](unsigned rgb) {
            const unsigned r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
            return std::max({r, g, b}) - std::min({r, g, b}) > 90;
        });
    }

    // No message besides shown comes within far more than the keyboard's
    // notice takes to arrive (a poll expected to time out).
    void ExpectNoSecondMessage(const Window& shown)
    {
        try {
            WaitForMessage("a second message", program->Windows(), 1500ms);
            ADD_FAILURE() << "a second message came over the first\n" << program->Describe() << program->SaveScreen();
        } catch (const std::runtime_error&) {
        }
        EXPECT_NE(program->Current(shown).id, 0u) << "the message waits for its answer";
    }

    // The keyboard leaves while the main window waits: its message.
    Window Unplug()
    {
        const auto before = program->Windows();
        program->Keyboard().Stop();
        return WaitForMessage("the keyboard's message", before);
    }

    // The message answered with a key: the program ends, with every window.
    void AnswerAndExpectTheEnd(const Window& message, const std::function<void()>& answer)
    {
        program->WaitForFocus("the message", message);
        answer();
        program->WaitUntil("the program to end", [&] { return !program->ProgramRunning(); });
    }
};

// Every test in both languages, with a window manager and without.
class ClosingX11Everywhere : public ClosingX11 {};

// An edit, then the window manager's close (Alt+F4 under openbox, a task
// bar's close without one) or the exit item: the exit's questions come, and
// a question closed through the window manager, or left with Esc, keeps the
// program and the edit.
TEST_P(ClosingX11Everywhere, TheWindowManagersCloseAsksAsExitDoesAndAClosedQuestionKeepsTheProgram)
{
    X11Session& session = Start();
    auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(KeyItemId(2)));
    const Window keys = session.WaitForNewWindow("key dialog", before);
    session.ClickItem(keys, session.KeyMapItemRect(keymap::kOk));
    session.WaitForWindowGone("key dialog", keys);

    const auto closeMain = [&](const std::string& what) {
        const auto shown = session.Windows();
        if (GetParam().windowManager) {
            session.WaitForFocus("main window", main);
            session.Chord({XK_Alt_L, XK_F4});
        } else {
            session.CloseThroughWindowManager(main);
        }
        return WaitForMessage(what, shown);
    };
    const auto exitItem = [&](const std::string& what) {
        return session.ClickItemUntilAWindowComes(main, session.MainItemRect(mainids::kExitButton), what);
    };
    // Yes to the question whether to leave: the question whether to save.
    const auto leave = [&](const Window& question) {
        session.WaitForFocus("the question whether to leave", question);
        const auto shown = session.Windows();
        session.Tap(XK_Return);
        const Window save = WaitForMessage("the question whether to save", shown);
        session.WaitForFocus("the question whether to save", save);
        return save;
    };
    const auto backOut = [&](const Window& question, const std::function<void()>& how) {
        how();
        session.WaitForWindowGone("the question left unanswered", question);
        EXPECT_TRUE(session.ProgramRunning());
    };

    const Window first = closeMain("the question whether to leave unwritten keys");
    EXPECT_TRUE(session.ProgramRunning());
    backOut(first, [&] { session.CloseThroughWindowManager(first); });

    // The exit item, Yes to leaving, then Esc on the question whether to save.
    const Window save = leave(exitItem("the exit item's question whether to leave"));
    backOut(save, [&] { session.Tap(XK_Escape); });

    // Asked again: it is the edit's question, so the edit is still there;
    // the question whether to save, closed.
    const Window closed = leave(closeMain("the question whether to leave, again"));
    backOut(closed, [&] { session.CloseThroughWindowManager(closed); });

    // Esc on the question whether to leave, too.
    const Window escaped = closeMain("the question whether to leave, once more");
    session.WaitForFocus("the question whether to leave", escaped);
    backOut(escaped, [&] { session.Tap(XK_Escape); });

    // The program stayed with its edit: the exit asks both again, and No
    // to saving ends it.
    const Window last = leave(exitItem("the exit item's question whether to leave, at last"));
    AnswerAndExpectTheEnd(last, [&] { session.Tap(XK_n); });
}

// Read everything with the keyboard unplugged while the read waits for a
// reply, or write the keys with the keyboard gone part way (its node goes
// after): one message, the keyboard's, then the program ends. Each runs
// with a window manager and without, in both languages.
TEST_P(ClosingX11Everywhere, AKeyboardLeavingDuringAReadOrWriteGivesOneMessageAndTheProgramEnds)
{
    X11Session& session = Start();
    sim::SimKeyboard& keyboard = session.Keyboard();
    const bool read = GetParam().english == GetParam().windowManager;
    const auto before = session.Windows();
    if (read) {
        keyboard.SetSilent(true);
        session.ClickItem(main, session.MainItemRect(mainids::kReadAllButton));
        session.WaitForNewWindow("the progress dialog", before);
        keyboard.Stop();
    } else {
        keyboard.FailWriteAt(20);
        session.ClickItem(main, session.MainItemRect(mainids::kWriteKeysButton));
    }
    const Window message = WaitForMessage("the keyboard's message", before);
    keyboard.Stop();
    EXPECT_FALSE(ShowsAnIcon(message)) << "the operation's failure (it has an icon), not the keyboard's message";
    ExpectNoSecondMessage(message);
    AnswerAndExpectTheEnd(message, [&] { session.Tap(XK_Return); });
}

// The keyboard unplugged during a firmware transfer: the transfer's own
// end is the one message, also once the keyboard's notice has come.
TEST_P(ClosingX11Everywhere, AKeyboardLeavingDuringAFirmwareTransferGivesOnlyTheTransfersMessage)
{
    X11Session& session = Start("Mipo", "Mipo;V1.0.0");
    const std::string name = "MipoRGB.BT_V1.0.1.bin";
    {
        std::ofstream out(session.Home() + "/" + name, std::ios::binary);
        for (int r = 0; r < 20000; ++r)
            out << ":0400000001020304F2\r\n";
        out << ":00000001FF\r\n";
    }
    auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kFirmwareButton));
    const Window dialog = session.WaitForNewWindow("firmware dialog", before);
    session.ChooseFileByTyping(dialog, session.FirmwareItemRect(firmwareids::kOpenCaption), name);
    before = session.Windows();
    session.ClickItem(dialog, session.FirmwareItemRect(firmwareids::kUpdateCaption));
    session.WaitUntil("the transfer to run", [&] {
        return session.Keyboard().WithState([](sim::SimDeviceState& s) { return s.firmware.size() > 10; });
    });
    session.Keyboard().Stop();
    const Window result = WaitForMessage("the transfer's message", before);
    EXPECT_TRUE(ShowsAnIcon(result)) << "the keyboard's message (it has no icon), not the transfer's";
    ExpectNoSecondMessage(result);
    AnswerAndExpectTheEnd(result, [&] { session.Tap(XK_Return); });
}

INSTANTIATE_TEST_SUITE_P(, ClosingX11Everywhere,
                         ::testing::Values(Desktop{false, false}, Desktop{false, true}, Desktop{true, false},
                                           Desktop{true, true}),
                         DesktopName);

// With a window manager in English and without one in Chinese.
class ClosingX11Both : public ClosingX11 {};

// The keyboard leaves while one of Qt's dialogs, or a question, is open:
// once its message is answered the program ends, and what was open ends
// with it as cancelled: a name typed into Save As saves nothing. Under a
// window manager the dialog stays above the main window meanwhile.
TEST_P(ClosingX11Both, WhatWasOpenWhenTheKeyboardLeftEndsWithTheProgramAndDoesNothing)
{
    const testsupport::TempFolder folder("kesh-closingx11-");
    const std::string typed = folder.Path().string() + "/typed.pro";
    struct Case {
        const char* what;
        std::function<Window(X11Session&, const Window& main)> open;
    };
    const Case cases[] = {
        {"Save As with a name typed",
         [&](X11Session& s, const Window& m) {
             const auto before = s.Windows();
             s.ClickItem(m, s.MainItemRect(mainids::kSaveButton));
             const Window files = s.WaitForNewWindow("the file dialog", before);
             s.WaitForFocus("the file dialog", files);
             s.Type(typed);
             return files;
         }},
        {"the colour dialog of a key's backlight",
         [&](X11Session& s, const Window& m) {
             auto before = s.Windows();
             s.ClickItem(m, s.MainItemRect(mainids::kBacklightButton));
             const Window backlight = s.WaitForNewWindow("backlight dialog", before);
             before = s.Windows();
             s.ClickItem(backlight, s.BacklightItemRect(KeyItemId(2)));
             const Window colours = s.WaitForNewWindow("the colour dialog", before);
             s.WaitForFocus("the colour dialog", colours);
             return colours;
         }},
        {"the exit's question whether to save",
         [&](X11Session& s, const Window& m) {
             const auto before = s.Windows();
             s.ClickItem(m, s.MainItemRect(mainids::kExitButton));
             const Window question = WaitForMessage("the question whether to save", before);
             s.WaitForFocus("the question", question);
             return question;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        X11Session& session = Start();
        const Window open = c.open(session, main);
        const Window message = Unplug();
        if (GetParam().windowManager) {
            const auto stack = session.Windows();
            const auto at = [&](const Window& w) {
                return std::find_if(stack.begin(), stack.end(), [&](const Window& s) { return s.id == w.id; });
            };
            EXPECT_GT(at(open), at(main)) << "what was open dropped below the main window";
        }
        AnswerAndExpectTheEnd(message, [&] { session.Tap(XK_Return); });
        EXPECT_FALSE(std::filesystem::exists(typed));
    }
}

// A key capture runs in the key dialog when the keyboard leaves: the
// message takes the keys that answer it, and the capture none of them.
TEST_P(ClosingX11Both, TheKeyboardsMessageTakesTheKeysFromACapture)
{
    struct Answer {
        const char* name;
        std::vector<unsigned long> keys;
    };
    std::vector<Answer> answers = {{"Return", {XK_Return}}, {"Space", {XK_space}}, {"Esc", {XK_Escape}}};
    if (GetParam().windowManager)
        answers.push_back({"Alt+F4", {XK_Alt_L, XK_F4}});
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.name);
        X11Session& session = Start();
        const auto before = session.Windows();
        session.ClickItem(main, session.MainItemRect(KeyItemId(2)));
        const Window dialog = session.WaitForNewWindow("key dialog", before);
        session.WaitForFocus("key dialog", dialog);
        session.ClickItem(dialog, session.KeyMapItemRect(keymap::kSingleRecord));
        session.WaitUntil("the capture", [&] {
            return session.AnyPixel(dialog, session.KeyMapItemRect(keymap::kSingleRecordBusy), Green);
        });
        const Window message = Unplug();
        AnswerAndExpectTheEnd(message, [&] { session.Chord(answer.keys); });
    }
}

// The keyboard's process killed while the key travel page polls it: its
// socket stays, as the node of a keyboard that hangs does, so only the
// page's failed poll shows that it has gone. The one message is the
// keyboard's, then the program ends.
TEST_P(ClosingX11Both, AKeyboardDyingUnderTheKeyTravelPageGivesOneMessageAndTheProgramEnds)
{
    X11Session& session = Start("Tullo", "", true);
    auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kRapidTriggerButton));
    const Window trigger = session.WaitForNewWindow("rapid trigger page", before);
    before = session.Windows();
    session.ClickItem(trigger, session.TriggerItemRect(triggerids::kTrackButton));
    session.WaitForNewWindow("key travel tracking page", before);

    before = session.Windows();
    EXPECT_TRUE(std::filesystem::exists(session.KillKeyboard())) << "the killed keyboard's socket stays";
    const Window message = WaitForMessage("the keyboard's message", before);
    EXPECT_FALSE(ShowsAnIcon(message)) << "the page's own failure (it has an icon), not the keyboard's message";
    ExpectNoSecondMessage(message);
    AnswerAndExpectTheEnd(message, [&] { session.Tap(XK_Return); });
}

INSTANTIATE_TEST_SUITE_P(, ClosingX11Both, ::testing::Values(Desktop{false, false}, Desktop{true, true}),
                         DesktopName);

} // namespace

// What the user does right after a click, while the click still waits out
// its double-click time, acts after that click, in every window that makes
// clicks wait: Enter, Esc and the window's close in the trigger value
// editor, the key assignment dialog and the on-screen keyboard, and in the
// key assignment dialog the keys around a capture that the click starts or
// ends. Keys travel as real key events, through the keyboard hook's filter.
#include "app/data/CAppData.h"
#include "app/keyassign/CQerlDialogKeyMapSettings.h"
#include "app/keyassign/KeyMapIds.h"
#include "app/keyassign/QerlDialogVirtual.h"
#include "app/keyassign/VirtualKeyboardIds.h"
#include "app/trigger/QerlDialogTriggerSet.h"
#include "app/trigger/TriggerSetIds.h"
#include "tests/keyassign/KeyAssignTestEnvironment.h"
#include "tests/support/ItemClicks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::Centre;

// The result of a window that the keys left open; the test then ends it.
constexpr INT_PTR kLeftOpen = 1000;

void Pump()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A key the hook takes arrives as a posted message, handled at once here
// unless the press is to stay queued.
void Press(QWidget& window, int qtKey, bool queued = false)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    if (!queued)
        Pump();
}

void Release(QWidget& window, int qtKey)
{
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
    Pump();
}

void Tap(QWidget& window, int qtKey)
{
    Press(window, qtKey);
    Release(window, qtKey);
}

template <class Window>
POINT At(Window& window, int id)
{
    const KeyItem* item = FindItem(window.Items, id);
    EXPECT_NE(item, nullptr) << id;
    return item ? Centre(item->Rect) : POINT{-100, -100};
}

class ClickWait : public ::testing::Test, public keyassigntest::DialogFixtureBase {
protected:
    CAppData& app = TheAppData();

    // Runs window modally: script runs once it is up; a window the script
    // leaves open sees the rest of every wait, then ends with kLeftOpen.
    INT_PTR Run(CSkinnedDialog& window, const std::function<void()>& script)
    {
        QTimer::singleShot(0, &window, [&] {
            script();
            QTimer::singleShot(0, &window, [&] {
                clock.Advance(1000);
                window.EndDialog(kLeftOpen);
            });
        });
        const INT_PTR result = window.DoModal();
        Pump(); // the end above, for a window the script ended
        return result;
    }
};

// A window that makes clicks wait, with one item of each kind: a choice (a
// step, a catalogue entry, a key), OK and Cancel.
struct Subject {
    const char* name;
    std::function<std::unique_ptr<CSkinnedDialog>()> open;
    // Inside the modal run, before the case's click: the choice OK will keep.
    std::function<void(CSkinnedDialog&)> prepare;
    std::function<POINT(CSkinnedDialog&, int target)> at;
    UINT waitMs;
    // What Enter and Esc do there when no click waits.
    INT_PTR enter, esc;
    // Whether the click on the choice acted, read after the run.
    std::function<bool(CSkinnedDialog&)> choiceMade;
    // Whether OK handed the prepared choice over, read after the run.
    std::function<bool(CSkinnedDialog&)> handedOver;
};

enum Target { kChoice, kOkItem, kCancelItem };
enum class After { Enter, Esc, Close };

TEST_F(ClickWait, EnterEscOrTheCloseRightAfterAClickActAfterIt)
{
    using Dialog = CQerlDialogKeyMapSettings;
    const auto media = [](CSkinnedDialog& w, int offset) {
        return static_cast<Dialog&>(w).Item(keymap::kFirstMediaEntry + offset)->DeviceCode;
    };
    const std::vector<Subject> subjects = {
        {"trigger value editor",
         [this] {
             app.DeviceType = 1;
             app.EditedTrigger = {20, 30, 1};
             return std::make_unique<QerlDialogTriggerSet>();
         },
         [](CSkinnedDialog&) {},
         [](CSkinnedDialog& w, int target) {
             using namespace triggersetids;
             const int ids[] = {kLowerPlus, kOkButton, kCancelCaption};
             return At(static_cast<QerlDialogTriggerSet&>(w), ids[target]);
         },
         QerlDialogTriggerSet::kClickWaitMs, IDOK, IDCANCEL,
         [this](CSkinnedDialog&) { return app.EditedTrigger.TriggerDown == 31; },
         [](CSkinnedDialog&) { return true; }},
        {"key assignment dialog",
         [this] {
             app.Mode[30][0] = 0;
             app.HWCode[30][0] = 0;
             return std::make_unique<Dialog>();
         },
         [](CSkinnedDialog& w) {
             auto& d = static_cast<Dialog&>(w);
             d.ClickAt(At(d, keymap::kMediaTab));
             d.ClickAt(At(d, keymap::kFirstMediaEntry));
         },
         [](CSkinnedDialog& w, int target) {
             const int ids[] = {keymap::kFirstMediaEntry + 1, keymap::kOk, keymap::kCancel};
             return At(static_cast<Dialog&>(w), ids[target]);
         },
         // Enter never confirms this dialog.
         Dialog::kClickWaitMs, kLeftOpen, IDCANCEL,
         [media](CSkinnedDialog& w) { return static_cast<Dialog&>(w).State.ChosenMedia == media(w, 1); },
         [this, media](CSkinnedDialog& w) {
             return app.Mode[30][0] == KEYMODE_MEDIA && app.HWCode[30][0] == media(w, 0);
         }},
        {"on-screen keyboard",
         [this] {
             app.PickedKey = -1;
             auto picker = std::make_unique<QerlDialogVirtual>();
             picker->PickMode = kPickSingle;
             return picker;
         },
         [](CSkinnedDialog& w) {
             auto& p = static_cast<QerlDialogVirtual&>(w);
             p.ClickAt(Centre(p.Items[static_cast<std::size_t>(p.FindKeyItem(60))].Rect));
         },
         [](CSkinnedDialog& w, int target) {
             auto& p = static_cast<QerlDialogVirtual&>(w);
             if (target == kChoice)
                 return Centre(p.Items[static_cast<std::size_t>(p.FindKeyItem(43))].Rect);
             return At(p, target == kOkItem ? virtualids::kOkButton : virtualids::kCancelButton);
         },
         QerlDialogVirtual::kClickWaitMs, IDOK, IDCANCEL,
         [this](CSkinnedDialog&) { return app.PickedKey == 43; },
         [this](CSkinnedDialog&) { return app.PickedKey == 60; }},
    };
    struct Case {
        const char* name;
        Target clicked;
        After then;
    };
    const Case cases[] = {
        {"choice, Enter", kChoice, After::Enter}, {"choice, Esc", kChoice, After::Esc},
        {"choice, close", kChoice, After::Close}, {"OK, Esc", kOkItem, After::Esc},
        {"OK, close", kOkItem, After::Close},     {"Cancel, Enter", kCancelItem, After::Enter},
    };
    for (const Subject& s : subjects) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.name) + ": " + c.name);
            std::unique_ptr<CSkinnedDialog> window = s.open();
            const INT_PTR result = Run(*window, [&] {
                s.prepare(*window);
                window->OnLButtonUp(0, s.at(*window, c.clicked));
                clock.Advance(s.waitMs / 4);
                switch (c.then) {
                case After::Enter: Tap(*window, Qt::Key_Return); break;
                case After::Esc: Tap(*window, Qt::Key_Escape); break;
                case After::Close: window->close(); break;
                }
            });
            const INT_PTR byKey = c.then == After::Enter ? s.enter : c.then == After::Esc ? s.esc : IDCANCEL;
            switch (c.clicked) {
            case kChoice:
                EXPECT_EQ(result, byKey);
                EXPECT_TRUE(s.choiceMade(*window));
                break;
            case kOkItem:
                EXPECT_EQ(result, IDOK);
                EXPECT_TRUE(s.handedOver(*window));
                break;
            case kCancelItem:
                EXPECT_EQ(result, IDCANCEL);
                break;
            }
            EXPECT_EQ(clock.RunningTimers(), 0u);
        }
    }
}

// A capture starts and ends with a click: a key typed right after the click
// that starts one is its first key, and one typed right after the click that
// ends one is not recorded but acts as it does in the dialog.
TEST_F(ClickWait, AKeyRightAfterTheClickThatStartsOrEndsACaptureFallsOnItsSide)
{
    using namespace keymap;
    using Dialog = CQerlDialogKeyMapSettings;
    using Steps = std::vector<std::wstring>;
    const int esc = app.DeviceToKeyCode[app.KeyToDeviceCode[VK_ESCAPE]];
    const int b = app.DeviceToKeyCode[app.KeyToDeviceCode[int{'B'}]];
    const auto name = [this](int code, bool direction) { return app.KeyCodeName(code, direction); };
    struct Case {
        const char* name;
        bool macroPage;
        // Before the click that waits: a capture already running, with a key.
        bool capturing;
        int clicked;
        int qtKey;
        // The key typed just before the click, its hook message still queued
        // when the release comes.
        bool keyFirst;
        INT_PTR result;
        int singleKey;
        Steps macro;
        bool captureRunsAfter;
    };
    const Case cases[] = {
        {"Record, Esc", false, false, kSingleRecord, Qt::Key_Escape, false, kLeftOpen, esc, {}, true},
        {"Record, Enter", false, false, kSingleRecord, Qt::Key_Return, false, kLeftOpen,
         app.DeviceToKeyCode[app.KeyToDeviceCode[VK_RETURN]], {}, true},
        {"macro Record, A", true, false, kMacroRecord, Qt::Key_A, false, kLeftOpen, -1,
         {name('A', true), L"<40 ms>", name('A' + 512, true)}, true},
        {"capturing B, OK, Esc", false, true, kOk, Qt::Key_Escape, false, IDOK, b, {}, false},
        {"recording B, Stop, Esc", true, true, kMacroRecord, Qt::Key_Escape, false, IDCANCEL, -1,
         {name('B', true), L"<40 ms>", name('B' + 512, true), L"<50 ms>"}, false},
        {"capturing B, C, Stop", false, true, kSingleRecord, Qt::Key_C, true, kLeftOpen,
         app.DeviceToKeyCode[app.KeyToDeviceCode[int{'C'}]], {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.Mode[30][0] = 0;
        app.HWCode[30][0] = 0;
        app.PredefinedMacro.Clear();
        app.PredefinedMacro.SetRowText(200000, L"m1");
        Dialog dialog;
        const INT_PTR result = Run(dialog, [&] {
            if (c.macroPage) {
                dialog.ClickAt(At(dialog, kMacroTab));
                dialog.ClickAt(At(dialog, kRecordedDelay));
            }
            if (c.capturing) {
                dialog.ClickAt(At(dialog, c.macroPage ? kMacroRecord : kSingleRecord));
                Press(dialog, Qt::Key_B);
                clock.Advance(40);
                Release(dialog, Qt::Key_B);
            }
            if (c.keyFirst) {
                Press(dialog, c.qtKey, true);
                dialog.OnLButtonUp(0, At(dialog, c.clicked));
                Pump();
            } else {
                dialog.OnLButtonUp(0, At(dialog, c.clicked));
                clock.Advance(Dialog::kClickWaitMs / 4);
                Press(dialog, c.qtKey);
            }
            clock.Advance(40);
            Release(dialog, c.qtKey);
            EXPECT_EQ(dialog.Capture() != CaptureMode::None, c.captureRunsAfter);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dialog.State.SingleKey, c.singleKey);
        EXPECT_EQ(dialog.State.CurrentMacro.Texts, c.macro);
        if (c.result == IDOK) {
            EXPECT_EQ(app.Mode[30][0], KEYMODE_KEY);
            EXPECT_EQ(app.HWCode[30][0], app.KeyToDeviceCode[int{'B'}]);
        }
        EXPECT_FALSE(dialog.HookInstalled());
        EXPECT_EQ(clock.RunningTimers(), 0u);
    }
}

// A letter typed right after the click on New, while that click still
// waits, is the first letter of the new preset's name: the name box the click
// opens takes it.
TEST_F(ClickWait, ALetterRightAfterTheClickOnNewStartsTheName)
{
    using namespace keymap;
    using Dialog = CQerlDialogKeyMapSettings;
    struct Case {
        const char* name;
        bool macroPage;
        int newItem;
    };
    for (const Case& c : {Case{"combination", false, kComboNew}, Case{"macro", true, kMacroNew}}) {
        SCOPED_TRACE(c.name);
        Dialog dialog;
        Run(dialog, [&] {
            if (c.macroPage)
                dialog.ClickAt(At(dialog, kMacroTab));
            else
                dialog.ClickAt(At(dialog, kComboMark));
            Pump();
            dialog.OnLButtonUp(0, At(dialog, c.newItem));
            clock.Advance(Dialog::kClickWaitMs / 4);
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, Qt::Key_W, Qt::NoModifier, QStringLiteral("w"));
                QCoreApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, &key);
                Pump();
            }
            EXPECT_EQ(dialog.InlineEditor.GetWindowText().substr(0, 1), L"w");
        });
    }
}

} // namespace

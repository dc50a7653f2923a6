#include "platform/gui/CDialog.h"
#include "platform/gui/KeyboardHookHost.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Fed {
    UINT message;
    DWORD vk;
    DWORD flags;
};
std::vector<Fed> fed;

LRESULT RecordingHook(int, WPARAM message, LPARAM event)
{
    const auto* record = reinterpret_cast<const KBDLLHOOKSTRUCT*>(event);
    fed.push_back({static_cast<UINT>(message), record->vkCode, record->flags});
    return 1;
}

bool Send(QWidget* to, QEvent::Type type, int qtKey, unsigned keyCode, unsigned keySym, const QString& text,
          bool repeat = false)
{
    QKeyEvent event(type, qtKey, Qt::NoModifier, keyCode, keySym, 0, text, repeat);
    QCoreApplication::sendEvent(to, &event);
    return event.isAccepted();
}

TEST(KeyboardHook, InstalledHookTakesEveryKeyAndSwallowsIt)
{
    fed.clear();
    QLineEdit edit;
    edit.show();
    const auto hook = platform::SetKeyboardHook(&RecordingHook);
    ASSERT_NE(hook, 0u);
    ProcessPending();
    ASSERT_TRUE(KeyboardHookHost::Instance()->Hooked());

    Send(&edit, QEvent::KeyPress, Qt::Key_A, 38, 'a', "a");
    // X11 auto-repeat of the held key: release-press pairs.
    Send(&edit, QEvent::KeyRelease, Qt::Key_A, 38, 'a', "a", true);
    Send(&edit, QEvent::KeyPress, Qt::Key_A, 38, 'a', "a", true);
    Send(&edit, QEvent::KeyRelease, Qt::Key_A, 38, 'a', "a");
    Send(&edit, QEvent::KeyPress, Qt::Key_Enter, 104, 0xff8d, "\r");
    EXPECT_TRUE(edit.text().isEmpty());
    ASSERT_EQ(fed.size(), 4u);
    EXPECT_EQ(fed[0].message, WM_KEYDOWN);
    EXPECT_EQ(fed[1].message, WM_KEYDOWN);
    EXPECT_EQ(fed[2].message, WM_KEYUP);
    EXPECT_EQ(fed[2].vk, DWORD{'A'});
    EXPECT_EQ(fed[3].vk, DWORD{VK_RETURN});
    EXPECT_EQ(fed[3].flags, LLKHF_EXTENDED);
    EXPECT_EQ(GetKeyState(VK_RETURN) & 0x8000, 0x8000);

    EXPECT_TRUE(platform::RemoveKeyboardHook(hook));
    ProcessPending();
    EXPECT_FALSE(KeyboardHookHost::Instance()->Hooked());
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
    Send(&edit, QEvent::KeyPress, Qt::Key_B, 56, 'b', "b");
    EXPECT_EQ(edit.text(), QStringLiteral("b"));
    EXPECT_EQ(fed.size(), 4u);
    Send(&edit, QEvent::KeyRelease, Qt::Key_Enter, 104, 0xff8d, "\r");
}

// Qt builds every key event from the window system in the same place and
// hands it to the window first, then to the focus widget (or the keyboard
// grabber) and up its parents. A release that a child edit passed up to its
// window once made every later key at that address look like the same event
// going up, so the hook never saw a key again.
TEST(KeyboardHook, EveryKeyReachesTheHookAfterAChildPassedOneUp)
{
    fed.clear();
    QWidget window;
    QLineEdit child(&window);
    window.show();
    child.setFocus();
    ProcessPending();
    ASSERT_NE(window.windowHandle(), nullptr);

    alignas(QKeyEvent) unsigned char place[sizeof(QKeyEvent)];
    auto deliver = [&](QEvent::Type type, int qtKey, unsigned keyCode, unsigned keySym, const QString& text) {
        auto* event = new (place) QKeyEvent(type, qtKey, Qt::NoModifier, keyCode, keySym, 0, text);
        QCoreApplication::sendEvent(window.windowHandle(), event);
        event->~QKeyEvent();
    };
    // Enter's release after the edit that took its press went away.
    deliver(QEvent::KeyRelease, Qt::Key_Return, 36, 0xff0d, "\r");

    const auto hook = platform::SetKeyboardHook(&RecordingHook);
    ProcessPending();
    window.grabKeyboard(); // as the host grabs the active window
    deliver(QEvent::KeyPress, Qt::Key_A, 38, 'a', "a");
    deliver(QEvent::KeyRelease, Qt::Key_A, 38, 'a', "a");
    window.releaseKeyboard();
    EXPECT_TRUE(platform::RemoveKeyboardHook(hook));
    ProcessPending();

    ASSERT_EQ(fed.size(), 2u);
    EXPECT_EQ(fed[0].message, WM_KEYDOWN);
    EXPECT_EQ(fed[0].vk, DWORD{'A'});
    EXPECT_EQ(fed[1].message, WM_KEYUP);
}

class KeyDialog : public CDialog {
public:
    bool dropKeys = false;
    bool hookDuringRun = false;
    std::uintptr_t hook = 0;
    BOOL OnInitDialog() override
    {
        PostMessage(WM_USER + 1);
        OnMessage(WM_USER + 1, [this](WPARAM, LPARAM) {
            if (hookDuringRun)
                hook = platform::SetKeyboardHook(&RecordingHook);
            Send(this, QEvent::KeyPress, Qt::Key_Escape, 9, 0xff1b, "\x1b");
            Send(this, QEvent::KeyRelease, Qt::Key_Escape, 9, 0xff1b, "\x1b");
            if (hookDuringRun)
                platform::RemoveKeyboardHook(hook);
            // Still running: the key did not end the dialog.
            EndDialog(IDOK);
            return LRESULT{0};
        });
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* msg) override
    {
        return dropKeys && (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP);
    }
};

TEST(KeyboardHook, EscCancelsUnlessDroppedOrHooked)
{
    KeyDialog plain;
    EXPECT_EQ(plain.DoModal(), IDCANCEL);

    KeyDialog dropping;
    dropping.dropKeys = true;
    EXPECT_EQ(dropping.DoModal(), IDOK);

    fed.clear();
    KeyDialog hooked;
    hooked.hookDuringRun = true;
    EXPECT_EQ(hooked.DoModal(), IDOK);
    EXPECT_EQ(fed.size(), 2u);
}

// A message box up over a capture takes the keys typed at it; the hook gets
// them again once the box has gone, but not the release of a key that went
// to the box, which it never saw pressed.
TEST(KeyboardHook, WhileStandingAsideKeysReachTheWindowsAndNoReleaseOfTheirsFollows)
{
    fed.clear();
    QLineEdit edit;
    edit.show();
    const auto hook = platform::SetKeyboardHook(&RecordingHook);
    ProcessPending();
    ASSERT_TRUE(KeyboardHookHost::Instance()->Hooked());
    Send(&edit, QEvent::KeyPress, Qt::Key_A, 38, 'a', "a");
    {
        const KeyboardHookHost::StandAside box;
        EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
        Send(&edit, QEvent::KeyRelease, Qt::Key_A, 38, 'a', "a");
        Send(&edit, QEvent::KeyPress, Qt::Key_B, 56, 'b', "b");
        EXPECT_EQ(edit.text(), QStringLiteral("b"));
    }
    Send(&edit, QEvent::KeyRelease, Qt::Key_B, 56, 'b', "b");
    Send(&edit, QEvent::KeyPress, Qt::Key_C, 54, 'c', "c");
    Send(&edit, QEvent::KeyRelease, Qt::Key_C, 54, 'c', "c");
    EXPECT_EQ(edit.text(), QStringLiteral("b"));
    ASSERT_EQ(fed.size(), 3u);
    EXPECT_EQ(fed[0].vk, DWORD{'A'});
    EXPECT_EQ(fed[1].vk, DWORD{'C'});
    EXPECT_EQ(fed[1].message, WM_KEYDOWN);
    EXPECT_EQ(fed[2].message, WM_KEYUP);
    EXPECT_TRUE(platform::RemoveKeyboardHook(hook));
    ProcessPending();
}

} // namespace

/*
 * An application-wide event filter that feeds Qt key events to the platform's keyboard hook. While
 * a hook is installed, it holds a keyboard grab on the active window, turns each key event into a
 * hook record, passes it to platform::FeedKeyEvent and swallows it. Otherwise it hands known keys
 * to CDialog::RouteKeyEvent. Either way it keeps its own down and toggle table, which GetKeyState
 * reads. StandAside scopes drop the grab until the outermost one ends, and presses made during
 * them have their releases swallowed afterwards.
 */
#include "platform/gui/KeyboardHookHost.h"

#include "platform/gui/CDialog.h"
#include "platform/gui/Clock.h"
#include "platform/gui/KeyTranslation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace {

// Set by the constructor; the destructor clears it only when it still points at that host.
KeyboardHookHost* instance = nullptr;

} // namespace

KeyboardHookHost::KeyboardHookHost()
{
    instance = this;
    qApp->installEventFilter(this);
    // The hook is installed and removed on the GUI thread by the dialogs;
    // a call from elsewhere is carried over to it.
    platform::SetHookListener([this](bool installed) {
        // AutoConnection calls directly on the GUI thread and queues from any other.
        QMetaObject::invokeMethod(this, [this, installed] { HookChanged(installed); }, Qt::AutoConnection);
    });
    // Picks up a hook already installed before the host existed.
    HookChanged(platform::KeyboardHookInstalled());
}

KeyboardHookHost::~KeyboardHookHost()
{
    platform::SetHookListener(nullptr);
    if (grabbed_)
        grabbed_->releaseKeyboard();
    if (qApp)
        qApp->removeEventFilter(this);
    if (instance == this)
        instance = nullptr;
}

KeyboardHookHost* KeyboardHookHost::Instance()
{
    return instance;
}

void KeyboardHookHost::HookChanged(bool installed)
{
    // Recorded even while standing aside, so the last StandAside can grab again on its way out.
    hooked_ = installed;
    if (installed) {
        if (standingAside_ == 0)
            GrabActiveWindow();
    } else if (grabbed_) {
        grabbed_->releaseKeyboard();
        grabbed_.clear();
    }
}

void KeyboardHookHost::GrabActiveWindow()
{
    QWidget* window = QApplication::activeWindow();
    // With no active window, the active modal dialog takes the keys.
    if (!window) {
        if (CDialog* dialog = CDialog::ActiveModal())
            window = dialog;
    }
    // Only one widget can hold the grab, so the previous one lets go first. Re-grabbing the same
    // window is skipped.
    if (window && window != grabbed_) {
        if (grabbed_)
            grabbed_->releaseKeyboard();
        window->grabKeyboard();
        grabbed_ = window;
    }
}

KeyboardHookHost::StandAside::StandAside()
{
    KeyboardHookHost* host = instance;
    // Only the outermost StandAside releases the grab; nested ones just count.
    if (!host || host->standingAside_++ > 0)
        return;
    if (host->grabbed_) {
        host->grabbed_->releaseKeyboard();
        host->grabbedBeforeAside_ = host->grabbed_;
        host->grabbed_.clear();
    }
}

KeyboardHookHost::StandAside::~StandAside()
{
    KeyboardHookHost* host = instance;
    // Only the last StandAside to end restores. The remembered window is forgotten even when the
    // hook is gone by then.
    if (!host || --host->standingAside_ > 0)
        return;
    const QPointer<QWidget> before = std::exchange(host->grabbedBeforeAside_, nullptr);
    if (!host->hooked_)
        return;
    // The box may still be the active window as it goes: the keys go back
    // to the window that had them.
    if (before && before->isVisible()) {
        before->grabKeyboard();
        host->grabbed_ = before;
    } else {
        host->GrabActiveWindow();
    }
}

void KeyboardHookHost::Record(BYTE vk, bool down)
{
    // The toggle flips only on an up-to-down change, so repeated key-downs of a held key leave it
    // alone. For example, Caps Lock pressed twice toggles to 1 and back to 0.
    if (down && !down_[vk])
        toggled_[vk] ^= 1;
    down_[vk] = down ? 1 : 0;
}

SHORT KeyboardHookHost::KeyState(BYTE vk) const
{
    auto pressed = [this](BYTE a, BYTE b) { return down_[a] || down_[b]; };
    bool down = down_[vk] != 0;
    if (vk == VK_SHIFT)
        down = pressed(VK_LSHIFT, VK_RSHIFT);
    else if (vk == VK_CONTROL)
        down = pressed(VK_LCONTROL, VK_RCONTROL);
    else if (vk == VK_MENU)
        down = pressed(VK_LMENU, VK_RMENU);
    // Bit 0x8000 makes the SHORT negative while down, which is why callers test < 0. The generic
    // Shift, Ctrl and Alt codes answer for either side.
    return static_cast<SHORT>((down ? 0x8000 : 0) | (toggled_[vk] & 1));
}

bool KeyboardHookHost::eventFilter(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    // Qt hands one key event to the window, then to the focus widget and
    // its parents; it is taken once, at the first widget. The window's turn
    // starts the delivery of a new event.
    const bool hooked = hooked_ && standingAside_ == 0;
    if (!receiver->isWidgetType()) {
        taken_ = {};
        takenBy_.clear();
        return hooked && type == QEvent::ShortcutOverride ? (event->accept(), true) : false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const KeyEventMark mark = MarkOf(key);
    // A later delivery of the same event to an ancestor of the widget that took it passes
    // untouched, so each event is translated once.
    if (mark == taken_ && takenBy_ && receiver != takenBy_ &&
        static_cast<QWidget*>(receiver)->isAncestorOf(static_cast<QWidget*>(takenBy_.data())))
        return false;
    if (type == QEvent::ShortcutOverride) {
        if (!hooked)
            return false;
        // Accepted so that no shortcut eats the key before its press comes.
        event->accept();
        return true;
    }
    taken_ = mark;
    takenBy_ = receiver;

    const bool press = type == QEvent::KeyPress;
    const auto vkey = KeyTranslation::Translate(key->nativeScanCode(), key->nativeVirtualKey(), key->key());
    const auto delivery = KeyTranslation::Classify(press, key->isAutoRepeat());
    // Both are read before Record, so they reflect the state before this event. Alt's own press
    // counts as held, so it goes out as WM_SYSKEYDOWN.
    const bool altHeld = KeyState(VK_MENU) < 0 || vkey.vk == VK_LMENU || vkey.vk == VK_RMENU;
    const bool ctrlHeld = KeyState(VK_CONTROL) < 0;
    // Recorded before the hook check, so GetKeyState follows keys even while unhooked or standing
    // aside.
    if (vkey.vk && delivery != KeyTranslation::Delivery::Drop)
        Record(vkey.vk, delivery == KeyTranslation::Delivery::KeyDown);
    if (vkey.vk && standingAside_ > 0 && press)
        pressedAside_[vkey.vk] = true;
    // A release whose press happened while standing aside is swallowed, so the hook never sees a
    // key-up without its key-down.
    const bool releaseOfAsidePress =
        vkey.vk && standingAside_ == 0 && !press && std::exchange(pressedAside_[vkey.vk], false);
    if (releaseOfAsidePress && hooked)
        return true;

    if (!hooked)
        return vkey.vk && CDialog::RouteKeyEvent(receiver, key, vkey.vk, vkey.extended);
    // Unknown keys and dropped auto-repeat releases are still swallowed, just without a record.
    if (vkey.vk && delivery != KeyTranslation::Delivery::Drop) {
        KBDLLHOOKSTRUCT record;
        record.vkCode = vkey.vk;
        record.scanCode = vkey.scanCode;
        record.flags = vkey.extended ? LLKHF_EXTENDED : 0;
        record.time = GetTickCount();
        const UINT message = KeyTranslation::MessageFor(delivery == KeyTranslation::Delivery::KeyDown, vkey.vk,
                                                        altHeld, ctrlHeld);
        platform::FeedKeyEvent(message, record);
    }
    return true;
}

KeyboardHookHost::KeyEventMark KeyboardHookHost::MarkOf(const QKeyEvent* event)
{
    // The pointer alone could repeat across events; type, key, scan code and timestamp tie the
    // mark to one delivery chain.
    return KeyEventMark{event, static_cast<int>(event->type()), event->key(), event->nativeScanCode(),
                        event->timestamp()};
}

SHORT GetKeyState(int vk)
{
    KeyboardHookHost* host = KeyboardHookHost::Instance();
    // With no host or an out-of-range code, the answer is 0: up and not toggled.
    return host && vk >= 0 && vk < 256 ? host->KeyState(static_cast<BYTE>(vk)) : 0;
}

SHORT GetAsyncKeyState(int vk)
{
    // Only the down bit; the toggle bit is dropped.
    return static_cast<SHORT>(GetKeyState(vk) & 0x8000);
}

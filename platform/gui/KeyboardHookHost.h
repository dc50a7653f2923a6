// Stands in for the system's low-level keyboard hook. While the device
// library has a hook installed, every key press and release in the program
// goes to it (platform::FeedKeyEvent) and is swallowed, so no dialog sees
// Esc or Enter, and the active window grabs the keyboard so keys typed while
// the pointer is elsewhere still arrive. Without a hook, key events go to
// the dialogs' PreTranslateMessage. It also keeps the key state that
// GetKeyState and GetAsyncKeyState answer from.
#pragma once

#include "platform/base/WinTypes.h"

#include <QObject>
#include <QPointer>

#include <array>

class QKeyEvent;
class QWidget;

class KeyboardHookHost : public QObject {
public:
    KeyboardHookHost();
    ~KeyboardHookHost() override;

    // The one host, or null before one exists.
    static KeyboardHookHost* Instance();

    bool Hooked() const { return hooked_; }
    QWidget* GrabbedWindow() const { return grabbed_.data(); }

    // While one lives, a hook installed takes no key and holds no grab: a
    // message box up over a key capture takes the keys typed at it, as it
    // would without the capture. The releases of keys pressed meanwhile
    // never reach the hook either, so it sees no key-up without its key-down.
    class StandAside {
    public:
        StandAside();
        ~StandAside();
        StandAside(const StandAside&) = delete;
        StandAside& operator=(const StandAside&) = delete;
    };

    // Pressed state (bit 15) and toggle state (bit 0) per virtual key; the
    // generic Shift, Ctrl and Alt codes answer for either side.
    SHORT KeyState(BYTE vk) const;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void HookChanged(bool installed);
    void GrabActiveWindow();
    void Record(BYTE vk, bool down);

    bool hooked_ = false;
    int standingAside_ = 0;
    // Keys pressed while standing aside whose releases are still to come.
    std::array<bool, 256> pressedAside_{};
    QPointer<QWidget> grabbed_;
    QPointer<QWidget> grabbedBeforeAside_;
    std::array<BYTE, 256> down_{};
    std::array<BYTE, 256> toggled_{};
    // The key event in delivery and the widget that took it. Qt builds each
    // key event in the same place, so an address alone does not tell one
    // event from the next: the key, scan code, type and time must match too.
    struct KeyEventMark {
        const QEvent* event = nullptr;
        int type = 0;
        int key = 0;
        quint32 scanCode = 0;
        quint64 timestamp = 0;
        bool operator==(const KeyEventMark&) const = default;
    };
    static KeyEventMark MarkOf(const QKeyEvent* event);
    KeyEventMark taken_;
    QPointer<QObject> takenBy_;
};

SHORT GetKeyState(int vk);
SHORT GetAsyncKeyState(int vk);

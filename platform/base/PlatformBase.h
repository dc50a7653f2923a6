// The few window-system notions the device library and the program share:
// window handles, posted messages, the program's message numbers and the
// seam through which the GUI layer feeds key events to a keyboard hook.
// No Qt here: the device library posts through this and links nothing else.
#pragma once

#include <cstdint>
#include <functional>

using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using DWORD = std::uint32_t;

// A window handle is a number handed out once by NewWindowHandle and never
// reused, so a message for a window that has gone can be recognised and
// dropped. Null means "no window".
using HWND = struct HWND__*;

constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;

constexpr UINT WM_TRAY_NOTIFY = WM_USER + 101;
constexpr UINT WM_HOOK_KEY = WM_USER + 102;
constexpr UINT WM_TRANSFER_PROGRESS = WM_USER + 103;
constexpr UINT WM_TRANSFER_DONE = WM_USER + 104;

// The low-level keyboard record a hook procedure receives.
struct KBDLLHOOKSTRUCT {
    DWORD vkCode = 0;
    DWORD scanCode = 0;
    DWORD flags = 0;
    DWORD time = 0;
    std::uintptr_t dwExtraInfo = 0;
};
constexpr DWORD LLKHF_EXTENDED = 0x01;

using HOOKPROC = LRESULT (*)(int nCode, WPARAM message, LPARAM event);

namespace platform {

// Receives every posted message; the GUI layer installs one that queues to
// the GUI thread, tests install a recorder. Returns false when the message
// could not be queued. Safe to call from any thread.
using MessageSink = std::function<bool(HWND, UINT, WPARAM, LPARAM)>;
using QuitSink = std::function<void(int exitCode)>;

void SetMessageSink(MessageSink sink);
void SetQuitSink(QuitSink sink);

HWND NewWindowHandle();

// Keyboard hook seam. The device library installs its hook procedure here;
// the GUI layer listens for installation (to start or stop its key filter
// and keyboard grab) and feeds each key event through FeedKeyEvent.
using HookListener = std::function<void(bool installed)>;
void SetHookListener(HookListener listener);
// Installs proc as the one keyboard hook (replacing any earlier one); null
// removes it. Returns an opaque non-zero handle for an installed hook.
std::uintptr_t SetKeyboardHook(HOOKPROC proc);
bool RemoveKeyboardHook(std::uintptr_t handle);
bool KeyboardHookInstalled();
// message is WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN or WM_SYSKEYUP. Returns true
// when a hook swallowed the event.
bool FeedKeyEvent(UINT message, const KBDLLHOOKSTRUCT& event);

} // namespace platform

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

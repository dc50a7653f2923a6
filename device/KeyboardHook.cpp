// The global keyboard hook: while installed, every key event goes to one
// window as WM_HOOK_KEY and no one else sees it.
#include "device/KeshKBHWI.h"

#include <atomic>
#include <mutex>

namespace {

std::mutex installMutex;
std::uintptr_t hookHandle = 0;
std::atomic<HWND> hookTarget{nullptr};

constexpr WPARAM kReleaseBit = WPARAM{1} << 31;
constexpr WPARAM kSystemKeyBit = WPARAM{1} << 30;

} // namespace

void InstallHook(HWND target)
{
    std::lock_guard lock(installMutex);
    hookTarget.store(target);
    // The seam holds one hook: a second install replaces the first instead
    // of leaving it running unreachable.
    hookHandle = platform::SetKeyboardHook(&KeyBoardProc);
}

void UninstallHook()
{
    std::lock_guard lock(installMutex);
    if (hookHandle)
        platform::RemoveKeyboardHook(hookHandle);
    hookHandle = 0;
}

LRESULT KeyBoardProc(int nCode, WPARAM message, LPARAM event)
{
    const auto* record = reinterpret_cast<const KBDLLHOOKSTRUCT*>(event);
    if (!record)
        return 1;
    WPARAM code = record->vkCode;
    switch (message) {
    case WM_KEYUP:
        code |= kReleaseBit;
        break;
    case WM_SYSKEYDOWN:
        code |= kSystemKeyBit;
        break;
    case WM_SYSKEYUP:
        code |= kReleaseBit | kSystemKeyBit;
        break;
    default:
        break;
    }
    const LPARAM extended = static_cast<LPARAM>(record->flags & LLKHF_EXTENDED) << 24;
    PostMessage(hookTarget.load(), WM_HOOK_KEY, code, extended);
    return 1;
}

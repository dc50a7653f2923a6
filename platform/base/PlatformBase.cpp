/*
 * Keeps the process-wide message and quit sinks, the window-handle counter and the one keyboard
 * hook, each group guarded by its own mutex. Every call copies the sink, hook procedure or
 * listener under the lock and calls it only after the lock is released, so a sink or listener may
 * call back into these functions without deadlock. Installing or removing a hook tells the
 * listener whether a hook is now in place.
 */
#include "platform/base/PlatformBase.h"

#include <atomic>
#include <mutex>

namespace platform {
namespace {

std::mutex sinkMutex;
MessageSink messageSink;
QuitSink quitSink;
// Starts at 1, so no handle handed out is null.
std::atomic<std::uintptr_t> nextHandle{1};

std::mutex hookMutex;
HOOKPROC hookProc = nullptr;
std::uintptr_t hookHandle = 0;
// Hook handles count up from 1, so a handle from an earlier install never matches hookHandle again
// and RemoveKeyboardHook refuses it.
std::uintptr_t nextHookHandle = 1;
HookListener hookListener;

} // namespace

void SetMessageSink(MessageSink sink)
{
    std::lock_guard lock(sinkMutex);
    messageSink = std::move(sink);
}

void SetQuitSink(QuitSink sink)
{
    std::lock_guard lock(sinkMutex);
    quitSink = std::move(sink);
}

HWND NewWindowHandle()
{
    return reinterpret_cast<HWND>(nextHandle.fetch_add(1));
}

void SetHookListener(HookListener listener)
{
    std::lock_guard lock(hookMutex);
    hookListener = std::move(listener);
}

std::uintptr_t SetKeyboardHook(HOOKPROC proc)
{
    HookListener listener;
    std::uintptr_t handle = 0;
    {
        std::lock_guard lock(hookMutex);
        hookProc = proc;
        // Null clears the hook and yields handle 0; two installs give handles 1 then 2, after
        // which removing with 1 fails.
        hookHandle = proc ? nextHookHandle++ : 0;
        handle = hookHandle;
        listener = hookListener;
    }
    if (listener)
        listener(handle != 0);
    return handle;
}

bool RemoveKeyboardHook(std::uintptr_t handle)
{
    HookListener listener;
    {
        std::lock_guard lock(hookMutex);
        if (handle == 0 || handle != hookHandle)
            return false;
        hookProc = nullptr;
        hookHandle = 0;
        listener = hookListener;
    }
    if (listener)
        listener(false);
    return true;
}

bool KeyboardHookInstalled()
{
    std::lock_guard lock(hookMutex);
    return hookProc != nullptr;
}

bool FeedKeyEvent(UINT message, const KBDLLHOOKSTRUCT& event)
{
    HOOKPROC proc;
    {
        std::lock_guard lock(hookMutex);
        proc = hookProc;
    }
    if (!proc)
        return false;
    // The procedure gets a pointer to a local copy, so it may change the record without touching
    // the caller's const event.
    KBDLLHOOKSTRUCT copy = event;
    return proc(0, message, reinterpret_cast<LPARAM>(&copy)) != 0;
}

} // namespace platform

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    platform::MessageSink sink;
    {
        std::lock_guard lock(platform::sinkMutex);
        sink = platform::messageSink;
    }
    if (!window || !sink)
        return false;
    return sink(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode)
{
    platform::QuitSink sink;
    {
        std::lock_guard lock(platform::sinkMutex);
        sink = platform::quitSink;
    }
    if (sink)
        sink(exitCode);
}

// Key capture and macro recording of the key assignment dialog: a state
// machine fed with the keyboard hook's WM_HOOK_KEY messages and the clock's
// readings, producing the single key, the combination, the macro steps or
// the emulated keys. The dialog installs and removes the hook around it.
#pragma once

#include "platform/base/PlatformBase.h"

#include <cstdint>

class CAppData;
class CPagedList;

enum class CaptureMode { None, Single, Combo, Macro, Emu };

constexpr int VK_RETURN_KEY = 13;
constexpr int VK_SHIFT_KEY = 16;
constexpr int VK_LSHIFT_KEY = 160;
constexpr int VK_RSHIFT_KEY = 161;

// Most steps a macro takes while recording or editing.
constexpr int kMaxRecordedSteps = 799; // recorded delays
constexpr int kMaxAutoSteps = 1600;    // automatic interval
constexpr int kMaxComboKeys = 6;       // combination and emulated typing
constexpr int kMaxDelayMs = 65535;

// One WM_HOOK_KEY as the hook encodes it.
struct HookKey {
    int vk;        // bits 0-7 of wParam
    bool up;       // bit 31
    bool system;   // bit 30
    bool extended; // bit 24 of lParam
};
HookKey DecodeHookKey(WPARAM wParam, LPARAM lParam);
// The inverse, for the hook procedure and for tests.
WPARAM EncodeHookWParam(int vk, bool up, bool system);
LPARAM EncodeHookLParam(bool extended);

// What the platform says about the two Shift keys when a VK_SHIFT event is
// handled: GetAsyncKeyState's down bit for a press, GetKeyState's values for
// a release.
struct ShiftProbe {
    bool leftDown = false;
    bool rightDown = false;
    short leftState = 0;
    short rightState = 0;
};

// The Shift states seen at the previous Shift release; the program keeps one
// for its whole run.
struct ShiftMemory {
    short left = 0;
    short right = 0;
};

// VK_SHIFT turned into VK_LSHIFT or VK_RSHIFT where the probe tells the side;
// other keys pass unchanged.
int ResolveShift(int vk, bool up, const ShiftProbe& probe, ShiftMemory& memory);

// KeyEventCode: vk, + 256 for the keypad Enter (extended VK_RETURN), + 512 for
// a release.
int KeyEventCode(int vk, bool up, bool extended);

// Milliseconds from last to now on a counter of frequency ticks per second,
// truncated, capped at 65535; 0 when the clock gives nothing sensible (no
// frequency, a reading earlier than the last).
int CaptureDelayMs(std::int64_t now, std::int64_t last, std::int64_t frequency);

// The dialog's working lists a capture writes.
struct CaptureTargets {
    int* singleKey;
    CPagedList* combo;
    CPagedList* macro;
    CPagedList* emu;
};

// What one event changed, so the dialog repaints and grows its step range.
struct CaptureEffect {
    bool singleKeyChanged = false;
    bool comboChanged = false;
    bool macroChanged = false;
    bool emuChanged = false;
    int stepRangeDelta = 0;
};

class KeyCapture {
public:
    CaptureMode Mode() const { return mode_; }
    bool Running() const { return mode_ != CaptureMode::None; }

    // Starts mode: clears the key states and the last event, and empties the
    // mode's list (a macro keeps its play settings, emulated typing its
    // delay). Returns true when the step list's range is to be emptied.
    bool Start(CaptureMode mode, const CaptureTargets& targets);
    // Ends the running capture; what the end stores is the dialog's.
    void Stop();
    // Forgets the previous event (the on-screen keyboard buttons do this).
    void ForgetLastEvent();

    // One WM_HOOK_KEY handled at clock reading now.
    CaptureEffect OnHookKey(WPARAM wParam, LPARAM lParam, std::int64_t now, std::int64_t frequency,
                            const ShiftProbe& probe, ShiftMemory& shiftMemory, const CAppData& app,
                            const CaptureTargets& targets);

    int LastKey() const { return lastKey_; }
    bool KeyDown(int vk) const { return vk >= 0 && vk < 256 && keyStates_[vk] != 0; }

private:
    // Whether a macro or emulation event counts: a press of a key not marked
    // down or a release of one marked down. A counted event toggles the mark.
    bool CountEvent(int vk, bool up);

    CaptureMode mode_ = CaptureMode::None;
    unsigned char keyStates_[256] = {};
    int lastKey_ = -1;
    std::int64_t lastEventTime_ = 0;
    // A clock may read 0, so "no event yet" is a flag of its own.
    bool haveLastEvent_ = false;
};

// Stores list as the child of presets' cursor row when that row holds an
// entry; the dialog does this at every end of a capture and on every change
// of the current list.
void StoreIntoCursorPreset(CPagedList& presets, const CPagedList& list);

// The end of a macro recording: stores the macro into the cursor preset,
// then with recorded delays and 1..798 steps appends "<50 ms>". Returns the
// growth of the step range (0 or 1).
int FinishMacroRecording(CPagedList& macro, CPagedList& presets);

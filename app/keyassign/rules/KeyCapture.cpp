/*
 * Turns each keyboard hook message into an edit of one of the dialog's working lists. OnHookKey
 * decodes wParam and lParam, resolves a generic Shift to a side, and folds keypad Enter and
 * release into one event code. It then measures the delay since the previous event and acts
 * according to the mode that Start chose. KeyCapture keeps that mode, a down mark per key, and the
 * last event's code and time across calls, so Start must come before the events of a capture.
 * FinishMacroRecording and StoreIntoCursorPreset are the steps the dialog runs when a capture
 * ends.
 */
#include "app/keyassign/rules/KeyCapture.h"

#include "app/data/CAppData.h"
#include "app/data/KeyCatalog.h"
#include "app/data/CPagedList.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr WPARAM kUpBit = WPARAM{1} << 31;
constexpr WPARAM kSystemBit = WPARAM{1} << 30;
constexpr LPARAM kExtendedBit = LPARAM{1} << 24;

void Append(CPagedList& list, const std::wstring& text)
{
    list.SetRowText(200000, text);
}

} // namespace

HookKey DecodeHookKey(WPARAM wParam, LPARAM lParam)
{
    // Only the low byte of wParam is the key, and each flag is read on its own: 0x800000A0 decodes
    // as vk 160 with up set and system clear.
    return {static_cast<int>(wParam & 0xFF), (wParam & kUpBit) != 0, (wParam & kSystemBit) != 0,
            (lParam & kExtendedBit) != 0};
}

WPARAM EncodeHookWParam(int vk, bool up, bool system)
{
    return (static_cast<WPARAM>(vk) & 0xFF) | (up ? kUpBit : 0) | (system ? kSystemBit : 0);
}

LPARAM EncodeHookLParam(bool extended)
{
    return extended ? kExtendedBit : 0;
}

int ResolveShift(int vk, bool up, const ShiftProbe& probe, ShiftMemory& memory)
{
    if (vk != VK_SHIFT_KEY)
        return vk;
    // A press reads the live key state. Left is tested first, so with both Shifts down the left
    // one is reported.
    if (!up) {
        if (probe.leftDown)
            return VK_LSHIFT_KEY;
        if (probe.rightDown)
            return VK_RSHIFT_KEY;
        return vk;
    }
    // A release goes to the side whose GetKeyState value differs from the one remembered at the
    // previous release, with left taking priority. If neither changed, VK_SHIFT comes back
    // unchanged; either way the memory is then overwritten.
    int resolved = vk;
    if (probe.leftState != memory.left)
        resolved = VK_LSHIFT_KEY;
    else if (probe.rightState != memory.right)
        resolved = VK_RSHIFT_KEY;
    memory.left = probe.leftState;
    memory.right = probe.rightState;
    return resolved;
}

int KeyEventCode(int vk, bool up, bool extended)
{
    // Example: an extended VK_RETURN release gives 512 + 13 + 256 = 781, and a plain press of vk
    // 160 gives 160.
    int code = (up ? 512 : 0) + (vk & 0xFF);
    if ((vk & 0xFF) == VK_RETURN_KEY && extended)
        code += 256;
    return code;
}

int CaptureDelayMs(std::int64_t now, std::int64_t last, std::int64_t frequency)
{
    if (frequency <= 0 || now <= last)
        return 0;
    // Split so that large counter values cannot overflow the product.
    const std::int64_t ticks = now - last;
    const std::int64_t whole = ticks / frequency;
    // A whole-second part of 66 or more is already past 65535 ms, so the cap is returned before
    // multiplying. Otherwise, for example, 25,000,000 ticks at 10,000,000 per second give 2 * 1000
    // + 500 = 2500.
    if (whole >= kMaxDelayMs / 1000 + 1)
        return kMaxDelayMs;
    const std::int64_t ms = whole * 1000 + (ticks % frequency) * 1000 / frequency;
    return static_cast<int>(std::min<std::int64_t>(ms, kMaxDelayMs));
}

bool KeyCapture::Start(CaptureMode mode, const CaptureTargets& targets)
{
    mode_ = mode;
    // With the marks cleared, a key that is already held when capture starts has its release
    // ignored by CountEvent.
    std::memset(keyStates_, 0, sizeof(keyStates_));
    ForgetLastEvent();
    switch (mode) {
    case CaptureMode::Combo:
        targets.combo->Clear();
        return false;
    case CaptureMode::Macro: {
        CPagedList& macro = *targets.macro;
        // The four play settings are read before Clear and written back after it, so they keep
        // their values whatever Clear does to the list.
        const int cycles = macro.Cycles;
        const bool autoInterval = macro.IsAutoInterval;
        const int delay = macro.Delay;
        const int playMode = macro.PlayMode;
        macro.Clear();
        macro.Cycles = cycles;
        macro.IsAutoInterval = autoInterval;
        macro.Delay = delay;
        macro.PlayMode = playMode;
        return true;
    }
    case CaptureMode::Emu: {
        const int delay = targets.emu->Delay;
        targets.emu->Clear();
        targets.emu->Delay = delay;
        return true;
    }
    default:
        return false;
    }
}

void KeyCapture::Stop()
{
    mode_ = CaptureMode::None;
}

void KeyCapture::ForgetLastEvent()
{
    lastKey_ = -1;
    lastEventTime_ = 0;
    haveLastEvent_ = false;
}

bool KeyCapture::CountEvent(int vk, bool up)
{
    // Example: the first press of vk 65 finds mark 0, counts, and sets the mark to 1. Auto-repeat
    // presses find 1 and are dropped, and the release counts and sets 0 again.
    if (keyStates_[vk] != (up ? 1 : 0))
        return false;
    keyStates_[vk] ^= 1;
    return true;
}

CaptureEffect KeyCapture::OnHookKey(WPARAM wParam, LPARAM lParam, std::int64_t now, std::int64_t frequency,
                                    const ShiftProbe& probe, ShiftMemory& shiftMemory, const CAppData& app,
                                    const CaptureTargets& targets)
{
    CaptureEffect effect;
    const HookKey key = DecodeHookKey(wParam, lParam);
    const int delay = haveLastEvent_ ? CaptureDelayMs(now, lastEventTime_, frequency) : 0;
    const int vk = ResolveShift(key.vk, key.up, probe, shiftMemory);
    const int code = KeyEventCode(vk, key.up, key.extended);
    // Auto-repeat repeats the last code, so it is not a new press. Because lastKey_ also follows
    // releases, press, release, press of one key gives the codes 65, 577, 65, and both presses
    // count.
    const bool newPress = !key.up && code != lastKey_;

    switch (mode_) {
    case CaptureMode::Single:
        if (newPress) {
            // The & 0x1FF keeps the keypad Enter bit and drops the release bit. A device code
            // outside 0..kCodeTableSize-1 sets the single key to -1.
            const int device = app.KeyToDeviceCode[code & 0x1FF];
            *targets.singleKey = device >= 0 && device < kCodeTableSize ? app.DeviceToKeyCode[device] : -1;
            effect.singleKeyChanged = true;
        }
        break;
    case CaptureMode::Combo:
        if (newPress && targets.combo->Count() < kMaxComboKeys) {
            Append(*targets.combo, app.KeyCodeName(code, false));
            effect.comboChanged = true;
        }
        break;
    case CaptureMode::Macro:
        if (CountEvent(vk, key.up)) {
            CPagedList& macro = *targets.macro;
            // With recorded delays, every counted event after the first gets a delay step in front
            // of it. For example, at 797 steps the delay makes 798 and the key makes 799.
            if (haveLastEvent_ && !macro.IsAutoInterval && macro.Count() < kMaxRecordedSteps) {
                Append(macro, keycatalog::DelayStepText(delay));
                ++effect.stepRangeDelta;
            }
            const int limit = macro.IsAutoInterval ? kMaxAutoSteps : kMaxRecordedSteps;
            if (macro.Count() < limit) {
                Append(macro, app.KeyCodeName(code, true));
                ++effect.stepRangeDelta;
            }
            effect.macroChanged = true;
        }
        break;
    case CaptureMode::Emu:
        // Releases still go through CountEvent so the marks stay in step, but only new presses are
        // appended.
        if (CountEvent(vk, key.up) && newPress && targets.emu->Count() < kMaxComboKeys) {
            Append(*targets.emu, app.KeyCodeName(code, false));
            ++effect.stepRangeDelta;
            effect.emuChanged = true;
        }
        break;
    case CaptureMode::None:
        break;
    }

    // These are updated in every mode, None included, so the next delay is always measured from
    // this event.
    lastEventTime_ = now;
    haveLastEvent_ = true;
    lastKey_ = code;
    return effect;
}

void StoreIntoCursorPreset(CPagedList& presets, const CPagedList& list)
{
    const int index = presets.ViewStartAt + presets.CursorPos;
    if (index >= 0 && index < presets.Count())
        presets.SetRowChild(presets.CursorPos, list);
}

int FinishMacroRecording(CPagedList& macro, CPagedList& presets)
{
    StoreIntoCursorPreset(presets, macro);
    if (macro.IsAutoInterval || macro.Count() < 1 || macro.Count() >= kMaxRecordedSteps)
        return 0;
    Append(macro, keycatalog::DelayStepText(50));
    return 1;
}

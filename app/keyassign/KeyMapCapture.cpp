// Recording from the keyboard: the hook that captures the keys, the record
// buttons' looks while it runs, and each captured key handed to its list.
#include "app/keyassign/CQerlDialogKeyMapSettings.h"

#include "app/data/CAppData.h"
#include "app/keyassign/KeyMapIds.h"
#include "device/KeshKBHWI.h"
#include "platform/gui/Clock.h"
#include "platform/gui/KeyboardHookHost.h"

using namespace keymap;

namespace {

// Each capture's start item and its two captions ("Record", "Stop Rec").
struct CaptureItems {
    CaptureMode mode;
    int start;
    int idle;
    int busy;
};
constexpr CaptureItems kCaptureItems[] = {
    {CaptureMode::Single, kSingleRecord, kSingleRecordIdle, kSingleRecordBusy},
    {CaptureMode::Combo, kComboRecord, kComboRecordIdle, kComboRecordBusy},
    {CaptureMode::Macro, kMacroRecord, kMacroRecordIdle, kMacroRecordBusy},
    {CaptureMode::Emu, kEmuRecord, kEmuRecordIdle, kEmuRecordBusy},
};

const CaptureItems* ItemsOf(CaptureMode mode)
{
    for (const CaptureItems& items : kCaptureItems)
        if (items.mode == mode)
            return &items;
    return nullptr;
}

// The Shift state the previous Shift release left; kept for the whole run.
ShiftMemory& ProgramShiftMemory()
{
    static ShiftMemory memory;
    return memory;
}

} // namespace

void CQerlDialogKeyMapSettings::InstallCaptureHook()
{
    if (hookInstalled_)
        return;
    InstallHook(OwnWindow);
    hookInstalled_ = true;
}

void CQerlDialogKeyMapSettings::RemoveCaptureHook()
{
    if (!hookInstalled_)
        return;
    UninstallHook();
    hookInstalled_ = false;
}

void CQerlDialogKeyMapSettings::StartCapture(CaptureMode mode)
{
    const CaptureItems* items = ItemsOf(mode);
    if (!items || capture_.Running())
        return;
    SetSelected(items->start, true);
    SetShown(items->idle, false);
    SetShown(items->busy, true);
    capture_.Start(mode, CaptureTargets{&State.SingleKey, &State.CurrentCombo, &State.CurrentMacro,
                                        &State.CurrentEmu});
    SyncScrollRanges();
    InstallCaptureHook();
}

void CQerlDialogKeyMapSettings::StopCapture()
{
    RemoveCaptureHook();
    if (const CaptureItems* items = ItemsOf(capture_.Mode())) {
        SetSelected(items->start, false);
        SetShown(items->idle, true);
        SetShown(items->busy, false);
        InvalidateItems(items->start);
    }
    capture_.Stop();
}

void CQerlDialogKeyMapSettings::EndAllCaptures()
{
    if (capture_.Running())
        StopCapture();
    RemoveCaptureHook();
}

LRESULT CQerlDialogKeyMapSettings::OnHookKey(WPARAM wParam, LPARAM lParam)
{
    // A key typed after a click that still waits (its mark has come) acts
    // after that click. The click ends the capture, so the key is not
    // recorded: it is the dialog's, where Esc cancels.
    if (keysAfterWaitingClick_ && ActOnWaitingClick() && !capture_.Running()) {
        const HookKey key = DecodeHookKey(wParam, lParam);
        if (!key.up && key.vk == VK_ESCAPE)
            OnCancel();
        return 1;
    }
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    ShiftProbe probe;
    if ((wParam & 0xFF) == VK_SHIFT) {
        probe.leftDown = GetAsyncKeyState(VK_LSHIFT) < 0;
        probe.rightDown = GetAsyncKeyState(VK_RSHIFT) < 0;
        probe.leftState = GetKeyState(VK_LSHIFT);
        probe.rightState = GetKeyState(VK_RSHIFT);
    }
    const CaptureEffect effect =
        capture_.OnHookKey(wParam, lParam, now.QuadPart, frequency.QuadPart, probe, ProgramShiftMemory(),
                           app_,
                           CaptureTargets{&State.SingleKey, &State.CurrentCombo, &State.CurrentMacro,
                                          &State.CurrentEmu});
    if (effect.stepRangeDelta != 0)
        SyncScrollRanges();
    if (effect.singleKeyChanged)
        InvalidateItems(kSingleName);
    if (effect.comboChanged)
        InvalidateItems(kComboArea, kComboArea + 2);
    if (effect.macroChanged)
        InvalidateItems(kStepRow, kStepRow + kMacroView - 1);
    if (effect.emuChanged)
        InvalidateItems(kEmuKeyRow, kEmuKeyRow + kEmuView - 1);
    if (effect.comboChanged)
        Invalidate(FALSE); // the combination text lives in edit 1005
    return 1;
}

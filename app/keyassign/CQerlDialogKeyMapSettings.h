// The key assignment dialog: gives CurrentKey on CurrentLevel a single key,
// a combination, a macro, emulated typing or a catalogue function. Works on
// its own copies while open; only OK writes CAppData.
#pragma once

#include "app/keyassign/CSkinScrollBar.h"
#include "app/keyassign/rules/KeyCapture.h"
#include "app/keyassign/rules/KeyMapItemTable.h"
#include "app/keyassign/rules/KeyMapWorkingState.h"
#include "app/keyassign/rules/StepListEditing.h"
#include "app/skin/CSkinnedDialog.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CToolTipCtrl.h"

#include <optional>
#include <string>

class CQerlDialogKeyMapSettings : public CSkinnedDialog {
public:
    static constexpr UINT kTemplateId = 129;
    // The wait that tells a click from a double click.
    static constexpr UINT_PTR kClickTimer = kDeferredClickTimer;
    static constexpr UINT kClickWaitMs = 200;

    explicit CQerlDialogKeyMapSettings(CAppData& app);
    CQerlDialogKeyMapSettings();
    ~CQerlDialogKeyMapSettings() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnPaint() override;
    LRESULT OnNcHitTest(POINT screenPoint) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    HBRUSH OnCtlColor(CDC* dc, CEdit* control, UINT kind) override;
    // A release starts the double-click wait; the click acts when it ends.
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnLButtonDblClk(UINT flags, POINT point) override;
    void OnRButtonUp(UINT flags, POINT point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The click after its wait: the dispatcher.
    void ClickAt(POINT point) override;
    LRESULT OnHookKey(WPARAM wParam, LPARAM lParam);
    void OnVScroll(int code, int thumbPos, CWnd* bar);
    void OnEnChangeEdit1001();
    void OnEnChangeEdit1002();
    void OnEnKillfocusEdit1003();
    void OnEnSetfocusEdit1005();

    void SwitchPage(int index);
    // Position of the first item with id, -1 when none.
    int ItemIndex(int id) const { return KeyMapItemIndex(Items, id); }
    void InvalidateItems(int first, int last = -1);

    KeyMapItems Items;
    int CurrentPage = 1;
    HWND OwnWindow = nullptr;
    CToolTipCtrl ToolTip;
    KeyMapWorkingState State;
    int MenuRow = -1;
    CEdit NumberEdit;    // 1001
    CEdit DelayEdit;     // 1002
    CEdit InlineEditor;  // 1003
    CEdit ComboKeysEdit; // 1005
    CSkinScrollBar PresetScrollBar; // 1006
    CSkinScrollBar StepScrollBar;   // 1007

    CaptureMode Capture() const { return capture_.Mode(); }
    bool HookInstalled() const { return hookInstalled_; }
    bool InlineEditActive() const { return inline_.target != InlineTarget::None && inline_.target != InlineTarget::MacroDelay; }
    bool DelayEditActive() const { return inline_.target == InlineTarget::MacroDelay; }
    KeyItem* Item(int id);

protected:
    // Runs the on-screen keyboard in pickMode; tests answer in its place.
    virtual INT_PTR RunPicker(int pickMode);

private:
    void CreateControls();
    void PlaceEdits(float s);
    void MoveStateIntoItems();
    void DrawItemPicture(CDC& memory, KeyItem& item) override;
    void DrawTexts(CDC& window) override;

    void SetSelected(int id, bool selected);
    void SetShown(int id, bool shown);
    void SetSingleModeMarks(bool single);
    void Repaint() { Invalidate(FALSE); }

    // Capture: start item, idle and busy captions per mode.
    void StartCapture(CaptureMode mode);
    void StopCapture();
    void EndAllCaptures();
    void InstallCaptureHook();
    void RemoveCaptureHook();
    bool StopRunningCapture(int id);

    // The page clicks (KeyMapPageClicks.cpp).
    void CommonClick(int id);
    void PageOneClick(int id);
    void PageTwoClick(int id);
    void PageThreeClick(int id);
    void CatalogueClick(int id);
    void OpenPicker(int pickMode);

    // A page's preset list with the list being edited, the rows that show
    // it and the names a new preset is offered; pages 1 to 3 only.
    struct PresetPage {
        CPagedList* presets = nullptr;
        CPagedList* current = nullptr;
        InlineTarget target = InlineTarget::None;
        int firstRowId = 0;
        int rows = 0;
        const wchar_t* zhName = nullptr;
        const wchar_t* enName = nullptr;
    };
    PresetPage PresetPageOf(int page);
    // Whether id is one of the page's preset rows.
    static bool IsPresetRow(const PresetPage& lists, int id)
    {
        return lists.presets && id >= lists.firstRowId && id < lists.firstRowId + lists.rows;
    }
    // A click on a preset row: selects the row, or renames it when it was
    // selected already.
    void PresetRowClick(const PresetPage& lists, int id);
    // New: appends a preset and opens the editor on it with a free name.
    void NewPreset(const PresetPage& lists);
    // Delete or Remove: the preset under the cursor goes.
    void RemovePresetOf(const PresetPage& lists);
    // Record of pages 2 and 3: starts mode when there is a preset to fill.
    void RecordIntoPreset(const PresetPage& lists, CaptureMode mode);

    void OpenInlineEditor(const InlineEdit& edit, int firstRowId, int row, const std::wstring& text);
    // Both bars follow the real length of the lists they scroll.
    void SyncScrollRanges();

    CAppData& app_;
    KeyCapture capture_;
    bool hookInstalled_ = false;
    // The hook's keys come as posted messages, so a key typed before a click
    // can come after that click's release. Each release posts a mark behind
    // the keys queued so far: a key that comes after the mark of the click
    // still waiting was typed after that click.
    static constexpr UINT kClickMark = WM_USER + 110;
    WPARAM clickMarks_ = 0;
    bool keysAfterWaitingClick_ = false;
    InlineEdit inline_;
    // The tip of the catalogue entry a paint found under the mouse; the tip
    // is told once per paint, so a resting pointer's tip keeps its wait and
    // stays on screen through repaints.
    std::optional<std::wstring> hoveredTip_;
};

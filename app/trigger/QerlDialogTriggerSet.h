// The trigger value editor: steps EditedTrigger's upper point, lower point
// and threshold within the family's range, shows them as text and as a bar
// on a travel gauge, and ends with OK (Enter) or Cancel (Esc). Each step
// changes EditedTrigger at once; the page applies it only after OK.
#pragma once

#include "app/data/CAppData.h"
#include "app/skin/CSkinnedDialog.h"
#include "app/trigger/layouts/TriggerEditorLayout.h"
#include "app/trigger/layouts/TriggerLayout.h"
#include "platform/gui/CEdit.h"

#include <array>
#include <string>

class QerlDialogTriggerSet : public CSkinnedDialog {
public:
    static constexpr UINT kTemplateId = 140;
    // A release waits this long for the second press of a double click,
    // which makes the pair count once.
    static constexpr UINT kClickWaitMs = 100;

    explicit QerlDialogTriggerSet(CAppData& app, CWnd* parent = nullptr);
    QerlDialogTriggerSet();
    ~QerlDialogTriggerSet() override;

    std::array<KeyItem, kTriggerEditorSlots> Items;
    std::array<std::wstring, kTriggerValues> ValueTexts;
    std::array<std::wstring, 7> ThresholdTexts;
    TriggerRange Range{};
    CEdit UpperEdit;
    CEdit LowerEdit;
    CEdit ThresholdEdit;

    BOOL OnInitDialog() override;
    // Keys go to the dialog: Enter is OK, Esc Cancel.
    BOOL PreTranslateMessage(MSG* msg) override { return CDialog::PreTranslateMessage(msg); }
    HBRUSH OnCtlColor(CDC* dc, CEdit* control, UINT kind) override;
    // A release starts the wait on the window's clock; a double click drops
    // the waiting release, and the wait's end acts on the click.
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnLButtonDblClk(UINT flags, POINT point) override;
    // The click after its wait.
    void ClickAt(POINT point) override;

protected:
    void ScaleSkinItems() override;
    // The gauge bar from the hover picture.
    void AfterItems(CDC& memory) override;
    // Texts on the window, each shrunk where it would be wider than its
    // rectangle.
    void DrawTexts(CDC& window) override;
    // The value fields follow EditedTrigger.
    void AfterPaint() override;

private:
    static void ShowIn(CEdit& edit, const std::wstring& text);

    CAppData& app_;
};

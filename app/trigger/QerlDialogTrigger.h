// The rapid trigger page: every key of the keyboard with two marks for its
// upper and lower trigger point, the hovered key's values in the InfoPanel,
// and buttons to select keys, set one value for all selected keys, read and
// write the keyboard and open the key travel tracking page. It works on its
// own copy of the trigger table; only Read, Write and OK reach CAppData.
#pragma once

#include "app/data/CAppData.h"
#include "app/skin/CSkinnedDialog.h"
#include "app/trigger/layouts/TriggerLayout.h"
#include "app/trigger/rules/TriggerSelection.h"
#include "platform/gui/CBrush.h"
#include "platform/gui/CEdit.h"

#include <array>
#include <string>

class QerlDialogTrigger : public CSkinnedDialog {
public:
    static constexpr UINT kTemplateId = 136;
    // The page keys out RGB(1, 3, 255).
    static constexpr COLORREF kPageColourKey = RGB(1, 3, 255);

    explicit QerlDialogTrigger(CAppData& app, CWnd* parent = nullptr);
    QerlDialogTrigger();
    ~QerlDialogTrigger() override;

    std::array<KeyItem, kTriggerPageSlots> Items;
    TriggerColourTable ColourTable{};
    std::array<std::wstring, kTriggerValues> ValueTexts;
    std::array<std::wstring, 7> ThresholdTexts;
    TriggerRange Range{};
    int TriggersModified = 0;
    int SelectAll = 0;
    int SelectedCount = 0;
    std::array<KeyTrigger, kKeySlots> Triggers{};
    CEdit InfoPanel;

    BOOL OnInitDialog() override;
    void OnLButtonUp(UINT flags, POINT point) override;
    // Esc cancels; Enter does nothing, since the platform's OK would end the
    // page without copying its values.
    BOOL PreTranslateMessage(MSG* msg) override;
    HBRUSH OnCtlColor(CDC* dc, CEdit* control, UINT kind) override;

    // Number of keys of the layout: key numbers 1..KeyCount() are on the page.
    int KeyCount() const { return keyCount_; }

protected:
    // The windows the buttons open; tests answer in their place.
    virtual INT_PTR RunProgress(int operation);
    virtual INT_PTR RunEditor();
    // The Track button: the key travel tracking page, for a type that has
    // one (without a layout it would have no close box and never end).
    virtual void RunTrackPage();

    void ScaleSkinItems() override;
    void DrawItemPicture(CDC& memory, KeyItem& item) override;
    // Trigger marks and texts on the window, after the stretch.
    void DrawTexts(CDC& window) override;
    void AfterPaint() override;

private:
    void SetValues();
    void Read();
    void Write();
    void Confirm();
    void BringIntoRange();
    void UseSelection(const triggerrules::Selection& selection);
    triggerrules::Selection CurrentSelection() const { return {SelectAll, SelectedCount}; }
    void ShowInInfoPanel(const std::wstring& text);

    CAppData& app_;
    int keyCount_ = 0;
    CBrush panelBrush_;
    std::wstring panelText_;
    // The panel's font size as the layout gives it; 0 without a layout.
    int panelFontSize_ = 0;
};

// The multi-key colour selection: the keyboard's picture, on which the user
// marks any number of keys and then picks one colour for all of them. It
// talks to its opener only through CAppData::MultiKeyExchange: the colours
// it frames the keys in, the marks it sets, and the colour chosen. It ends
// with IDOK only once a colour has been confirmed.
#pragma once

#include "app/backlight/layouts/MultiSelectLayouts.h"
#include "app/data/CAppData.h"
#include "app/skin/CSkinnedDialog.h"

#include <array>
#include <optional>

class CQerlDialogBkLightMultiSelect : public CSkinnedDialog {
public:
    static constexpr UINT kTemplateId = 138;
    // The dialog keys out RGB(1, 3, 255).
    static constexpr COLORREF kDialogColourKey = RGB(1, 3, 255);

    using LightTable = std::array<std::array<int, 3>, kKeySlots>;

    explicit CQerlDialogBkLightMultiSelect(CAppData& app, CWnd* parent = nullptr);
    CQerlDialogBkLightMultiSelect();
    ~CQerlDialogBkLightMultiSelect() override;

    std::array<KeyItem, backlight::kMultiSelectSlots> Items;
    // The colours the keys are framed in, taken from the hand-over when the
    // dialog opens and never changed here.
    LightTable KeyColours{};

    BOOL OnInitDialog() override;
    void OnLButtonUp(UINT flags, POINT point) override;
    // Esc cancels as in any dialog; Enter reaches OnOK, which does nothing
    // until a colour has been confirmed.
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

    // Keys of the layout: key numbers 1..KeyCount() are on the picture.
    int KeyCount() const { return keyCount_; }

protected:
    // The platform's colour dialog, opened full on black; the colour the
    // user confirmed, or nothing when cancelled. Tests answer in its place.
    virtual std::optional<COLORREF> ChooseColour();

    void ScaleSkinItems() override;
    void DrawItemPicture(CDC& memory, KeyItem& item) override;
    // Key frames and the two texts on the window, after the stretch.
    void DrawTexts(CDC& window) override;

private:
    void ToggleKey(KeyItem& key);
    void SetColour();

    CAppData& app_;
    int keyCount_ = 0;
    bool colourConfirmed_ = false;
};

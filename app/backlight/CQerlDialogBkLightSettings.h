// The backlight settings dialog: the keyboard's picture with a ring around
// every key in its colour. A key takes a colour from the colour dialog, Set
// All gives every key one, Multi Key the keys picked in the multi-key
// selection, Default makes them all black; Read and Write go through the
// progress dialog. It edits its own copy of the colours: only OK and Write
// reach CAppData, only Write the keyboard.
#pragma once

#include "app/backlight/layouts/BacklightLayouts.h"
#include "app/data/CAppData.h"
#include "app/skin/CSkinnedDialog.h"

#include <array>

class CQerlDialogBkLightSettings : public CSkinnedDialog {
public:
    static constexpr UINT kTemplateId = 134;
    // The dialog keys out RGB(1, 3, 255).
    static constexpr COLORREF kDialogColourKey = RGB(1, 3, 255);

    using LightTable = std::array<std::array<int, 3>, kKeySlots>;

    explicit CQerlDialogBkLightSettings(CAppData& app, CWnd* parent = nullptr);
    CQerlDialogBkLightSettings();
    ~CQerlDialogBkLightSettings() override;

    std::array<KeyItem, backlight::kBacklightSlots> Items;
    // The working colours by key number; entry 0 is carried along unused.
    LightTable Colours{};

    BOOL OnInitDialog() override;
    void OnLButtonUp(UINT flags, POINT point) override;
    // Esc cancels; Enter does nothing, since the platform's OK would end the
    // dialog without keeping its colours.
    BOOL PreTranslateMessage(MSG* msg) override;

    // Keys of the layout: key numbers 1..KeyCount() are on the picture.
    int KeyCount() const { return keyCount_; }
    // The working colour of key as a COLORREF.
    COLORREF ColourOf(int key) const;

protected:
    // The windows the buttons open; tests answer in their place.
    virtual INT_PTR RunProgress(int operation);
    // The multi-key selection, run modally on the hand-over in
    // CAppData::MultiKeyExchange.
    virtual INT_PTR RunMultiKey();

    void ScaleSkinItems() override;
    void DrawItemPicture(CDC& memory, KeyItem& item) override;
    // Rings and captions on the window, after the stretch.
    void DrawTexts(CDC& window) override;

private:
    void PickKeyColour(int key);
    void SetAll();
    void MultiKey();
    void Read();
    void Write();
    void Confirm();
    void SetEntry(std::size_t entry, COLORREF colour);
    void TakeFromAppData();

    CAppData& app_;
    int keyCount_ = 0;
};

// The pattern every window of the program follows: a borderless window drawn
// from its art, colour-keyed, sized to its background times a scale and
// centred; items that hover under the mouse; a paint built in memory at art
// resolution with hover and selected copies, stretched onto the window where
// it changed, with the text items drawn sharp on top; typed keys dropped;
// dark edit controls.
#pragma once

#include "app/skin/KeyItem.h"
#include "platform/gui/PaintBuffers.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDialog.h"

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class CDC;

class CSkinnedDialog : public CDialog {
public:
    // The main window and most dialogs key out pure blue.
    static constexpr COLORREF kColourKey = RGB(0, 0, 255);
    // The read-only panel that shows orange text on the dark brush.
    static constexpr UINT kInfoPanelId = 1001;

    CSkinnedDialog(UINT templateId, std::span<KeyItem> items, CWnd* parent = nullptr);

    POINT MousePoint{0, 0};

    LRESULT OnNcHitTest(POINT screenPoint) override;
    // Off the window no item is under the pointer: what was lit goes out,
    // as after a move outside every item.
    void OnMouseLeave() override;
    void OnPaint() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    HBRUSH OnCtlColor(CDC* dc, CEdit* control, UINT kind) override;
    // The deferred click's timer lets the waiting click act (see DeferClick).
    void OnTimer(UINT_PTR id) override;
    // Enter, Esc and the window's close that come while a click still waits
    // act after that click: a quick choice before them is kept, and a click
    // on OK or Cancel keeps its own result.
    void OnOK() override;
    void OnCancel() override;

    float SkinScale() const { return scale_; }

protected:
    // For windows where Esc cancels as the platform has it but Enter does
    // nothing, since the platform's OK would end them without keeping their
    // edits.
    BOOL EscapeOnly(MSG* msg);
    // Layered with the colour key, size trunc(W s) x trunc(H s) centred on
    // the primary screen. The art stays owned by the application object.
    void SetUpSkin(CBitmap* background, CBitmap* hover, CBitmap* selected, float scale,
                   COLORREF colourKey = kColourKey);
    // Once, after the layout filled the items: text fonts and every rect.
    virtual void ScaleSkinItems();

    // Paint steps a window adapts.
    virtual void BeforeItems(CDC& /*memory*/) {}
    // Hover or selected copy of one live item into the memory picture.
    virtual void DrawItemPicture(CDC& memory, KeyItem& item);
    // Copies the part of source under a window rectangle into the memory
    // picture at the same place, in art pixels.
    void CopyArt(CDC& memory, CBitmap* source, const RECT& windowRect);
    virtual void AfterItems(CDC& /*memory*/) {}
    // Text items on the window, after the stretch.
    virtual void DrawTexts(CDC& window);
    // One item's label in its font (or the font of fontIndex) and colour, on
    // the window. A label too wide for its rectangle is broken between words
    // and made smaller as TextFit.h lays texts out, never below the scaled
    // legible floor.
    void DrawItemText(CDC& window, KeyItem& item);
    void DrawItemText(CDC& window, KeyItem& item, int fontIndex);
    // A rectangle filled and outlined in one colour, on the window: the
    // marks and frames windows draw over their art.
    static void DrawSolidRect(CDC& window, const RECT& rect, COLORREF colour);
    virtual void AfterPaint() {}

    // A release that waits out the double-click time before it acts: the
    // window's timer kDeferredClickTimer ends the wait, a double click drops it.
    // A click that comes while another waits lets the waiting one act first.
    static constexpr UINT_PTR kDeferredClickTimer = 1;
    void DeferClick(POINT point, UINT waitMs);
    // What a click does once its wait is over.
    virtual void ClickAt(POINT /*point*/) {}
    void DropDeferredClick();
    // The waiting click acts now, so that what the user did after it acts
    // after it; true when a click was waiting.
    bool ActOnWaitingClick();

    std::span<KeyItem> skinItems_;
    CBitmap* background_ = nullptr;
    CBitmap* hover_ = nullptr;
    CBitmap* selected_ = nullptr;
    float scale_ = 1.0f;

private:
    // How a label is drawn in a rectangle of width x height in the font of
    // fontIndex, selected in window: as it stands, or broken into lines of a
    // size that fit. Laid out once, as every paint draws the same labels
    // again.
    struct LabelLayout {
        bool asItStands = true;
        int pixelHeight = 0;
        std::vector<std::wstring> lines;
    };
    const LabelLayout& LayoutOf(CDC& window, const std::wstring& label, UINT format, int fontIndex, int floor,
                                int width, int height);
    static constexpr std::size_t kMostLabelLayouts = 4096;
    std::unordered_map<std::wstring, LabelLayout> labelLayouts_;

    // One paint of the window into frame: the art composed and stretched
    // with buffers, the texts drawn on top.
    void PaintWith(CDC& frame, PaintBuffers& buffers);
    // The repaint just drawn into frame against a first paint of the same
    // state (the paint check of the tests).
    void CheckRepaint(const CDC& frame);

    std::optional<POINT> deferredClick_;
    PaintBuffers buffers_;
};

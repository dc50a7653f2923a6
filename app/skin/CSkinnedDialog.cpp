/*
 * Base of the skinned windows. It places and shapes the window from its background art, tracks
 * which item the mouse is over, paints each frame, caches label layouts and holds back single
 * clicks. SetUpSkin must run before painting, since OnPaint draws nothing without a background.
 * Each paint first builds an art-resolution memory picture from the background, the hover or
 * selected copies of live items and the subclass's steps. It then stretches that picture by scale_
 * and draws the text items on top. OnNcHitTest stores MousePoint, which the next paint reads to
 * choose each item's copy.
 */
#include "app/skin/CSkinnedDialog.h"

#include "app/data/CAppData.h"
#include "app/skin/SkinArt.h"
#include "app/skin/rules/SkinHitTest.h"
#include "app/skin/rules/SkinPaint.h"
#include "app/skin/rules/SkinScale.h"
#include "platform/gui/CBrush.h"
#include "platform/gui/CDC.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CPaintDC.h"
#include "platform/gui/CPen.h"
#include "platform/gui/DrawTextFormat.h"
#include "platform/gui/FontTable.h"
#include "platform/gui/GuiPlatform.h"
#include "platform/gui/PaintCheck.h"
#include "platform/gui/TextFit.h"

#include <utility>

CSkinnedDialog::CSkinnedDialog(UINT templateId, std::span<KeyItem> items, CWnd* parent)
    : CDialog(templateId, parent), skinItems_(items)
{
}

void CSkinnedDialog::SetUpSkin(CBitmap* background, CBitmap* hover, CBitmap* selected, float scale,
                               COLORREF colourKey)
{
    background_ = background;
    hover_ = hover;
    selected_ = selected;
    // A zero or negative scale is taken as 1.
    scale_ = scale > 0.0f ? scale : 1.0f;
    SetLayeredWindowAttributes(colourKey, 0, LWA_COLORKEY);
    // The colour key applies even without a background, but the window is then neither moved nor
    // shaped.
    if (!background_ || background_->IsNull())
        return;
    const auto place = skinrules::CentredPlacement(background_->Width(), background_->Height(),
                                                   GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                                   scale_);
    // Placed first, so the shape is built once, at the size the window shows.
    MoveWindow(place.left, place.top, place.width, place.height, TRUE);
    // The shape is built from the background at the placed size, trunc(W s) by trunc(H s).
    SetWindowShape(*background_, QSize(place.width, place.height));
}

void CSkinnedDialog::ScaleSkinItems() { skinrules::ScaleItems(skinItems_, scale_); }

LRESULT CSkinnedDialog::OnNcHitTest(POINT screenPoint)
{
    POINT point = screenPoint;
    ScreenToClient(&point);
    // MousePoint is kept in client coordinates for DrawItemPicture. Only the rects the hit test
    // reports as changed are repainted.
    MousePoint = point;
    RECT client{};
    GetClientRect(&client);
    const auto outcome = skinrules::SkinHitTest(skinItems_, point, client.right, client.bottom);
    for (const RECT& rect : outcome.invalidate)
        InvalidateRect(&rect, TRUE);
    return outcome.code;
}

void CSkinnedDialog::OnMouseLeave()
{
    // Items lie inside the client area.
    POINT away{-1, -1};
    // (-1, -1) in client coordinates lies outside every item, so the hit test clears any hover.
    ClientToScreen(&away);
    OnNcHitTest(away);
}

void CSkinnedDialog::DrawItemPicture(CDC& memory, KeyItem& item)
{
    const auto picture = skinrules::PictureFor(item, MousePoint);
    // A normal item gets no source, and CopyArt then leaves the background's art in place.
    CBitmap* source = picture == skinrules::ItemPicture::Hover      ? hover_
                      : picture == skinrules::ItemPicture::Selected ? selected_
                                                                    : nullptr;
    CopyArt(memory, source, item.Rect);
}

void CSkinnedDialog::CopyArt(CDC& memory, CBitmap* source, const RECT& windowRect)
{
    if (!source || source->IsNull())
        return;
    // The window rectangle is mapped back to art pixels, and that same rectangle is copied from
    // source into the memory picture.
    const RECT r = skinrules::BitmapRect(windowRect, scale_);
    CDC art;
    art.CreateCompatibleDC(&memory);
    art.SelectObject(source);
    memory.BitBlt(r.left, r.top, r.right - r.left, r.bottom - r.top, &art, r.left, r.top, SRCCOPY);
}

void CSkinnedDialog::DrawItemText(CDC& window, KeyItem& item) { DrawItemText(window, item, item.FontSize); }

void CSkinnedDialog::DrawItemText(CDC& window, KeyItem& item, int fontIndex)
{
    const FontTable& fonts = TheSkinArt().Fonts;
    const std::wstring& label = item.LabelFor(TheAppData().Language);
    const int size = FontTable::ClampIndex(fontIndex);
    // This is the legible floor in window pixels, rounded: a floor of 10 at scale 1.5 becomes 15.
    const int floor = static_cast<int>(textfit::kFloorPixels * scale_ + 0.5f);
    window.SetTextColor(item.Selected ? item.SelectedTextColor : item.TextColor);
    window.SetBkMode(TRANSPARENT);
    const CFont* previous = window.SelectObject(fonts.Get(size));
    RECT rect = item.Rect;
    // The returned reference is used before any other LayoutOf call, since such a call could clear
    // the cache.
    const LabelLayout& layout = LayoutOf(window, label, item.Format, size, floor, item.Rect.Width(), item.Rect.Height());
    if (layout.asItStands) {
        window.DrawText(label, &rect, item.Format);
        window.SelectObject(previous);
        return;
    }
    window.SelectObject(fonts.Get(layout.pixelHeight));
    const int count = static_cast<int>(layout.lines.size());
    const int lineHeight = textfit::LinesHeight(1, layout.pixelHeight);
    // The step between rows is the height of two lines minus one line, which keeps the fit's line
    // spacing; a single line steps by its own height.
    const int lineStep = count > 1 ? textfit::LinesHeight(2, layout.pixelHeight) - lineHeight : lineHeight;
    int top = item.Rect.top;
    if (item.Format & DT_VCENTER)
        top += (item.Rect.Height() - textfit::LinesHeight(count, layout.pixelHeight)) / 2;
    // Each row keeps only the horizontal alignment and is drawn as one line, so DrawText breaks
    // nothing further.
    const UINT lineFormat = (item.Format & (DT_CENTER | DT_RIGHT)) | DT_SINGLELINE | DT_VCENTER;
    for (const std::wstring& line : layout.lines) {
        RECT row{item.Rect.left, top, item.Rect.right, top + lineHeight};
        window.DrawText(line, &row, lineFormat);
        top += lineStep;
    }
    window.SelectObject(previous);
}

const CSkinnedDialog::LabelLayout& CSkinnedDialog::LayoutOf(CDC& window, const std::wstring& label, UINT format,
                                                            int fontIndex, int floor, int width, int height)
{
    std::wstring key = label;
    key += L'\x1f';
    // The key joins the label, a 0x1f separator and each numeric part ended by '/', so each size
    // or format of one label gets its own entry.
    for (const int part : {fontIndex, floor, static_cast<int>(format), width, height}) {
        key += std::to_wstring(part);
        key += L'/';
    }
    if (const auto known = labelLayouts_.find(key); known != labelLayouts_.end())
        return known->second;
    // Lists whose rows change while the window is open keep adding labels.
    if (labelLayouts_.size() >= kMostLabelLayouts)
        labelLayouts_.clear();
    LabelLayout layout;
    // A label that fits as it stands is drawn as it stands; any other is laid
    // out as the art lays its texts out.
    if (fontIndex < floor || window.TextWidth(label, format) > width) {
        const textfit::Fit fit =
            textfit::FitText(DrawTextFormat::Text(label, format), QSize(width, height), fontIndex, floor);
        layout.asItStands = false;
        layout.pixelHeight = fit.pixelHeight;
        for (const QString& line : fit.lines)
            layout.lines.push_back(line.toStdWString());
    }
    return labelLayouts_.emplace(std::move(key), std::move(layout)).first->second;
}

void CSkinnedDialog::DrawSolidRect(CDC& window, const RECT& rect, COLORREF colour)
{
    const CPen pen(PS_SOLID, 1, colour);
    const CBrush brush(colour);
    const CPen* previousPen = window.SelectObject(&pen);
    const CBrush* previousBrush = window.SelectObject(&brush);
    window.Rectangle(rect);
    // The previous objects are restored before the pen and brush are destroyed at the end of the
    // scope.
    window.SelectObject(previousPen);
    window.SelectObject(previousBrush);
}

void CSkinnedDialog::DrawTexts(CDC& window)
{
    for (KeyItem& item : skinItems_)
        if (item.Id > 0 && item.TextOnly)
            DrawItemText(window, item);
}

void CSkinnedDialog::DeferClick(POINT point, UINT waitMs)
{
    const bool wasRunning = IsModalRunning();
    // A waiting click acts first, and if it ended the running modal loop, the new click is not
    // stored.
    if (ActOnWaitingClick() && wasRunning && !IsModalRunning())
        return; // the waiting click ended the window
    deferredClick_ = point;
    SetTimer(kDeferredClickTimer, waitMs);
}

void CSkinnedDialog::DropDeferredClick()
{
    deferredClick_.reset();
    KillTimer(kDeferredClickTimer);
}

bool CSkinnedDialog::ActOnWaitingClick()
{
    // The click is cleared before ClickAt, so a call made from inside ClickAt finds nothing
    // waiting and the click never acts twice.
    const auto click = std::exchange(deferredClick_, std::nullopt);
    if (!click)
        return false;
    KillTimer(kDeferredClickTimer);
    ClickAt(*click);
    return true;
}

void CSkinnedDialog::OnTimer(UINT_PTR id)
{
    if (id != kDeferredClickTimer)
        return;
    KillTimer(kDeferredClickTimer);
    ActOnWaitingClick();
}

void CSkinnedDialog::OnOK()
{
    // The waiting click acts before OK or Cancel ends the window.
    ActOnWaitingClick();
    CDialog::OnOK();
}

void CSkinnedDialog::OnCancel()
{
    ActOnWaitingClick();
    CDialog::OnCancel();
}

void CSkinnedDialog::OnPaint()
{
    // The CPaintDC is built before any early return, so the update region is validated even when
    // nothing is drawn.
    CPaintDC dc(this);
    if (IsIconic() || !background_ || background_->IsNull())
        return;
    PaintWith(dc, buffers_);
    if (paintcheck::On())
        CheckRepaint(dc);
    AfterPaint();
}

void CSkinnedDialog::PaintWith(CDC& frame, PaintBuffers& buffers)
{
    ComposeDC memory(buffers);
    memory.SelectObject(&buffers.Compose(*background_));
    BeforeItems(memory);
    for (KeyItem& item : skinItems_)
        if (item.Id > 0)
            DrawItemPicture(memory, item);
    AfterItems(memory);
    // The memory DC is released before Present uses the composed picture.
    memory.DeleteDC();

    buffers.Present(frame, scale_);
    OnTopDC onTop(this, buffers);
    // Texts are drawn after the stretch, in window pixels, so they stay sharp; Presented receives
    // the DC they were drawn on.
    DrawTexts(onTop);
    buffers.Presented(onTop);
}

void CSkinnedDialog::CheckRepaint(const CDC& frame)
{
    // From scratch: new buffers, and every label laid out anew.
    std::unordered_map<std::wstring, LabelLayout> kept;
    // The cache is swapped out so the fresh paint lays every label out again. It is swapped back
    // afterwards, which drops the fresh layouts.
    kept.swap(labelLayouts_);
    paintcheck::Compare(*this, frame, [this](CDC& fresh) {
        PaintBuffers firstPaint;
        PaintWith(fresh, firstPaint);
    });
    labelLayouts_.swap(kept);
}

BOOL CSkinnedDialog::PreTranslateMessage(MSG* msg)
{
    // Typed keys never reach a skinned window: Esc and Enter do not end it.
    switch (msg->message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_HELP:
        // Returning TRUE marks the message handled, so the dialog never sees it.
        return TRUE;
    default:
        return CDialog::PreTranslateMessage(msg);
    }
}

BOOL CSkinnedDialog::EscapeOnly(MSG* msg)
{
    // Enter key-down and key-up are swallowed; Esc and everything else take the platform's path.
    if (msg->wParam == VK_RETURN && (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

HBRUSH CSkinnedDialog::OnCtlColor(CDC* dc, CEdit* control, UINT kind)
{
    if (!control || control->GetDlgCtrlID() != kInfoPanelId)
        return CDialog::OnCtlColor(dc, control, kind);
    // COLORREF is 0x00BBGGRR, so this is orange text on near-black. Other controls keep the
    // platform colours.
    dc->SetTextColor(0x006FFF);
    dc->SetBkColor(0x141414);
    return &TheSkinArt().DarkBrush;
}

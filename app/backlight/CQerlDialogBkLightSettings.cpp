/*
 * Runs the backlight settings dialog. At init it fills Items from the device's group layout,
 * scales them, and copies CAppData's KeyLightTable into the working Colours. A click is matched
 * against Items in slot order: a key opens the colour dialog for that key, and a button id leads
 * to Read, Write, OK, Set All, Multi Key, Default or cancel. Every edit changes only Colours;
 * Write and OK copy Colours into KeyLightTable, and Read and a successful Write copy the table
 * back. Painting rings each key in its working colour and lights only the close box and buttons
 * under the pointer.
 */
#include "app/backlight/CQerlDialogBkLightSettings.h"

#include "app/backlight/BacklightIds.h"
#include "app/backlight/CQerlDialogBkLightMultiSelect.h"
#include "app/backlight/rules/KeyFrames.h"
#include "app/data/DeviceOperations.h"
#include "app/progress/CQerlDialogProgress.h"
#include "app/skin/SkinArt.h"
#include "app/skin/layouts/ItemScaling.h"
#include "app/skin/rules/SkinScale.h"
#include "platform/gui/CColorDialog.h"
#include "platform/gui/CDC.h"

#include <algorithm>

using namespace backlight;

CQerlDialogBkLightSettings::CQerlDialogBkLightSettings(CAppData& app, CWnd* parent)
    : CSkinnedDialog(kTemplateId, Items, parent), app_(app)
{
}

CQerlDialogBkLightSettings::CQerlDialogBkLightSettings() : CQerlDialogBkLightSettings(TheAppData()) {}

CQerlDialogBkLightSettings::~CQerlDialogBkLightSettings() = default;

BOOL CQerlDialogBkLightSettings::OnInitDialog()
{
    CSkinnedDialog::OnInitDialog();
    SkinArt& skin = TheSkinArt();
    SetUpSkin(&skin.BkLightBitmaps[0], &skin.BkLightBitmaps[1], nullptr, app_.Scale, kDialogColourKey);
    CenterWindow();
    // Above the last family no layout runs: the bare background, no items.
    if (const BacklightLayout* layout = BacklightLayoutFor(app_.DeviceType))
        keyCount_ = FillBacklightLayout(*layout, Items);
    // Scaling must follow the fill, since it scales the rectangles just placed; run earlier it
    // would scale the defaults and leave the layout unscaled.
    ScaleSkinItems();
    TakeFromAppData();
    return TRUE;
}

// Scales every edge of every item by scale_, and scales only caption and title fonts, capped at
// kLargestFont.
void CQerlDialogBkLightSettings::ScaleSkinItems()
{
    // Unlike the main window's texts, the captions get no extra pixel.
    for (KeyItem& item : Items) {
        if (item.TextOnly)
            item.FontSize = std::min(ScaledLength(item.FontSize, scale_), skinrules::kLargestFont);
        const RECT& r = item.Rect;
        item.Rect = {ScaledLength(r.left, scale_), ScaledLength(r.top, scale_), ScaledLength(r.right, scale_), ScaledLength(r.bottom, scale_)};
    }
}

// The key is not range-checked here; both callers check it against kKeySlots first, because it
// indexes Colours.
COLORREF CQerlDialogBkLightSettings::ColourOf(int key) const
{
    return backlightrules::LightColour(Colours[static_cast<std::size_t>(key)]);
}

// Splits the COLORREF into its red, green and blue bytes, each 0..255, in that order.
void CQerlDialogBkLightSettings::SetEntry(std::size_t entry, COLORREF colour)
{
    Colours[entry] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// Copies every entry, including the unused entry 0, so any edits not yet written are replaced.
void CQerlDialogBkLightSettings::TakeFromAppData()
{
    for (std::size_t k = 0; k < Colours.size(); ++k)
        std::copy(std::begin(app_.KeyLightTable[k]), std::end(app_.KeyLightTable[k]), Colours[k].begin());
}

void CQerlDialogBkLightSettings::OnLButtonUp(UINT flags, POINT point)
{
    // The first item in slot order wins. The close box and buttons come before the title and
    // captions that share their ids, and empty slots (id 0) never match.
    const auto hit = std::find_if(Items.begin(), Items.end(),
                                  [&](const KeyItem& item) { return item.Id > 0 && item.Rect.Contains(point); });
    if (hit == Items.end())
        return;
    // Key ids are 100..207. The key number is checked again because it indexes Colours, and a key
    // click never reaches the base handler.
    if (hit->Id >= kFirstKeyId && hit->Id <= kLastKeyId) {
        if (hit->KeyNumber > 0 && hit->KeyNumber < kKeySlots)
            PickKeyColour(hit->KeyNumber);
        return;
    }
    switch (hit->Id) {
    case kCloseBox:
    case kCancelButton:
        // Cancel and OK return without passing the click to the base class.
        OnCancel();
        return;
    case kReadButton:
        Read();
        break;
    case kDefaultButton:
        // Default blacks out only the working copy; KeyLightTable is unchanged until Write or OK.
        for (auto& entry : Colours)
            entry = {0, 0, 0};
        Invalidate(FALSE);
        break;
    case kWriteButton:
        Write();
        break;
    case kOkButton:
        Confirm();
        return;
    case kSetAllButton:
        SetAll();
        break;
    case kMultiKeyButton:
        MultiKey();
        break;
    default:
        break;
    }
    CSkinnedDialog::OnLButtonUp(flags, point);
}

void CQerlDialogBkLightSettings::PickKeyColour(int key)
{
    const COLORREF start = ColourOf(key);
    CColorDialog dialog(start, CC_RGBINIT | CC_FULLOPEN);
    // If the dialog is cancelled, or the colour is confirmed unchanged, the entry stays as it was
    // and nothing is repainted.
    if (dialog.DoModal() != IDOK || dialog.GetColor() == start)
        return;
    SetEntry(static_cast<std::size_t>(key), dialog.GetColor());
    Invalidate(FALSE);
}

void CQerlDialogBkLightSettings::SetAll()
{
    // Set All starts from black rather than any key's colour, and every entry, entry 0 included,
    // takes the chosen colour.
    CColorDialog dialog(RGB(0, 0, 0), CC_RGBINIT | CC_FULLOPEN);
    if (dialog.DoModal() != IDOK)
        return;
    for (std::size_t k = 0; k < Colours.size(); ++k)
        SetEntry(k, dialog.GetColor());
    Invalidate(FALSE);
}

void CQerlDialogBkLightSettings::MultiKey()
{
    MultiKeyExchangeRecord& exchange = app_.MultiKeyExchange;
    // Clears the marks so none carry over from an earlier selection, then hands over the current
    // working colours for the selection to frame the keys in.
    std::fill(std::begin(exchange.SelectedKeys), std::begin(exchange.SelectedKeys) + kKeySlots, 0);
    for (std::size_t k = 0; k < Colours.size(); ++k)
        std::copy(Colours[k].begin(), Colours[k].end(), exchange.KeyColours[k]);
    // The selection ends with IDOK only after a colour is confirmed, so a cancel recolours
    // nothing. Only marked keys take the chosen RGB.
    if (RunMultiKey() == IDOK) {
        for (std::size_t k = 0; k < Colours.size(); ++k)
            if (exchange.SelectedKeys[k] != 0)
                Colours[k] = {exchange.ChosenRed, exchange.ChosenGreen, exchange.ChosenBlue};
    }
    Invalidate(FALSE);
}

void CQerlDialogBkLightSettings::Read()
{
    // A failed read keeps the working colours, which may hold edits not yet
    // written: the progress dialog has told the user, and CAppData's table
    // is left as it was.
    if (RunProgress(OP_READ_LIGHT) == IDOK)
        TakeFromAppData();
    Invalidate(FALSE);
}

void CQerlDialogBkLightSettings::Write()
{
    // The working colours go into KeyLightTable before the progress dialog runs, since that dialog
    // gets only app_ and the operation. After a failure the table keeps these new colours.
    for (std::size_t k = 0; k < Colours.size(); ++k)
        std::copy(Colours[k].begin(), Colours[k].end(), app_.KeyLightTable[k]);
    // A failed write is told by the progress dialog; the colours stay as
    // the user set them, ready to be written again.
    if (RunProgress(OP_WRITE_LIGHT) == IDOK)
        TakeFromAppData();
    Invalidate(FALSE);
}

void CQerlDialogBkLightSettings::Confirm()
{
    // The colours are stored in CAppData before OnOK ends the dialog.
    for (std::size_t k = 0; k < Colours.size(); ++k)
        std::copy(Colours[k].begin(), Colours[k].end(), app_.KeyLightTable[k]);
    OnOK();
}

INT_PTR CQerlDialogBkLightSettings::RunProgress(int operation) { return CQerlDialogProgress::Run(app_, operation); }

INT_PTR CQerlDialogBkLightSettings::RunMultiKey()
{
    CQerlDialogBkLightMultiSelect selection(app_);
    return selection.DoModal();
}

BOOL CQerlDialogBkLightSettings::PreTranslateMessage(MSG* msg) { return EscapeOnly(msg); }

void CQerlDialogBkLightSettings::DrawItemPicture(CDC& memory, KeyItem& item)
{
    // Only the close box and the buttons light up; keys and captions never.
    if (item.Id < kFirstKeyId && !item.TextOnly && item.Rect.Contains(MousePoint))
        CopyArt(memory, hover_, item.Rect);
}

void CQerlDialogBkLightSettings::DrawTexts(CDC& window)
{
    for (KeyItem& item : Items) {
        // Empty slots hold id 0 and are skipped.
        if (item.Id <= 0)
            continue;
        if (item.KeyNumber > 0 && item.KeyNumber < kKeySlots) {
            const COLORREF colour = ColourOf(item.KeyNumber);
            // Each key's ring is drawn as the strips FrameStrips cuts from its rectangle, filled
            // in the key's working colour.
            for (const RECT& strip : backlightrules::FrameStrips(item.Rect))
                window.FillSolidRect(strip, colour);
        }
        if (item.TextOnly)
            DrawItemText(window, item);
    }
}

#include "app/backlight/CQerlDialogBkLightMultiSelect.h"

#include "app/backlight/rules/KeyFrames.h"
#include "app/backlight/rules/MultiSelectClicks.h"
#include "app/skin/SkinArt.h"
#include "app/trigger/rules/TriggerGeometry.h"
#include "platform/gui/CColorDialog.h"
#include "platform/gui/CDC.h"

#include <algorithm>

using namespace backlightrules;

CQerlDialogBkLightMultiSelect::CQerlDialogBkLightMultiSelect(CAppData& app, CWnd* parent)
    : CSkinnedDialog(kTemplateId, Items, parent), app_(app)
{
}

CQerlDialogBkLightMultiSelect::CQerlDialogBkLightMultiSelect() : CQerlDialogBkLightMultiSelect(TheAppData()) {}

CQerlDialogBkLightMultiSelect::~CQerlDialogBkLightMultiSelect() = default;

BOOL CQerlDialogBkLightMultiSelect::OnInitDialog()
{
    CSkinnedDialog::OnInitDialog();
    SkinArt& skin = TheSkinArt();
    SetUpSkin(&skin.MultiSelectBitmaps[0], &skin.MultiSelectBitmaps[1], &skin.MultiSelectBitmaps[1], app_.Scale,
              kDialogColourKey);
    CenterWindow();

    if (const backlight::MultiSelectLayout* layout = backlight::MultiSelectLayoutFor(app_.DeviceType))
        keyCount_ = backlight::FillMultiSelectLayout(*layout, Items);
    ScaleSkinItems();

    const auto& colours = app_.MultiKeyExchange.KeyColours;
    for (std::size_t key = 0; key < KeyColours.size(); ++key)
        std::copy(std::begin(colours[key]), std::end(colours[key]), KeyColours[key].begin());
    colourConfirmed_ = false;
    return TRUE;
}

// Every edge and each text's font size times the scale, truncated, nothing
// added: as the other pages opened from the main window.
void CQerlDialogBkLightMultiSelect::ScaleSkinItems() { ScaleDialogItems(Items, scale_); }

void CQerlDialogBkLightMultiSelect::OnLButtonUp(UINT flags, POINT point)
{
    const SelectClick click = SelectClickAt(Items, point);
    switch (click.command) {
    case SelectCommand::ToggleKey:
        ToggleKey(Items[static_cast<std::size_t>(click.slot)]);
        break;
    case SelectCommand::Cancel:
        OnCancel();
        break;
    case SelectCommand::SetColour:
        SetColour();
        break;
    case SelectCommand::None:
        break;
    }
    CSkinnedDialog::OnLButtonUp(flags, point);
}

void CQerlDialogBkLightMultiSelect::ToggleKey(KeyItem& key)
{
    auto& marks = app_.MultiKeyExchange.SelectedKeys;
    if (key.KeyNumber <= 0 || static_cast<std::size_t>(key.KeyNumber) >= std::size(marks))
        return;
    key.Selected = !key.Selected;
    marks[key.KeyNumber] = key.Selected ? 1 : 0;
    Invalidate(FALSE);
}

void CQerlDialogBkLightMultiSelect::SetColour()
{
    const std::optional<COLORREF> colour = ChooseColour();
    if (!colour)
        return; // cancelled: the marks stay and the dialog stays open
    MultiKeyExchangeRecord& exchange = app_.MultiKeyExchange;
    exchange.ChosenRed = GetRValue(*colour);
    exchange.ChosenGreen = GetGValue(*colour);
    exchange.ChosenBlue = GetBValue(*colour);
    colourConfirmed_ = true;
    OnOK();
}

std::optional<COLORREF> CQerlDialogBkLightMultiSelect::ChooseColour()
{
    CColorDialog dialog(RGB(0, 0, 0), CC_RGBINIT | CC_FULLOPEN);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetColor();
}

void CQerlDialogBkLightMultiSelect::OnOK()
{
    // IDOK tells the opener to give the chosen colour to every marked key:
    // without a colour confirmed here it would apply a stale one.
    if (colourConfirmed_)
        EndDialog(IDOK);
}

BOOL CQerlDialogBkLightMultiSelect::PreTranslateMessage(MSG* msg) { return CDialog::PreTranslateMessage(msg); }

void CQerlDialogBkLightMultiSelect::DrawItemPicture(CDC& memory, KeyItem& item)
{
    // Marked keys and the button under the pointer are lit; keys never light
    // up under the pointer.
    if (triggerrules::LitOnPage(item, MousePoint))
        CopyArt(memory, hover_, item.Rect);
}

void CQerlDialogBkLightMultiSelect::DrawTexts(CDC& window)
{
    for (KeyItem& item : Items) {
        if (item.Id <= 0)
            continue;
        if (item.KeyNumber > 0 && item.KeyNumber < kKeySlots) {
            const COLORREF colour = SelectionFrameColour(KeyColours[static_cast<std::size_t>(item.KeyNumber)]);
            // Filled and outlined in one colour: a plain fill gives the same pixels.
            for (const RECT& strip : FrameStrips(item.Rect))
                window.FillSolidRect(strip, colour);
        }
        if (item.TextOnly)
            DrawItemText(window, item);
    }
}

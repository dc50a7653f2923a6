/*
 * Runs the modal editor for one trigger value. It works directly on app_.EditedTrigger, which the
 * trigger page seeds and reads back. OnInitDialog fills the editor layout and creates three
 * single-line read-only fields. Button-ups are deferred by kClickWaitMs, and ClickAt then steps
 * the value or closes. Each paint copies the gauge bar from the hover art and drops captions clear
 * of the fields, and AfterPaint refreshes the three field texts.
 */
#include "app/trigger/QerlDialogTriggerSet.h"

#include "app/skin/SkinArt.h"
#include "app/trigger/TriggerSetIds.h"
#include "app/trigger/rules/TriggerClamp.h"
#include "app/trigger/rules/TriggerClicks.h"
#include "app/trigger/rules/TriggerGeometry.h"
#include "app/trigger/rules/TriggerTexts.h"
#include "platform/gui/CDC.h"

using namespace triggerrules;

QerlDialogTriggerSet::QerlDialogTriggerSet(CAppData& app, CWnd* parent)
    : CSkinnedDialog(kTemplateId, Items, parent), app_(app)
{
}

QerlDialogTriggerSet::QerlDialogTriggerSet() : QerlDialogTriggerSet(TheAppData()) {}

QerlDialogTriggerSet::~QerlDialogTriggerSet() = default;

BOOL QerlDialogTriggerSet::OnInitDialog()
{
    CSkinnedDialog::OnInitDialog();
    SkinArt& skin = TheSkinArt();
    // The third bitmap is null and the scale here is app_.DialogScale.
    SetUpSkin(&skin.TriggerSetBitmaps[0], &skin.TriggerSetBitmaps[1], nullptr, app_.DialogScale);
    CenterWindow();

    FillLayout(kTriggerEditorLayout, app_.DeviceType, Items);
    ScaleSkinItems();
    Range = EditorRangeFor(app_.DeviceType);
    for (int v = 0; v < kTriggerValues; ++v)
        ValueTexts[static_cast<std::size_t>(v)] = EditorValueText(v);
    for (std::size_t t = 0; t < ThresholdTexts.size(); ++t)
        ThresholdTexts[t] = EditorThresholdText(static_cast<int>(t));

    // fields and ids run in parallel: index i is also the place EditorFieldRect gives, with 0
    // upper, 1 lower and 2 threshold.
    const std::array<CEdit*, 3> fields{&UpperEdit, &LowerEdit, &ThresholdEdit};
    const std::array<UINT, 3> ids{triggersetids::kUpperEdit, triggersetids::kLowerEdit, triggersetids::kThresholdEdit};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        CEdit& field = *fields[i];
        field.Create(this, ids[i], CEdit::Style{false, true, true}, EditorFieldRect(static_cast<int>(i), scale_));
        field.SetFont(skin.Fonts.Get(EditorFieldFontSize(scale_)));
        field.SetFocusHandler([&field] { field.HideCaret(); });
        field.HideCaret();
    }
    return TRUE;
}

void QerlDialogTriggerSet::ScaleSkinItems() { ScaleDialogItems(Items, scale_); }

HBRUSH QerlDialogTriggerSet::OnCtlColor(CDC* dc, CEdit* control, UINT kind)
{
    const UINT id = control ? control->GetDlgCtrlID() : 0;
    // Any id from kUpperEdit to kThresholdEdit is coloured as a field; a null control gives id 0
    // and gets the base colours.
    if (id < triggersetids::kUpperEdit || id > triggersetids::kThresholdEdit)
        return CDialog::OnCtlColor(dc, control, kind);
    dc->SetTextColor(kInfoPanelTextColour);
    dc->SetBkColor(TheSkinArt().DarkBrush.Colour());
    return &TheSkinArt().DarkBrush;
}

void QerlDialogTriggerSet::OnLButtonUp(UINT, POINT point) { DeferClick(point, kClickWaitMs); }

// A double-click drops the click that the preceding button-up deferred.
void QerlDialogTriggerSet::OnLButtonDblClk(UINT, POINT) { DropDeferredClick(); }

void QerlDialogTriggerSet::ClickAt(POINT point)
{
    const EditorClick click = EditorClickAt(Items, point);
    switch (click.command) {
    case EditorCommand::Cancel:
        OnCancel();
        break;
    case EditorCommand::Ok:
        OnOK();
        break;
    case EditorCommand::Step:
        // A repaint follows only when ApplyEditorStep returns true; AfterPaint then puts the new
        // values in the fields.
        if (ApplyEditorStep(click.id, app_.EditedTrigger, Range))
            Invalidate(FALSE);
        break;
    case EditorCommand::None:
        break;
    }
}

void QerlDialogTriggerSet::AfterItems(CDC& memory)
{
    // Nothing is drawn without a bar or hover art; the bar's pixels come from the same place in
    // the hover art, so the art and the canvas share coordinates.
    const std::optional<RECT> bar = GaugeBar(app_.EditedTrigger, app_.DeviceType);
    CBitmap* hover = hover_;
    if (!bar || !hover || hover->IsNull())
        return;
    CDC art;
    art.CreateCompatibleDC(&memory);
    art.SelectObject(hover);
    memory.BitBlt(bar->left, bar->top, bar->right - bar->left, bar->bottom - bar->top, &art, bar->left, bar->top,
                  SRCCOPY);
}

void QerlDialogTriggerSet::DrawTexts(CDC& window)
{
    std::array<RECT, 3> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = EditorFieldRect(static_cast<int>(i), scale_);
    const FontTable& fonts = TheSkinArt().Fonts;
    for (KeyItem& item : Items) {
        if (item.Id <= 0 || !item.TextOnly)
            continue;
        // The caption's font is selected only to measure InkTop, where the ink of its text starts,
        // and the previous font then goes back.
        const CFont* previous = window.SelectObject(fonts.Get(FontTable::ClampIndex(item.FontSize)));
        RECT ink = item.Rect;
        ink.top += window.InkTop(item.LabelFor(TheAppData().Language));
        window.SelectObject(previous);
        const RECT placed = item.Rect;
        // The caption is moved down by drop only while it is drawn; restoring the rectangle lets
        // hit-testing and the next paint start from the layout's place.
        const int drop = CaptionDrop(ink, fields);
        item.Rect.top += drop;
        item.Rect.bottom += drop;
        DrawItemText(window, item);
        item.Rect = placed;
    }
}

void QerlDialogTriggerSet::AfterPaint()
{
    const KeyTrigger& t = app_.EditedTrigger;
    ShowIn(UpperEdit, EditorValueText(t.TriggerUp));
    ShowIn(LowerEdit, EditorValueText(t.TriggerDown));
    ShowIn(ThresholdEdit, EditorThresholdText(t.TriggerThreshold));
}

void QerlDialogTriggerSet::ShowIn(CEdit& edit, const std::wstring& text)
{
    // Only a changed text is set, so repaints leave unchanged fields alone.
    if (edit.IsCreated() && edit.GetWindowText() != text)
        edit.SetWindowText(text);
}

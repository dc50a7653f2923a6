/*
 * Runs the rapid trigger page. OnInitDialog fills the item slots from the device type's layout,
 * creates the info panel and copies CAppData's trigger table into Triggers. Clicks go through
 * PageClickAt either to selection toggles or to Set, Read, Write, OK and Track, which open the
 * editor, progress or tracking dialogs. The selection helpers work on a Selection copy of
 * SelectAll and SelectedCount, and UseSelection writes that copy back. BringIntoRange runs before
 * the values are copied out.
 */
#include "app/trigger/QerlDialogTrigger.h"

#include "app/data/DeviceOperations.h"
#include "app/progress/CQerlDialogProgress.h"
#include "app/skin/SkinArt.h"
#include "app/track/QerlDialogTrack.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/trigger/QerlDialogTriggerSet.h"
#include "app/trigger/TriggerIds.h"
#include "app/trigger/rules/TriggerClamp.h"
#include "app/trigger/rules/TriggerClicks.h"
#include "app/trigger/rules/TriggerGeometry.h"
#include "app/trigger/rules/TriggerTexts.h"
#include "platform/gui/CDC.h"

#include <algorithm>

using namespace triggerrules;

QerlDialogTrigger::QerlDialogTrigger(CAppData& app, CWnd* parent)
    : CSkinnedDialog(kTemplateId, Items, parent), app_(app)
{
}

// Binds to the global application data, with no parent window.
QerlDialogTrigger::QerlDialogTrigger() : QerlDialogTrigger(TheAppData()) {}

QerlDialogTrigger::~QerlDialogTrigger() = default;

BOOL QerlDialogTrigger::OnInitDialog()
{
    CSkinnedDialog::OnInitDialog();
    SkinArt& skin = TheSkinArt();
    // TriggerBitmaps[1] is passed for both later art slots, so they share one picture.
    SetUpSkin(&skin.TriggerBitmaps[0], &skin.TriggerBitmaps[1], &skin.TriggerBitmaps[1], app_.Scale,
              kPageColourKey);
    CenterWindow();

    panelBrush_.CreateSolidBrush(InfoPanelBackground(app_.DeviceType));
    InfoPanel.Create(this, triggerids::kInfoPanelId,
                     CEdit::Style{.multiLine = true, .readOnly = true, .scrollBars = false});
    // Each time the read-only panel takes focus, its caret is hidden again.
    InfoPanel.SetFocusHandler([this] { InfoPanel.HideCaret(); });
    InfoPanel.HideCaret();
    // Its three lines take the whole height, as the layouts measured them.
    InfoPanel.SetTextMargin(1);

    // Without a layout for the type, keyCount_ and panelFontSize_ stay 0: no key item is filled,
    // and ShowInInfoPanel never refits the font.
    if (const TriggerLayout* layout = TriggerLayoutFor(app_.DeviceType)) {
        keyCount_ = FillLayout(layout->spec, app_.DeviceType, Items);
        InfoPanel.MoveWindow(InfoPanelRect(layout->infoPanel, scale_));
        panelFontSize_ = FontTable::ClampIndex(InfoPanelFontSize(layout->infoPanel, scale_));
        InfoPanel.SetFont(skin.Fonts.Get(panelFontSize_));
    }
    // Range and ColourTable come from the type's page scale, whether or not a layout was found.
    const PageScale pageScale = PageScaleFor(app_.DeviceType);
    Range = pageScale.range;
    ColourTable = *pageScale.colours;
    for (int v = 0; v < kTriggerValues; ++v)
        ValueTexts[static_cast<std::size_t>(v)] = ValueText(v);
    for (std::size_t t = 0; t < ThresholdTexts.size(); ++t)
        ThresholdTexts[t] = ThresholdText(static_cast<int>(t));
    ScaleSkinItems();
    ShowInInfoPanel(InfoPanelCaptions(app_.Language));

    // The copy comes before BringIntoRange, so only the page's own copy is adjusted to Range until
    // Write or OK copies it back.
    std::copy(std::begin(app_.KeyTriggerTable), std::end(app_.KeyTriggerTable), Triggers.begin());
    BringIntoRange();
    SelectAll = 0;
    SelectedCount = 0;
    TriggersModified = 0;
    return TRUE;
}

void QerlDialogTrigger::ScaleSkinItems() { ScaleDialogItems(Items, scale_); }

void QerlDialogTrigger::BringIntoRange() { BringKeysIntoRange(Triggers, keyCount_, Range); }

void QerlDialogTrigger::UseSelection(const Selection& selection)
{
    SelectAll = selection.selectAll;
    SelectedCount = selection.selectedCount;
}

void QerlDialogTrigger::OnLButtonUp(UINT flags, POINT point)
{
    // The selection is read once; Key and SelectAll change the copy, and UseSelection stores it
    // back before the repaint.
    const PageClick click = PageClickAt(Items, point);
    Selection selection = CurrentSelection();
    switch (click.command) {
    case PageCommand::Key:
        ToggleKey(Items[static_cast<std::size_t>(click.slot)], selection);
        UseSelection(selection);
        Invalidate(FALSE);
        break;
    case PageCommand::SelectAll:
        ToggleSelectAll(Items, selection);
        UseSelection(selection);
        Invalidate(FALSE);
        break;
    case PageCommand::Cancel:
        OnCancel();
        break;
    case PageCommand::Set:
        SetValues();
        break;
    case PageCommand::Read:
        Read();
        break;
    case PageCommand::Write:
        Write();
        break;
    case PageCommand::Ok:
        Confirm();
        break;
    case PageCommand::Track:
        RunTrackPage();
        break;
    case PageCommand::None:
        break;
    }
    // The base class sees every button-up, whatever command it caused.
    CSkinnedDialog::OnLButtonUp(flags, point);
}

void QerlDialogTrigger::SetValues()
{
    const std::vector<int> keys = SelectedKeys(Items);
    if (SelectedCount == 0 || keys.empty())
        return;
    // The editor is seeded from the first selected key, and on OK its one edited value goes to
    // every selected key.
    app_.EditedTrigger = ForEditor(Triggers[static_cast<std::size_t>(keys.front())], Range);
    // A cancelled editor leaves Triggers, the selection and TriggersModified as they were.
    if (RunEditor() != IDOK)
        return;
    TriggersModified = 1;
    for (int key : keys)
        Triggers[static_cast<std::size_t>(key)] = app_.EditedTrigger;
    Selection selection = CurrentSelection();
    ClearSelection(Items, selection);
    UseSelection(selection);
    Invalidate(FALSE);
}

void QerlDialogTrigger::Read()
{
    // A failed read leaves the page as it was: the progress dialog has
    // told the user, and the working values may hold unwritten edits.
    if (RunProgress(OP_READ_TRIGGERS) == IDOK) {
        Selection selection = CurrentSelection();
        ClearSelection(Items, selection);
        UseSelection(selection);
        // Only after a successful read are the values replaced and the flag reset, since the page
        // now matches the keyboard.
        TriggersModified = 0;
        std::copy(std::begin(app_.KeyTriggerTable), std::end(app_.KeyTriggerTable), Triggers.begin());
        BringIntoRange();
    }
    Invalidate(FALSE);
}

void QerlDialogTrigger::Write()
{
    Selection selection = CurrentSelection();
    ClearSelection(Items, selection);
    UseSelection(selection);
    // Values are brought into range before they go to CAppData, so the write sends only in-range
    // values.
    BringIntoRange();
    std::copy(Triggers.begin(), Triggers.end(), std::begin(app_.KeyTriggerTable));
    // Values that did not reach the keyboard are still to be written: OK
    // keeps asking.
    TriggersModified = RunProgress(OP_WRITE_TRIGGERS) == IDOK ? 0 : 1;
    Invalidate(FALSE);
}

void QerlDialogTrigger::Confirm()
{
    BringIntoRange();
    std::copy(Triggers.begin(), Triggers.end(), std::begin(app_.KeyTriggerTable));
    // The user is asked only when an earlier Set or a failed Write left values unwritten; the flag
    // is cleared before the question.
    if (TriggersModified == 1) {
        TriggersModified = 0;
        const int answer = MessageBox(UnwrittenQuestion(app_.Language), UnwrittenCaption(app_.Language),
                                      MB_YESNO | MB_ICONQUESTION);
        if (answer == IDYES)
            RunProgress(OP_WRITE_TRIGGERS);
    }
    OnOK();
}

INT_PTR QerlDialogTrigger::RunProgress(int operation) { return CQerlDialogProgress::Run(app_, operation); }

INT_PTR QerlDialogTrigger::RunEditor()
{
    QerlDialogTriggerSet editor(app_);
    return editor.DoModal();
}

void QerlDialogTrigger::RunTrackPage()
{
    if (!TrackLayoutFor(app_.DeviceType))
        return;
    QerlDialogTrack page(app_);
    page.DoModal();
}

BOOL QerlDialogTrigger::PreTranslateMessage(MSG* msg) { return EscapeOnly(msg); }

HBRUSH QerlDialogTrigger::OnCtlColor(CDC* dc, CEdit* control, UINT kind)
{
    // No control, or any control but the info panel, gets the base colours; the panel gets the
    // page's brush and text colour.
    if (!control || control->GetDlgCtrlID() != triggerids::kInfoPanelId)
        return CDialog::OnCtlColor(dc, control, kind);
    dc->SetTextColor(kInfoPanelTextColour);
    dc->SetBkColor(panelBrush_.Colour());
    return &panelBrush_;
}

void QerlDialogTrigger::DrawItemPicture(CDC& memory, KeyItem& item)
{
    // Only items LitOnPage accepts for the current mouse point get the hover art copied over their
    // rectangle.
    if (LitOnPage(item, MousePoint))
        CopyArt(memory, hover_, item.Rect);
}

void QerlDialogTrigger::DrawTexts(CDC& window)
{
    window.SetBkMode(TRANSPARENT);
    for (KeyItem& item : Items) {
        if (item.Id <= 0)
            continue;
        // Key numbers outside 1 to kKeySlots-1 are skipped so Triggers is never indexed past its
        // end; the marks show the value as InRange gives it, not the stored one.
        if (item.Id >= triggerids::kFirstKey && item.KeyNumber > 0 && item.KeyNumber < kKeySlots) {
            const KeyTrigger t = InRange(Triggers[static_cast<std::size_t>(item.KeyNumber)], Range);
            const TriggerMarks marks = MarksFor(item.Rect, scale_);
            DrawSolidRect(window, marks.upper, MarkColour(ColourTable, t.TriggerUp));
            DrawSolidRect(window, marks.lower, MarkColour(ColourTable, t.TriggerDown));
        }
        if (item.TextOnly)
            DrawItemText(window, item);
    }
}

void QerlDialogTrigger::AfterPaint()
{
    for (const KeyItem& item : Items) {
        // The first key item under the mouse with a valid number decides the readout; when no key
        // is hovered the panel keeps its last text.
        if (item.Id < triggerids::kFirstKey || item.TextOnly || item.KeyNumber <= 0 || item.KeyNumber >= kKeySlots ||
            !item.Rect.Contains(MousePoint))
            continue;
        ShowInInfoPanel(InfoPanelReadout(app_.Language, Triggers[static_cast<std::size_t>(item.KeyNumber)]));
        return;
    }
}

void QerlDialogTrigger::ShowInInfoPanel(const std::wstring& text)
{
    // The same text returns early, so repeated AfterPaint calls neither reset the panel nor refit
    // its font.
    if (!InfoPanel.IsCreated() || text == panelText_)
        return;
    panelText_ = text;
    InfoPanel.SetWindowText(text);
    // A value line wider than the panel would break and push the threshold
    // out of sight: the font gets smaller until all three lines show.
    if (panelFontSize_ > 0)
        InfoPanel.SetFont(TheSkinArt().Fonts.Get(InfoPanel.LargestFontShowingText(panelFontSize_, 1)));
}

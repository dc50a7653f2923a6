/*
 * Runs the key travel page. At start it sets up the track pictures, fills and scales its layout,
 * marks the tracked key and starts the poll timer. Each tick reads the tracked key's travel, and a
 * changed gauge length repaints the page, where AfterItems copies that much of the selected
 * picture's strip. Clicks either choose another key or close the page, and OnCancel stops the
 * timer before the page ends.
 */
#include "app/track/QerlDialogTrack.h"

#include "app/progress/FailedExchange.h"
#include "app/skin/SkinArt.h"
#include "app/skin/layouts/ItemScaling.h"
#include "app/track/TrackIds.h"
#include "app/track/rules/TrackClicks.h"
#include "app/track/rules/TrackGauge.h"
#include "app/track/rules/TrackTexts.h"
#include "platform/gui/CDC.h"

#include <cstdint>

using namespace trackrules;

QerlDialogTrack::QerlDialogTrack(CAppData& app, CWnd* parent)
    : CSkinnedDialog(kTemplateId, Items, parent), app_(app)
{
}

// Uses the application's data with no parent window.
QerlDialogTrack::QerlDialogTrack() : QerlDialogTrack(TheAppData()) {}

QerlDialogTrack::~QerlDialogTrack() = default;

BOOL QerlDialogTrack::OnInitDialog()
{
    CSkinnedDialog::OnInitDialog();
    SkinArt& skin = TheSkinArt();
    SetUpSkin(&skin.TrackBitmaps[0], &skin.TrackBitmaps[1], &skin.TrackBitmaps[2], app_.Scale,
              kPageColourKey);
    CenterWindow();

    // A device type without a layout leaves the slots at their defaults, but they are still scaled
    // and marked.
    if (const LayoutSpec* layout = TrackLayoutFor(app_.DeviceType))
        FillLayout(*layout, app_.DeviceType, Items);
    // Scaling comes after filling because the layout rectangles are in canvas pixels.
    ScaleSkinItems();
    MarkTrackedKey(Items, app_.TrackedKey);
    // Reset so that every opening starts with an empty gauge.
    GaugeHeight = 0;
    SetTimer(trackids::kPollTimer, trackids::kPollIntervalMs);
    return TRUE;
}

void QerlDialogTrack::ScaleSkinItems() { ScaleDialogItems(Items, scale_); }

void QerlDialogTrack::OnTimer(UINT_PTR id)
{
    if (id != trackids::kPollTimer)
        return;
    wchar_t answer[64] = {};
    // The read is bounded: a keyboard that stops answering fails it, and the
    // page ends instead of holding the window.
    if (!app_.Device.ReadKeyTrack(answer, app_.TrackedKey)) {
        // Stopped before the failure is told: no poll may come while its
        // message waits for an answer.
        KillTimer(trackids::kPollTimer);
        TellFailedExchange(*this, app_, TravelReadFailedText(app_.Language), MB_OK | MB_ICONWARNING);
        OnCancel();
        return;
    }
    // answer[0] echoes the key that was asked about; answer[1] is its raw travel, which
    // GaugeLength turns into a length for this device type.
    const auto echoed = static_cast<std::uint16_t>(answer[0]);
    if (echoed != app_.TrackedKey)
        return; // an answer about another key
    const int next = GaugeLength(static_cast<std::uint16_t>(answer[1]), app_.DeviceType);
    // Only a changed length repaints, and GaugeRepaints counts those repaints.
    if (!GaugeMoves(GaugeHeight, next))
        return;
    GaugeHeight = next;
    ++GaugeRepaints;
    // FALSE: the background is not erased, because the memory picture covers the whole page.
    Invalidate(FALSE);
}

void QerlDialogTrack::OnLButtonUp(UINT flags, POINT point)
{
    const TrackClick click = TrackClickAt(Items, point);
    switch (click.command) {
    case TrackCommand::Key:
        // Repaints only when ChooseKey reports a change.
        if (ChooseKey(Items, click.slot, app_.TrackedKey))
            Invalidate(FALSE);
        break;
    case TrackCommand::Close:
        OnCancel();
        break;
    case TrackCommand::None:
        break;
    }
    // The base handler sees every release, whatever command it carried.
    CSkinnedDialog::OnLButtonUp(flags, point);
}

void QerlDialogTrack::OnCancel()
{
    // Every way out stops the polling first.
    KillTimer(trackids::kPollTimer);
    CSkinnedDialog::OnCancel();
}

void QerlDialogTrack::DrawItemPicture(CDC& memory, KeyItem& item)
{
    // Selected is tested first, so a selected key under the mouse still shows its selected
    // picture.
    if (item.Selected)
        CopyArt(memory, selected_, item.Rect);
    else if (!item.TextOnly && item.Rect.Contains(MousePoint))
        CopyArt(memory, hover_, item.Rect);
}

void QerlDialogTrack::AfterItems(CDC& memory)
{
    // Nothing is drawn while the gauge is empty or the selected picture is missing.
    if (GaugeHeight <= 0 || !selected_ || selected_->IsNull())
        return;
    const GaugeStrip strip = GaugeStripFor(app_.DeviceType);
    CDC art;
    art.CreateCompatibleDC(&memory);
    art.SelectObject(selected_);
    // Source and destination share coordinates, so the gauge is the same strip of the selected
    // picture, cut to GaugeHeight rows from its top.
    memory.BitBlt(strip.x, strip.y, strip.width, GaugeHeight, &art, strip.x, strip.y, SRCCOPY);
}

void QerlDialogTrack::DrawTexts(CDC& window)
{
    // Only live text items are drawn here, straight onto the window; keys and buttons come from
    // the memory picture.
    for (KeyItem& item : Items)
        if (item.Id > 0 && item.TextOnly)
            DrawItemText(window, item);
}

// The key travel tracking page: the keyboard picture with the tracked key
// marked and a gauge that shows how far that key is pressed, asked of the
// keyboard every 100 ms. A click on a key tracks that one instead, for the
// rest of the run (CAppData::TrackedKey); the close box ends the page, and
// so does a keyboard that stops answering, once the failure is told as every
// window tells it. Typed keys never reach it.
#pragma once

#include "app/data/CAppData.h"
#include "app/skin/CSkinnedDialog.h"
#include "app/track/layouts/TrackLayout.h"

#include <array>

class QerlDialogTrack : public CSkinnedDialog {
public:
    static constexpr UINT kTemplateId = 142;
    // The page keys out RGB(1, 3, 255).
    static constexpr COLORREF kPageColourKey = RGB(1, 3, 255);

    explicit QerlDialogTrack(CAppData& app, CWnd* parent = nullptr);
    QerlDialogTrack();
    ~QerlDialogTrack() override;

    std::array<KeyItem, kTrackPageSlots> Items;
    // The gauge's length in canvas pixels; 0 at every opening.
    int GaugeHeight = 0;
    // Polls that moved the gauge and so repainted the whole page.
    int GaugeRepaints = 0;

    BOOL OnInitDialog() override;
    void OnLButtonUp(UINT flags, POINT point) override;
    // One poll of the tracked key's travel.
    void OnTimer(UINT_PTR id) override;
    // The close box, a failed poll (once it is told) and the window's own
    // close: the timer stops, then the page ends with IDCANCEL.
    void OnCancel() override;

protected:
    // Rects and the title's and hint's fonts each times the scale, truncated:
    // the main window's extra pixel for its texts is not this page's.
    void ScaleSkinItems() override;
    // The selected copy wins over the hover one; texts take neither.
    void DrawItemPicture(CDC& memory, KeyItem& item) override;
    // The gauge: the strip of the selected picture, as long as GaugeHeight.
    void AfterItems(CDC& memory) override;
    void DrawTexts(CDC& window) override;

private:
    CAppData& app_;
};

/*
 * Every change of activity or text goes through Refresh, which compares the text that should show
 * with wanted_. On a change it cancels any pending wait, hides the tip, and then either shows the
 * tip at once or starts a delay timer whose callback shows it. shown_ and the remembered clock let
 * Hide and StopWaiting be called any number of times.
 */
#include "platform/gui/CToolTipCtrl.h"

#include "platform/gui/CWnd.h"
#include "platform/gui/GuiServices.h"

CToolTipCtrl::~CToolTipCtrl()
{
    StopWaiting();
    Hide();
}

BOOL CToolTipCtrl::Create(CWnd* parent)
{
    parent_ = parent;
    active_ = false;
    Refresh();
    return parent ? TRUE : FALSE;
}

void CToolTipCtrl::Activate(BOOL active)
{
    active_ = active != FALSE;
    Refresh();
}

void CToolTipCtrl::UpdateTipText(const std::wstring& text)
{
    text_ = text;
    Refresh();
}

void CToolTipCtrl::Refresh()
{
    const std::wstring wanted = active_ ? text_ : std::wstring();
    // Asked again for what it shows or waits to show: nothing changes, so a
    // tip that paints keep asking for neither flickers nor waits anew.
    if (wanted == wanted_)
        return;
    wanted_ = wanted;
    StopWaiting();
    Hide();
    if (wanted_.empty())
        return;
    if (delayMs_ == 0) {
        Show();
        return;
    }
    // The clock is remembered so StopWaiting cancels the timer on the clock that started it, even
    // if the current clock changes meanwhile.
    waitClock_ = &CurrentClock();
    wait_ = waitClock_->StartTimer(delayMs_, [this] {
        // Stopping first clears wait_, so a later Refresh or the destructor finds no wait left to
        // cancel.
        StopWaiting();
        Show();
    });
}

void CToolTipCtrl::Show()
{
    IToolTip* tip = Services().toolTip;
    if (!tip || wanted_.empty())
        return;
    POINT cursor{};
    CWnd::GetCursorPos(&cursor);
    tip->Show(parent_, cursor, wanted_, textColour_, backColour_);
    shown_ = true;
}

void CToolTipCtrl::Hide()
{
    if (!shown_)
        return;
    shown_ = false;
    if (IToolTip* tip = Services().toolTip)
        tip->Hide();
}

void CToolTipCtrl::StopWaiting()
{
    if (wait_ != 0 && waitClock_)
        waitClock_->StopTimer(wait_);
    wait_ = 0;
    waitClock_ = nullptr;
}

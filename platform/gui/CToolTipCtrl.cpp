#include "platform/gui/CToolTipCtrl.h"

#include "platform/gui/CWnd.h"
#include "platform/gui/GuiServices.h"

BOOL CToolTipCtrl::Create(CWnd* parent)
{
    parent_ = parent;
    active_ = false;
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
    IToolTip* tip = Services().toolTip;
    if (!tip)
        return;
    const std::wstring wanted = active_ ? text_ : std::wstring();
    // Paints activate it again and again; only a change reaches the screen.
    if (wanted == shown_)
        return;
    shown_ = wanted;
    if (wanted.empty()) {
        tip->Hide();
        return;
    }
    POINT cursor{};
    CWnd::GetCursorPos(&cursor);
    tip->Show(parent_, cursor, wanted, textColour_, backColour_);
}

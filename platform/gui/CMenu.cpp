/*
 * Collects menu entries, nesting submenus by copying their entries, and shows them through the
 * popup menu service, posting any choice to the owner.
 */
#include "platform/gui/CMenu.h"

#include "platform/gui/CDialog.h"
#include "platform/gui/CWnd.h"

BOOL CMenu::CreatePopupMenu()
{
    entries_.clear();
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT, UINT id, const std::wstring& text)
{
    entries_.push_back(MenuEntry{id, text, {}});
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT, const CMenu& submenu, const std::wstring& text)
{
    // A submenu entry carries id 0 and its own copy of the submenu's entries, so later changes to
    // submenu do not reach it.
    entries_.push_back(MenuEntry{0, text, submenu.entries_});
    return TRUE;
}

UINT CMenu::TrackPopupMenu(UINT, int x, int y, CWnd* owner)
{
    IPopupMenu* menu = Services().popupMenu;
    if (!menu || entries_.empty() || CDialog::QuitRequested())
        return 0;
    UINT chosen = menu->Track(entries_, POINT{x, y});
    // A menu the program's quit closed chose nothing.
    if (CDialog::QuitRequested())
        chosen = 0;
    if (chosen && owner)
        owner->PostMessage(WM_COMMAND, chosen, 0);
    return chosen;
}

#include "platform/gui/CMenu.h"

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
    entries_.push_back(MenuEntry{0, text, submenu.entries_});
    return TRUE;
}

UINT CMenu::TrackPopupMenu(UINT, int x, int y, CWnd* owner)
{
    IPopupMenu* menu = Services().popupMenu;
    if (!menu || entries_.empty())
        return 0;
    const UINT chosen = menu->Track(entries_, POINT{x, y});
    if (chosen && owner)
        owner->PostMessage(WM_COMMAND, chosen, 0);
    return chosen;
}

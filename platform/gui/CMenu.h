// A popup menu built item by item and tracked through the installed popup
// menu service; the chosen command reaches the owner as WM_COMMAND.
#pragma once

#include "platform/gui/GuiServices.h"

class CWnd;

class CMenu {
public:
    BOOL CreatePopupMenu();
    // MF_STRING with a command id, or MF_POPUP with a submenu (copied).
    BOOL AppendMenu(UINT flags, UINT id, const std::wstring& text);
    BOOL AppendMenu(UINT flags, const CMenu& submenu, const std::wstring& text);

    // Shows the menu at a screen point. The chosen command is posted to
    // owner as WM_COMMAND (wParam = id) and also returned; 0 for none.
    UINT TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);

    const std::vector<MenuEntry>& Entries() const { return entries_; }

private:
    std::vector<MenuEntry> entries_;
};

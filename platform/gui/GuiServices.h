// The system services the windows call, one small interface each, reached
// through one registry. The program installs QtServices at start; tests
// install ScriptedServices and script the answers.
#pragma once

#include "platform/base/WinTypes.h"

#include <optional>
#include <string>
#include <vector>

class CWnd;

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // Returns IDOK, IDCANCEL, IDYES or IDNO; IDCANCEL also for a Yes/No box
    // closed through the window manager or left with Esc rather than
    // answered. An empty
    // caption shows the application's name.
    virtual int Show(CWnd* owner, const std::wstring& text, const std::wstring& caption, UINT type) = 0;
};

struct FileDialogRequest {
    bool save = false;
    std::wstring defaultExtension; // without the dot: "pro"
    std::wstring fileName;
    // Pairs of description and pattern separated by '|', ending "||":
    // "pro(*.pro)|*.pro|All Files(*.*)|*.*||".
    std::wstring filter;
};

class IFileDialog {
public:
    virtual ~IFileDialog() = default;
    // The chosen absolute path, or nothing when cancelled. A save asks
    // before replacing a file and adds the default extension when missing.
    virtual std::optional<std::wstring> Choose(const FileDialogRequest& request) = 0;
};

class IColorDialog {
public:
    virtual ~IColorDialog() = default;
    // Opened full, at initial; the confirmed colour or nothing.
    virtual std::optional<COLORREF> Choose(COLORREF initial) = 0;
};

struct MenuEntry {
    UINT id = 0; // 0 for a submenu
    std::wstring text;
    std::vector<MenuEntry> children;
};

class IPopupMenu {
public:
    virtual ~IPopupMenu() = default;
    // Shows the menu at a screen point; the chosen command id, 0 for none.
    virtual UINT Track(const std::vector<MenuEntry>& entries, POINT screenPoint) = 0;
};

struct TrayIconData {
    HWND window = nullptr;   // receives the callback message
    UINT id = 0;             // wParam of the callback message
    UINT callbackMessage = 0; // lParam carries WM_LBUTTONDBLCLK or WM_RBUTTONUP
    std::wstring tip;
};

class ITrayIcon {
public:
    virtual ~ITrayIcon() = default;
    // Whether the desktop shows tray icons at all.
    virtual bool HasTray() = 0;
    virtual bool Add(const TrayIconData& data) = 0;
    virtual bool Remove(const TrayIconData& data) = 0;
};

class IToolTip {
public:
    virtual ~IToolTip() = default;
    virtual void Show(CWnd* owner, POINT screenPoint, const std::wstring& text, COLORREF textColour,
                      COLORREF backColour) = 0;
    virtual void Hide() = 0;
};

class IHelp {
public:
    virtual ~IHelp() = default;
    // Opens a document by absolute path with the desktop's viewer, without
    // a shell. False when the path is not absolute or nothing could start.
    virtual bool Open(const std::wstring& absolutePath) = 0;
};

struct GuiServices {
    IMessageBox* messageBox = nullptr;
    IFileDialog* fileDialog = nullptr;
    IColorDialog* colorDialog = nullptr;
    IPopupMenu* popupMenu = nullptr;
    ITrayIcon* trayIcon = nullptr;
    IToolTip* toolTip = nullptr;
    IHelp* help = nullptr;
};

// The installed services (the caller keeps ownership). Until something is
// installed every call answers as cancelled.
const GuiServices& Services();
void InstallServices(const GuiServices& services);

// Message box through the installed service; owner may be null. After the
// quit message every box answers IDCANCEL, and none opens.
int AfxMessageBox(CWnd* owner, const std::wstring& text, const std::wstring& caption = L"", UINT type = MB_OK);
int AfxMessageBox(const std::wstring& text, UINT type = MB_OK);

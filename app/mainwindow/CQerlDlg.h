// The main window: the connected keyboard's picture with a mark under every
// key assigned more than a single key, the toolbar and tabs of its layout and
// the info panel. It opens the keyboard first and ends the program with a
// message when it cannot.
#pragma once

#include "app/mainwindow/layouts/MainLayoutTable.h"
#include "app/mainwindow/rules/MainMessages.h"
#include "app/skin/CSkinnedDialog.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CIcon.h"
#include "platform/gui/GuiServices.h"

#include <memory>
#include <optional>
#include <string>

class CAppData;
class DeviceChangeWatcher;

class CQerlDlg : public CSkinnedDialog {
public:
    static constexpr UINT kTemplateId = 102;

    // The tray icon's id: the wParam of its WM_TRAY_NOTIFY.
    static constexpr UINT kTrayIconId = 128;

    explicit CQerlDlg(CAppData& app);
    CQerlDlg();
    ~CQerlDlg() override;

    // The program's icon: the window's on the task bar and in the switcher.
    CIcon MainIcon;
    MainItems Items;
    CEdit InfoPanel;
    TrayIconData TrayData;

    // However the window ends, its tray icon and device watch end with it.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnLButtonUp(UINT flags, POINT point) override;
    // The window manager's close (Alt+F4, a task bar's close) goes the way
    // of the exit item, so unwritten and unsaved edits are asked about.
    void OnClose() override;
    void OnTimer(UINT_PTR id) override;

    // The first slot holding id, or -1.
    int FindItemById(int id) const;
    // Runs one device operation behind the progress dialog and repaints;
    // returns the dialog's result.
    virtual INT_PTR RunOperation(int operation);

    // wParam the icon id, lParam the mouse message; 1 for another icon.
    LRESULT OnTrayNotify(WPARAM wParam, LPARAM lParam);
    // Any change in the device list: a missing keyboard ends the program
    // after one notice.
    LRESULT OnDeviceChange(WPARAM event, LPARAM data);
    bool TrayIconShown() const { return trayIconShown_; }

protected:
    // The dialogs and the close behind the commands; tests answer in their
    // place.
    virtual INT_PTR RunKeyAssignment();
    virtual INT_PTR RunRapidTrigger();
    virtual INT_PTR RunBacklight();
    virtual INT_PTR RunFirmwareUpdate();
    virtual void CloseMainWindow() { EndDialog(IDOK); }
    // The keyboard is closed and the device watch stopped while the window
    // is still up, so that a copy of the program started as it goes finds
    // the keyboard free.
    void OnModalRunEnded() override;

    void BeforeItems(CDC& memory) override;
    void DrawItemPicture(CDC& memory, KeyItem& item) override;
    void AfterPaint() override;

private:
    // The read question of the first paint, asked from the message loop once
    // that paint has finished, so the window goes on painting meanwhile.
    void AskToRead();
    bool OpenKeyboard();
    void EditKey(int keyNumber);
    void SaveProfile();
    void OpenProfile();
    void OpenHelp();
    void Exit();
    void ToTray();
    void RemoveTrayIcon();
    void StopWatching();
    // The ".pro" file dialog; the chosen path, or nothing when cancelled.
    static std::optional<std::wstring> ChooseProfilePath(bool save);
    void Report(mainrules::MainMessage message);

    CAppData& app_;
    bool trayIconShown_ = false;
    // Set while the removal notice is up and once the quit is on its way,
    // so that later notices open no second box.
    bool removalReported_ = false;
    // While the exit questions are up.
    bool exiting_ = false;
    std::unique_ptr<DeviceChangeWatcher> watcher_;
    // What the info panel was last given.
    std::wstring infoPanelText_;
};

// The main window: the connected keyboard's picture with a mark under every
// key assigned more than a single key, the toolbar and tabs of its layout and
// the info panel. It opens the keyboard first and ends the program with a
// message when it cannot.
#pragma once

#include "app/mainwindow/CSkinnedDialog.h"
#include "app/mainwindow/layouts/MainLayoutTable.h"
#include "app/mainwindow/rules/MainMessages.h"
#include "platform/gui/CEdit.h"

#include <optional>
#include <string>

class CAppData;

class CQerlDlg : public CSkinnedDialog {
public:
    static constexpr UINT kTemplateId = 102;

    explicit CQerlDlg(CAppData& app);
    CQerlDlg();

    MainItems Items;
    CEdit InfoPanel;

    BOOL OnInitDialog() override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnTimer(UINT_PTR id) override;

    // The first slot holding id, or -1.
    int FindItemById(int id) const;
    // Runs one device operation behind the progress dialog and repaints;
    // returns the dialog's result.
    virtual INT_PTR RunOperation(int operation);

protected:
    // The dialogs and the close behind the commands; tests answer in their
    // place.
    virtual INT_PTR RunKeyAssignment();
    virtual void CloseMainWindow() { EndDialog(IDOK); }

    void BeforeItems(CDC& memory) override;
    void DrawItemPicture(CDC& memory, KeyItem& item) override;
    void AfterPaint() override;

private:
    bool OpenKeyboard();
    void EditKey(int keyNumber);
    void SaveProfile();
    void OpenProfile();
    void OpenHelp();
    void Exit();
    // The ".pro" file dialog; the chosen path, or nothing when cancelled.
    static std::optional<std::wstring> ChooseProfilePath(bool save);
    void Report(mainrules::MainMessage message);

    CAppData& app_;
};

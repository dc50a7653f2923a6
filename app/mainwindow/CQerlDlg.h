// The main window: the connected keyboard's picture with a mark under every
// key assigned more than a single key, the toolbar and tabs of its layout and
// the info panel. It opens the keyboard first and ends the program with a
// message when it cannot.
#pragma once

#include "app/mainwindow/CSkinnedDialog.h"
#include "app/mainwindow/layouts/MainLayoutTable.h"
#include "platform/gui/CEdit.h"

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
    INT_PTR RunOperation(int operation);

protected:
    void BeforeItems(CDC& memory) override;
    void DrawItemPicture(CDC& memory, KeyItem& item) override;
    void AfterPaint() override;

private:
    bool OpenKeyboard();
    void Exit();

    CAppData& app_;
};

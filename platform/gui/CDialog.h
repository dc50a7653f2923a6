// A top-level dialog, borderless, run modally: DoModal shows it and runs a
// nested event loop until EndDialog. The windows derive from it as from the
// dialog class of their design (CDialogEx is the same class).
#pragma once

#include "platform/gui/CWnd.h"

class QEventLoop;
class QKeyEvent;

class CDialog : public CWnd {
public:
    // templateId is the dialog's number in the windows' code; the surface is
    // drawn from its art, not built from a template.
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
    ~CDialog() override;

    // OnInitDialog, then (unless it already ended the dialog) show and run
    // until EndDialog. Returns EndDialog's result, or -1 when a quit message
    // ended the loop or had already been posted.
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    virtual BOOL OnInitDialog() { return TRUE; }
    // The modal run is over and the window is still on screen (or was never
    // shown): what a window holds that a program started next needs at once
    // is given back here, so it is free by the time the window goes.
    virtual void OnModalRunEnded() {}
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    // The close command of the window manager (Alt+F4, the taskbar).
    virtual void OnClose() { OnCancel(); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    bool IsModalRunning() const { return running_; }
    // The dialog given as parent, else the modal dialog running when this
    // one started.
    CWnd* Owner() const override { return owner_; }

    // The innermost running modal dialog, or null.
    static CDialog* ActiveModal();
    static int ModalDepth();
    // The quit message: ends every running modal loop, innermost first,
    // and every one of Qt's own dialogs and menus open (message boxes, the
    // file and colour dialogs) as cancelled; later DoModal calls return -1
    // at once.
    static void EndAllModalLoops();
    // Whether the quit message has come: nothing opens or acts any more.
    static bool QuitRequested();
    static void ClearQuitForTests();

    // Key events for a widget inside a dialog: PreTranslateMessage first,
    // then Esc cancels and Enter (outside multi-line edits that take typing)
    // confirms.
    // Returns true when the event was used up.
    static bool RouteKeyEvent(QObject* receiver, QKeyEvent* event, BYTE vk, bool extended);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Qt hands the focus of a field that is hidden or disabled on to the
    // next field; the windows expect it to stay with the dialog, so the keys
    // typed next change no field until the user picks one.
    bool focusNextPrevChild(bool next) override;

private:
    void DestroyWindow();
    // The window manager keeps an owned dialog above its owner.
    void KeepAboveOwner();

    QEventLoop* loop_ = nullptr;
    CDialog* owner_ = nullptr;
    bool running_ = false;
    bool ended_ = false;
    bool endedByQuit_ = false;
    int result_ = IDCANCEL;
};

using CDialogEx = CDialog;

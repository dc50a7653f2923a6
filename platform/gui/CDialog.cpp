#include "platform/gui/CDialog.h"

#include "platform/gui/CEdit.h"
#include "platform/gui/X11Owner.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <vector>

namespace {

std::vector<CDialog*>& ModalStack()
{
    static std::vector<CDialog*> stack;
    return stack;
}

bool quitRequested = false;

} // namespace

CDialog::CDialog(UINT /*templateId*/, CWnd* parent) : CWnd(nullptr)
{
    // Every dialog of the program is a top-level, borderless window; the
    // owner only places it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    owner_ = dynamic_cast<CDialog*>(parent);
}

CDialog::~CDialog()
{
    auto& stack = ModalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

CDialog* CDialog::ActiveModal()
{
    return ModalStack().empty() ? nullptr : ModalStack().back();
}

int CDialog::ModalDepth()
{
    return static_cast<int>(ModalStack().size());
}

void CDialog::ClearQuitForTests()
{
    quitRequested = false;
}

bool CDialog::QuitRequested()
{
    return quitRequested;
}

void CDialog::EndAllModalLoops()
{
    quitRequested = true;
    // Every loop is told at once; the nested execs unwind innermost first.
    for (CDialog* dialog : ModalStack()) {
        dialog->endedByQuit_ = true;
        dialog->ended_ = true;
        if (dialog->loop_)
            dialog->loop_->exit(-1);
    }
    // Qt's own dialogs and menus run loops of their own, which would keep
    // the program, and what they were opened for, going until answered.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            dialog->reject();
    for (int i = 0; i < 16 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
}

INT_PTR CDialog::DoModal()
{
    if (quitRequested || running_)
        return -1;
    running_ = true;
    ended_ = false;
    endedByQuit_ = false;
    result_ = IDCANCEL;
    if (!owner_)
        owner_ = ActiveModal();
    AcquireHandle();
    ModalStack().push_back(this);

    OnInitDialog();
    const bool shown = !ended_ && !quitRequested;
    if (shown) {
        RefreshControlColours();
        CWnd::ShowPaintsInProgress();
        setWindowModality(Qt::ApplicationModal);
        show();
        KeepAboveOwner();
        raise();
        activateWindow();
        QEventLoop loop;
        loop_ = &loop;
        if (!ended_)
            loop.exec(QEventLoop::DialogExec);
        loop_ = nullptr;
    }
    OnModalRunEnded();
    if (shown)
        hide();
    if (quitRequested)
        endedByQuit_ = true;

    auto& stack = ModalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    DestroyWindow();
    running_ = false;
    return endedByQuit_ ? -1 : result_;
}

void CDialog::KeepAboveOwner()
{
    if (!owner_ || !owner_->isVisible())
        return;
    if (QWindow* handle = windowHandle(); handle && owner_->windowHandle())
        x11owner::SetOwner(*handle, *owner_->windowHandle());
}

void CDialog::EndDialog(int result)
{
    if (!running_ || ended_)
        return;
    result_ = result;
    ended_ = true;
    if (loop_)
        loop_->exit(0);
}

void CDialog::DestroyWindow()
{
    KillAllTimers();
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    ReleaseHandle();
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM)
{
    switch (static_cast<int>(wParam & 0xFFFF)) {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return FALSE;
    }
}

void CDialog::closeEvent(QCloseEvent* event)
{
    // The window stays until the dialog ends itself.
    event->ignore();
    if (running_ && !ended_)
        OnClose();
}

bool CDialog::focusNextPrevChild(bool next)
{
    QWidget* focused = focusWidget();
    if (focused && focused != this && (!focused->isVisible() || !focused->isEnabled())) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return CWnd::focusNextPrevChild(next);
}

bool CDialog::RouteKeyEvent(QObject* receiver, QKeyEvent* event, BYTE vk, bool extended)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget)
        return false;
    auto* dialog = dynamic_cast<CDialog*>(widget->window());
    if (!dialog || !dialog->running_)
        return false;
    const bool press = event->type() == QEvent::KeyPress;
    CEdit* control = CEdit::FromWidget(widget);
    MSG msg;
    msg.hwnd = control ? control->GetSafeHwnd() : dialog->GetSafeHwnd();
    msg.message = press ? WM_KEYDOWN : WM_KEYUP;
    msg.wParam = vk;
    msg.lParam = (extended ? (1 << 24) : 0) | (press ? 0 : (3 << 30));
    QWidget* const focusBefore = QApplication::focusWidget();
    if (dialog->PreTranslateMessage(&msg))
        return true;
    if (!press)
        return false;
    // A key that let a waiting click act goes where that click put the
    // focus (the name box New opens), as it would had the click acted at once.
    QWidget* const focusNow = QApplication::focusWidget();
    if (focusNow && focusNow != focusBefore && focusNow != widget && focusNow->window() == dialog) {
        QCoreApplication::sendEvent(focusNow, event);
        return true;
    }
    if (vk == VK_ESCAPE) {
        dialog->OnCancel();
        return true;
    }
    // Only a multi-line edit that takes typing keeps Enter, for its line
    // breaks; a read-only one leaves it to the dialog.
    const auto* lines = qobject_cast<QPlainTextEdit*>(widget);
    if (vk == VK_RETURN && (!lines || lines->isReadOnly())) {
        dialog->OnOK();
        return true;
    }
    return false;
}

/*
 * Tests how modal runs end and what reaches a window afterwards. Each ScriptDialog is given init
 * and paint behaviour from its test and records whether it was shown and whether it was visible
 * when told its run ended. The runs end in several ways: EndDialog inside init, a message posted
 * from a worker thread, a quit message that unwinds nested loops and Qt's own dialogs, and a
 * dialog opened from paint. A quit keeps later runs from starting, so every test that posts one
 * calls CDialog::ClearQuitForTests before it returns.
 */
#include "platform/gui/CColorDialog.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CFileDialog.h"
#include "platform/gui/CMenu.h"
#include "platform/gui/CPaintDC.h"
#include "platform/gui/QtServices.h"
#include "platform/gui/ScriptedServices.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace {

// The behaviour under test comes from init and paint, so one class serves every test; shown is set
// only when Qt shows the window, not when it is created.
class ScriptDialog : public CDialog {
public:
    std::function<void(ScriptDialog&)> init;
    std::function<void(ScriptDialog&)> paint;
    bool shown = false;
    // Whether the window was on screen each time the end of its run was told.
    std::vector<bool> visibleAtEnd;

    BOOL OnInitDialog() override
    {
        if (init)
            init(*this);
        return TRUE;
    }
    void OnPaint() override
    {
        if (paint)
            paint(*this);
    }
    // Appends one entry for each end it is told of, so a test can check both how many ends were
    // told and whether the window was still on screen at that moment.
    void OnModalRunEnded() override { visibleAtEnd.push_back(isVisible()); }

protected:
    void showEvent(QShowEvent* event) override
    {
        shown = true;
        // The base showEvent still runs, so only the flag is added to the normal showing.
        CDialog::showEvent(event);
    }
};

TEST(Modal, EndDialogInsideInitReturnsWithoutShowing)
{
    ScriptDialog dialog;
    dialog.init = [](ScriptDialog& d) { d.EndDialog(IDCANCEL); };
    // EndDialog inside init ends the run before anything is shown, and the window is destroyed,
    // leaving a null handle.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(dialog.shown);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

TEST(Modal, WorkerMessageEndsDialogAndLaterMessagesAreDropped)
{
    ScriptDialog dialog;
    int done = 0;
    HWND handle = nullptr;
    dialog.OnMessage(WM_TRANSFER_DONE, [&](WPARAM result, LPARAM) {
        ++done;
        dialog.EndDialog(static_cast<int>(result));
        return LRESULT{0};
    });
    std::thread worker;
    dialog.init = [&](ScriptDialog& d) {
        handle = d.GetSafeHwnd();
        // The handle is captured by value, so the worker posts to the dialog's handle and never
        // touches the dialog object; the handler passes WPARAM on as the result, here IDOK.
        worker = std::thread([handle] { PostMessage(handle, WM_TRANSFER_DONE, IDOK, 0); });
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    worker.join();
    EXPECT_TRUE(dialog.shown);

    // The same handle after the dialog ended, from another thread.
    std::thread late([handle] { PostMessage(handle, WM_TRANSFER_DONE, IDOK, 0); });
    late.join();
    ProcessPending();
    // done stays 1, so a message posted to the handle of a dialog whose run has ended is dropped
    // rather than handled.
    EXPECT_EQ(done, 1);
}

TEST(Modal, MessageToDestroyedWindowIsDropped)
{
    auto* parent = new ScriptDialog;
    auto* child = new CWnd;
    int seen = 0;
    child->OnMessage(WM_USER + 7, [&](WPARAM, LPARAM) { return LRESULT(++seen); });
    ASSERT_TRUE(child->Create(parent, RECT{0, 0, 10, 10}, 5));
    const HWND handle = child->GetSafeHwnd();
    EXPECT_TRUE(PostMessage(handle, WM_USER + 7, 0, 0));
    ProcessPending();
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(PostMessage(handle, WM_USER + 7, 0, 0));
    delete parent; // takes the child with it before delivery
    ProcessPending();
    // Deleting the parent also removes the child's handle, so the message queued before the delete
    // finds no window.
    EXPECT_EQ(CWnd::FromHandle(handle), nullptr);
    EXPECT_EQ(seen, 1);
}

TEST(Modal, QuitEndsEveryLoopInnermostFirst)
{
    std::vector<std::string> order;
    ScriptDialog outer;
    ScriptDialog inner;
    outer.OnMessage(WM_USER + 1, [&](WPARAM, LPARAM) {
        EXPECT_EQ(CDialog::ModalDepth(), 1);
        // The handler runs inside the outer run, so the depth is 1 here and the inner DoModal
        // nests a second loop.
        const INT_PTR result = inner.DoModal();
        order.push_back("inner " + std::to_string(result));
        return LRESULT{0};
    });
    outer.init = [](ScriptDialog& d) { d.PostMessage(WM_USER + 1); };
    // Quitting from the innermost run returns -1 from both runs, inner first, and keeps the exit
    // code 3 for the platform.
    inner.init = [](ScriptDialog&) { PostQuitMessage(3); };
    const INT_PTR result = outer.DoModal();
    order.push_back("outer " + std::to_string(result));
    EXPECT_EQ(order, (std::vector<std::string>{"inner -1", "outer -1"}));
    EXPECT_EQ(GuiPlatform::ExitCode(), 3);
    EXPECT_EQ(CDialog::ModalDepth(), 0);

    ScriptDialog later;
    // Once a quit has been posted, any new run returns -1 without showing until ClearQuitForTests
    // resets the state.
    EXPECT_EQ(later.DoModal(), -1);
    EXPECT_FALSE(later.shown);
    CDialog::ClearQuitForTests();
}

// Qt's own dialogs run loops of their own: the quit message ends them too,
// as cancelled. A save dialog holding a typed name and a question over it
// choose nothing, and no dialog, box or menu opens afterwards.
TEST(Modal, QuitEndsQtsOwnDialogsAsCancelled)
{
    QtServices qt;
    const GuiServices previous = Services();
    InstallServices(qt.All());
    QTemporaryDir folder;
    const QString typed = folder.filePath(QStringLiteral("typed.pro"));
    INT_PTR saved = 0;
    int answer = 0;
    bool shownOverTheFileDialog = false;
    std::vector<INT_PTR> afterwards;
    ScriptDialog window;
    window.OnMessage(WM_USER + 1, [&](WPARAM, LPARAM) {
        // A zero timer fires only after the file dialog's own loop is running, so the active modal
        // widget is that dialog.
        QTimer::singleShot(0, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(files, nullptr);
            files->selectFile(typed);
            // This timer fires inside the message box's loop, so the box is active here; it checks
            // the box's parent before posting the quit that must unwind both Qt loops.
            QTimer::singleShot(0, [&] {
                if (QWidget* box = QApplication::activeModalWidget())
                    shownOverTheFileDialog = qobject_cast<QFileDialog*>(box->parentWidget()) != nullptr;
                PostQuitMessage(0);
            });
            answer = AfxMessageBox(&window, L"Keyboard is not connected!", L"", MB_YESNO);
        });
        CFileDialog save(FALSE, L"pro", L"", 6, L"pro(*.pro)|*.pro||");
        // Even with a typed name selected, the quit makes the save return IDCANCEL.
        saved = save.DoModal();
        CColorDialog colour;
        // After the quit, the colour dialog, the open dialog and the message box each return
        // IDCANCEL at once, and the popup menu returns 0, without opening.
        afterwards.push_back(colour.DoModal());
        afterwards.push_back(CFileDialog(TRUE, L"pro", L"", 6, L"pro(*.pro)|*.pro||").DoModal());
        afterwards.push_back(AfxMessageBox(L"later", MB_OK));
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(0, IDCANCEL, L"Exit");
        afterwards.push_back(menu.TrackPopupMenu(0, 0, 0, &window));
        return LRESULT{0};
    });
    window.init = [](ScriptDialog& d) { d.PostMessage(WM_USER + 1); };
    EXPECT_EQ(window.DoModal(), -1);
    EXPECT_EQ(saved, IDCANCEL);
    EXPECT_EQ(answer, IDCANCEL) << "neither Yes nor No";
    EXPECT_TRUE(shownOverTheFileDialog) << "the box stands over the dialog on top";
    EXPECT_EQ(afterwards, (std::vector<INT_PTR>{IDCANCEL, IDCANCEL, IDCANCEL, 0}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    CDialog::ClearQuitForTests();
    InstallServices(previous);
}

// However a run ends, the window hears of it once, before it goes: a window
// that holds something another program waits for can let go while it is
// still on screen.
TEST(Modal, TheEndOfARunIsToldOnceBeforeTheWindowGoes)
{
    struct Case {
        const char* name;
        std::function<void(ScriptDialog&)> init;
        bool shown;
    };
    // A window ended in init is never shown, so its single end entry is false; in the other cases
    // the entry is true.
    const Case cases[] = {
        {"ended by a message", [](ScriptDialog& d) { d.PostMessage(WM_USER + 2); }, true},
        {"quit", [](ScriptDialog&) { PostQuitMessage(0); }, true},
        {"ended in init", [](ScriptDialog& d) { d.EndDialog(IDOK); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptDialog dialog;
        dialog.OnMessage(WM_USER + 2, [&](WPARAM, LPARAM) {
            dialog.EndDialog(IDCANCEL);
            return LRESULT{0};
        });
        dialog.init = c.init;
        dialog.DoModal();
        EXPECT_EQ(dialog.shown, c.shown);
        EXPECT_EQ(dialog.visibleAtEnd, std::vector<bool>{c.shown});
        EXPECT_FALSE(dialog.isVisible());
        // Clears the quit from the second case so that the third case's run can still start.
        CDialog::ClearQuitForTests();
    }
}

TEST(Modal, DialogFromPaintRunsWithThePaintedPictureOnScreen)
{
    ScriptedServices services;
    ScriptDialog main;
    ScriptDialog prompt;
    bool firstPaint = true;
    QRgb onScreen = 0;
    // Every paint fills the red rectangle; only the first paint also opens the box and the prompt,
    // then ends main with IDOK.
    main.paint = [&](ScriptDialog& d) {
        CPaintDC dc(&d);
        dc.FillSolidRect(RECT{0, 0, 40, 30}, RGB(200, 0, 0));
        if (!firstPaint)
            return;
        firstPaint = false;
        // ScriptedServices answers the box with IDNO and records its text, so no real box appears.
        EXPECT_EQ(d.MessageBox(L"Read?", L"", MB_YESNO), IDNO);
        prompt.DoModal();
        d.EndDialog(IDOK);
    };
    main.init = [](ScriptDialog& d) { d.MoveWindow(0, 0, 40, 30); };
    prompt.init = [&](ScriptDialog& d) {
        // Pixel (5,5) lies inside the 40 by 30 fill, so reading red here shows that the picture
        // painted before the box reached the screen before the prompt ran.
        onScreen = main.Frame().pixel(5, 5);
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(main.DoModal(), IDOK);
    EXPECT_EQ(onScreen, qRgb(200, 0, 0));
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].text, L"Read?");
}

} // namespace

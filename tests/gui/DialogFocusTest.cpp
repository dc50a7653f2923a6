/*
 * Runs a modal dialog with two digit-only fields and, from inside its modal loop, focuses the
 * first field, then hides or disables it and checks that focus falls back to the dialog itself. A
 * typed digit must then reach neither field, while Esc or Enter, sent to the dialog's window, must
 * still end the dialog with IDCANCEL or IDOK.
 */
#include "platform/gui/CDialog.h"
#include "platform/gui/CEdit.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Posted by the dialog to itself so that whileRunning runs only from inside DoModal's loop.
constexpr UINT kRunning = WM_USER + 1;
// The result when neither Esc nor Enter ended the dialog.
constexpr int kNotEnded = 99;

// Two number fields; whileRunning runs once the modal loop has started.
class TwoFieldDialog : public CDialog {
public:
    CEdit first;
    CEdit second;
    std::function<void()> whileRunning;

    BOOL OnInitDialog() override
    {
        resize(120, 80);
        first.Create(this, 1001, {.digitsOnly = true}, RECT{0, 0, 80, 20});
        second.Create(this, 1002, {.digitsOnly = true}, RECT{0, 30, 80, 50});
        first.SetWindowText(L"1");
        second.SetWindowText(L"1");
        OnMessage(kRunning, [this](WPARAM, LPARAM) {
            whileRunning();
            return LRESULT{0};
        });
        // Posted, not called: the handler runs once the modal loop dispatches it, after
        // OnInitDialog has returned.
        PostMessage(kRunning);
        return TRUE;
    }
};

// A key as the window system delivers it: to the window, which hands it on.
void Tap(CDialog& dialog, int qtKey, unsigned scanCode, unsigned keySym, const QString& text)
{
    // Press then release go to the dialog's window, not to a field, so the dialog decides where
    // each key goes.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, qtKey, Qt::NoModifier, scanCode, keySym, 0, text);
        QCoreApplication::sendEvent(dialog.windowHandle(), &event);
    }
}

TEST(DialogFocus, AFocusedFieldThatGoesAwayLeavesTheKeysWithTheDialog)
{
    struct Key {
        int qt;
        unsigned scanCode;
        unsigned keySym;
        const char* text;
    };
    const Key escape{Qt::Key_Escape, 9, 0xff1b, "\x1b"};
    const Key enter{Qt::Key_Return, 36, 0xff0d, "\r"};
    struct Case {
        const char* how;
        std::function<void(CEdit&)> takeAway;
        Key endingKey;
        INT_PTR result;
    };
    const Case cases[] = {
        {"hidden", [](CEdit& edit) { edit.ShowWindow(SW_HIDE); }, escape, IDCANCEL},
        {"disabled", [](CEdit& edit) { edit.EnableWindow(FALSE); }, enter, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TwoFieldDialog dialog;
        dialog.whileRunning = [&] {
            ProcessPending();
            // Without an active window the focus checks mean nothing; ending with kNotEnded lets
            // DoModal return so the test fails instead of hanging.
            if (!dialog.isActiveWindow()) {
                ADD_FAILURE() << "the dialog never became the active window";
                dialog.EndDialog(kNotEnded);
                return;
            }
            dialog.first.SetFocus();
            EXPECT_EQ(QApplication::focusWidget(), dialog.first.Widget());
            c.takeAway(dialog.first);
            EXPECT_EQ(QApplication::focusWidget(), &dialog);
            // The digit '2' must be typed into neither field, so both still read "1".
            Tap(dialog, Qt::Key_2, 11, '2', QStringLiteral("2"));
            EXPECT_EQ(dialog.first.GetWindowText(), L"1");
            EXPECT_EQ(dialog.second.GetWindowText(), L"1");
            // Esc and Enter still reach the dialog and end it as before.
            Tap(dialog, c.endingKey.qt, c.endingKey.scanCode, c.endingKey.keySym,
                QString::fromLatin1(c.endingKey.text));
            // Keeps DoModal from waiting forever if the ending key did not close the dialog.
            dialog.EndDialog(kNotEnded);
        };
        EXPECT_EQ(dialog.DoModal(), c.result);
    }
}

} // namespace

// The program's message boxes on Qt: Esc backs out of a question as the
// window manager's close does; the text shows as it was given.
#include "platform/gui/GuiServices.h"
#include "platform/gui/QtServices.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The services on Qt, installed for one test.
class MessageBoxes : public ::testing::Test {
protected:
    QtServices qt;
    GuiServices previous = Services();

    void SetUp() override { InstallServices(qt.All()); }
    void TearDown() override { InstallServices(previous); }

    // Shows a box and runs whileShown on it once it is up; the box's answer.
    int ShowAndThen(const std::wstring& text, UINT type, const std::function<void(QMessageBox&)>& whileShown)
    {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            whileShown(*box);
        });
        return AfxMessageBox(text, type);
    }
};

QLabel& TextLabel(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        throw std::runtime_error("the box has no text label");
    return *label;
}

// A key as the box's focus widget takes it, handed on to the box.
void Press(QMessageBox& box, Qt::Key key, const QString& text = {})
{
    QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
}

// Esc, the key that backs out, leaves a Yes/No question unanswered, as the
// window manager's close does; it ends a notice or an OK/Cancel box as
// before; Yes and No are still answered with their keys.
TEST_F(MessageBoxes, EscLeavesAQuestionUnansweredAndEndsOtherBoxesAsBefore)
{
    struct Case {
        UINT type;
        Qt::Key key;
        QString text;
        int answer;
    };
    const Case cases[] = {
        {MB_YESNO | MB_ICONQUESTION, Qt::Key_Escape, {}, IDCANCEL},
        {MB_YESNO, Qt::Key_Escape, {}, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, Qt::Key_Return, QStringLiteral("\r"), IDYES},
        {MB_YESNO | MB_ICONQUESTION, Qt::Key_N, QStringLiteral("n"), IDNO},
        {MB_YESNO | MB_ICONQUESTION, Qt::Key_Y, QStringLiteral("y"), IDYES},
        {MB_OK, Qt::Key_Escape, {}, IDOK},
        {MB_OKCANCEL, Qt::Key_Escape, {}, IDCANCEL},
        {MB_OKCANCEL, Qt::Key_Return, QStringLiteral("\r"), IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SCOPED_TRACE(c.type);
        const int answer = ShowAndThen(L"Save configuration file of key??", c.type, [&](QMessageBox& box) {
            Press(box, c.key, c.text);
            // A key that ended nothing leaves the box to the test's end; a
            // button's key presses it once its press has shown.
            QTimer::singleShot(2000, &box, [&box] { box.done(-1); });
        });
        EXPECT_EQ(answer, c.answer);
    }
}

// Chinese and English alike reach Qt with no character added: Qt breaks
// Chinese lines between any two characters, as Chinese is typeset.
TEST_F(MessageBoxes, TheTextReachesQtAsItIs)
{
    for (const std::wstring text : {L"配置文件上次保存被中断，只有可以修改该文件及其文件夹的用户才能恢复原内容，配置未保存",
                                    L"读取键盘失败，请检查键盘连接后重试。", L"Keyboard is not connected!"}) {
        QString shown;
        ShowAndThen(text, MB_OK, [&](QMessageBox& box) {
            shown = TextLabel(box).text();
            box.accept();
        });
        EXPECT_EQ(shown, QString::fromStdWString(text));
    }
}

} // namespace

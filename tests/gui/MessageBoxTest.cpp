// The program's message boxes on Qt: Esc backs out of a question as the
// window manager's close does; the text shows as it was given, plain, can be
// selected with the mouse and copied as it reads, and its box breaks no path
// inside. Qt's own questions of the file dialog show a file's name as it is.
#include "app/mainwindow/rules/MainMessages.h"
#include "platform/gui/GuiServices.h"
#include "platform/gui/QtServices.h"
#include "platform/gui/WholeRuns.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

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
        EXPECT_EQ(shown.toStdString(), QString::fromStdWString(text).toStdString());
    }
}

// A mouse button event on the label, at point in its coordinates.
void Mouse(QLabel& label, QEvent::Type type, QPoint point)
{
    QMouseEvent event(type, QPointF(point), QPointF(label.mapToGlobal(point)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &event);
}

// The text the label's selection puts on the clipboard: the mouse drags
// from the label's last corner to its first, then Ctrl+C copies.
QString CopiedWithTheMouse(QLabel& label)
{
    QGuiApplication::clipboard()->clear();
    const QPoint end(label.width() - 1, label.height() - 1);
    Mouse(label, QEvent::MouseButtonPress, end);
    Mouse(label, QEvent::MouseMove, QPoint(label.width() / 2, label.height() / 2));
    Mouse(label, QEvent::MouseMove, QPoint(0, 0));
    Mouse(label, QEvent::MouseButtonRelease, QPoint(0, 0));
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    QCoreApplication::sendEvent(&label, &copy);
    return QGuiApplication::clipboard()->text();
}

// Messages in both languages, with a path that holds Chinese, one with a
// space and a quote, and one as the build folder gives it.
std::vector<std::wstring> MessagesWithPaths()
{
    std::vector<std::wstring> texts;
    for (const char* language : {"zh-CN", "en-US"}) {
        for (const wchar_t* rule : {L"/home/用户/下载/键盘程序/bin/70-kesh-keyboard.rules",
                                    L"/opt/my kesh's/bin/70-kesh-keyboard.rules",
                                    L"/work/kesh/build-test/bin/70-kesh-keyboard.rules"})
            texts.push_back(mainrules::PermissionText(language, rule));
        texts.push_back(mainrules::MessageText(mainrules::MainMessage::MacMode, language));
    }
    return texts;
}

// What the mouse selects and Ctrl+C copies is the text exactly as given:
// no character added, none left out, lines as they were.
TEST_F(MessageBoxes, TheTextIsSelectedWithTheMouseAndCopiedAsItReads)
{
    for (const std::wstring& text : MessagesWithPaths()) {
        SCOPED_TRACE(QString::fromStdWString(text).toStdString());
        QString copied;
        Qt::TextInteractionFlags flags;
        ShowAndThen(text, MB_OK | MB_ICONERROR, [&](QMessageBox& box) {
            QLabel& label = TextLabel(box);
            flags = label.textInteractionFlags();
            copied = CopiedWithTheMouse(label);
            box.accept();
        });
        EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
        EXPECT_EQ(copied.toStdString(), QString::fromStdWString(text).toStdString());
    }
}

// The box is as wide as it takes for no path or command word to break
// inside (Qt's own width breaks the permission message's), and no wider
// than the screen.
TEST_F(MessageBoxes, NoPathOrWordBreaksInsideWhereTheBoxCanHoldIt)
{
    for (const std::wstring& text : MessagesWithPaths()) {
        SCOPED_TRACE(QString::fromStdWString(text).toStdString());
        std::vector<std::string> broken;
        int boxWidth = 0;
        ShowAndThen(text, MB_OK | MB_ICONERROR, [&](QMessageBox& box) {
            QLabel& label = TextLabel(box);
            // The label's own layout, as it is drawn.
            const QTextDocument* document = label.findChild<QTextDocument*>();
            ASSERT_NE(document, nullptr);
            EXPECT_EQ(document->textWidth(), label.contentsRect().width());
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                const QTextLayout* layout = block.layout();
                for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                    const qsizetype end = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
                    for (const TextRun& run : WholeRuns(block.text())) {
                        if (run.start < end && end < run.end)
                            broken.push_back(block.text().mid(run.start, run.end - run.start).toStdString());
                    }
                }
            }
            boxWidth = box.frameGeometry().width();
            box.accept();
        });
        EXPECT_EQ(broken, std::vector<std::string>{});
        EXPECT_LE(boxWidth, QGuiApplication::primaryScreen()->availableGeometry().width());
    }
}

// Qt's replace question of Save As and its notice of a file not found in
// Open name the file as it is, not read as markup, in text that can be
// selected; Esc on the question replaces nothing and keeps the dialog.
TEST_F(MessageBoxes, TheFileDialogsQuestionsNameAFileAsItIs)
{
    QTemporaryDir folder;
    const QString existing = QStringLiteral("<i>italic<i> &amp; x.pro");
    const QString missing = QStringLiteral("<b>bold<b> &lt; y.pro");
    QFile file(QDir(folder.path()).filePath(existing));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "Save As" : "Open");
        const QString name = save ? existing : missing;
        QString shown;
        QString text;
        Qt::TextInteractionFlags flags;
        bool dialogStayed = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(QDir(folder.path()).filePath(name));
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                QLabel& label = TextLabel(*box);
                text = label.text();
                shown = label.findChild<QTextDocument*>()->toPlainText();
                flags = label.textInteractionFlags();
                Press(*box, Qt::Key_Escape);
            });
            static_cast<QDialog*>(dialog)->accept();
            dialogStayed = dialog->isVisible();
            dialog->reject();
        });
        EXPECT_FALSE(qt.Choose(FileDialogRequest{.save = save, .defaultExtension = L"pro", .fileName = {},
                                                 .filter = L"pro(*.pro)|*.pro||"})
                         .has_value());
        EXPECT_TRUE(text.contains(name)) << text.toStdString();
        EXPECT_EQ(shown.toStdString(), text.toStdString()) << "shown as it is, no markup read";
        EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
        EXPECT_TRUE(dialogStayed);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
}

} // namespace

// The program's message boxes on Qt: the text shows as it was given.
#include "platform/gui/GuiServices.h"
#include "platform/gui/QtServices.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QApplication>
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

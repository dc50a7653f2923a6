// The lines of a Chinese message break only between its words, at every
// width a message box may give them: the program's own messages as they
// stand and texts worded otherwise, laid out by Qt as a box's label is.
#include "app/firmware/rules/FirmwareTexts.h"
#include "app/mainwindow/rules/MainMessages.h"
#include "platform/gui/KeepWordsWhole.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Where Qt breaks text, laid out as a box's label lays it (words wrapped at
// width pixels), as positions in text without its word joiners.
std::vector<qsizetype> LineBreaks(const QString& text, int width)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<qsizetype> breaks;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const qsizetype end = line.textStart() + line.textLength();
        if (end < text.size())
            breaks.push_back(text.left(end).remove(QChar(kWordJoiner)).size());
    }
    layout.endLayout();
    return breaks;
}

// Words of the texts below, several of them unknown to the dictionary
// (读取, 重试, 编程, 指示灯), which a line must never cut.
constexpr const char16_t* kWords[] = {
    u"配置", u"文件", u"文件夹", u"键盘", u"读取", u"写入", u"保存", u"中断", u"修改", u"用户", u"恢复",
    u"内容", u"失败", u"检查", u"连接", u"重试", u"编程", u"软件", u"系统", u"模式", u"指示灯", u"占用",
    u"关闭", u"打开", u"程序", u"列表", u"容纳", u"改变", u"上限", u"固件", u"版本", u"下载", u"所有者",
    u"管理员", u"超过", u"重新", u"其他", u"电脑", u"完整",
};

// The cut-short message as it once stood, whose lines broke inside 配置.
constexpr char16_t kCutShortOnce[] =
    u"配置文件上次保存被中断，只有可以修改该文件及其文件夹的用户才能恢复原内容，配置未保存";

std::vector<QString> ChineseTexts()
{
    std::vector<QString> texts;
    for (int m = static_cast<int>(mainrules::MainMessage::NotConnected);
         m <= static_cast<int>(mainrules::MainMessage::TrayExit); ++m)
        texts.push_back(QString::fromStdWString(
            mainrules::MessageText(static_cast<mainrules::MainMessage>(m), "zh-CN")));
    for (int result = firmwarerules::kFirmwareNoMemory; result <= firmwarerules::kFirmwareNotFirmware; ++result)
        texts.push_back(QString::fromStdWString(firmwarerules::ResultText(result, "zh-CN")));
    texts.push_back(QString::fromStdWString(firmwarerules::VersionReadFailedText("zh-CN")));
    texts.push_back(QString::fromStdWString(firmwarerules::OlderVersionText("zh-CN")));
    // The progress dialog's, and texts worded otherwise.
    for (const char16_t* other : {
             kCutShortOnce,
             u"读取键盘失败，请检查键盘连接后重试。",
             u"写入键盘失败，请检查键盘连接后重试。",
             u"配置文件的上次保存被中断，其原内容已恢复，请重新保存配置文件。",
             u"只有该配置文件的所有者或管理员才能恢复原内容，可以在其他电脑上打开配置文件夹。",
             u"编程软件无法读取键盘配置，请关闭其他程序后重试。",
         })
        texts.push_back(QString::fromUtf16(other));
    return texts;
}

TEST(KeepWordsWhole, ChineseLinesBreakOnlyBetweenWordsAtEveryWidth)
{
    for (const QString& text : ChineseTexts()) {
        SCOPED_TRACE(text.toStdString());
        const QString kept = KeepWordsWhole(text);
        EXPECT_EQ(QString(kept).remove(QChar(kWordJoiner)), text) << "only joiners are added";
        for (int width = 24; width <= 640; width += 5) {
            for (const qsizetype at : LineBreaks(kept, width)) {
                for (const char16_t* const joined : kWords) {
                    const QString word = QString::fromUtf16(joined);
                    for (qsizetype start = text.indexOf(word); start >= 0; start = text.indexOf(word, start + 1))
                        EXPECT_FALSE(start < at && at < start + word.size())
                            << "\"" << word.toStdString() << "\" cut at width " << width;
                }
            }
        }
    }
}

// Joined words still break between them: a long message takes several
// lines of a narrow box, not one line running past it.
TEST(KeepWordsWhole, LongMessagesStillTakeSeveralLines)
{
    const QString cut = KeepWordsWhole(QString::fromUtf16(kCutShortOnce));
    EXPECT_GE(LineBreaks(cut, 200).size(), 2u);
    const QString read = KeepWordsWhole(QString::fromUtf16(u"读取键盘失败，请检查键盘连接后重试。"));
    EXPECT_GE(LineBreaks(read, 80).size(), 2u);
}

// The joiners take no room: a text is as wide as it was.
TEST(KeepWordsWhole, JoinersAreDrawnAsNothing)
{
    const QFontMetricsF metrics{QFont()};
    for (const QString& text : ChineseTexts())
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(KeepWordsWhole(text)), metrics.horizontalAdvance(text))
            << text.toStdString();
}

TEST(KeepWordsWhole, TextsWithoutHanComeBackAsTheyWere)
{
    for (int m = static_cast<int>(mainrules::MainMessage::NotConnected);
         m <= static_cast<int>(mainrules::MainMessage::TrayExit); ++m) {
        const QString english =
            QString::fromStdWString(mainrules::MessageText(static_cast<mainrules::MainMessage>(m), "en-US"));
        EXPECT_EQ(KeepWordsWhole(english), english);
    }
    for (const char16_t* text : {u"", u"a", u"1234", u"Win/Mac(Fn+LeftAlt)", u"\U0001F600x\U0001F600"})
        EXPECT_EQ(KeepWordsWhole(QString::fromUtf16(text)), QString::fromUtf16(text));
}

// Characters beyond the first plane, lone surrogates and mixed scripts come
// through whole.
TEST(KeepWordsWhole, AnyTextComesThroughWhole)
{
    const std::vector<QString> texts = {
        QString::fromUtf16(u"\U00020000\U00020001配置"), QString::fromUtf16(u"配\xD800置"),
        QString::fromUtf16(u"配置Mac系统3秒"), QString::fromUtf16(u"\x2060配\x2060")};
    for (const QString& text : texts)
        EXPECT_EQ(QString(KeepWordsWhole(text)).remove(QChar(kWordJoiner)), QString(text).remove(QChar(kWordJoiner)));
}

} // namespace

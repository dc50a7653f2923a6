// Where a message's lines may break: paths and words without Chinese are
// kept whole by a box as wide as it takes, at the widths Qt gives a box on
// screens of 800×600, 1600×1000 and 2560×1440; Chinese breaks as Qt breaks
// it, and a box grows no wider for it.
#include "app/firmware/rules/FirmwareTexts.h"
#include "app/mainwindow/rules/MainMessages.h"
#include "platform/gui/WholeRuns.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<QString> RunTexts(const QString& paragraph)
{
    std::vector<QString> texts;
    for (const TextRun& run : WholeRuns(paragraph))
        texts.push_back(paragraph.mid(run.start, run.end - run.start));
    return texts;
}

TEST(WholeRuns, PathsAndWordsWithoutChineseAreKeptWhole)
{
    struct Case {
        const char16_t* paragraph;
        std::vector<QString> kept;
    };
    const Case cases[] = {
        {u"sudo cp '/opt/kesh/70-kesh-keyboard.rules' /etc/udev/rules.d/ && sudo udevadm control --reload",
         {"sudo", "cp", "'/opt/kesh/70-kesh-keyboard.rules'", "/etc/udev/rules.d/", "&&", "sudo", "udevadm", "control",
          "--reload"}},
        // A path keeps its Chinese folders; a run of Chinese that is no path
        // breaks as Qt breaks it.
        {u"没有打开键盘的权限：未安装udev规则 /etc/udev/rules.d/70-kesh-keyboard.rules",
         {"/etc/udev/rules.d/70-kesh-keyboard.rules"}},
        {u"sudo cp '/home/用户/下载/70-kesh-keyboard.rules' x", {"sudo", "cp", "'/home/用户/下载/70-kesh-keyboard.rules'", "x"}},
        {u"（/home/用户/配置）。 ~/键盘 \"~/a b\"", {"（/home/用户/配置）。", "~/键盘", "\"~/a", "b\""}},
        {u"Win/Mac(Fn+LeftAlt)长按3秒，Windows/指示灯闪1次", {}},
        {u"配置文件（32 MB），原文件", {}},
        {u"\U00020000配置 \U0001F600x", {"\U0001F600x"}},
        {u"  \t ", {}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        const QString paragraph = QString::fromUtf16(c.paragraph);
        EXPECT_EQ(RunTexts(paragraph), c.kept) << paragraph.toStdString();
    }
}

// Whether every run kept whole in text lies on one line at width; a run
// wider than maxWidth by itself cannot.
bool RunsKeptWhole(const QString& text, const QFont& font, int width, int maxWidth, std::string& broken)
{
    const QStringList paragraphs = text.split(QChar('\n'));
    const auto wrapped = WrappedLines(text, font, width);
    if (wrapped.size() != static_cast<std::size_t>(paragraphs.size())) {
        broken = "paragraphs differ";
        return false;
    }
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        const QString& paragraph = paragraphs[p];
        std::vector<qsizetype> ends;
        qsizetype at = 0;
        for (const QString& line : wrapped[static_cast<std::size_t>(p)])
            ends.push_back(at += line.size());
        for (const TextRun& run : WholeRuns(paragraph)) {
            const QString runText = paragraph.mid(run.start, run.end - run.start);
            const bool fits = WrappedLines(runText, font, maxWidth).front().size() == 1;
            for (const qsizetype end : ends) {
                if (fits && run.start < end && end < run.end) {
                    broken = runText.toStdString() + " at width " + std::to_string(width);
                    return false;
                }
            }
        }
    }
    return true;
}

std::vector<QString> Messages()
{
    std::vector<QString> texts;
    for (const char* language : {"zh-CN", "en-US"}) {
        for (int m = static_cast<int>(mainrules::MainMessage::NotConnected);
             m <= static_cast<int>(mainrules::MainMessage::TrayExit); ++m)
            texts.push_back(QString::fromStdWString(
                mainrules::MessageText(static_cast<mainrules::MainMessage>(m), language)));
        for (int result = firmwarerules::kFirmwareNoMemory; result <= firmwarerules::kFirmwareNotFirmware; ++result)
            texts.push_back(QString::fromStdWString(firmwarerules::ResultText(result, language)));
        texts.push_back(QString::fromStdWString(firmwarerules::VersionReadFailedText(language)));
        texts.push_back(QString::fromStdWString(firmwarerules::OlderVersionText(language)));
        for (const wchar_t* rule : {L"/work/kesh/build-test/bin/70-kesh-keyboard.rules",
                                    L"/home/用户/下载/键盘程序/bin/70-kesh-keyboard.rules",
                                    L"/opt/my kesh's/bin/70-kesh-keyboard.rules",
                                    L"/usr/lib/udev/rules.d/70-kesh-keyboard.rules"})
            texts.push_back(QString::fromStdWString(mainrules::PermissionText(language, rule)));
    }
    return texts;
}

// A box's label at its widths on three screens: Qt's own (half the screen,
// at most 500 pixels, less what stands beside the label) and the widest Qt
// allows (the screen's width up to 1024 pixels, else 480 less, at most 1000).
struct Screen {
    int width;
    int qtsBox;
    int widestBox;
};
constexpr Screen kScreens[] = {{800, 400, 800}, {1600, 500, 1000}, {2560, 500, 1000}};
// The icon, its spacing and the margins beside a box's label.
constexpr int kBesideTheLabel = 73;

TEST(WholeRuns, EveryMessageKeepsItsPathsAndWordsWholeOnEveryScreen)
{
    const QFont font = QApplication::font();
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.width);
        const int start = screen.qtsBox - kBesideTheLabel;
        const int widest = screen.widestBox - kBesideTheLabel;
        for (const QString& text : Messages()) {
            SCOPED_TRACE(text.toStdString());
            const int width = WidthKeepingRunsWhole(text, font, start, widest);
            EXPECT_GE(width, start);
            EXPECT_LE(width, widest);
            std::string broken;
            EXPECT_TRUE(RunsKeptWhole(text, font, width, widest, broken)) << broken;
        }
    }
}

// The permission message's command and paths, which Qt's own width breaks
// inside, need a wider box; Chinese alone never does.
TEST(WholeRuns, OnlyABrokenRunWidensTheBox)
{
    const QFont font = QApplication::font();
    const int start = 400 - kBesideTheLabel;
    const QString permission = QString::fromStdWString(
        mainrules::PermissionText("en-US", L"/work/kesh/build-test/bin/70-kesh-keyboard.rules"));
    std::string broken;
    EXPECT_FALSE(RunsKeptWhole(permission, font, start, 800, broken)) << "Qt's own width breaks a path";
    EXPECT_GT(WidthKeepingRunsWhole(permission, font, start, 800), start);

    const QString chinese = QString::fromUtf16(
        u"配置文件上次保存被中断，只有可以修改该文件及其文件夹的用户才能恢复原内容，配置未保存。"
        u"配置文件上次保存被中断，只有可以修改该文件及其文件夹的用户才能恢复原内容，配置未保存");
    EXPECT_EQ(WidthKeepingRunsWhole(chinese, font, start, 800), start);
    EXPECT_GE(WrappedLines(chinese, font, start).front().size(), 3u) << "Chinese takes several lines";
    // A run no line can hold leaves the widest box.
    const QString longPath = QStringLiteral("sudo cp /") + QString(300, QChar('a'));
    EXPECT_EQ(WidthKeepingRunsWhole(longPath, font, start, 800), 800);
    EXPECT_EQ(WidthKeepingRunsWhole(QString(), font, start, 800), start);
    EXPECT_EQ(WidthKeepingRunsWhole(permission, font, start, start - 50), start) << "never narrower than Qt's";
}

} // namespace

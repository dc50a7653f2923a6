// Qt's own texts (standard buttons, the file and colour dialogs) and its
// default locale in the program's language, switched with it, and in Qt's
// English again once the translation is gone.
#include "platform/gui/QtTranslations.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <string>

#include <gtest/gtest.h>

namespace {

struct QtTexts {
    QString yes;
    QString cancel;
    QString colourTitle;
    QString openTitle;
};

const QtTexts kChinese{QStringLiteral("是(&Y)"), QStringLiteral("取消"), QStringLiteral("选择颜色"),
                       QStringLiteral("打开")};
const QtTexts kEnglish{QStringLiteral("&Yes"), QStringLiteral("Cancel"), QStringLiteral("Select Color"),
                       QStringLiteral("Open")};

QtTexts CurrentQtTexts()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    QColorDialog colour;
    QFileDialog files;
    files.setAcceptMode(QFileDialog::AcceptOpen);
    return {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::Cancel)->text(), colour.windowTitle(),
            files.windowTitle()};
}

void ExpectTexts(const QtTexts& expected)
{
    const QtTexts texts = CurrentQtTexts();
    EXPECT_EQ(texts.yes, expected.yes);
    EXPECT_EQ(texts.cancel, expected.cancel);
    EXPECT_EQ(texts.colourTitle, expected.colourTitle);
    EXPECT_EQ(texts.openTitle, expected.openTitle);
}

std::string DefaultLocale()
{
    return QLocale().name().toStdString();
}

TEST(QtTranslations, QtsOwnDialogsFollowTheProgramsLanguageBackAndForth)
{
    struct Step {
        const char* language;
        bool chinese;
    };
    const Step steps[] = {
        {"zh-CN", true}, {"en-US", false}, {"zh-CN", true}, {"zh-CN", true},
        // Any language but Chinese is Qt's own English, with no file at all.
        {"", false}, {"zh-TW", false}, {"de-DE", false}, {"zh-CN", true},
    };
    const QLocale before;
    {
        QtTranslations translations;
        EXPECT_TRUE(translations.File().isEmpty()) << "nothing before the program names its language";
        ExpectTexts(kEnglish);
        EXPECT_EQ(QLocale(), before);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.language);
            translations.Follow(step.language);
            EXPECT_EQ(translations.File().endsWith(QStringLiteral("qtbase_zh_CN.qm")), step.chinese)
                << translations.File().toStdString();
            EXPECT_EQ(translations.File().isEmpty(), !step.chinese);
            ExpectTexts(step.chinese ? kChinese : kEnglish);
            EXPECT_EQ(DefaultLocale(), step.chinese ? "zh_CN" : "en_US") << "the locale goes with the texts";
        }
    }
    EXPECT_EQ(CurrentQtTexts().yes, kEnglish.yes) << "the translation goes with its owner";
    EXPECT_EQ(QLocale(), before) << "and the default locale it found comes back";
}

TEST(QtTranslations, WithoutQtsChineseFileQtsEnglishStays)
{
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    QtTranslations translations(empty.path());
    translations.Follow("zh-CN");
    EXPECT_TRUE(translations.File().isEmpty());
    ExpectTexts(kEnglish);
    EXPECT_EQ(DefaultLocale(), "en_US") << "no Chinese dates beside English buttons";
    translations.Follow("en-US");
    ExpectTexts(kEnglish);
}

// The program sets the language through the platform it started.
TEST(QtTranslations, ThePlatformsDialogsSpeakTheLanguageTheProgramSets)
{
    SetStandardDialogLanguage("zh-CN");
    ExpectTexts(kChinese);
    EXPECT_EQ(DefaultLocale(), "zh_CN");
    SetStandardDialogLanguage("en-US");
    ExpectTexts(kEnglish);
    EXPECT_EQ(DefaultLocale(), "en_US");
}

} // namespace

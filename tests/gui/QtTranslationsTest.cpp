// Qt's own texts (standard buttons, the file and colour dialogs) and its
// default locale in the program's language, switched with it, and in Qt's
// English again once the translation is gone; the file list's dates, sizes
// and types in that language too.
#include "platform/gui/DefaultLocaleFileList.h"
#include "platform/gui/QtTranslations.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QColorDialog>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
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

struct ListedFile {
    std::string size;
    std::string type;
    std::string date;
};

// What the file dialog's list shows for path, as a dialog opened now lists
// it: the list of each dialog reads its folder afresh.
ListedFile Listed(const QString& path)
{
    QFileSystemModel files;
    DefaultLocaleFileList list;
    list.setSourceModel(&files);
    QEventLoop loaded;
    QObject::connect(&files, &QFileSystemModel::directoryLoaded, &loaded, &QEventLoop::quit);
    // Only against a hang: the folder lists in a moment.
    QTimer::singleShot(std::chrono::seconds(30), &loaded, &QEventLoop::quit);
    files.setRootPath(QFileInfo(path).path());
    loaded.exec();
    const QModelIndex row = list.mapFromSource(files.index(path));
    auto text = [&row](int column) { return row.siblingAtColumn(column).data().toString().toStdString(); };
    return {text(1), text(2), text(3)};
}

// Qt's own list gives its sizes and dates the desktop's locale; the
// dialog's list speaks the program's language in all three.
TEST(QtTranslations, TheFileListsSizesTypesAndDatesSpeakTheProgramsLanguage)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("profile.pro"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Bytes of no known type.
    ASSERT_EQ(file.write(QByteArray(2000, '\0')), 2000);
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));

    struct Case {
        const char* language;
        ListedFile shown;
        const char* folderType;
    };
    const Case cases[] = {
        {"zh-CN", {"1.95 KiB", "未知", "2026/3/4 05:06"}, "文件夹"},
        {"en-US", {"1.95 KiB", "unknown", "3/4/26 5:06 AM"}, "Folder"},
    };
    QtTranslations translations;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        translations.Follow(c.language);
        const ListedFile shown = Listed(path);
        EXPECT_EQ(shown.size, c.shown.size);
        EXPECT_EQ(shown.type, c.shown.type);
        EXPECT_EQ(shown.date, c.shown.date);
        const ListedFile folder = Listed(dir.filePath(QStringLiteral("folder")));
        EXPECT_EQ(folder.size, "") << "a folder shows no size";
        EXPECT_EQ(folder.type, c.folderType);
    }
}

} // namespace

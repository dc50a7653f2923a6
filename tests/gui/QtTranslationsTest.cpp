// Qt's own texts (standard buttons, the colour dialog) in the desktop's
// language, and in Qt's English again once the translation is gone.
#include "platform/gui/QtTranslations.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QColorDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct QtTexts {
    QString yes;
    QString cancel;
    QString colourTitle;
};

QtTexts CurrentQtTexts()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    QColorDialog colour;
    return {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::Cancel)->text(), colour.windowTitle()};
}

TEST(QtTranslations, QtsOwnDialogsSpeakTheDesktopsLanguage)
{
    struct Case {
        const char* desktop;
        const char* yes;
        const char* cancel;
        const char* colourTitle;
        bool file;
    };
    const Case cases[] = {
        {"zh_CN", "是(&Y)", "取消", "选择颜色", true},
        {"zh_TW", "是(&Y)", "取消", "選擇顏色", true},
        {"de_DE", "&Ja", "Abbrechen", "Farbauswahl", true},
        // English is Qt's own: no file at all.
        {"en_US", "&Yes", "Cancel", "Select Color", false},
        {"en_GB", "&Yes", "Cancel", "Select Color", false},
        {"C", "&Yes", "Cancel", "Select Color", false},
        // A language Qt has no translation for keeps Qt's English.
        {"sw_KE", "&Yes", "Cancel", "Select Color", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        {
            const QtTranslations translations{QLocale(QString::fromLatin1(c.desktop))};
            EXPECT_EQ(!translations.File().isEmpty(), c.file) << translations.File().toStdString();
            const QtTexts texts = CurrentQtTexts();
            EXPECT_EQ(texts.yes, QString::fromUtf8(c.yes));
            EXPECT_EQ(texts.cancel, QString::fromUtf8(c.cancel));
            EXPECT_EQ(texts.colourTitle, QString::fromUtf8(c.colourTitle));
        }
        EXPECT_EQ(CurrentQtTexts().yes, QStringLiteral("&Yes")) << "the translation goes with its owner";
    }
}

} // namespace

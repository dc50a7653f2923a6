/*
 * Keeps at most one Qt translator installed, switching between Chinese and none as Follow is
 * called. The default locale is set to match whether a translation ended up installed. The
 * destructor removes the translator and restores the locale captured at construction.
 */
#include "platform/gui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QtTranslations::QtTranslations(const QString& folder) : folder_(folder) {}

QtTranslations::~QtTranslations()
{
    Install(false);
    QLocale::setDefault(locale_);
}

void QtTranslations::Follow(const std::string& language)
{
    // Any language other than exactly "zh-CN" removes the translation.
    Install(language == "zh-CN");
    // Dates, sizes and file types in the language the texts ended up in.
    QLocale::setDefault(translator_ ? QLocale(QLocale::Chinese, QLocale::China)
                                    : QLocale(QLocale::English, QLocale::UnitedStates));
}

void QtTranslations::Install(bool chinese)
{
    // Nothing changes when the wanted state already holds, so repeated Follow calls do not reload
    // the file.
    if (chinese == static_cast<bool>(translator_))
        return;
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    if (!chinese)
        return;
    auto translator = std::make_unique<QTranslator>();
    // Without the file Qt's English stays, as for any other language.
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder_))
        return;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
}

QString QtTranslations::File() const
{
    return translator_ ? translator_->filePath() : QString();
}

QString QtTranslations::DefaultFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

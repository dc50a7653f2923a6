#include "platform/gui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool NeedsNoTranslation(const QString& language)
{
    const QLocale::Language spoken = QLocale(language).language();
    return spoken == QLocale::English || spoken == QLocale::C;
}

} // namespace

QtTranslations::QtTranslations(const QLocale& desktop)
{
    const QStringList languages = desktop.uiLanguages();
    // Start-up reads one file at most: none when the desktop's first
    // language is English, else the first that Qt has.
    if (languages.isEmpty() || NeedsNoTranslation(languages.first()))
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(desktop, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
}

QtTranslations::~QtTranslations()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

QString QtTranslations::File() const
{
    return translator_ ? translator_->filePath() : QString();
}

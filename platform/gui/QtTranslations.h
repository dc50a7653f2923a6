// Qt's own texts in the program's language, whatever the desktop's: the
// standard buttons of the message boxes, the file and the colour dialogs
// speak Chinese while the program does and Qt's built-in English
// otherwise, and Qt's default locale goes with them, so the dates, sizes
// and file types in those dialogs speak that language too and a dialog
// never mixes two languages.
#pragma once

#include <QLocale>
#include <QString>

#include <memory>
#include <string>

class QTranslator;

class QtTranslations {
public:
    // Reads Qt's translations from folder (Qt's own by default). Installs
    // nothing yet and leaves the default locale as it is. Needs a
    // QCoreApplication.
    explicit QtTranslations(const QString& folder = DefaultFolder());
    // Takes the translation away and gives the default locale back.
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Every Qt dialog opened from now on speaks language: Chinese for
    // "zh-CN", Qt's English for any other, and also where the Chinese file
    // is missing. The default locale is China's Chinese or the United
    // States' English to match.
    void Follow(const std::string& language);
    // The file installed; empty when none.
    QString File() const;

    static QString DefaultFolder();

private:
    // Qt's Chinese texts or none.
    void Install(bool chinese);

    QString folder_;
    QLocale locale_; // the default locale before the first Follow
    std::unique_ptr<QTranslator> translator_;
};

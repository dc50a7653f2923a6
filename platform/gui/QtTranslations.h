// Qt's own texts in the program's language, whatever the desktop's: the
// standard buttons of the message boxes, the file and the colour dialogs
// speak Chinese while the program does and Qt's built-in English
// otherwise, so a dialog never mixes two languages.
#pragma once

#include <QString>

#include <memory>
#include <string>

class QTranslator;

class QtTranslations {
public:
    // Reads Qt's translations from folder (Qt's own by default). Installs
    // nothing yet. Needs a QCoreApplication.
    explicit QtTranslations(const QString& folder = DefaultFolder());
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Every Qt dialog opened from now on speaks language: Chinese for
    // "zh-CN", Qt's English for any other, and also where the Chinese file
    // is missing.
    void Follow(const std::string& language);
    // The file installed; empty when none.
    QString File() const;

    static QString DefaultFolder();

private:
    QString folder_;
    std::unique_ptr<QTranslator> translator_;
};

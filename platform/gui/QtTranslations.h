// Qt's own texts in the desktop's language: the standard buttons of the
// message boxes, the colour and the file dialogs follow the system's
// language, as a desktop's own dialogs do, whichever language the program's
// texts are in.
#pragma once

#include <QString>

#include <memory>

class QLocale;
class QTranslator;

class QtTranslations {
public:
    // Installs Qt's translation for desktop's languages, the first of them
    // Qt has one for; none for an English desktop, whose texts Qt has built
    // in. Needs a QCoreApplication.
    explicit QtTranslations(const QLocale& desktop);
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // The file installed; empty when none.
    QString File() const;

private:
    std::unique_ptr<QTranslator> translator_;
};

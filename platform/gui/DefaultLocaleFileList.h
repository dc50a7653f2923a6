// Qt's file dialog's list with its sizes and dates in Qt's default locale,
// the program's language (QtTranslations), where Qt's own list takes the
// desktop's locale (QLocale::system()), which nothing changes at run time.
// A file's type already follows the default locale; a folder's is given
// the translation Qt's own lookup misses.
#pragma once

#include <QIdentityProxyModel>

class DefaultLocaleFileList final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The source is the dialog's QFileSystemModel; any other passes as is.
    QVariant data(const QModelIndex& index, int role) const override;
};

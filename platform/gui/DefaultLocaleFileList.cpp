#include "platform/gui/DefaultLocaleFileList.h"

#include <QCoreApplication>
#include <QFileSystemModel>
#include <QLocale>

namespace {

// QFileSystemModel's columns: name, size, type, date modified.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

} // namespace

QVariant DefaultLocaleFileList::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files && index.isValid() && role == Qt::DisplayRole) {
        const QModelIndex source = mapToSource(index);
        // A folder's size stays Qt's: none.
        if (index.column() == kSizeColumn && !files->isDir(source))
            return QLocale().formattedDataSize(files->size(source));
        // Qt 6 looks a folder's type up under a context its Chinese
        // translation lacks; the file dialog's texts hold the same word.
        if (index.column() == kTypeColumn && files->isDir(source)) {
            const QByteArray type = QIdentityProxyModel::data(index, role).toString().toUtf8();
            return QCoreApplication::translate("QFileDialog", type.constData());
        }
        if (index.column() == kDateColumn)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
}

// The KeshKBRES bundle: a folder beside the program holding one picture per
// resource id, named by the decimal id ("139.png").
#pragma once

#include "platform/gui/CBitmap.h"

#include <QString>

class ResourceBundle {
public:
    // The folder must exist; false otherwise.
    bool Open(const QString& folder);
    bool IsOpen() const { return !folder_.isEmpty(); }
    const QString& Folder() const { return folder_; }

    static QString FileName(UINT id);
    // A null bitmap when the bundle is not open or holds no such picture.
    CBitmap LoadBitmap(UINT id) const;
    bool Has(UINT id) const;

private:
    QString folder_;
};

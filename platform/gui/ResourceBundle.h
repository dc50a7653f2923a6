// The KeshKBRES bundle: a folder beside the program holding one picture per
// resource id, named by the decimal id ("139.png").
#pragma once

#include "platform/gui/CBitmap.h"

#include <QString>

#include <string>

class ResourceBundle {
public:
    // The folder must exist; false otherwise.
    bool Open(const std::wstring& folder);
    bool IsOpen() const { return !folder_.isEmpty(); }
    std::wstring Folder() const { return folder_.toStdWString(); }

    static std::wstring FileName(UINT id);
    // A null bitmap when the bundle is not open or holds no such picture.
    CBitmap LoadBitmap(UINT id) const;
    bool Has(UINT id) const;

private:
    QString FilePath(UINT id) const;

    QString folder_;
};

/*
 * Maps resource ids to PNG files in one folder. An unopened bundle reports no files and loads null
 * bitmaps.
 */
#include "platform/gui/ResourceBundle.h"

#include <QDir>
#include <QFileInfo>

bool ResourceBundle::Open(const std::wstring& folder)
{
    const QFileInfo info(QString::fromStdWString(folder));
    // A missing path or a plain file leaves folder_ empty, which closes the bundle even if it was
    // open.
    folder_ = info.isDir() ? info.absoluteFilePath() : QString();
    return IsOpen();
}

std::wstring ResourceBundle::FileName(UINT id)
{
    // Id 139 gives "139.png".
    return std::to_wstring(id) + L".png";
}

QString ResourceBundle::FilePath(UINT id) const
{
    return QDir(folder_).filePath(QString::fromStdWString(FileName(id)));
}

bool ResourceBundle::Has(UINT id) const
{
    return IsOpen() && QFileInfo(FilePath(id)).isFile();
}

CBitmap ResourceBundle::LoadBitmap(UINT id) const
{
    CBitmap bitmap;
    if (IsOpen())
        bitmap.LoadFromFile(FilePath(id));
    return bitmap;
}

#include "platform/gui/ResourceBundle.h"

#include <QDir>
#include <QFileInfo>

bool ResourceBundle::Open(const QString& folder)
{
    const QFileInfo info(folder);
    folder_ = info.isDir() ? info.absoluteFilePath() : QString();
    return IsOpen();
}

QString ResourceBundle::FileName(UINT id)
{
    return QString::number(id) + QStringLiteral(".png");
}

bool ResourceBundle::Has(UINT id) const
{
    return IsOpen() && QFileInfo(QDir(folder_).filePath(FileName(id))).isFile();
}

CBitmap ResourceBundle::LoadBitmap(UINT id) const
{
    CBitmap bitmap;
    if (IsOpen())
        bitmap.LoadFromFile(QDir(folder_).filePath(FileName(id)));
    return bitmap;
}

/*
 * Asks the installed file dialog service for a path to open or save, and keeps the chosen path for
 * GetPathName.
 */
#include "platform/gui/CFileDialog.h"

#include "platform/gui/CDialog.h"

// The flags argument is ignored; only the open or save choice, extension, file name and filter
// reach the request.
CFileDialog::CFileDialog(BOOL openFileDialog, const std::wstring& defaultExtension, const std::wstring& fileName,
                         DWORD, const std::wstring& filter)
{
    request_.save = !openFileDialog;
    request_.defaultExtension = defaultExtension;
    request_.fileName = fileName;
    request_.filter = filter;
}

INT_PTR CFileDialog::DoModal()
{
    IFileDialog* dialog = Services().fileDialog;
    if (!dialog || CDialog::QuitRequested())
        return IDCANCEL;
    auto chosen = dialog->Choose(request_);
    // A dialog the program's quit ended chose nothing, whatever it held.
    if (!chosen || chosen->empty() || CDialog::QuitRequested())
        return IDCANCEL;
    path_ = *chosen;
    return IDOK;
}

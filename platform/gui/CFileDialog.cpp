#include "platform/gui/CFileDialog.h"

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
    if (!dialog)
        return IDCANCEL;
    auto chosen = dialog->Choose(request_);
    if (!chosen || chosen->empty())
        return IDCANCEL;
    path_ = *chosen;
    return IDOK;
}

// The open or save file dialog through the installed service.
#pragma once

#include "platform/gui/GuiServices.h"

class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const std::wstring& defaultExtension, const std::wstring& fileName, DWORD flags,
                const std::wstring& filter);
    INT_PTR DoModal();
    std::wstring GetPathName() const { return path_; }

private:
    FileDialogRequest request_;
    std::wstring path_;
};

#include "platform/gui/GuiServices.h"

#include "platform/gui/CWnd.h"

namespace {

GuiServices installed;

} // namespace

const GuiServices& Services()
{
    return installed;
}

void InstallServices(const GuiServices& services)
{
    installed = services;
}

int AfxMessageBox(CWnd* owner, const std::wstring& text, const std::wstring& caption, UINT type)
{
    if (!installed.messageBox)
        return IDCANCEL;
    // The box runs its own loop: paints still running show what they have.
    CWnd::ShowPaintsInProgress();
    return installed.messageBox->Show(owner, text, caption, type);
}

int AfxMessageBox(const std::wstring& text, UINT type)
{
    return AfxMessageBox(nullptr, text, L"", type);
}

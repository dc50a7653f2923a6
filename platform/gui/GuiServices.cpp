#include "platform/gui/GuiServices.h"

#include "platform/gui/CDialog.h"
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
    // Once the program quits, no box opens, and one its quit closed was
    // not answered.
    if (!installed.messageBox || CDialog::QuitRequested())
        return IDCANCEL;
    // The box runs its own loop: paints still running show what they have.
    CWnd::ShowPaintsInProgress();
    const int answer = installed.messageBox->Show(owner, text, caption, type);
    return CDialog::QuitRequested() ? IDCANCEL : answer;
}

int AfxMessageBox(const std::wstring& text, UINT type)
{
    return AfxMessageBox(nullptr, text, L"", type);
}

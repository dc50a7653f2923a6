#include "app/mainwindow/CQerlDlg.h"

#include "app/data/CAppData.h"
#include "app/data/CQerlDialogProgress.h"
#include "app/mainwindow/CQerlApp.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/rules/ExitPath.h"
#include "app/mainwindow/rules/InfoPanelText.h"
#include "app/mainwindow/rules/MainCommands.h"
#include "app/mainwindow/rules/MainMessages.h"
#include "app/mainwindow/rules/MainWindowScale.h"
#include "app/mainwindow/rules/ModeMarks.h"
#include "app/mainwindow/rules/StartupChecks.h"
#include "platform/gui/CDC.h"
#include "platform/gui/GuiPlatform.h"
#include "platform/gui/GuiServices.h"
#include "platform/hid/HidOpenFailure.h"

CQerlDlg::CQerlDlg(CAppData& app) : CSkinnedDialog(kTemplateId, Items), app_(app) {}

CQerlDlg::CQerlDlg() : CQerlDlg(TheAppData()) {}

int CQerlDlg::FindItemById(int id) const
{
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i].Id == id)
            return static_cast<int>(i);
    return -1;
}

bool CQerlDlg::OpenKeyboard()
{
    mainrules::StartupProbe probe;
    probe.deviceType = app_.DeviceType;
    probe.opened = app_.Device.__createDev();
    probe.openFailure = platform::hid::LastOpenFailure();
    probe.detectMac = [this] { return app_.Device.DetectDeviceForMac(); };
    probe.readVersion = [this] {
        wchar_t version[128] = {};
        return app_.Device.ReadKeyboardVersion(version);
    };
    const auto failure = mainrules::StartupFailure(probe);
    if (!failure)
        return true;
    MessageBox(mainrules::MessageText(*failure, app_.Language), L"", MB_OK);
    return false;
}

BOOL CQerlDlg::OnInitDialog()
{
    CSkinnedDialog::OnInitDialog();
    if (!OpenKeyboard()) {
        EndDialog(IDOK);
        return TRUE;
    }

    CQerlApp& theApp = TheApp();
    const auto factors = mainrules::MainScaleFor(app_.DeviceType, GetSystemMetrics(SM_CYSCREEN));
    app_.Scale = factors.Scale;
    app_.DialogScale = factors.DialogScale;
    SetUpSkin(&theApp.MainBitmaps[0], &theApp.MainBitmaps[1], &theApp.MainBitmaps[2], app_.Scale);

    InfoPanel.Create(this, kInfoPanelId, CEdit::Style{true, true, false});
    InfoPanel.SetFocusHandler([this] { InfoPanel.HideCaret(); });
    InfoPanel.HideCaret();
    if (const MainLayoutSpec* layout = MainLayoutFor(app_.DeviceType)) {
        FillMainLayout(*layout, app_.DeviceType, Items);
        InfoPanel.MoveWindow(InfoPanelRect(layout->infoPanel, app_.Scale));
        InfoPanel.SetFont(theApp.Fonts.Get(InfoPanelFontIndex(layout->fontSize, app_.Scale)));
    } else {
        InfoPanel.ShowWindow(SW_HIDE);
    }
    ScaleSkinItems();

    app_.CurrentLevel = 0;
    app_.ProgramPage = 0;
    app_.ResetToDefaults();
    app_.FirstPaint = 1;
    app_.Modified = 0;
    app_.Busy = 0;
    return TRUE;
}

void CQerlDlg::BeforeItems(CDC&) { mainrules::RefreshKeySelection(Items, app_, app_.CurrentLevel); }

void CQerlDlg::DrawItemPicture(CDC& memory, KeyItem& item)
{
    CSkinnedDialog::DrawItemPicture(memory, item);
    if (const auto mark = mainrules::ModeMarkFor(item, app_, app_.CurrentLevel, scale_))
        memory.FillSolidRect(mark->rect, mark->color);
}

void CQerlDlg::AfterPaint()
{
    if (InfoPanel.IsCreated())
        InfoPanel.SetWindowText(mainrules::InfoPanelText(app_, Items, MousePoint));
    if (!app_.FirstPaint)
        return;
    app_.FirstPaint = 0;
    const int answer = MessageBox(mainrules::MessageText(mainrules::MainMessage::ReadConfiguration, app_.Language),
                                  mainrules::ReadQuestionCaption(app_.Language), MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES)
        RunOperation(OP_READ_ALL);
}

INT_PTR CQerlDlg::RunOperation(int operation)
{
    CQerlDialogProgress progress(app_);
    progress.Operation = operation;
    const INT_PTR result = progress.DoModal();
    Invalidate(FALSE);
    return result;
}

void CQerlDlg::OnLButtonUp(UINT flags, POINT point)
{
    const auto click = mainrules::DecideClick(Items, point, app_.Busy != 0);
    switch (click.command) {
    case mainrules::MainCommand::ReadAll:
        RunOperation(OP_READ_ALL);
        break;
    case mainrules::MainCommand::WriteKeys:
        app_.Modified = mainrules::ModifiedAfterWrite(app_.Modified, RunOperation(OP_WRITE_KEYS) == IDOK);
        break;
    case mainrules::MainCommand::Exit:
        Exit();
        return;
    default:
        break;
    }
    if (click.passToDefault)
        CSkinnedDialog::OnLButtonUp(flags, point);
}

void CQerlDlg::Exit()
{
    mainrules::ExitServices services;
    services.askYesNo = [this](const std::wstring& text) {
        return MessageBox(text, mainrules::kExitCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    services.chooseSavePath = []() -> std::optional<std::wstring> {
        if (!Services().fileDialog)
            return std::nullopt;
        FileDialogRequest request;
        request.save = true;
        request.defaultExtension = L"pro";
        request.filter = L"pro(*.pro)|*.pro|All Files(*.*)|*.*||";
        return Services().fileDialog->Choose(request);
    };
    services.saveProfile = [this](const std::wstring& path) { return app_.SaveProfile(path); };
    services.report = [this](const std::wstring& text) { MessageBox(text, mainrules::kExitCaption, MB_OK); };
    if (mainrules::RunExitQuestions(app_.Modified != 0, app_.Language, services) == mainrules::ExitOutcome::Close)
        EndDialog(IDOK);
    else
        Invalidate(FALSE);
}

void CQerlDlg::OnTimer(UINT_PTR id)
{
    if (id == mainrules::kBusyTimerId) {
        app_.Busy = 0;
        KillTimer(id);
    }
}

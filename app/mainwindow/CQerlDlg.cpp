/*
 * Drives the main window. The constructor routes tray and device-change messages. OnInitDialog
 * opens the keyboard, sizes the skin and layout, resets the shared CAppData state and starts the
 * device watch. Each paint refreshes the info panel and, on the first paint, queues the read
 * question. Clicks are classified by mainrules::DecideClick and dispatched to device operations,
 * sub-dialogs, profile files, the tray or the exit questions. The flags Busy, Modified and
 * FirstPaint in CAppData carry state between these handlers. DoModal, the destructor and
 * OnModalRunEnded take the tray icon, the watcher and the open device down.
 */
#include "app/backlight/CQerlDialogBkLightSettings.h"
#include "app/mainwindow/CQerlDlg.h"

#include "app/data/CAppData.h"
#include "app/firmware/CQerlDialogFirmwareUpdate.h"
#include "app/keyassign/CQerlDialogKeyMapSettings.h"
#include "app/mainwindow/CQerlApp.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/rules/ExitPath.h"
#include "app/mainwindow/rules/InfoPanelText.h"
#include "app/mainwindow/rules/LayerPaging.h"
#include "app/mainwindow/rules/MainCommands.h"
#include "app/mainwindow/rules/MainMessages.h"
#include "app/mainwindow/rules/MainWindowScale.h"
#include "app/mainwindow/rules/ModeMarks.h"
#include "app/mainwindow/rules/StartupChecks.h"
#include "app/progress/CQerlDialogProgress.h"
#include "app/trigger/QerlDialogTrigger.h"
#include "platform/gui/CDC.h"
#include "platform/gui/CFileDialog.h"
#include "platform/gui/CMenu.h"
#include "platform/gui/DeviceChangeWatcher.h"
#include "platform/gui/GuiPlatform.h"
#include "platform/gui/GuiServices.h"
#include "platform/gui/ProgramFiles.h"
#include "platform/gui/ProgramIcon.h"
#include "platform/hid/HidOpenFailure.h"

#include <utility>

namespace {

// OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT: the service asks before replacing a file.
constexpr DWORD kProfileDialogFlags = 6;

} // namespace

// TrayData gets its window handle only in OnInitDialog, because no window exists yet at
// construction.
CQerlDlg::CQerlDlg(CAppData& app) : CSkinnedDialog(kTemplateId, Items), MainIcon(ProgramIcon()), app_(app)
{
    TrayData.id = kTrayIconId;
    TrayData.callbackMessage = WM_TRAY_NOTIFY;
    TrayData.tip = L"KeshVuzuvuvudorSoftware";
    OnMessage(WM_TRAY_NOTIFY, [this](WPARAM w, LPARAM l) { return OnTrayNotify(w, l); });
    OnMessage(WM_DEVICECHANGE, [this](WPARAM w, LPARAM l) { return OnDeviceChange(w, l); });
}

CQerlDlg::CQerlDlg() : CQerlDlg(TheAppData()) {}

// RemoveTrayIcon returns at once when DoModal has already removed the icon.
CQerlDlg::~CQerlDlg()
{
    StopWatching();
    RemoveTrayIcon();
}

INT_PTR CQerlDlg::DoModal()
{
    // Cleared so that a window run a second time can report a removal again.
    removalReported_ = false;
    const INT_PTR result = CSkinnedDialog::DoModal();
    // The tray menu's cancel, the exit item and the quit after a removal
    // all end here; no icon of a gone window may stay in the tray.
    StopWatching();
    RemoveTrayIcon();
    return result;
}

// Linear scan; with duplicate ids the lowest index wins.
int CQerlDlg::FindItemById(int id) const
{
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i].Id == id)
            return static_cast<int>(i);
    return -1;
}

// Gathers what start-up needs into a probe and lets StartupFailure pick the first problem. A
// missing permission gets its own text, which names the udev rule file. Any failure is shown in a
// box, and the result is false.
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
    // An empty result means the keyboard is open and usable.
    const auto failure = mainrules::StartupFailure(probe);
    if (!failure)
        return true;
    const std::wstring text =
        *failure == mainrules::MainMessage::NoPermission
            ? mainrules::PermissionText(app_.Language, UdevRuleFile(mainrules::kUdevRuleName))
            : mainrules::MessageText(*failure, app_.Language);
    MessageBox(text, L"", MB_OK);
    return false;
}

BOOL CQerlDlg::OnInitDialog()
{
    CSkinnedDialog::OnInitDialog();
    // Ends the modal run at once; the caller sees IDOK either way.
    if (!OpenKeyboard()) {
        EndDialog(IDOK);
        return TRUE;
    }

    // The window draws no caption of its own; the window manager and task
    // bar show the program's name and icon.
    SetIcon(MainIcon);
    SetWindowText(mainrules::kExitCaption);

    CQerlApp& theApp = TheApp();
    // The scale depends on both the device type and the screen height, and is stored in CAppData
    // for the other dialogs.
    const auto factors = mainrules::MainScaleFor(app_.DeviceType, GetSystemMetrics(SM_CYSCREEN));
    app_.Scale = factors.Scale;
    app_.DialogScale = factors.DialogScale;
    SetUpSkin(&theApp.MainBitmaps[0], &theApp.MainBitmaps[1], &theApp.MainBitmaps[2], app_.Scale);

    InfoPanel.Create(this, kInfoPanelId, CEdit::Style{true, true, false});
    infoPanelText_.clear();
    InfoPanel.SetFocusHandler([this] { InfoPanel.HideCaret(); });
    InfoPanel.HideCaret();
    // A device type with no layout spec keeps its Items unfilled and hides the panel.
    if (const MainLayoutSpec* layout = MainLayoutFor(app_.DeviceType)) {
        FillMainLayout(*layout, app_.DeviceType, Items);
        InfoPanel.MoveWindow(InfoPanelRect(layout->infoPanel, app_.Scale));
        InfoPanel.SetFont(theApp.Fonts.Get(InfoPanelFontIndex(layout->layout.fontSize, app_.Scale)));
    } else {
        InfoPanel.ShowWindow(SW_HIDE);
    }
    ScaleSkinItems();

    // Resets the shared state on every run. FirstPaint set to 1 makes AfterPaint queue the read
    // question.
    app_.CurrentLevel = 0;
    app_.ProgramPage = 0;
    app_.ResetToDefaults();
    app_.FirstPaint = 1;
    app_.Modified = 0;
    app_.Busy = 0;
    TrayData.window = GetSafeHwnd();

    // Created once and restarted on later runs of the same window object.
    if (!watcher_)
        watcher_ = std::make_unique<DeviceChangeWatcher>();
    watcher_->Start(GetSafeHwnd());
    return TRUE;
}

void CQerlDlg::BeforeItems(CDC&) { mainrules::RefreshKeySelection(Items, app_, app_.CurrentLevel); }

void CQerlDlg::DrawItemPicture(CDC& memory, KeyItem& item)
{
    CSkinnedDialog::DrawItemPicture(memory, item);
    // Drawn after the base picture so that the mark lies on top of it.
    if (const auto mark = mainrules::ModeMarkFor(item, app_, app_.CurrentLevel, scale_))
        memory.FillSolidRect(mark->rect, mark->color);
}

void CQerlDlg::AfterPaint()
{
    // Setting the text scrolls the panel back to its top and drops what the
    // user selected in it: only a change is set.
    if (InfoPanel.IsCreated()) {
        std::wstring text = mainrules::InfoPanelText(app_, Items, MousePoint);
        if (text != infoPanelText_) {
            InfoPanel.SetWindowText(text);
            infoPanelText_ = std::move(text);
        }
    }
    // Every paint queues AskToRead while FirstPaint is set, so the question waits for the event
    // loop rather than blocking the paint.
    if (app_.FirstPaint)
        RunAfterCurrentEvent([this] { AskToRead(); });
}

void CQerlDlg::AskToRead()
{
    // Paints before this ran posted it again; it asks once.
    if (!app_.FirstPaint)
        return;
    // Cleared before the box opens: the box's own event loop repaints, and those paints then queue
    // nothing.
    app_.FirstPaint = 0;
    // The finished first frame reaches the screen before the question.
    ShowFrameNow();
    const int answer = MessageBox(mainrules::MessageText(mainrules::MainMessage::ReadConfiguration, app_.Language),
                                  mainrules::ReadQuestionCaption(app_.Language), MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES)
        RunOperation(OP_READ_ALL);
}

INT_PTR CQerlDlg::RunOperation(int operation)
{
    // Invalidate(FALSE) repaints without erasing first, so values changed by the operation show.
    const INT_PTR result = CQerlDialogProgress::Run(app_, operation);
    Invalidate(FALSE);
    return result;
}

void CQerlDlg::OnLButtonUp(UINT flags, POINT point)
{
    using mainrules::MainCommand;
    // Busy is passed in, so clicks landing during the busy period after a profile load are
    // classified with that in mind.
    const auto click = mainrules::DecideClick(Items, point, app_.Busy != 0);
    switch (click.command) {
    case MainCommand::NextPage:
        if (mainrules::StepProgramPage(app_, Items))
            Invalidate(FALSE);
        break;
    case MainCommand::Language:
        app_.Language = mainrules::ToggledLanguage(app_.Language);
        SetStandardDialogLanguage(app_.Language);
        Invalidate(FALSE);
        break;
    case MainCommand::ReadCounters:
        RunOperation(OP_READ_COUNTERS);
        break;
    case MainCommand::Help:
        OpenHelp();
        break;
    case MainCommand::ToTray:
        ToTray();
        break;
    case MainCommand::Exit:
        // The window may be ending after Exit, so the click is not forwarded to the base handler.
        Exit();
        return;
    case MainCommand::SaveProfile:
        SaveProfile();
        break;
    case MainCommand::OpenProfile:
        OpenProfile();
        break;
    case MainCommand::Defaults:
        app_.ResetToDefaults();
        Invalidate(FALSE);
        break;
    case MainCommand::WriteKeys:
        // The write's success (IDOK) and the old flag decide whether unwritten edits remain.
        app_.Modified = mainrules::ModifiedAfterWrite(app_.Modified, RunOperation(OP_WRITE_KEYS) == IDOK);
        break;
    case MainCommand::ReadAll:
        RunOperation(OP_READ_ALL);
        break;
    case MainCommand::LayerButton:
        if (mainrules::StepLayerButton(app_, Items))
            Invalidate(FALSE);
        break;
    case MainCommand::ShowLayer0:
    case MainCommand::ShowLayer1:
        if (mainrules::ShowCompactLayer(app_, click.itemId, Items))
            Invalidate(FALSE);
        break;
    case MainCommand::Key:
        EditKey(click.keyNumber);
        break;
    case MainCommand::RapidTrigger:
        RunRapidTrigger();
        Invalidate(FALSE);
        break;
    case MainCommand::Backlight:
        // The dialog keeps its colours in CAppData; the main window shows none.
        RunBacklight();
        break;
    case MainCommand::Firmware:
        RunFirmwareUpdate();
        break;
    default:
        break;
    }
    // Set by DecideClick for clicks the base dialog must still see.
    if (click.passToDefault)
        CSkinnedDialog::OnLButtonUp(flags, point);
}

INT_PTR CQerlDlg::RunKeyAssignment()
{
    CQerlDialogKeyMapSettings dialog(app_);
    return dialog.DoModal();
}

INT_PTR CQerlDlg::RunRapidTrigger()
{
    QerlDialogTrigger page(app_);
    return page.DoModal();
}

INT_PTR CQerlDlg::RunBacklight()
{
    CQerlDialogBkLightSettings dialog(app_);
    return dialog.DoModal();
}

INT_PTR CQerlDlg::RunFirmwareUpdate()
{
    CQerlDialogFirmwareUpdate dialog(app_);
    return dialog.DoModal();
}

void CQerlDlg::EditKey(int keyNumber)
{
    app_.CurrentKey = keyNumber;
    // Only an accepted key dialog marks the keys as modified; the repaint runs either way.
    if (RunKeyAssignment() == IDOK)
        app_.Modified = 1;
    Invalidate(FALSE);
}

std::optional<std::wstring> CQerlDlg::ChooseProfilePath(bool save)
{
    // The first argument is TRUE for an open dialog and FALSE for a save dialog, and "pro" is the
    // default extension.
    CFileDialog dialog(save ? FALSE : TRUE, L"pro", L"", kProfileDialogFlags, L"pro(*.pro)|*.pro|All Files(*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}

void CQerlDlg::Report(mainrules::MainMessage message)
{
    MessageBox(mainrules::MessageText(message, app_.Language), mainrules::kExitCaption, MB_OK);
}

void CQerlDlg::SaveProfile()
{
    ProfileStatus status = ProfileStatus::Done;
    // A cancelled dialog yields no path, so nothing is saved or reported. Otherwise a false return
    // is mapped from status to a message.
    if (const auto path = ChooseProfilePath(true); path && !app_.SaveProfile(*path, &status))
        Report(mainrules::SaveFailure(status));
    Invalidate(FALSE);
}

void CQerlDlg::OpenProfile()
{
    ProfileStatus status = ProfileStatus::Done;
    if (const auto path = ChooseProfilePath(false); path && !app_.LoadProfile(*path, &status))
        Report(mainrules::LoadFailure(status));
    Invalidate(FALSE);
    // Also after a cancelled dialog: the clicks that closed it must not reach the keys.
    app_.Busy = 1;
    SetTimer(mainrules::kBusyTimerId, mainrules::kBusyPeriodMs);
}

void CQerlDlg::OpenHelp()
{
    const std::wstring path = mainrules::HelpFilePath(ProgramPath());
    // An empty path means no help file was found, and nothing is opened.
    if (!path.empty())
        OpenDocument(path);
}

void CQerlDlg::OnClose()
{
    Exit();
}

void CQerlDlg::Exit()
{
    // A second close while the questions are up would ask them twice.
    if (exiting_)
        return;
    // Cleared again once the questions end, so a later close asks afresh.
    exiting_ = true;
    mainrules::ExitServices services;
    services.ask = [this](const std::wstring& text) {
        switch (MessageBox(text, mainrules::kExitCaption, MB_YESNO | MB_ICONQUESTION)) {
        case IDYES: return mainrules::ExitAnswer::Yes;
        case IDNO: return mainrules::ExitAnswer::No;
        default: return mainrules::ExitAnswer::Closed;
        }
    };
    // ChooseProfilePath is static, so this lambda captures nothing.
    services.chooseSavePath = [] { return ChooseProfilePath(true); };
    services.saveProfile = [this](const std::wstring& path) {
        ProfileStatus status = ProfileStatus::Done;
        app_.SaveProfile(path, &status);
        return status;
    };
    services.report = [this](const std::wstring& text) { MessageBox(text, mainrules::kExitCaption, MB_OK); };
    // The Modified flag decides whether unwritten edits are asked about. Only a Close outcome ends
    // the window; any other outcome repaints it.
    const auto outcome = mainrules::RunExitQuestions(app_.Modified != 0, app_.Language, services);
    exiting_ = false;
    if (outcome == mainrules::ExitOutcome::Close)
        CloseMainWindow();
    else
        Invalidate(FALSE);
}

void CQerlDlg::ToTray()
{
    ITrayIcon* tray = Services().trayIcon;
    // The icon is added once. trayIconShown_ records whether Add succeeded.
    if (!trayIconShown_ && tray && tray->HasTray())
        trayIconShown_ = tray->Add(TrayData);
    // A desktop without a tray gets an iconified window, so it can always come back.
    if (trayIconShown_)
        ShowWindow(SW_HIDE);
    else
        ShowWindow(SW_MINIMIZE);
}

void CQerlDlg::RemoveTrayIcon()
{
    if (!trayIconShown_)
        return;
    // Cleared first, so the icon is marked gone even when no tray service is left.
    trayIconShown_ = false;
    if (ITrayIcon* tray = Services().trayIcon)
        tray->Remove(TrayData);
}

// Runs while the window is still up, after the modal run has ended.
void CQerlDlg::OnModalRunEnded()
{
    StopWatching();
    app_.Device.__closeDev();
}

void CQerlDlg::StopWatching()
{
    if (watcher_)
        watcher_->Stop();
}

LRESULT CQerlDlg::OnTrayNotify(WPARAM wParam, LPARAM lParam)
{
    // 1 tells the caller the message belongs to another icon.
    if (wParam != kTrayIconId)
        return 1;
    switch (static_cast<UINT>(lParam)) {
    // A double click brings the window back and takes the icon away.
    case WM_LBUTTONDBLCLK:
        ShowWindow(SW_SHOWNORMAL);
        RemoveTrayIcon();
        break;
    case WM_RBUTTONUP: {
        POINT cursor{};
        GetCursorPos(&cursor);
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, IDCANCEL, mainrules::MessageText(mainrules::MainMessage::TrayExit, app_.Language));
        // The choice arrives as IDCANCEL: the window ends without the exit questions.
        menu.TrackPopupMenu(TPM_LEFTALIGN, cursor.x, cursor.y, this);
        break;
    }
    default:
        break;
    }
    return 0;
}

// Stays quiet when a removal was already reported, or when a keyboard is listed and the one held
// is not gone.
LRESULT CQerlDlg::OnDeviceChange(WPARAM, LPARAM)
{
    // A keyboard listed again by the time the notice is looked at (plugged
    // back in, or its simulation restarted) is not the one the program holds.
    if (removalReported_ || (app_.Device.DetectDevice() && !app_.Device.OpenDeviceGone()))
        return 0;
    removalReported_ = true;
    // A firmware transfer in flight reports its own end, then quits.
    if (CQerlDialogFirmwareUpdate* firmware = CQerlDialogFirmwareUpdate::RunningTransfer()) {
        firmware->FinishAfterRemoval();
        return 0;
    }
    MessageBox(mainrules::MessageText(mainrules::MainMessage::Disconnected, app_.Language), L"", MB_OK);
    // Ends the message loop after the box is dismissed; removalReported_ keeps later notices
    // silent.
    PostQuitMessage(0);
    return 0;
}

void CQerlDlg::OnTimer(UINT_PTR id)
{
    // Timers other than the busy timer go to the base dialog.
    if (id != mainrules::kBusyTimerId) {
        CSkinnedDialog::OnTimer(id);
        return;
    }
    // Killing the timer makes the busy period a single shot started by OpenProfile.
    app_.Busy = 0;
    KillTimer(id);
}

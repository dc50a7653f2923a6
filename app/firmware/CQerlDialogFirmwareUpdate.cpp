#include "app/firmware/CQerlDialogFirmwareUpdate.h"

#include "app/data/CAppData.h"
#include "app/firmware/FirmwareIds.h"
#include "app/firmware/rules/FirmwareFile.h"
#include "app/firmware/rules/FirmwarePrefix.h"
#include "app/firmware/rules/FirmwareTexts.h"
#include "app/firmware/rules/FirmwareTransfer.h"
#include "app/progress/FailedExchange.h"
#include "app/skin/SkinArt.h"
#include "app/skin/rules/SkinHitTest.h"
#include "platform/gui/CDC.h"
#include "platform/gui/CFileDialog.h"

#include <algorithm>
#include <system_error>
#include <tuple>

using namespace firmwarerules;

namespace {

constexpr DWORD kFileDialogFlags = 6; // hide read-only, ask before overwrite
constexpr int kProgressFull = 150;

CQerlDialogFirmwareUpdate* runningTransfer = nullptr;

int Trunc(int value, float scale) { return static_cast<int>(static_cast<float>(value) * scale); }

} // namespace

CQerlDialogFirmwareUpdate::CQerlDialogFirmwareUpdate(CAppData& app, CWnd* parent)
    : CSkinnedDialog(kTemplateId, Items, parent), app_(app)
{
}

CQerlDialogFirmwareUpdate::CQerlDialogFirmwareUpdate() : CQerlDialogFirmwareUpdate(TheAppData()) {}

CQerlDialogFirmwareUpdate::~CQerlDialogFirmwareUpdate()
{
    JoinWorker();
    EndTransfer();
}

CQerlDialogFirmwareUpdate* CQerlDialogFirmwareUpdate::RunningTransfer() { return runningTransfer; }

void CQerlDialogFirmwareUpdate::JoinWorker()
{
    if (worker_.joinable())
        worker_.join();
}

void CQerlDialogFirmwareUpdate::EndTransfer()
{
    if (runningTransfer == this)
        runningTransfer = nullptr;
}

INT_PTR CQerlDialogFirmwareUpdate::DoModal()
{
    const INT_PTR result = CSkinnedDialog::DoModal();
    // A quit from elsewhere can end the loop while the worker still sends;
    // it uses this dialog's window handle and must not outlive it.
    JoinWorker();
    // Its end, and the message that told it, are over.
    EndTransfer();
    return result;
}

BOOL CQerlDialogFirmwareUpdate::OnInitDialog()
{
    CSkinnedDialog::OnInitDialog();
    SkinArt& skin = TheSkinArt();
    SetUpSkin(&skin.FirmwareBitmaps[0], &skin.FirmwareBitmaps[1], &skin.FirmwareBitmaps[2], app_.DialogScale);
    CenterWindow();
    FillLayout(kFirmwareLayout, app_.DeviceType, Items);
    ScaleSkinItems();
    OnMessage(WM_TRANSFER_PROGRESS, [this](WPARAM w, LPARAM l) { return OnTransferProgress(w, l); });
    OnMessage(WM_TRANSFER_DONE, [this](WPARAM w, LPARAM l) { return OnTransferDone(w, l); });

    ReadyForUpdate = 1;
    ProgressPercent = 0;
    app_.ProgressWindow = GetSafeHwnd();

    const auto place = [this](const RECT& r) {
        return RECT{Trunc(r.left, scale_), Trunc(r.top, scale_) + 1, Trunc(r.right, scale_),
                    Trunc(r.bottom, scale_) + 1};
    };
    const CFont* font = skin.Fonts.Get(FontTable::ClampIndex(Trunc(kFieldFontSize, scale_)));
    for (auto [edit, id, rect] : {std::tuple{&VersionEdit, firmwareids::kVersionEdit, kVersionFieldRect},
                                  std::tuple{&PathEdit, firmwareids::kPathEdit, kPathFieldRect}}) {
        edit->Create(this, id, CEdit::Style{.readOnly = true}, place(rect));
        edit->SetFont(font);
        edit->SetFocusHandler([field = edit] { field->HideCaret(); });
        edit->HideCaret();
    }
    ShowVersion(true);
    return TRUE;
}

void CQerlDialogFirmwareUpdate::ScaleSkinItems()
{
    for (KeyItem& item : Items) {
        if (item.TextOnly)
            item.FontSize = FontTable::ClampIndex(Trunc(item.FontSize, scale_));
        item.Rect = {Trunc(item.Rect.left, scale_), Trunc(item.Rect.top, scale_), Trunc(item.Rect.right, scale_),
                     Trunc(item.Rect.bottom, scale_)};
    }
}

bool CQerlDialogFirmwareUpdate::ReadVersion(wchar_t* text) { return app_.Device.ReadKeyboardVersion(text); }

void CQerlDialogFirmwareUpdate::ShowVersion(bool parse)
{
    wchar_t reply[64] = {};
    if (!ReadVersion(reply)) {
        TellFailedExchange(*this, app_, VersionReadFailedText(app_.Language), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const std::wstring text = VersionText(reply);
    VersionEdit.SetWindowText(text);
    // Only the reading at opening sets the numbers the file names are
    // checked against.
    if (!parse)
        return;
    if (const auto numbers = ParseKeyboardVersion(text)) {
        KeyboardMajor = numbers->major;
        KeyboardMinor = numbers->minor;
    }
}

void CQerlDialogFirmwareUpdate::OnLButtonUp(UINT flags, POINT point)
{
    // A running transfer owns the window until its end message.
    if (Transferring())
        return;
    switch (skinrules::ClickedItemId(Items, point)) {
    case firmwareids::kCloseBox:
    case firmwareids::kCancelButton:
        EndDialog(IDCANCEL);
        return;
    case firmwareids::kGetVersionButton:
        ShowVersion(false);
        break;
    case firmwareids::kOpenButton:
        OpenFile();
        break;
    case firmwareids::kUpdateButton:
        Update();
        break;
    default:
        break;
    }
    CSkinnedDialog::OnLButtonUp(flags, point);
}

void CQerlDialogFirmwareUpdate::OnOK()
{
    if (!Transferring())
        CSkinnedDialog::OnOK();
}

void CQerlDialogFirmwareUpdate::OnCancel()
{
    if (!Transferring())
        CSkinnedDialog::OnCancel();
}

std::optional<std::wstring> CQerlDialogFirmwareUpdate::ChooseFirmwareFile()
{
    CFileDialog dialog(TRUE, L"bin", L"", kFileDialogFlags, L"bin(*.bin)|*.bin");
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}

void CQerlDialogFirmwareUpdate::OpenFile()
{
    const std::optional<std::wstring> path = ChooseFirmwareFile();
    if (!path)
        return;
    ChosenTitle = FileTitle(*path);
    if (FirmwareNamePrefix(app_.DeviceType).empty())
        return;
    if (!MatchesFirmwarePrefix(app_.DeviceType, ChosenTitle)) {
        const MismatchMessage m = PrefixMismatch(app_.DeviceType, CheckingItem::Open, app_.Language);
        MessageBox(m.text, m.caption, MB_OK | m.icon);
        return;
    }
    if (!ParseNameVersion(ChosenTitle, {KeyboardMajor, KeyboardMinor})) {
        MessageBox(OlderVersionText(app_.Language), L"", MB_OK | MB_ICONHAND);
        return;
    }
    // Told now rather than as a failed download that ends the program.
    if (!LoadCheckedFile(*path))
        return;
    AcceptedPath = *path;
    PathEdit.SetWindowText(AcceptedPath);
    ReadyForUpdate = 1;
}

void CQerlDialogFirmwareUpdate::Update()
{
    if (FirmwareNamePrefix(app_.DeviceType).empty())
        return;
    // Without an accepted file there is nothing to send: a refused choice
    // gets the same answer as no choice.
    if (!MatchesFirmwarePrefix(app_.DeviceType, ChosenTitle) || AcceptedPath.empty()) {
        const MismatchMessage m = PrefixMismatch(app_.DeviceType, CheckingItem::Update, app_.Language);
        MessageBox(m.text, m.caption, MB_OK | m.icon);
        return;
    }
    if (ReadyForUpdate == 0)
        return;
    // Checked again, as the file may have changed since Open; the text
    // checked is the text sent.
    std::optional<std::string> text = LoadCheckedFile(AcceptedPath);
    if (!text)
        return;
    ReadyForUpdate = 0;
    app_.FirmwarePath = AcceptedPath;
    ProgressPercent = 1;
    StartWorker(std::move(*text));
    Invalidate(FALSE);
}

std::optional<std::string> CQerlDialogFirmwareUpdate::LoadCheckedFile(const std::wstring& path)
{
    FirmwareText loaded = LoadFirmwareFile(path);
    if (loaded.result == kFirmwareWritten)
        return std::move(loaded.text);
    // Nothing has been sent: the user may choose another file.
    MessageBox(ResultText(loaded.result, app_.Language), L"", MB_OK | MB_ICONEXCLAMATION);
    return std::nullopt;
}

void CQerlDialogFirmwareUpdate::StartWorker(std::string text)
{
    // The worker owns the text and a copy of the window it reports to,
    // which stays what it was when it started.
    const HWND window = app_.ProgressWindow;
    try {
        worker_ = std::thread([&device = app_.Device, text = std::move(text), window,
                               &result = workerResult_]() mutable {
            result = TransferFirmware(device, text, window);
            if (window)
                ::PostMessage(window, WM_TRANSFER_DONE, static_cast<WPARAM>(result.load()), 0);
        });
    } catch (const std::system_error&) {
        Finish(kFirmwareSendFailed);
        return;
    }
    runningTransfer = this;
}

LRESULT CQerlDialogFirmwareUpdate::OnTransferProgress(WPARAM value, LPARAM)
{
    if (!Transferring())
        return 0;
    ProgressPercent = static_cast<int>(std::min<WPARAM>(value, kProgressFull) * 100 / kProgressFull);
    ReadyForUpdate = 0;
    const RECT bar = ScaledBarRect();
    InvalidateRect(&bar, TRUE);
    return 0;
}

LRESULT CQerlDialogFirmwareUpdate::OnTransferDone(WPARAM, LPARAM)
{
    // A stray end message, or the one of a transfer already finished after
    // a removal, changes nothing.
    if (!Transferring())
        return 0;
    JoinWorker();
    Finish(workerResult_);
    return 0;
}

void CQerlDialogFirmwareUpdate::FinishAfterRemoval()
{
    if (!Transferring())
        return;
    JoinWorker();
    Finish(workerResult_);
}

void CQerlDialogFirmwareUpdate::Finish(int result)
{
    if (finished_)
        return;
    finished_ = true;
    // The bar shows how far the transfer came before the message covers it.
    UpdateWindow();
    MessageBox(ResultText(result, app_.Language), L"", MB_OK | MB_ICONEXCLAMATION);
    // The keyboard restarts into its new firmware, or holds part of an
    // image: the program ends either way.
    EndDialog(IDOK);
    QuitProgram();
}

void CQerlDialogFirmwareUpdate::QuitProgram() { PostQuitMessage(0); }

RECT CQerlDialogFirmwareUpdate::ScaledBarRect() const
{
    return {Trunc(kFirmwareBarRect.left, scale_), Trunc(kFirmwareBarRect.top, scale_) + 1,
            Trunc(kFirmwareBarRect.right, scale_), Trunc(kFirmwareBarRect.bottom, scale_) + 1};
}

void CQerlDialogFirmwareUpdate::AfterItems(CDC& memory)
{
    const int width = ProgressPercent * kFirmwareBarWidth / 100;
    if (width <= 0 || !selected_ || selected_->IsNull())
        return;
    CDC art;
    art.CreateCompatibleDC(&memory);
    art.SelectObject(selected_);
    memory.BitBlt(kFirmwareBarRect.left, kFirmwareBarRect.top, width, kFirmwareBarRect.Height(), &art,
                  kFirmwareBarRect.left, kFirmwareBarRect.top, SRCCOPY);
}

HBRUSH CQerlDialogFirmwareUpdate::OnCtlColor(CDC* dc, CEdit* control, UINT kind)
{
    const UINT id = control ? control->GetDlgCtrlID() : 0;
    if (id != firmwareids::kVersionEdit && id != firmwareids::kPathEdit)
        return CDialog::OnCtlColor(dc, control, kind);
    dc->SetTextColor(0x006FFF);
    dc->SetBkColor(0x141414);
    return &TheSkinArt().DarkBrush;
}

/*
 * Runs one keyboard operation behind a modal skinned dialog and draws its progress bar.
 * OnInitDialog builds a DeviceOperationJob and starts a worker thread that runs it and posts
 * WM_TRANSFER_DONE. Each WM_TRANSFER_PROGRESS value becomes a bar width through the model's
 * factors, and AfterItems copies that much of the bar art into the trough. Transferring is 1 from
 * the start until the done message is handled, and while it is set OK, Cancel and the close and
 * cancel items do nothing. The job's results are applied on the GUI thread after a join, and
 * DoModal and the destructor join again so the thread never outlives the job.
 */
#include "app/progress/CQerlDialogProgress.h"

#include "app/progress/FailedExchange.h"
#include "app/progress/ProgressItems.h"

#include "app/data/CAppData.h"
#include "app/data/DeviceModels.h"
#include "app/skin/SkinArt.h"
#include "app/skin/rules/SkinPaint.h"
#include "platform/gui/CDC.h"

#include <algorithm>
#include <chrono>

namespace {

// One model family: device types firstType through lastType, both ends included, share its
// factors.
struct FactorRow {
    int firstType;
    int lastType;
    ProgressFactors factors;
};

// No two ranges overlap, so the first match in ProgressFactorsFor is the only match; types in the
// gaps, such as 15 to 20, fall to kOtherTypes.
constexpr FactorRow kFactorRows[] = {
    {1, 4, {50, 150}},      // Tullo
    {21, 24, {50, 150}},    // Quor
    {141, 144, {50, 150}},  // Nerva
    {5, 14, {70, 290}},     // Ravo, Plenk
    {31, 34, {290, 290}},   // Mipo
    {41, 54, {60, 150}},    // Wemi, Vask
    {131, 134, {60, 150}},  // Prill
    {55, 64, {90, 290}},    // Ublo, Lusk
    {71, 78, {60, 150}},    // Yelk, Xuno
    {121, 124, {60, 150}},  // Oska
    {81, 98, {60, 230}},    // Kemro, Jarv, Hosk
    {101, 108, {75, 150}},  // Glent, Fyro
    {111, 114, {75, 230}},  // Drusk
};
// Types outside the families take the most common factors.
constexpr ProgressFactors kOtherTypes{50, 150};

bool IsRead(int operation)
{
    return operation == OP_READ_ALL || operation == OP_READ_COUNTERS || operation == OP_READ_LIGHT ||
           operation == OP_READ_TRIGGERS;
}

std::wstring FailureText(int operation, const std::string& language)
{
    // Only the exact tag "zh-CN" gets Chinese; every other language, empty included, gets English.
    const bool zh = language == "zh-CN";
    if (IsRead(operation))
        return zh ? L"读取键盘失败，请检查键盘连接后重试。" : L"Reading the keyboard failed. Check the connection and try again.";
    return zh ? L"写入键盘失败，请检查键盘连接后重试。" : L"Writing the keyboard failed. Check the connection and try again.";
}

} // namespace

ProgressFactors ProgressFactorsFor(int deviceType)
{
    for (const FactorRow& row : kFactorRows)
        if (deviceType >= row.firstType && deviceType <= row.lastType)
            return row.factors;
    return kOtherTypes;
}

int ProgressBarWidth(int deviceType, int operation, WPARAM value)
{
    const ProgressFactors f = ProgressFactorsFor(deviceType);
    const auto v = static_cast<long long>(value);
    // Key transfers scale the slot value by keyTransfer/150, and short operations scale their
    // single 150 by 2*shortOperation/150. For type 5 (70, 290), a key write at slot 150 gives 70
    // and a short operation gives 580. The products are taken in long long.
    const long long w = (operation == OP_WRITE_KEYS || operation == OP_READ_ALL) ? v * f.keyTransfer / 150
                                                                                 : v * 2 * f.shortOperation / 150;
    // The cap of 1 << 20 keeps the cast to int in range for any WPARAM.
    return static_cast<int>(std::min<long long>(w, 1 << 20));
}

int FullProgressBarWidth(int deviceType, int operation)
{
    if (operation != OP_WRITE_KEYS && operation != OP_READ_ALL)
        return ProgressBarWidth(deviceType, operation, 150);
    // This is the last key slot the formula yields: 3 levels and 20 keys give 2*108+19 = 235. A
    // model with no keys or levels gives a negative slot, which is clamped to 0, so its full width
    // is 0.
    const int lastSlot = (LevelCount(deviceType) - 1) * 108 + KeyCount(deviceType) - 1;
    return ProgressBarWidth(deviceType, operation, static_cast<WPARAM>(std::max(lastSlot, 0)));
}

int DrawnProgressBarWidth(int deviceType, int operation, int progressWidth)
{
    const int trough = kProgressBar.right - kProgressBar.left;
    // No progress yet draws nothing, whatever the full width is.
    if (progressWidth <= 0)
        return 0;
    const int full = FullProgressBarWidth(deviceType, operation);
    // A full width of 0 would divide by zero, so any progress then fills the whole trough.
    if (full <= 0)
        return trough;
    // Scales the bar to the 300-pixel trough. For type 5's short operation, whose full width is
    // 580, a width of 290 covers 150 pixels. The min keeps anything past full inside the trough.
    return static_cast<int>(std::min<long long>(trough, static_cast<long long>(progressWidth) * trough / full));
}

CQerlDialogProgress::CQerlDialogProgress(CAppData& app, CWnd* parent)
    : CSkinnedDialog(kTemplateId, Items, parent), app_(app)
{
    // The worker copies Pause when it starts, so a replacement must be set before OnInitDialog.
    Pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
}

CQerlDialogProgress::CQerlDialogProgress() : CQerlDialogProgress(TheAppData()) {}

CQerlDialogProgress::~CQerlDialogProgress() { JoinWorker(); }

INT_PTR CQerlDialogProgress::Run(CAppData& app, int operation)
{
    CQerlDialogProgress progress(app);
    progress.Operation = operation;
    return progress.DoModal();
}

void CQerlDialogProgress::JoinWorker()
{
    if (worker_.joinable())
        worker_.join();
}

INT_PTR CQerlDialogProgress::DoModal()
{
    const INT_PTR result = CSkinnedDialog::DoModal();
    // A quit message can end the loop while the worker still runs; it
    // must not outlive the dialog that owns its job.
    JoinWorker();
    return result;
}

void CQerlDialogProgress::FillItems()
{
    std::size_t slot = 0;
    for (const ProgressItemRow& row : kProgressItemRows) {
        // The five rows fill the first five of the seven slots. The last two keep Id -1 and are
        // never drawn or hit. A null text leaves that language unset, so the cancel button keeps
        // the default label.
        KeyItem& item = Items[slot++];
        item.Id = row.id;
        if (row.zh)
            item.Label["zh-CN"] = row.zh;
        if (row.en)
            item.Label["en-US"] = row.en;
        item.Rect = row.rect;
        item.TextOnly = row.textOnly;
        item.FontSize = row.fontSize;
    }
}

void CQerlDialogProgress::ScaleSkinItems()
{
    // Texts are drawn on the unscaled memory picture and keep art units; the
    // hot rectangles grow by one pixel at the right and bottom.
    for (KeyItem& item : Items) {
        if (item.TextOnly)
            continue;
        // The scaled values are truncated: at scale 1.5 the close box {332, 9, 355, 45} becomes
        // {498, 13, 533, 68}.
        auto s = [this](int v) { return static_cast<int>(static_cast<float>(v) * scale_); };
        item.Rect = {s(item.Rect.left), s(item.Rect.top), s(item.Rect.right) + 1, s(item.Rect.bottom) + 1};
    }
}

BOOL CQerlDialogProgress::OnInitDialog()
{
    // SetUpSkin sets the scale_ that ScaleSkinItems reads, and FillItems supplies the rects it
    // scales, so this order must hold.
    CSkinnedDialog::OnInitDialog();
    SkinArt& skin = TheSkinArt();
    SetUpSkin(&skin.ProgressBitmaps[0], &skin.ProgressBitmaps[1], nullptr, app_.DialogScale);
    CenterWindow();
    FillItems();
    ScaleSkinItems();
    OnMessage(WM_TRANSFER_PROGRESS, [this](WPARAM w, LPARAM l) { return OnTransferProgress(w, l); });
    OnMessage(WM_TRANSFER_DONE, [this](WPARAM w, LPARAM l) { return OnTransferDone(w, l); });

    Transferring = 1;
    ProgressWidth = 0;
    app_.ProgressWindow = GetSafeHwnd();

    job_ = std::make_unique<DeviceOperationJob>(app_, Operation);
    // An operation outside OP_WRITE_KEYS..OP_READ_TRIGGERS, or a job that reports itself invalid,
    // ends the dialog at once with IDCANCEL and no worker.
    if (Operation < OP_WRITE_KEYS || Operation > OP_READ_TRIGGERS || !job_->IsValid()) {
        Transferring = 0;
        job_.reset();
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The job copied what it sends; the worker touches no table and reaches
    // this window only through posted messages.
    const HWND window = GetSafeHwnd();
    // The raw job pointer stays valid because job_ is not reset once the worker starts, and the
    // destructor joins before members are destroyed.
    worker_ = std::thread([job = job_.get(), &device = app_.Device, window, pause = Pause] {
        const bool ok = job->Run(device, window, pause);
        ::PostMessage(window, WM_TRANSFER_DONE, ok ? kTransferSucceeded : kTransferFailed, 0);
    });
    return TRUE;
}

void CQerlDialogProgress::OnLButtonUp(UINT flags, POINT point)
{
    for (const KeyItem& item : Items) {
        // Items without a live id, text items and items not under the point are skipped. The first
        // remaining item takes the click, and only the close box or cancel button ends the dialog,
        // and only when idle.
        if (item.Id < 1 || item.TextOnly || !item.Rect.Contains(point))
            continue;
        if ((item.Id == progressids::kCloseBox || item.Id == progressids::kCancelButton) && Transferring == 0)
            EndDialog(IDCANCEL);
        break;
    }
    // The base class sees every release, taken or not.
    CSkinnedDialog::OnLButtonUp(flags, point);
}

void CQerlDialogProgress::OnOK()
{
    if (Transferring == 0)
        CSkinnedDialog::OnOK();
}

void CQerlDialogProgress::OnCancel()
{
    if (Transferring == 0)
        CSkinnedDialog::OnCancel();
}

LRESULT CQerlDialogProgress::OnTransferProgress(WPARAM value, LPARAM)
{
    Transferring = 1;
    const int width = ProgressBarWidth(app_.DeviceType, Operation, value);
    // The bar only grows: a lower or repeated value neither changes the width nor repaints. FALSE
    // leaves the background unerased.
    if (width > ProgressWidth) {
        ProgressWidth = width;
        Invalidate(FALSE);
    }
    return 0;
}

LRESULT CQerlDialogProgress::OnTransferDone(WPARAM outcome, LPARAM)
{
    // A second done message, or one when no job exists, is dropped.
    if (!job_ || Transferring == 0)
        return 0;
    // The join comes before the job is read, so the worker has finished writing it.
    JoinWorker();
    Transferring = 0;
    // Success needs both the posted outcome and the job's own report, and the job's results are
    // applied either way.
    const bool ok = outcome == kTransferSucceeded && job_->Succeeded();
    job_->ApplyTo(app_);
    if (!ok)
        TellFailedExchange(*this, app_, FailureText(Operation, app_.Language), MB_OK | MB_ICONWARNING);
    EndDialog(ok ? IDOK : kOperationFailed);
    return 0;
}

void CQerlDialogProgress::DrawItemPicture(CDC& memory, KeyItem& item)
{
    if (!item.TextOnly) {
        CSkinnedDialog::DrawItemPicture(memory, item);
        return;
    }
    const CFont* previous = memory.SelectObject(TheSkinArt().Fonts.Get(item.FontSize));
    // Text goes into the memory picture in art units before the stretch, so it scales with the
    // art; this dialog's DrawTexts is empty.
    memory.SetTextColor(item.Selected ? RGB(0, 0, 190) : RGB(200, 200, 200));
    memory.SetBkMode(TRANSPARENT);
    RECT rect = item.Rect;
    memory.DrawText(item.LabelFor(app_.Language), &rect, DT_CENTER);
    memory.SelectObject(previous);
}

void CQerlDialogProgress::AfterItems(CDC& memory)
{
    CBitmap& bar = TheSkinArt().ProgressBitmaps[2];
    // The bar is drawn only while transferring, after the first progress, and when the bar art is
    // loaded.
    if (Transferring <= 0 || ProgressWidth <= 0 || bar.IsNull())
        return;
    // The width is also limited by the bar picture, so a narrower picture is never read past its
    // right edge.
    const int width =
        std::min(DrawnProgressBarWidth(app_.DeviceType, Operation, ProgressWidth), bar.Width() - kProgressBar.left);
    if (width <= 0)
        return;
    CDC art;
    art.CreateCompatibleDC(&memory);
    art.SelectObject(&bar);
    // Source and destination use the same rectangle, since the trough sits at the same place in
    // the bar picture and the dialog.
    memory.BitBlt(kProgressBar.left, kProgressBar.top, width, kProgressBar.bottom - kProgressBar.top, &art,
                  kProgressBar.left, kProgressBar.top, SRCCOPY);
}

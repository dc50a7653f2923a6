// The small window that runs one device operation: the exchange runs on a
// worker, the bar grows with the progress messages, and the window closes
// once the worker has finished and its results are applied here, on the GUI
// thread. While the worker runs nothing dismisses the window.
#pragma once

#include "app/data/DeviceOperations.h"
#include "app/skin/CSkinnedDialog.h"

#include <array>
#include <functional>
#include <memory>
#include <thread>

class CAppData;

// Bar factors of a model: A for the key transfers, whose progress the
// library posts per key slot; B for the short operations, posted once as 150.
struct ProgressFactors {
    int keyTransfer;
    int shortOperation;
};
ProgressFactors ProgressFactorsFor(int deviceType);
// Bar width in art pixels for one progress value.
int ProgressBarWidth(int deviceType, int operation, WPARAM value);
// The bar width an operation reaches with its last progress message: the
// short operations post 150 once, the key transfers the slot of each key, the
// last being the model's last key on its last level.
int FullProgressBarWidth(int deviceType, int operation);
// How much of the trough a bar of progressWidth fills: the model's widths run
// from about 50 to 580 pixels, so the operation's full width fills the trough
// exactly and no bar runs past it.
int DrawnProgressBarWidth(int deviceType, int operation, int progressWidth);

class CQerlDialogProgress : public CSkinnedDialog {
public:
    static constexpr UINT kTemplateId = 137;
    // DoModal's result when the operation ran and failed (IDOK: it ran and
    // succeeded; IDCANCEL: nothing ran).
    static constexpr int kOperationFailed = 3;

    // Runs operation in a modal progress dialog; DoModal's result.
    static INT_PTR Run(CAppData& app, int operation);

    explicit CQerlDialogProgress(CAppData& app, CWnd* parent = nullptr);
    CQerlDialogProgress();
    ~CQerlDialogProgress() override;

    std::array<KeyItem, 7> Items;
    int Transferring = 0;
    int ProgressWidth = 0;
    int Operation = 0;
    // Pause between exchanges on the worker; tests need none.
    std::function<void(int milliseconds)> Pause;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnLButtonUp(UINT flags, POINT point) override;
    // Keys reach the dialog; Esc, Enter and close act only when idle.
    BOOL PreTranslateMessage(MSG* msg) override { return CDialog::PreTranslateMessage(msg); }
    void OnOK() override;
    void OnCancel() override;

    LRESULT OnTransferProgress(WPARAM value, LPARAM);
    LRESULT OnTransferDone(WPARAM outcome, LPARAM);

protected:
    void ScaleSkinItems() override;
    void DrawItemPicture(CDC& memory, KeyItem& item) override;
    void AfterItems(CDC& memory) override;
    void DrawTexts(CDC&) override {}

private:
    void FillItems();
    void JoinWorker();

    CAppData& app_;
    std::unique_ptr<DeviceOperationJob> job_;
    std::thread worker_;
};

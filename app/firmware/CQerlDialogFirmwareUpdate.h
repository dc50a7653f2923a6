// The firmware update dialog: shows the keyboard's firmware version, lets
// the user choose a "*.bin" file made for this model and variant and not
// older than the keyboard's firmware, sends it on a worker with a growing
// bar, reports the result and then ends the program, whatever the result.
// A file that cannot be sent at all (the device library refuses its text, or
// it cannot be read whole) is refused at Open and at Update with nothing
// sent, and the dialog stays.
//
// While a transfer runs nothing else happens: every button, Esc, Enter and
// the window manager's close are ignored, and the dialog ends only when the
// worker's end message arrives (or the keyboard is removed, which waits for
// the worker the same way).
#pragma once

#include "app/firmware/layouts/FirmwareLayout.h"
#include "app/firmware/rules/FirmwareVersion.h"
#include "app/skin/CSkinnedDialog.h"
#include "platform/gui/CEdit.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <thread>

class CAppData;

class CQerlDialogFirmwareUpdate : public CSkinnedDialog {
public:
    static constexpr UINT kTemplateId = 135;

    explicit CQerlDialogFirmwareUpdate(CAppData& app, CWnd* parent = nullptr);
    CQerlDialogFirmwareUpdate();
    ~CQerlDialogFirmwareUpdate() override;

    int KeyboardMajor = 0;
    int KeyboardMinor = 0;
    std::array<KeyItem, kFirmwareSlots> Items;
    std::wstring AcceptedPath;
    std::wstring ChosenTitle;
    int ProgressPercent = 0;
    int ReadyForUpdate = 1;
    CEdit VersionEdit;
    CEdit PathEdit;

    // The dialog whose transfer runs now, or has run and reports its end
    // (the keyboard leaving then is part of that end), or null.
    static CQerlDialogFirmwareUpdate* RunningTransfer();
    bool Transferring() const { return worker_.joinable(); }

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnLButtonUp(UINT flags, POINT point) override;
    // Esc and Enter reach the dialog as in any dialog; they end it only when
    // no transfer runs.
    BOOL PreTranslateMessage(MSG* msg) override { return CDialog::PreTranslateMessage(msg); }
    void OnOK() override;
    void OnCancel() override;
    HBRUSH OnCtlColor(CDC* dc, CEdit* control, UINT kind) override;

    LRESULT OnTransferProgress(WPARAM value, LPARAM);
    LRESULT OnTransferDone(WPARAM result, LPARAM);
    // The keyboard has gone during a transfer: waits for the worker, whose
    // writes now fail, reports its result and ends the program; nothing
    // when the transfer has ended already and reports that end.
    void FinishAfterRemoval();

protected:
    // The platform services behind the items; tests answer in their place.
    virtual bool ReadVersion(wchar_t* text);
    virtual std::optional<std::wstring> ChooseFirmwareFile();
    virtual void QuitProgram();

    void ScaleSkinItems() override;
    void AfterItems(CDC& memory) override;

private:
    void ShowVersion(bool parse);
    void OpenFile();
    void Update();
    // The file's text when the library would send it; otherwise says why it
    // cannot be sent and gives nothing.
    std::optional<std::string> LoadCheckedFile(const std::wstring& path);
    void StartWorker(std::string text);
    void Finish(int result);
    void JoinWorker();
    void EndTransfer();
    RECT ScaledBarRect() const;

    CAppData& app_;
    std::thread worker_;
    std::atomic<int> workerResult_{0};
    bool finished_ = false;
};

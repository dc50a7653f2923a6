// The firmware update dialog run modally against the simulated keyboard,
// with its generated art: the version read at opening, the file checks of
// Open and Update, transfers of good and bad files, a running transfer that
// nothing but its end message ends, the removal of the keyboard during a
// transfer, and the quit that follows every transfer's message.
#include "app/data/CAppData.h"
#include "app/firmware/CQerlDialogFirmwareUpdate.h"
#include "app/firmware/FirmwareIds.h"
#include "app/firmware/rules/FirmwareTexts.h"
#include "app/mainwindow/CQerlApp.h"
#include "platform/gui/ScriptedServices.h"
#include "resources/BundleArt.h"
#include "sim/SimKeyboard.h"
#include "tests/sim/SimTestSupport.h"
#include "tests/support/ItemClicks.h"
#include "tests/support/SkinnedWindowEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace firmwareids;
using namespace firmwarerules;

// Renders the three dialog pictures from art ids 128 to 130 into the app's FirmwareBitmaps.
void InstallFirmwareArt()
{
    for (int i = 0; i < 3; ++i)
        TheApp().FirmwareBitmaps[i] = CBitmap(resart::RenderBitmap(128 + i));
}

// Registered once before any test runs; googletest owns and deletes the environment object.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new testsupport::SkinnedWindowEnvironment(InstallFirmwareArt));

// One Intel-HEX data record of 16 bytes at address, with its checksum.
std::string Record(int address, bool badChecksum = false)
{
    // The checksum sums the count 0x10, both address bytes, the record type 00 and every data
    // byte. For address 0x0010: 0x10 + 0x00 + 0x10 = 0x20, plus data 0x10..0x1F totalling 0x178,
    // gives 0x198; the checksum is 0x100 - 0x98 = 0x68, and a bad record writes 0x69.
    unsigned sum = 0x10 + (address >> 8) + (address & 0xFF);
    std::string line = ":10";
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X00", address);
    line += hex;
    for (int i = 0; i < 16; ++i) {
        // Each data byte is the low byte of its own address, so every record's content differs
        // with its address.
        const int byte = (address + i) & 0xFF;
        sum += static_cast<unsigned>(byte);
        std::snprintf(hex, sizeof hex, "%02X", byte);
        line += hex;
    }
    // The final & 0xFF keeps a sum whose low byte is 0 at checksum 00 instead of 0x100.
    std::snprintf(hex, sizeof hex, "%02X", (0x100 - (sum & 0xFF) + (badChecksum ? 1 : 0)) & 0xFF);
    return line + hex;
}

// Records start at 16-byte steps wrapped to 16 bits, and the end-of-file record follows. The
// keyboard receives records + 1 lines: 3 records arrive as 4.
std::string HexText(int records, const std::string& lineEnd)
{
    std::string text;
    for (int r = 0; r < records; ++r)
        text += Record((r * 16) & 0xFFFF) + lineEnd;
    return text + ":00000001FF" + lineEnd;
}

class TestDialog : public CQerlDialogFirmwareUpdate {
public:
    using CQerlDialogFirmwareUpdate::CQerlDialogFirmwareUpdate;

    // Answers ChooseFirmwareFile in order. An empty queue answers nullopt, as a cancelled chooser
    // would.
    std::deque<std::optional<std::wstring>> files;
    // When set, this replaces the real version read, including the one made at opening.
    std::function<bool(wchar_t*)> readVersion;
    int fileDialogs = 0;
    // The message boxes already shown when each quit was posted.
    std::vector<std::size_t> quits;
    // What the window showed when the program was told to end.
    int percentAtQuit = -1;
    ScriptedServices* services = nullptr;

    void Click(int id) { testsupport::ClickItem(*this, id); }

protected:
    // Without an override function the dialog reads from the simulated keyboard as usual.
    bool ReadVersion(wchar_t* text) override
    {
        return readVersion ? readVersion(text) : CQerlDialogFirmwareUpdate::ReadVersion(text);
    }
    std::optional<std::wstring> ChooseFirmwareFile() override
    {
        ++fileDialogs;
        if (files.empty())
            return std::nullopt;
        auto answer = files.front();
        files.pop_front();
        return answer;
    }
    // Only records the quit, so the modal loop keeps running. The recorded count shows which
    // message boxes came before the quit.
    void QuitProgram() override
    {
        quits.push_back(services->messageBoxes.size());
        percentAtQuit = ProgressPercent;
    }
};

class FirmwareDialog : public ::testing::Test {
protected:
    // Picks the family whose four device types include deviceType, and the offset deviceType -
    // firstDeviceType (0 to 3) picks its product id. The keyboard is started and its version set
    // before __createDev and before the dialog exists, so the dialog's opening read sees that
    // version.
    void Start(int deviceType, const std::string& version, const std::string& language = "en-US")
    {
        const sim::ModelFamily* family = nullptr;
        for (const sim::ModelFamily& f : sim::kModelFamilies)
            if (deviceType >= f.firstDeviceType && deviceType < f.firstDeviceType + 4)
                family = &f;
        ASSERT_NE(family, nullptr);
        keyboard = std::make_unique<sim::SimKeyboard>(sim::KeyboardIdentity(
            family->productIds[static_cast<std::size_t>(deviceType - family->firstDeviceType)]));
        ASSERT_TRUE(keyboard->Start(folder.path));
        keyboard->SetVersion(version);
        app.DeviceType = deviceType;
        app.Language = language;
        app.DialogScale = 1.0f;
        TheAppData().Language = app.Language;
        ASSERT_TRUE(app.Device.__createDev());
        dialog = std::make_unique<TestDialog>(app);
        dialog->services = &services;
    }
    std::wstring File(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = std::filesystem::path(folder.path) / name;
        // Written in binary, so "\n" and "\r\n" line ends reach disk as given. The temporary
        // stream closes at the end of the statement, before the path is used.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.wstring();
    }
    // Runs the dialog modally; script acts once its loop runs.
    INT_PTR Run(const std::function<void()>& script)
    {
        // The zero-delay timer fires once DoModal's event loop runs, so the script acts on the
        // open dialog; DoModal then returns the code the dialog ended with.
        QTimer::singleShot(0, script);
        return dialog->DoModal();
    }
    std::size_t RecordsReceived()
    {
        // Settling first lets records still in flight be counted.
        keyboard->Settle();
        return keyboard->WithState([](sim::SimDeviceState& s) { return s.firmware.size(); });
    }
    std::vector<std::wstring> Texts() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : services.messageBoxes)
            texts.push_back(box.text);
        return texts;
    }

    simtest::SimFolder folder;
    std::unique_ptr<sim::SimKeyboard> keyboard;
    CAppData app;
    ScriptedServices services;
    std::unique_ptr<TestDialog> dialog;
};

TEST_F(FirmwareDialog, OpensWithTheKeyboardsVersionAndClosesByCancel)
{
    Start(1, "Tullo;V2.11.0");
    std::wstring shown;
    bool reportsHere = false;
    EXPECT_EQ(Run([&] {
                  shown = dialog->VersionEdit.GetWindowText();
                  reportsHere = app.ProgressWindow && app.ProgressWindow == dialog->GetSafeHwnd();
                  dialog->Click(kCancelCaption);
              }),
              IDCANCEL);
    EXPECT_EQ(shown, L"Tullo;V2.11.0");
    EXPECT_TRUE(reportsHere);
    // Major and minor come from "V2.11.0" in the text read at opening.
    EXPECT_EQ(dialog->KeyboardMajor, 2);
    EXPECT_EQ(dialog->KeyboardMinor, 11);
    EXPECT_TRUE(services.messageBoxes.empty());
    EXPECT_TRUE(dialog->quits.empty());
}

TEST_F(FirmwareDialog, AFailedReadAtOpeningKeepsVersionZeroEvenAfterGetVersion)
{
    Start(1, "Tullo;V3.0.0");
    int reads = 0;
    // The first call is the read at opening and fails; every later call, such as Get Version's,
    // succeeds.
    dialog->readVersion = [&](wchar_t* text) {
        if (reads++ == 0)
            return false;
        std::wcscpy(text, L"Tullo;V3.0.0");
        return true;
    };
    const std::wstring old = File("Tullo(RGB)BT_V1.0.0.bin", HexText(1, "\r\n"));
    dialog->files = {old};
    std::wstring shown;
    Run([&] {
        dialog->Click(kGetVersionCaption);
        shown = dialog->VersionEdit.GetWindowText();
        dialog->Click(kOpenCaption);
        dialog->Click(kCloseBox);
    });
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"Failed on reading keyboard version infomation"});
    EXPECT_EQ(shown, L"Tullo;V3.0.0");
    EXPECT_EQ(dialog->KeyboardMajor, 0);
    // The opening failure left the major version at 0 although Get Version later showed the text,
    // and with 0 even the V1.0.0 file passes the version check.
    EXPECT_EQ(dialog->AcceptedPath, old) << "every version passes an unread keyboard";
}

TEST_F(FirmwareDialog, OpenAndUpdateRefuseFilesOfOtherModelsOrOlderVersions)
{
    Start(73, "YelkEC;V1.2.0");
    const std::wstring tullo = File("Tullo(RGB)BT_V1.2.0.bin", HexText(1, "\r\n"));
    const std::wstring older = File("YelkEC(S)_V1.1.9.bin", HexText(1, "\r\n"));
    dialog->files = {tullo, older};
    const INT_PTR result = Run([&] {
        // The five boxes in order: this Update with nothing chosen; the other model's file at
        // Open; Update after that refusal; the older version at the second Open; and the last
        // Update.
        dialog->Click(kUpdateButton); // nothing chosen yet
        dialog->Click(kOpenButton);
        dialog->Click(kUpdateButton);
        dialog->Click(kOpenButton);
        // The title matches but no file was accepted: nothing starts.
        dialog->Click(kUpdateButton);
        dialog->Click(kCancelButton);
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(services.messageBoxes.size(), 5u);
    const auto& boxes = services.messageBoxes;
    EXPECT_EQ(boxes[0].text, L"The firmware does not match");
    EXPECT_EQ(boxes[0].caption, L"YelkEC(S)");
    EXPECT_EQ(boxes[1].text, L"The firmware does not match,please select YelkEC(S)");
    EXPECT_EQ(boxes[1].caption, L"Yelk");
    EXPECT_EQ(boxes[2].caption, L"YelkEC(S)");
    EXPECT_EQ(boxes[3].text, OlderVersionText("en-US"));
    EXPECT_EQ(boxes[3].type, MB_OK | MB_ICONHAND);
    EXPECT_EQ(boxes[4].text, L"The firmware does not match");
    for (int i : {0, 1, 2, 4})
        EXPECT_EQ(boxes[static_cast<std::size_t>(i)].type, MB_OK | MB_ICONEXCLAMATION) << i;
    EXPECT_EQ(dialog->ChosenTitle, L"YelkEC(S)_V1.1.9");
    EXPECT_TRUE(dialog->AcceptedPath.empty());
    EXPECT_EQ(RecordsReceived(), 0u);
    EXPECT_TRUE(dialog->quits.empty());
}

// failWriteAt is the write the keyboard refuses, counted from the first record (0 refuses none);
// records is what the keyboard holds afterwards.
struct TransferCase {
    const char* name;
    std::string text;
    int failWriteAt;
    int result;
    std::size_t records;
};

class FirmwareDialogTransfer : public FirmwareDialog, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(FirmwareDialogTransfer, SendsTheCheckedFileReportsAndQuitsOnce)
{
    const TransferCase& c = GetParam();
    Start(1, "Tullo;V1.0.0");
    const std::wstring path = File("Tullo(RGB)BT_V1.0.1.bin", c.text);
    dialog->files = {path};
    const INT_PTR result = Run([&] {
        // Counted from the first record: the version read at opening is done.
        if (c.failWriteAt > 0)
            keyboard->FailWriteAt(c.failWriteAt);
        dialog->Click(kOpenCaption);
        dialog->Click(kUpdateCaption);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(app.FirmwarePath, path);
    EXPECT_EQ(Texts(), std::vector<std::wstring>{ResultText(c.result, "en-US")});
    // Exactly one quit, posted when one message box had been shown: the result box comes first.
    EXPECT_EQ(dialog->quits, std::vector<std::size_t>{1}) << "one quit, after the message";
    EXPECT_EQ(RecordsReceived(), c.records);
    // Only a written firmware is required to have shown 100 percent when the quit came.
    if (c.result == kFirmwareWritten) {
        EXPECT_EQ(dialog->percentAtQuit, 100);
    }
}

using namespace std::string_literals;

// 3 records plus the end record give 4. A refused 40th write leaves 39 records. Failing at 21
// leaves 20 of the 41 lines, the transfer reporting a send failure.
INSTANTIATE_TEST_SUITE_P(
    Files, FirmwareDialogTransfer,
    ::testing::Values(TransferCase{"CrLf", HexText(3, "\r\n"), 0, kFirmwareWritten, 4},
                      TransferCase{"LfOnly", HexText(3, "\n"), 0, kFirmwareWritten, 4},
                      // Longer than the socket can queue, so the refused write is seen.
                      TransferCase{"WriteFailsAtRecord40", HexText(2000, "\r\n"), 40, kFirmwareSendFailed, 39},
                      // Short enough to queue whole: every write succeeds, the
                      // keyboard leaves after 20 of the 41 records.
                      TransferCase{"KeyboardLeavesAfter20Of41", HexText(40, "\r\n"), 21, kFirmwareSendFailed, 20}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts the library refuses whole, and a file that is no text at all: none
// of them is firmware, and nothing of them may reach the keyboard.
struct RefusedCase {
    const char* name;
    std::string text;
    bool holdsNul = false;
};

// Lets googletest print a case by its name instead of its raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

// Index 12 lies in the data after ":", the count, the address and the type (9 characters), so a
// data digit becomes a non-hex letter.
std::string WithDigit(std::string line, std::size_t at, char digit)
{
    line[at] = digit;
    return line;
}

// OverLongRecord declares 0x3A = 58 data bytes, given as 116 zeros, with the matching checksum
// 0xC6 = 0x100 - 0x3A, so only its length is refused. The "\0"s literal keeps the NUL inside the
// string.
const RefusedCase kRefusedFiles[] = {
    {"BlankLineBetweenRecords", Record(0) + "\r\n\r\n" + Record(16) + "\r\n:00000001FF\r\n"},
    {"BadChecksum", Record(0) + "\r\n" + Record(16, true) + "\r\n:00000001FF\r\n"},
    {"NonHexDigit", Record(0) + "\r\n" + WithDigit(Record(16), 12, 'G') + "\r\n:00000001FF\r\n"},
    // 58 data bytes: the record does not fit one report.
    {"OverLongRecord", ":3A000000" + std::string(116, '0') + "C6\r\n:00000001FF\r\n"},
    {"NoRecordMark", "Tullo firmware V1.0.1\r\n"},
    {"Empty", ""},
    {"EmbeddedNul", HexText(1, "\r\n") + "\0"s + HexText(1, "\r\n"), true},
};

// The refusal the user reads: the file is no firmware and nothing was sent.
std::wstring RefusalText(const RefusedCase& c, const std::string& language)
{
    if (c.holdsNul)
        return ResultText(kFirmwareHasNul, language);
    // Every refusal except the NUL case shares one text per language.
    return language == "zh-CN" ? L"该文件不是有效的固件文件，未发送任何数据。"
                               : L"The file is not a valid firmware file. Nothing was sent.";
}

class FirmwareDialogRefusal : public FirmwareDialog,
                              public ::testing::WithParamInterface<std::tuple<RefusedCase, std::string>> {
protected:
    // 99 makes a check fail if NoteRefusal never ran.
    std::size_t recordsAtRefusal = 99;
    bool openAtRefusal = false;
    // What the dialog shows right after the refusal's message.
    void NoteRefusal()
    {
        recordsAtRefusal = RecordsReceived();
        // "Goes on" means the modal loop still runs, no transfer started and no quit was posted.
        openAtRefusal = dialog->IsModalRunning() && !dialog->Transferring() && dialog->quits.empty();
    }
};

TEST_P(FirmwareDialogRefusal, OpenRefusesTheFileSendsNothingAndTheDialogGoesOn)
{
    const RefusedCase& c = std::get<0>(GetParam());
    const std::string& language = std::get<1>(GetParam());
    Start(1, "Tullo;V1.0.0", language);
    const std::wstring good = File("Tullo(RGB)BT_V1.0.1.bin", HexText(3, "\r\n"));
    const std::wstring bad = File("Tullo(RGB)BT_V1.0.2.bin", c.text);
    dialog->files = {good, bad};
    std::wstring accepted;
    const INT_PTR result = Run([&] {
        dialog->Click(kOpenCaption);
        // The second Open picks the bad file and is refused; the good path accepted before must
        // remain.
        dialog->Click(kOpenCaption);
        NoteRefusal();
        accepted = dialog->AcceptedPath;
        // The file accepted before is still the one Update sends.
        dialog->Click(kUpdateCaption);
    });
    EXPECT_EQ(accepted, good);
    EXPECT_TRUE(openAtRefusal);
    EXPECT_EQ(recordsAtRefusal, 0u);
    // One refusal box, then the transfer's result, so the quit comes after 2 boxes.
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{RefusalText(c, language), ResultText(kFirmwareWritten, language)}));
    EXPECT_EQ(services.messageBoxes[0].type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog->quits, std::vector<std::size_t>{2}) << "only the transfer ends the program";
    // The good file's 3 records plus the end record.
    EXPECT_EQ(RecordsReceived(), 4u);
}

TEST_P(FirmwareDialogRefusal, UpdateChecksTheFileAgainSendsNothingAndTheDialogGoesOn)
{
    // No structured binding: the script below captures them (clang).
    const RefusedCase& c = std::get<0>(GetParam());
    const std::string& language = std::get<1>(GetParam());
    Start(1, "Tullo;V1.0.0", language);
    const std::string good = HexText(3, "\r\n");
    const std::wstring path = File("Tullo(RGB)BT_V1.0.1.bin", good);
    dialog->files = {path};
    const INT_PTR result = Run([&] {
        dialog->Click(kOpenCaption);
        // Changed on disk after it was accepted.
        File("Tullo(RGB)BT_V1.0.1.bin", c.text);
        dialog->Click(kUpdateCaption);
        NoteRefusal();
        File("Tullo(RGB)BT_V1.0.1.bin", good);
        dialog->Click(kUpdateCaption);
    });
    EXPECT_TRUE(openAtRefusal);
    EXPECT_EQ(recordsAtRefusal, 0u);
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{RefusalText(c, language), ResultText(kFirmwareWritten, language)}));
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog->quits, std::vector<std::size_t>{2});
    EXPECT_EQ(RecordsReceived(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Files, FirmwareDialogRefusal,
                         ::testing::Combine(::testing::ValuesIn(kRefusedFiles), ::testing::Values("en-US", "zh-CN")),
                         [](const auto& info) {
                             const std::string language = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    (language == "zh-CN" ? "Chinese" : "English");
                         });

TEST_F(FirmwareDialog, ARunningTransferIgnoresEveryOtherControlUntilItsEnd)
{
    Start(1, "Tullo;V1.0.0");
    // 50 records plus the end record, which the keyboard is later checked to hold.
    dialog->files = {File("Tullo(RGB)BT_V1.0.0.bin", HexText(50, "\r\n"))};
    bool stillRunning = false;
    int percent = -1;
    const INT_PTR result = Run([&] {
        dialog->Click(kOpenButton);
        dialog->Click(kUpdateButton);
        // Read as soon as Update returns: the transfer is running with the bar at 1 percent.
        percent = dialog->ProgressPercent;
        for (int id : {kCloseBox, kCancelButton, kGetVersionButton, kOpenButton, kUpdateButton})
            dialog->Click(id);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Escape and Return go through the dialog's key routing, where they would otherwise end
        // it.
        CDialog::RouteKeyEvent(dialog.get(), &esc, VK_ESCAPE, false);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        CDialog::RouteKeyEvent(dialog.get(), &enter, VK_RETURN, false);
        dialog->close();
        // Checked after every control, key and close attempt: the same transfer is still the
        // running one and the dialog still modal.
        stillRunning = dialog->IsModalRunning() && dialog->Transferring() &&
                       CQerlDialogFirmwareUpdate::RunningTransfer() == dialog.get();
    });
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(percent, 1);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog->fileDialogs, 1);
    EXPECT_EQ(Texts(), std::vector<std::wstring>{ResultText(kFirmwareWritten, "en-US")});
    EXPECT_EQ(RecordsReceived(), 51u);
    EXPECT_EQ(dialog->quits.size(), 1u);
    // The running transfer is cleared once it ends.
    EXPECT_EQ(CQerlDialogFirmwareUpdate::RunningTransfer(), nullptr);
}

TEST_F(FirmwareDialog, ARemovalDuringATransferWaitsForTheWorkerReportsAndQuits)
{
    Start(1, "Tullo;V1.0.0");
    // 20000 records keep the transfer running when the keyboard is taken away.
    dialog->files = {File("Tullo(RGB)BT_V1.0.0.bin", HexText(20000, "\r\n"))};
    bool endedAtRemoval = false;
    const INT_PTR result = Run([&] {
        dialog->Click(kOpenButton);
        dialog->Click(kUpdateButton);
        keyboard->Disconnect();
        // The removal is handled on the running transfer. It must end the transfer and post one
        // quit before returning, and the worker's later end message adds no box.
        CQerlDialogFirmwareUpdate::RunningTransfer()->FinishAfterRemoval();
        endedAtRemoval = !dialog->Transferring() && dialog->quits.size() == 1;
    });
    EXPECT_TRUE(endedAtRemoval);
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(services.messageBoxes.size(), 1u) << "the worker's own end message changes nothing";
    EXPECT_EQ(services.messageBoxes[0].text, ResultText(kFirmwareSendFailed, "en-US"));
    EXPECT_EQ(dialog->quits, std::vector<std::size_t>{1});
}

// At scale 2 every art coordinate is doubled in the rendered image.
TEST_F(FirmwareDialog, TheBarGrowsFromTheSelectedPicture)
{
    Start(1, "Tullo;V1.0.0");
    app.DialogScale = 2.0f;
    QImage empty, third, full;
    Run([&] {
        empty = dialog->Render();
        dialog->files = {File("Tullo(RGB)BT_V1.0.0.bin", HexText(1, "\r\n"))};
        dialog->Click(kOpenButton);
        dialog->Click(kUpdateButton);
        // Progress 50 and then 150 draw the bar a third of the way and then fully across, as the
        // checks below show.
        dialog->OnTransferProgress(50, 0);
        third = dialog->Render();
        dialog->OnTransferProgress(150, 0);
        full = dialog->Render();
    });
    // Bar from x 40 to 330 at y 150..172 of the art, here twice as large.
    const auto lit = [](const QImage& image, int artX) {
        const QColor c = image.pixelColor(artX * 2 + 1, 161 * 2);
        return c.red() > 180 && c.blue() < 100;
    };
    EXPECT_FALSE(lit(empty, 41));
    EXPECT_TRUE(lit(third, 41));
    // The bar spans 290 art pixels, so a third ends near 40 + 96 = 136: column 131 is lit and 139
    // is not.
    EXPECT_TRUE(lit(third, 40 + 290 / 3 - 5));
    EXPECT_FALSE(lit(third, 40 + 290 / 3 + 3));
    EXPECT_TRUE(lit(full, 328));
    // Saved under KESH_TEST_ARTEFACTS, or else a test-artefacts folder beside the test binary's
    // folder, for looking at the rendered dialog.
    const QString artefacts = qEnvironmentVariable("KESH_TEST_ARTEFACTS").isEmpty()
                                  ? QCoreApplication::applicationDirPath() + "/../test-artefacts"
                                  : qEnvironmentVariable("KESH_TEST_ARTEFACTS");
    QDir().mkpath(artefacts);
    EXPECT_TRUE(third.save(artefacts + "/firmware-update.png"));
}

} // namespace

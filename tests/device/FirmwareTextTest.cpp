/*
 * Checks the firmware hex path. ParseFirmwareText checks a whole text before anything is sent;
 * DecodeHexRecord turns one record's hex digits into a report payload; SendFirmwareHex writes one
 * 65-byte report per record and posts progress messages scaled to 150. RecordingUtil replaces the
 * keyboard: it records each write, can fail a chosen write, and can report from confirmDelivery
 * that the keyboard left before taking the data.
 */
#include "device/CKeyboardUtil.h"
#include "device/FirmwareHex.h"
#include "tests/device/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Stands in for the keyboard: keeps every report, can fail the k-th write
// or leave before taking what was written.
class RecordingUtil : public CKeyboardUtil {
public:
    bool write(const std::uint8_t* report, int length) override
    {
        // Every attempt is counted, the failing one too; with failAt at 0 no write fails, since
        // the first one counts as 1.
        if (++writes == failAt)
            return false;
        reports.emplace_back(report, report + length);
        return true;
    }
    bool read(std::uint8_t*, int*, int) override { return false; }
    void drainInput() override {}
    // Counts each call and reports failure while gone is set.
    bool confirmDelivery() override
    {
        ++confirmations;
        return !gone;
    }

    int failAt = 0;
    bool gone = false;
    int confirmations = 0;
    int writes = 0;
    std::vector<std::vector<std::uint8_t>> reports;
};

// A data record with a correct checksum, and the end record.
const std::string kData = ":0B0010006164647265737320676170A7";
const std::string kEnd = ":00000001FF";

bool Valid(const std::string& text)
{
    // The length includes the terminating NUL.
    return ParseFirmwareText(text.c_str(), static_cast<int>(text.size() + 1), nullptr);
}

TEST(FirmwareText, WholeTextIsCheckedFirst)
{
    struct Case {
        std::string text;
        bool valid;
    };
    // CR, LF and CR LF line ends are all accepted; blank lines may only trail.
    const Case cases[] = {
        {kData + "\r\n" + kEnd + "\r\n", true},
        {kData + "\n" + kEnd + "\n", true},
        {kData + "\r" + kEnd + "\r", true},
        {kData + "\r\n" + kEnd, true},                    // last line without end
        {kData + "\r\n" + kEnd + "\r\n\r\n\n", true},     // blank lines may trail
        {kData + "\r\n\r\n" + kEnd + "\r\n", false},      // blank line between records
        {"\r\n" + kData + "\r\n", false},                 // starts with a blank line
        {"x" + kData, false},
        {kData + "\r\n0000000001FF\r\n", false},          // line without ':'
        {":0B0010006164647265737320676170A8\r\n", false}, // checksum
        {":0B0010006164647265737320676170A\r\n", false},  // odd digit count
        {":0B00100061646472657373206761G0A7\r\n", false}, // non-hex digit
        {":0C0010006164647265737320676170A6\r\n", false}, // count disagrees with length
        {":0000\r\n", false},                              // shorter than a record
        {kData + " \r\n", false},                          // trailing space
        {"", false},
        // 58 data bytes: 63 decoded bytes do not fit one report.
        {":3A000000" + std::string(116, '0') + "C6\r\n", false},
        {":39000000" + std::string(114, '0') + "C7\r\n", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Valid(c.text), c.valid) << c.text;
    // Null text and zero length are both rejected.
    EXPECT_FALSE(ParseFirmwareText(nullptr, 10, nullptr));
    EXPECT_FALSE(ParseFirmwareText(kEnd.c_str(), 0, nullptr));
}

TEST(FirmwareText, LengthBoundsTheText)
{
    // No NUL within length: nothing past it is read.
    std::string text = kEnd + "\r\n";
    std::vector<char> exact(text.begin(), text.end());
    EXPECT_TRUE(ParseFirmwareText(exact.data(), static_cast<int>(exact.size()), nullptr));
    // Five characters end before the record is complete, so the text is rejected.
    EXPECT_FALSE(ParseFirmwareText(exact.data(), 5, nullptr)); // cut inside the record
}

TEST(FirmwareText, DecodeHexRecordFillsThePayload)
{
    // Byte 0 is 0 and byte 1 is fixed; the decoded bytes start at index 2 and the rest stays zero.
    auto payload = DecodeHexRecord("0A0B");
    EXPECT_EQ(payload[0], 0x00);
    EXPECT_EQ(payload[1], 0x3A);
    EXPECT_EQ(payload[2], 0x0A);
    EXPECT_EQ(payload[3], 0x0B);
    for (size_t i = 4; i < payload.size(); ++i)
        EXPECT_EQ(payload[i], 0);
    // A lone final digit becomes the high nibble, and a pair that is not hex decodes to 0.
    EXPECT_EQ(DecodeHexRecord("7")[2], 0x70);
    EXPECT_EQ(DecodeHexRecord("zz1f")[2], 0x00);
}

struct TransferCase {
    std::string text;
    size_t reports;
    std::vector<WPARAM> progress;
};

class FirmwareTransfer : public testing::TestWithParam<TransferCase> {};

TEST_P(FirmwareTransfer, SendsOneReportPerRecordWithProgress)
{
    const auto& c = GetParam();
    devtest::MessageRecorder recorder;
    RecordingUtil device;
    HWND window = platform::NewWindowHandle();
    std::vector<char> text(c.text.begin(), c.text.end());
    text.push_back('\0');
    EXPECT_TRUE(SendFirmwareHex(window, text.data(), &device, static_cast<int>(text.size())));
    ASSERT_EQ(device.reports.size(), c.reports);
    EXPECT_EQ(recorder.Progress(), c.progress);
    for (const auto& report : device.reports) {
        ASSERT_EQ(report.size(), 65u);
        EXPECT_EQ(report[0], 0);
        EXPECT_EQ(report[1], 0x00);
        EXPECT_EQ(report[2], 0x3A);
    }
}

// n - 1 data lines followed by the end record, so n records in all.
std::string Records(int n)
{
    std::string text;
    for (int i = 0; i < n - 1; ++i)
        text += kData + "\r\n";
    return text + kEnd + "\r\n";
}

// Progress for record i of n is 150 * i / n, e.g. 75 and 150 for two records.
std::vector<WPARAM> Steps(int n)
{
    std::vector<WPARAM> values;
    for (int i = 1; i <= n; ++i)
        values.push_back(static_cast<WPARAM>(150 * i / n));
    return values;
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, FirmwareTransfer,
    testing::Values(TransferCase{kData + "\r\n" + kEnd + "\r\n", 2, {75, 150}},
                    // An LF-only file counts its records, not CR characters.
                    TransferCase{kData + "\n" + kEnd + "\n", 2, {75, 150}},
                    TransferCase{kEnd + "\n", 1, {150}},
                    TransferCase{kData + "\r\n" + kEnd + "\r\n\r\n", 2, {75, 150}},
                    TransferCase{Records(300), 300, Steps(150)}));

TEST(FirmwareTransferFailure, BadTextSendsNothingAndFailedWriteStops)
{
    devtest::MessageRecorder recorder;
    RecordingUtil device;
    std::string bad = kData + "\r\n\r\n" + kEnd + "\r\n";
    // The blank line between records fails the check, so nothing is written.
    EXPECT_FALSE(SendFirmwareHex(platform::NewWindowHandle(), bad.c_str(), &device,
                                 static_cast<int>(bad.size())));
    EXPECT_TRUE(device.reports.empty());

    device.failAt = 2;
    std::string good = Records(3);
    EXPECT_FALSE(SendFirmwareHex(platform::NewWindowHandle(), good.c_str(), &device,
                                 static_cast<int>(good.size())));
    // The second write fails, so only the first report is kept, and progress stops at 150 * 1 / 3
    // = 50.
    EXPECT_EQ(device.reports.size(), 1u);
    EXPECT_EQ(recorder.Progress(), std::vector<WPARAM>{50});
}

TEST(FirmwareTransferFailure, AKeyboardGoneBeforeTakingTheLastRecordFailsTheTransfer)
{
    devtest::MessageRecorder recorder;
    RecordingUtil device;
    device.gone = true;
    std::string good = Records(3);
    EXPECT_FALSE(SendFirmwareHex(platform::NewWindowHandle(), good.c_str(), &device,
                                 static_cast<int>(good.size())));
    EXPECT_EQ(device.reports.size(), 3u) << "every write went out";
    // All three writes succeed; the single delivery check after them fails, and so the transfer
    // fails.
    EXPECT_EQ(device.confirmations, 1) << "asked once, after the last record";
}

TEST(FirmwareTransferFailure, DataRecordBytesReachTheReport)
{
    RecordingUtil device;
    std::string text = kData + "\r\n";
    // A single data line without an end record is still sent.
    ASSERT_TRUE(SendFirmwareHex(nullptr, text.c_str(), &device, static_cast<int>(text.size())));
    ASSERT_EQ(device.reports.size(), 1u);
    const auto& r = device.reports[0];
    const std::uint8_t expected[] = {0x0B, 0x00, 0x10, 0x00, 0x61, 0x64, 0x64, 0x72,
                                     0x65, 0x73, 0x73, 0x20, 0x67, 0x61, 0x70, 0xA7};
    // All 16 decoded bytes of the record start at index 3, and the byte after them is 0.
    EXPECT_EQ(std::memcmp(r.data() + 3, expected, sizeof expected), 0);
    EXPECT_EQ(r[3 + sizeof expected], 0);
}

} // namespace

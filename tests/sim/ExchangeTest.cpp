// Every exchange of the library against the simulated keyboard, through the
// real enumeration and socket transport: the exact reports on the wire, what
// each side stores, and failures part-way.

#include "ExchangeFixture.h"
#include "SimTestSupport.h"

#include "device/KeshKBHWI.h"

#include <numeric>

using simtest::ExchangeTest;
using simtest::Payload;
using simtest::Reports;
using sim::Report;
namespace cmd = sim::cmd;

namespace {

Report Request(std::uint8_t command) { return sim::CommandReport(command); }

// Builds a key record that holds no definition: byte 1 is the record mark, bytes 2 and 3 are the
// layer and key as sent on the wire, and bytes 4 and 5 are zero.
Report EmptyRecord(int layer, int key)
{
    return Payload({0, cmd::KeyRecord, static_cast<std::uint8_t>(layer), static_cast<std::uint8_t>(key), 0, 0});
}

// The host's key-write end: P[0] = 0, then 63 bytes 0xF6.
Report KeyWriteEnd()
{
    Report r = sim::FilledReport(cmd::KeysEnd);
    r[0] = 0;
    return r;
}

// Puts the count n in byte 2 and the data from byte 3 on. A 64-byte report therefore holds at most
// 61 data bytes per chunk.
Report Chunk(std::uint8_t marker, const std::uint8_t* bytes, int n)
{
    Report r = sim::CommandReport(marker, {static_cast<std::uint8_t>(n)});
    std::copy_n(bytes, n, r.begin() + 3);
    return r;
}

// The segments of a macro record as the keyboard stores them.
Reports MacroSegments(int layer, int key, int kind, int repeat, int format, int delay,
                      const std::vector<std::uint8_t>& data)
{
    // Every segment repeats the full header. Byte 4 is the kind, 5 the repeat, 6 the format, 7 and
    // 8 the delay high byte first, and 9 and 10 the data length. The data takes 53 bytes per
    // segment from byte 11. For 56 bytes this gives two segments, the second with 3 bytes. For no
    // data, max(length, 1) still makes one header-only segment.
    const int length = static_cast<int>(data.size());
    Report header = Payload({0, cmd::KeyRecord, static_cast<std::uint8_t>(layer), static_cast<std::uint8_t>(key),
                             static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(repeat),
                             static_cast<std::uint8_t>(format), static_cast<std::uint8_t>(delay >> 8),
                             static_cast<std::uint8_t>(delay), static_cast<std::uint8_t>(length >> 8),
                             static_cast<std::uint8_t>(length)});
    Reports out;
    for (int pos = 0; pos < std::max(length, 1); pos += 53) {
        Report segment = header;
        for (int i = 0; i < 53 && pos + i < length; ++i)
            segment[static_cast<std::size_t>(11 + i)] = data[static_cast<std::size_t>(pos + i)];
        out.push_back(segment);
    }
    return out;
}

// n must not exceed a.size().
std::vector<int> Head(const std::vector<int>& a, std::size_t n) { return {a.begin(), a.begin() + static_cast<long>(n)}; }

// Library layer 0 goes out as wire layer 1, and keys keep their number, so Set(0, 30) becomes
// record (1, 30). The continuous key's 300 goes out as 0x01 0x2C, high byte first. Progress counts
// slots as if each layer had 108 keys, even when only 30 are written. For example, layer 2 key 2
// posts (2 - 1) * 108 + 1 = 109.
TEST_F(ExchangeTest, KeyWriteSendsEverySlotInLayerOrderWithProgress)
{
    ASSERT_TRUE(hwi.prepare());
    Set(0, 30, {0, 2, 0x04, 0x05});
    Set(1, 2, {1, 300, 2, 0x0B, 0x0C});
    // Per the expected reports, the arguments limit the write to keys 1 to 30 of layers 1 and 2.
    ASSERT_TRUE(hwi.writeKeyConfigurationToDev(window, 30, 2));

    Report normal = EmptyRecord(1, 30);
    normal[5] = 2;
    normal[6] = 0x04;
    normal[7] = 0x05;
    const Report continuous = Payload({0, cmd::KeyRecord, 2, 2, 1, 0x01, 0x2C, 2, 0x0B, 0x0C});
    Reports expected{Request(cmd::WriteKeys)};
    std::vector<WPARAM> progress;
    for (int layer = 1; layer <= 2; ++layer)
        for (int key = 1; key <= 30; ++key) {
            expected.push_back(layer == 1 && key == 30 ? normal
                               : layer == 2 && key == 2 ? continuous
                                                        : EmptyRecord(layer, key));
            progress.push_back(static_cast<WPARAM>((layer - 1) * 108 + key - 1));
        }
    expected.push_back(KeyWriteEnd());
    EXPECT_EQ(Received(), expected);
    EXPECT_EQ(messages.Progress(window), progress);
}

// The definitions map onto the header as the expected segments show. Field 1 values 1, 0 and 2 go
// out as kinds 3, 2 and 4. Fields 2, 3 and 4 are the repeat, format and delay, and field 5 is the
// step count. In format 1, each step is a code followed by a delay and takes 4 bytes: the code,
// 0xC8, then the delay high byte first. In format 0, each code is one byte, so 54 codes need two
// segments and 53 need one. A macro with zero steps goes out as the plain empty record. Progress
// is posted once per slot, not once per segment.
TEST_F(ExchangeTest, MacroRecordsSpanSegmentsAndAStepLessMacroSendsTheEmptyRecord)
{
    // Format 1, 14 steps: L = 56, two segments, the second with 3 data bytes.
    std::vector<int> withDelays{2, 1, 0, 1, 0, 14};
    std::vector<std::uint8_t> data56;
    for (int j = 0; j < 14; ++j) {
        withDelays.push_back(j + 1);
        withDelays.push_back(300 + j);
        data56.insert(data56.end(), {static_cast<std::uint8_t>(j + 1), 0xC8, static_cast<std::uint8_t>((300 + j) >> 8),
                                     static_cast<std::uint8_t>(300 + j)});
    }
    std::vector<int> codes54{2, 0, 3, 0, 500, 54};
    std::vector<int> codes53{2, 2, 0, 0, 20, 53};
    std::vector<std::uint8_t> data54, data53;
    for (int j = 0; j < 54; ++j) {
        codes54.push_back(j + 1);
        data54.push_back(static_cast<std::uint8_t>(j + 1));
        if (j < 53) {
            codes53.push_back(j + 100);
            data53.push_back(static_cast<std::uint8_t>(j + 100));
        }
    }
    // The result of prepare is not checked in this test.
    hwi.prepare();
    Set(0, 1, withDelays);
    Set(0, 2, codes54);
    Set(0, 3, codes53);
    Set(0, 4, {2, 0, 1, 0, 0, 0});
    ASSERT_TRUE(hwi.writeKeyConfigurationToDev(window, 4, 1));

    Reports expected{Request(cmd::WriteKeys)};
    for (const Reports& r : {MacroSegments(1, 1, 3, 0, 1, 0, data56), MacroSegments(1, 2, 2, 3, 0, 500, data54),
                             MacroSegments(1, 3, 4, 0, 0, 20, data53)})
        expected.insert(expected.end(), r.begin(), r.end());
    expected.push_back(EmptyRecord(1, 4));
    expected.push_back(KeyWriteEnd());
    const Reports received = Received();
    ASSERT_EQ(received.size(), 8u) << "2 + 2 + 1 segments, the empty record, request and end";
    EXPECT_EQ(received, expected);
    EXPECT_EQ(messages.Progress(window), (std::vector<WPARAM>{0, 1, 2, 3}));
    EXPECT_EQ(keyboard.KeyRecord(1, 1).size(), 2u);
}

// Writes 108 keys of 9 layers, 972 slots, with no window, and then reads them back. The 20-step
// format-1 macro is 80 bytes, so it takes two segments. That gives 972 + 1 + 1 reports from the
// keyboard, while the host sends only the one read request.
TEST_F(ExchangeTest, KeysReadBackAsTheyWereWritten)
{
    const std::vector<int> normal{0, 3, 0x04, 0x05, 0x06};
    const std::vector<int> continuous{1, 300, 2, 0x0B, 0x0C};
    std::vector<int> macro{2, 1, 0, 1, 0, 20};
    for (int j = 0; j < 20; ++j) {
        macro.push_back(j + 1);
        macro.push_back(1000 + j);
    }
    hwi.prepare();
    Set(0, 1, normal);
    Set(8, 108, continuous);
    Set(3, 50, macro);
    ASSERT_TRUE(hwi.writeKeyConfigurationToDev(nullptr, 108, 9));
    Received();
    EXPECT_TRUE(messages.Take().empty()) << "no window, no progress";

    hwi.prepare();
    ASSERT_TRUE(hwi.readKeyDefinationFromDev(window));
    EXPECT_EQ(keyboard.Sent().size(), 972u + 1 + 1) << "every slot, the macro's second segment, the end";
    EXPECT_EQ(Received(), Reports{Request(cmd::ReadKeys)});

    EXPECT_EQ(Head(Config(0, 1), 5), normal);
    EXPECT_EQ(Head(Config(8, 108), 5), continuous);
    const std::vector<int> got = Config(3, 50);
    EXPECT_EQ(Head(got, 6 + 2 * 20), macro) << "the delay after the last step included";
    // The -7 fill just past the macro shows that the read wrote exactly 6 + 40 values.
    EXPECT_EQ(got[6 + 2 * 20], -7);
    EXPECT_EQ(Head(Config(0, 2), 2), (std::vector<int>{0, 0})) << "the empty record reads as none";

    const std::vector<WPARAM> progress = messages.Progress(window);
    std::vector<WPARAM> allSlots(972);
    std::iota(allSlots.begin(), allSlots.end(), 0);
    EXPECT_EQ(progress, allSlots);
}

// The scripted reply holds three records with layer 0, layer 10 or key 109 and one report with
// another mark, and none of them changes anything or posts progress. Wire (1, 6) replaces library
// (0, 6). The 54-byte macro spans two segments. The end mark in byte 0 stops the read, so record
// (1, 8) is never taken. Slot (0, 5) keeps its old value because no valid record names it.
// Progress is 5 for (1, 6) and 108 for (2, 1).
TEST_F(ExchangeTest, KeyReadTakesOnlyWhatTheKeyboardNames)
{
    hwi.prepare();
    Set(0, 5, {0, 1, 0x29});
    Set(0, 6, {0, 1, 0x2A});
    Report replaced = EmptyRecord(1, 6);
    replaced[5] = 1;
    replaced[6] = 0x33;
    Report endFirstByte = EmptyRecord(1, 7);
    endFirstByte[0] = cmd::KeysEnd; // ends the read though R[1] is a record mark
    const Reports macro54 = MacroSegments(2, 1, 2, 1, 0, 0, std::vector<std::uint8_t>(54, 0x04));
    keyboard.WithState([&](sim::SimDeviceState& s) {
        s.scriptedReplies[cmd::ReadKeys] = {Payload({0, cmd::KeyRecord, 0, 5, 0, 1, 1}),
                                            Payload({0, cmd::KeyRecord, 10, 5, 0, 1, 1}),
                                            Payload({0, cmd::KeyRecord, 1, 109, 0, 1, 1}),
                                            Payload({0, 0x55, 1, 5}),
                                            replaced,
                                            macro54[0],
                                            macro54[1],
                                            endFirstByte,
                                            EmptyRecord(1, 8)};
    });
    ASSERT_TRUE(hwi.readKeyDefinationFromDev(window));
    EXPECT_EQ(Head(Config(0, 5), 3), (std::vector<int>{0, 1, 0x29}));
    EXPECT_EQ(Head(Config(0, 6), 3), (std::vector<int>{0, 1, 0x33}));
    const std::vector<int> macro = Config(1, 1);
    EXPECT_EQ(Head(macro, 6), (std::vector<int>{2, 0, 1, 0, 0, 54}));
    // The 54th code arrives in the macro's second segment.
    EXPECT_EQ(macro[6 + 53], 4);
    EXPECT_EQ(messages.Progress(window), (std::vector<WPARAM>{5, 108}));

    keyboard.WithState([&](sim::SimDeviceState& s) {
        // A first report of all KeysEnd ends the read at once, so the record after it is never
        // applied and no progress is posted.
        s.scriptedReplies[cmd::ReadKeys] = {sim::FilledReport(cmd::KeysEnd), EmptyRecord(1, 5)};
    });
    ASSERT_TRUE(hwi.readKeyDefinationFromDev(window));
    EXPECT_EQ(Head(Config(0, 5), 3), (std::vector<int>{0, 1, 0x29}));
    EXPECT_TRUE(messages.Take().empty());
}

// The macro's 60 bytes need two segments. The third read, the second segment, fails, so the read
// returns false. The first record stays stored, and only its slot posts progress.
TEST_F(ExchangeTest, KeyReadFailingInsideAMacroKeepsEarlierRecords)
{
    hwi.prepare();
    Set(0, 2, {0, 1, 0x2A});
    Report first = EmptyRecord(1, 1);
    first[5] = 1;
    first[6] = 0x04;
    const Reports macro = MacroSegments(1, 2, 2, 1, 0, 0, std::vector<std::uint8_t>(60, 0x05));
    keyboard.WithState([&](sim::SimDeviceState& s) {
        s.scriptedReplies[cmd::ReadKeys] = {first, macro[0], macro[1], sim::FilledReport(cmd::KeysEnd)};
    });
    keyboard.FailReadAt(3);
    EXPECT_FALSE(hwi.readKeyDefinationFromDev(window));
    EXPECT_EQ(Head(Config(0, 1), 3), (std::vector<int>{0, 1, 0x04}));
    EXPECT_EQ(Head(Config(0, 2), 2), (std::vector<int>{0, 0})) << "the slot of the broken record is left empty";
    EXPECT_EQ(messages.Progress(window), std::vector<WPARAM>{0});
}

// With the tenth report refused, the keyboard holds the request and records (1, 1) to (1, 8), nine
// reports in all. No end report follows, and the host's table is left as it was set.
TEST_F(ExchangeTest, KeyWriteFailingPartWayKeepsTheTableAndSendsNoEnd)
{
    hwi.prepare();
    Set(0, 1, {0, 1, 0x04});
    // Longer than the socket can queue, so the refused write is seen.
    keyboard.FailWriteAt(10);
    EXPECT_FALSE(hwi.writeKeyConfigurationToDev(window, 108, 9));
    const Reports received = Received();
    ASSERT_EQ(received.size(), 9u);
    EXPECT_EQ(received.back(), EmptyRecord(1, 8));
    EXPECT_EQ(Head(Config(0, 1), 3), (std::vector<int>{0, 1, 0x04}));
    EXPECT_LT(messages.Progress(window).size(), 972u);
}

// After the keyboard hangs up, each call fails. The light table is still stored locally first:
// stored[323] is 323 & 0xFF = 67. The key write and the firmware transfer post no progress.
TEST_F(ExchangeTest, WritesToAClosedKeyboardFailWithoutKillingTheProcess)
{
    keyboard.Disconnect();
    int values[324];
    std::iota(values, values + 324, 0);
    EXPECT_FALSE(hwi.setKeyboardLightArea(values, 108));
    int stored[324] = {};
    hwi.getKeyboardLightArea(stored);
    EXPECT_EQ(stored[323], 323 & 0xFF) << "stored before the first report";
    EXPECT_FALSE(hwi.writeKeyTriggerToDev(values, 108));
    EXPECT_FALSE(hwi.writeKeyConfigurationToDev(window, 108, 9));
    EXPECT_TRUE(messages.Take().empty());
    char hex[] = ":00000001FF\r\n";
    EXPECT_FALSE(hwi.WriteFirmwareToKeyboard(hex, static_cast<int>(sizeof hex), window));
    wchar_t text[64] = {};
    EXPECT_FALSE(hwi.ReadKeyboardVersion(text));
    int counters[108] = {};
    EXPECT_FALSE(hwi.getPressCounterFromDev(counters));
}

// request starts the exchange, marker tags each data chunk, and end closes it.
struct TableCase {
    const char* name;
    std::uint8_t request, marker, end;
};

// Dispatches to the light or the trigger calls, according to the case's request.
class TableWrite : public ExchangeTest, public ::testing::WithParamInterface<TableCase> {
protected:
    bool Write(int* values, int keyCount)
    {
        return GetParam().request == cmd::WriteLight ? hwi.setKeyboardLightArea(values, keyCount)
                                                     : hwi.writeKeyTriggerToDev(values, keyCount);
    }
    void Stored(int* values)
    {
        GetParam().request == cmd::WriteLight ? hwi.getKeyboardLightArea(values) : hwi.getKeyTriggerValue(values);
    }
};

// 87 keys times 3 is 261 bytes, sent as four chunks of 61 and one of 17 (261 - 244). Values 0x100
// + i send only their low byte i. The whole 324-entry table is stored, beyond the bytes sent:
// stored[300] is 300 & 0xFF = 44. With 0 keys, only the request and the end go out.
TEST_P(TableWrite, SendsTheFirstKeyCountTimesThreeBytesInChunksOf61)
{
    const TableCase& c = GetParam();
    int values[324];
    std::uint8_t bytes[324];
    for (int i = 0; i < 324; ++i) {
        values[i] = 0x100 + i; // only the low byte travels
        bytes[i] = static_cast<std::uint8_t>(i);
    }
    ASSERT_TRUE(Write(values, 87));
    const Reports expected{Request(c.request),         Chunk(c.marker, bytes, 61),
                           Chunk(c.marker, bytes + 61, 61), Chunk(c.marker, bytes + 122, 61),
                           Chunk(c.marker, bytes + 183, 61), Chunk(c.marker, bytes + 244, 17),
                           sim::FilledReport(c.end)};
    EXPECT_EQ(Received(), expected);
    int stored[324] = {};
    Stored(stored);
    EXPECT_EQ(stored[300], 300 & 0xFF) << "all 324 bytes are stored";

    ASSERT_TRUE(Write(values, 0));
    EXPECT_EQ(Received(), (Reports{Request(c.request), sim::FilledReport(c.end)}));
    EXPECT_TRUE(messages.Take().empty());
}

// The name lambda gives the tests the suffixes light and trigger.
INSTANTIATE_TEST_SUITE_P(LightAndTrigger, TableWrite,
                         ::testing::Values(TableCase{"light", cmd::WriteLight, cmd::LightData, cmd::LightEnd},
                                           TableCase{"trigger", cmd::WriteTrigger, cmd::TriggerData,
                                                     cmd::TriggerEnd}),
                         [](const auto& info) { return std::string(info.param.name); });


// The stray report with mark 0x55 does not disturb either read. Light values wrap as bytes, so at
// i = 40 the keyboard holds 280 & 0xFF = 24.
TEST_F(ExchangeTest, LightAndTriggerReadsFillTheTables)
{
    keyboard.WithState([](sim::SimDeviceState& s) {
        for (int i = 0; i < 324; ++i) {
            s.light[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7);
            s.trigger[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(255 - i % 200);
        }
    });
    keyboard.SetStrays({Payload({0, 0x55, 9, 9, 9})});
    ASSERT_TRUE(hwi.readKeyLightFromDev());
    ASSERT_TRUE(hwi.readKeyTriggerFromDev());
    EXPECT_EQ(Received(), (Reports{Request(cmd::ReadLight), Request(cmd::ReadTrigger)}));
    int light[324], trigger[324];
    hwi.getKeyboardLightArea(light);
    hwi.getKeyTriggerValue(trigger);
    for (int i = 0; i < 324; ++i) {
        ASSERT_EQ(light[i], (i * 7) & 0xFF) << i;
        ASSERT_EQ(trigger[i], 255 - i % 200) << i;
    }
}

// The first chunk's count byte says 200, but at most 61 bytes are taken from it. The six chunks
// offer 366 bytes, of which only 324 are kept, so every entry reads as 1.
TEST_F(ExchangeTest, LightReadTakesAtMost61BytesPerChunkAnd324InAll)
{
    std::uint8_t ones[61];
    std::fill_n(ones, 61, 1);
    Report oversized = Chunk(cmd::LightData, ones, 61);
    oversized[2] = 200;
    Reports replies{oversized};
    for (int i = 0; i < 5; ++i)
        replies.push_back(Chunk(cmd::LightData, ones, 61)); // 366 bytes offered
    replies.push_back(sim::FilledReport(cmd::LightEnd));
    keyboard.WithState([&](sim::SimDeviceState& s) { s.scriptedReplies[cmd::ReadLight] = replies; });
    ASSERT_TRUE(hwi.readKeyLightFromDev());
    int light[324];
    hwi.getKeyboardLightArea(light);
    EXPECT_TRUE(std::all_of(light, light + 324, [](int v) { return v == 1; }));
}

TEST_F(ExchangeTest, LightReadFailingPartWayKeepsTheChunksReceived)
{
    int before[324];
    std::fill_n(before, 324, 9);
    // A key count of 0 stores all 324 nines locally and sends no chunk.
    hwi.setKeyboardLightArea(before, 0);
    keyboard.WithState([](sim::SimDeviceState& s) { s.light.fill(3); });
    // Two 61-byte chunks arrive before the third read fails. Entries 0 to 121 therefore hold 3,
    // and entries from 122 on keep 9.
    keyboard.FailReadAt(3);
    EXPECT_FALSE(hwi.readKeyLightFromDev());
    int light[324];
    hwi.getKeyboardLightArea(light);
    EXPECT_EQ(light[121], 3);
    EXPECT_EQ(light[122], 9);
}

// Each counter is four bytes, least significant first. Bytes 01 02 03 04 give 0x04030201, and
// counter 1 lands in counters[0]. With the second read failing, only the first chunk updates the
// array.
TEST_F(ExchangeTest, CountersArriveLeastSignificantByteFirst)
{
    keyboard.SetCounter(1, 0x04030201);
    keyboard.SetCounter(108, 0x7FFFFFFF);
    int counters[108] = {};
    ASSERT_TRUE(hwi.getPressCounterFromDev(counters));
    EXPECT_EQ(Received(), Reports{Request(cmd::ReadCounters)});
    EXPECT_EQ(counters[0], 0x04030201);
    EXPECT_EQ(counters[1], 0);
    EXPECT_EQ(counters[107], 0x7FFFFFFF);

    keyboard.SetCounter(1, 5);
    keyboard.SetCounter(108, 6);
    keyboard.FailReadAt(2);
    EXPECT_FALSE(hwi.getPressCounterFromDev(counters)) << "a failed read is reported";
    EXPECT_EQ(counters[0], 5) << "the first chunk was taken";
    EXPECT_EQ(counters[107], 0x7FFFFFFF) << "the rest is what was held before";
}

// Each version byte widens to one wide character, so 0xE9 becomes U+00E9. The 15 bytes end at the
// first zero. Index 62 stays untouched. ReadKeyTrack sends the key in byte 2 and returns the key
// and its value 0xC8 = 200. getHardwareVersion sends a further version request.
TEST_F(ExchangeTest, VersionAndTravelAreOneByteOneCharacter)
{
    keyboard.SetVersion("Tullo;V1.2.0 \xE9\xFF");
    keyboard.SetTravel(30, 0xC8);
    wchar_t text[64];
    std::fill_n(text, 64, L'#');
    ASSERT_TRUE(hwi.ReadKeyboardVersion(text));
    EXPECT_EQ(std::wstring(text, 15), L"Tullo;V1.2.0 \u00E9\u00FF");
    EXPECT_EQ(text[15], L'\0') << "zero padding terminates the text";
    EXPECT_EQ(text[62], L'#') << "at most 62 characters";

    wchar_t values[64] = {};
    ASSERT_TRUE(hwi.ReadKeyTrack(values, 30));
    EXPECT_EQ(values[0], 30);
    EXPECT_EQ(values[1], 200);
    EXPECT_EQ(std::wstring(hwi.getHardwareVersion()).substr(0, 12), L"Tullo;V1.2.0");
    EXPECT_EQ(Received(), (Reports{Request(cmd::ReadVersion), sim::CommandReport(cmd::ReadTrack, {30}),
                                   Request(cmd::ReadVersion)}));
}

// Two reports already queued are discarded, so the reply to this request gives the new version,
// not old.
TEST_F(ExchangeTest, ReportsPendingFromEarlierAreDrainedBeforeARequest)
{
    keyboard.SetVersion("Tullo;V1.0.0");
    ASSERT_TRUE(keyboard.SendReport(sim::CommandReport(cmd::ReadVersion, {'o', 'l', 'd'})));
    ASSERT_TRUE(keyboard.SendReport(sim::CommandReport(cmd::ReadTrack, {1, 1})));
    wchar_t text[64] = {};
    ASSERT_TRUE(hwi.ReadKeyboardVersion(text));
    EXPECT_EQ(std::wstring(text), L"Tullo;V1.0.0");
}

// A timeout leaves the connection usable for the next exchange.
TEST_F(ExchangeTest, SilentKeyboardTimesOutAndALaterExchangeWorks)
{
    keyboard.SetSilent(true);
    wchar_t text[64] = {};
    EXPECT_FALSE(hwi.ReadKeyboardVersion(text));
    keyboard.SetSilent(false);
    EXPECT_TRUE(hwi.ReadKeyboardVersion(text));
    EXPECT_EQ(std::wstring(text), L"Tullo;V1.0.0");
}

// Each text line becomes one report: the record mark, then the line's bytes. For example, 04 0000
// 00 01020304 is followed by checksum F2, because the bytes sum to 0x0E and 0x0E + 0xF2 = 0x100.
// CRLF, LF and CR line endings, lowercase hex and a final line without an ending all give the same
// two reports. The trailing zero is counted in the length passed.
TEST_F(ExchangeTest, FirmwareSendsOneReportPerRecordWithProgress)
{
    const Report data = Payload({0, cmd::FirmwareRecord, 0x04, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0xF2});
    const Report end = Payload({0, cmd::FirmwareRecord, 0x00, 0x00, 0x00, 0x01, 0xFF});
    for (std::string text : {":0400000001020304F2\r\n:00000001FF\r\n", ":0400000001020304F2\n:00000001FF\n",
                             ":0400000001020304f2\r:00000001FF"}) {
        SCOPED_TRACE(text);
        text.push_back('\0');
        ASSERT_TRUE(hwi.WriteFirmwareToKeyboard(text.data(), static_cast<int>(text.size()), window));
        EXPECT_EQ(Received(), (Reports{data, end}));
        EXPECT_EQ(messages.Progress(window), (std::vector<WPARAM>{75, 150}));
    }
}


// The whole text is checked before the first report, since no bad text sends or posts anything.
// :0A0B declares 10 data bytes that are not there, and the empty text holds only the terminator.
TEST_F(ExchangeTest, BadFirmwareTextSendsNothing)
{
    for (std::string text : {":0400000001020304F3\r\n:00000001FF\r\n",          // checksum
                             ":0400000001020304F2\r\n\r\n:00000001FF\r\n",      // blank line between records
                             ":0400000001020304F2\r\n00000001FF\r\n",           // no colon
                             "\r\n:00000001FF\r\n", ":0A0B\r\n", ""}) {
        SCOPED_TRACE(text);
        text.push_back('\0');
        EXPECT_FALSE(hwi.WriteFirmwareToKeyboard(text.data(), static_cast<int>(text.size()), window));
        EXPECT_TRUE(Received().empty());
        EXPECT_TRUE(messages.Take().empty());
    }
}

} // namespace

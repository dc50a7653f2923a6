// Every exchange's reports, against a scripted keyboard reached through the
// library's real enumeration and socket transport.
#include "device/KeshKBHWI.h"
#include "platform/hid/HidOpenFailure.h"
#include "tests/device/ScriptedPeer.h"
#include "tests/support/UnprivilegedChild.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <numeric>
#include <thread>

namespace {

using devtest::HostReport;
using devtest::MakePayload;
using devtest::Payload;
using devtest::Reply;

// The socket the scripted peer serves; its vendor, pid 5430 and mi_01 mark make the library
// enumerate it as a keyboard interface.
constexpr const char* kName = "hid#vid_0483&pid_5430&mi_01#sim0";

// Strips the leading report id from a 65-byte report; any other size gives an all-zero payload, so
// command checks fail instead of reading out of range.
Payload PayloadOf(const HostReport& report)
{
    Payload p{};
    if (report.size() == 65)
        std::copy(report.begin() + 1, report.end(), p.begin());
    return p;
}

// Head bytes of a record payload, built by MakePayload with its default fill.
Payload Record(std::initializer_list<std::uint8_t> head)
{
    return MakePayload(head);
}

// Members are built in declaration order: the folder before the peer that serves in it, and the
// device last, so that it is destroyed first and closes before the peer and folder go.
class Exchange : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device.__createDev()); }

    // The host's reports as payloads, once the host has let go.
    std::vector<Payload> Sent()
    {
        // Closing first makes the peer see every report the host sent, so the list below is
        // complete.
        device.__closeDev();
        EXPECT_TRUE(peer.WaitHostClosed());
        std::vector<Payload> payloads;
        for (const auto& report : peer.Received()) {
            EXPECT_EQ(report.size(), 65u);
            EXPECT_EQ(report[0], 0);
            payloads.push_back(PayloadOf(report));
        }
        return payloads;
    }

    // Answers the request with command with replies; nothing else.
    void Answer(std::uint8_t command, std::vector<Payload> replies, bool close = false)
    {
        // Replies are captured by copy, because the script runs on the peer's side after Answer
        // returns; a report with any other command gets no reply, and close ends the connection
        // after replying.
        peer.SetScript([=](const HostReport& report, int) {
            return PayloadOf(report)[1] == command ? Reply{replies, close} : Reply{};
        });
    }

    devtest::SimFolder folder;
    devtest::ScriptedPeer peer{folder.path(), kName};
    devtest::MessageRecorder recorder;
    HWND window = platform::NewWindowHandle();
    CQerlHWI device;
};

TEST_F(Exchange, KeyWriteSendsRecordsEmptySlotsAndEnd)
{
    // Resets the stored slots, so only the slots set below differ from empty.
    device.prepare();
    int normal[] = {0, 2, 0x04, 0x05};
    EXPECT_FALSE(device.setKeyConfiguration(0, 1, normal, 4));
    int noSteps[] = {2, 0, 1, 0, 0, 0};
    device.setKeyConfiguration(0, 2, noSteps, 6);
    std::vector<int> macro = {2, 1, 0, 1, 0, 14};
    for (int i = 0; i < 14; ++i) {
        macro.push_back(0x10 + i);
        macro.push_back(i == 13 ? 0 : 100 + i);
    }
    device.setKeyConfiguration(1, 1, macro.data(), static_cast<int>(macro.size()));

    // Three keys on two layers give six slot records; the macro needs two reports, and with the
    // start and end reports that makes 9.
    EXPECT_TRUE(device.writeKeyConfigurationToDev(window, 3, 2));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 9u);
    EXPECT_EQ(sent[0], MakePayload({0x00, 0xF1}));
    // Layer index 0 goes out as layer byte 1, and the key number is sent unchanged.
    EXPECT_EQ(sent[1], Record({0x00, 0xF0, 1, 1, 0, 2, 0x04, 0x05}));
    // A macro without steps now clears the keyboard's slot.
    EXPECT_EQ(sent[2], Record({0x00, 0xF0, 1, 2, 0, 0}));
    EXPECT_EQ(sent[3], Record({0x00, 0xF0, 1, 3, 0, 0}));
    // The macro set on layer index 1, key 1, appears as layer 2; its 14 steps fill the first
    // report up to byte 63 and spill into the second.
    EXPECT_EQ(sent[4][4], 3);
    EXPECT_EQ(sent[4][10], 56);
    EXPECT_EQ(sent[4][11], 0x10);
    EXPECT_EQ(sent[4][12], 0xC8);
    EXPECT_EQ(sent[4][63], 0x1D); // the last step's code ends the first segment
    EXPECT_EQ(sent[5][10], 56);
    EXPECT_EQ(sent[5][11], 0xC8); // its mark and delay make the second one
    EXPECT_EQ(sent[5][12], 0);
    EXPECT_EQ(sent[5][13], 0);
    EXPECT_EQ(sent[5][14], 0);
    EXPECT_EQ(sent[6], Record({0x00, 0xF0, 2, 2, 0, 0}));
    EXPECT_EQ(sent[8], MakePayload({0x00}, 0xF6));
    // Progress is 108 per layer plus the key number minus one: 0, 1, 2 for layer 1 and 108, 109,
    // 110 for layer 2.
    EXPECT_EQ(recorder.Progress(), (std::vector<WPARAM>{0, 1, 2, 108, 109, 110}));
}

TEST_F(Exchange, FullKeyWriteSendsOneReportPerEmptySlot)
{
    EXPECT_TRUE(device.writeKeyConfigurationToDev(nullptr, 108, 9));
    // 108 keys times 9 layers give 972 slot reports plus start and end, 974 in all; a null window
    // gets no progress messages.
    EXPECT_EQ(Sent().size(), 974u);
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST_F(Exchange, KeyReadStoresNamedSlotsOnly)
{
    int kept[] = {0, 1, 0x29};
    device.setKeyConfiguration(0, 7, kept, 3);
    device.setKeyConfiguration(0, 8, kept, 3);
    // Two segments for one macro on layer 2, key 9: the first carries step bytes 1..53 and the
    // second continues with 0x99.
    Payload macroFirst = Record({0x00, 0xF0, 2, 9, 2, 4, 0, 0x01, 0x02, 0, 54});
    std::iota(macroFirst.begin() + 11, macroFirst.end(), 1);
    Payload macroSecond = Record({0x00, 0xF0, 2, 9, 2, 4, 0, 0x01, 0x02, 0, 54, 0x99});
    Answer(0xF2, {Record({0x00, 0x55}),                                  // stray, skipped
                  Record({0x00, 0xF0, 1, 5, 0, 2, 0x04, 0x05}),
                  Record({0x00, 0xF0, 1, 6, 1, 0x01, 0x2C, 1, 0x0B}),
                  macroFirst, macroSecond,
                  Record({0x00, 0xF0, 10, 5, 0, 1, 0x04}),              // no layer 10
                  Record({0x00, 0xF0, 1, 109, 0, 1, 0x04}),             // no key 109
                  Record({0x00, 0xF0, 1, 8, 7, 1, 0x04}),               // unknown kind
                  Record({0xF6, 0xF0, 1, 9, 0, 1, 0x04})});             // end wins
    EXPECT_TRUE(device.readKeyDefinationFromDev(window));
    // Progress follows the stored records: key 5 gives 4, key 6 gives 5, layer 2 key 9 gives 108 +
    // 8 = 116, and the unknown kind on key 8 gives 7; skipped reports post nothing.
    EXPECT_EQ(recorder.Progress(), (std::vector<WPARAM>{4, 5, 116, 7}));

    std::vector<int> a(65536, -1);
    device.getKeyConfiguration(0, 5, a.data(), 65536);
    EXPECT_EQ(std::vector<int>(a.begin(), a.begin() + 4), (std::vector<int>{0, 2, 4, 5}));
    device.getKeyConfiguration(0, 6, a.data(), 65536);
    // The two code bytes 0x01 0x2C combine high byte first into 300.
    EXPECT_EQ(std::vector<int>(a.begin(), a.begin() + 4), (std::vector<int>{1, 300, 1, 0x0B}));
    device.getKeyConfiguration(1, 9, a.data(), 65536);
    // Macro bytes 0x01 0x02 become 0x0102, and 54 is kept as the step count; steps start at index
    // 6, so a[58] holds the 53rd byte and a[59] the first byte of the second segment.
    EXPECT_EQ(std::vector<int>(a.begin(), a.begin() + 6), (std::vector<int>{2, 0, 4, 0, 0x0102, 54}));
    EXPECT_EQ(a[6], 1);
    EXPECT_EQ(a[58], 53);
    EXPECT_EQ(a[59], 0x99);
    device.getKeyConfiguration(0, 7, a.data(), 65536);
    // Slot 7 was never named by the keyboard, so its {0, 1, 0x29} survives the read.
    EXPECT_EQ(a[0] * 100 + a[1] * 10, 10) << "slot the keyboard did not name keeps its definition";
    EXPECT_EQ(a[2], 0x29);
    a[0] = a[1] = -1;
    device.getKeyConfiguration(0, 8, a.data(), 65536);
    // Slot 8 was named with an unknown kind, so it is cleared to zeros rather than kept.
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[1], 0);
}

TEST_F(Exchange, KeyReadFailingInsideAMacroKeepsEarlierRecords)
{
    // The peer closes after the second record, in the middle of a macro, so the read fails after
    // storing key 5.
    Answer(0xF2, {Record({0x00, 0xF0, 1, 5, 0, 1, 0x04}),
                  Record({0x00, 0xF0, 1, 6, 2, 1, 0, 0, 0, 0, 60})},
           true);
    EXPECT_FALSE(device.readKeyDefinationFromDev(window));
    std::vector<int> a(16, -1);
    device.getKeyConfiguration(0, 5, a.data(), 16);
    EXPECT_EQ(a[1], 1);
    device.getKeyConfiguration(0, 6, a.data(), 16);
    // The interrupted macro on key 6 leaves the slot cleared, not half filled.
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[1], 0);
}

// A macro whose length claims more segments than the keyboard sends: it
// keeps the segments it has, and the reports after it keep their meaning.
TEST_F(Exchange, KeyReadMacroLongerThanItsSegmentsTakesNoOtherReport)
{
    // Length 106 claims two segments, but only the first, holding steps 1..53, ever arrives.
    Payload macro = Record({0x00, 0xF0, 1, 9, 2, 0, 0, 0, 0, 0, 106}); // two segments claimed
    std::iota(macro.begin() + 11, macro.end(), 1);
    const Payload end = MakePayload({0xF6}, 0xF6);
    const std::vector<int> oneSegment = {2, 0, 0, 0, 0, 53, 1}; // 53 steps, codes 1..53
    struct Case {
        const char* what;
        std::vector<Payload> after;
        std::vector<int> key9;  // head of key 9's array
        std::vector<int> key10; // head of key 10's array
    };
    const Case cases[] = {
        {"a record", {Record({0x00, 0xF0, 1, 10, 0, 2, 0x04, 0x05}), end}, oneSegment, {0, 2, 0x04, 0x05}},
        {"its slot's record of another kind", {Record({0x00, 0xF0, 1, 9, 0, 1, 0x04}), end}, {0, 1, 0x04}, {0, 0}},
        {"the end mark", {end}, oneSegment, {0, 0}},
    };
    // Each case starts from cleared slots, so key 10 reads as zeros unless its own record arrives.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        device.prepare();
        std::vector<Payload> replies{macro};
        replies.insert(replies.end(), c.after.begin(), c.after.end());
        Answer(0xF2, replies);
        EXPECT_TRUE(device.readKeyDefinationFromDev(nullptr));
        std::vector<int> a(256, -1);
        device.getKeyConfiguration(0, 9, a.data(), 256);
        EXPECT_EQ(std::vector<int>(a.begin(), a.begin() + static_cast<long>(c.key9.size())), c.key9);
        if (a[0] == 2) {
            // The 53rd step is stored and nothing is written after it, so the missing segment adds
            // no steps.
            EXPECT_EQ(a[5 + 53], 53);
            EXPECT_EQ(a[6 + 53], -1);
        }
        device.getKeyConfiguration(0, 10, a.data(), 256);
        EXPECT_EQ(std::vector<int>(a.begin(), a.begin() + static_cast<long>(c.key10.size())), c.key10);
    }
}

TEST_F(Exchange, LightWriteChunksAndEnd)
{
    std::vector<int> values(324);
    // Values run from 0x100 upward, so a stored value that matches the low byte proves the high
    // byte was dropped.
    std::iota(values.begin(), values.end(), 0x100); // only the low byte is kept
    // 87 keys times 3 values give 261 bytes, sent as four chunks of 61 and one of 17; a count of 0
    // sends only the start and end reports.
    EXPECT_TRUE(device.setKeyboardLightArea(values.data(), 87));
    EXPECT_TRUE(device.setKeyboardLightArea(values.data(), 0));
    std::vector<int> back(324);
    EXPECT_TRUE(device.getKeyboardLightArea(back.data()));
    // All 324 values are kept locally even though only 261 went out.
    EXPECT_EQ(back[323], 323 & 0xFF);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 7u + 2u);
    EXPECT_EQ(sent[0], MakePayload({0x00, 0xE1}));
    const int sizes[] = {61, 61, 61, 61, 17};
    int position = 0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sent[1 + i][1], 0xE0);
        EXPECT_EQ(sent[1 + i][2], sizes[i]);
        // The offset byte holds the chunk's start position modulo 256: 0, 61, 122, 183, 244.
        EXPECT_EQ(sent[1 + i][3], position & 0xFF);
        position += sizes[i];
    }
    // Nothing is written past the last chunk's 17 bytes.
    EXPECT_EQ(sent[5][3 + 17], 0);
    EXPECT_EQ(sent[6], MakePayload({}, 0xE6));
    EXPECT_EQ(sent[7], MakePayload({0x00, 0xE1}));
    EXPECT_EQ(sent[8], MakePayload({}, 0xE6));
}

TEST_F(Exchange, FailedWritesAreReportedAndKeepNewBytes)
{
    // The keyboard goes away after its version reply: writes fail, no SIGPIPE.
    Answer(0xF9, {Record({0x00, 0xF9, 'V'})}, true);
    wchar_t text[64] = {};
    EXPECT_TRUE(device.ReadKeyboardVersion(text));
    ASSERT_TRUE(peer.WaitHostClosed());
    std::vector<int> values(324, 7);
    // Each write fails once the peer has gone, but without SIGPIPE ending the test process.
    EXPECT_FALSE(device.writeKeyTriggerToDev(values.data(), 108));
    EXPECT_FALSE(device.setKeyboardLightArea(values.data(), 108));
    std::vector<int> back(324);
    device.getKeyTriggerValue(back.data());
    // The new values are kept even though the write failed.
    EXPECT_EQ(back[0], 7);
    EXPECT_EQ(back[323], 7);
    device.getKeyboardLightArea(back.data());
    EXPECT_EQ(back[323], 7);
    EXPECT_FALSE(device.writeKeyConfigurationToDev(window, 108, 9));
    EXPECT_FALSE(device.ReadKeyboardVersion(text));
}

TEST_F(Exchange, KeyWriteStopsAtTheFirstFailedReport)
{
    // Longer than the socket's queue, so the write after the close fails.
    peer.SetScript([](const HostReport&, int index) { return Reply{{}, index == 2}; });
    EXPECT_FALSE(device.writeKeyConfigurationToDev(window, 108, 9));
    EXPECT_LT(recorder.Progress().size(), 972u);
}

TEST_F(Exchange, LightReadIsBoundedByTheTable)
{
    // The first chunk claims 200 values but only 61 are taken; the trigger chunk between them adds
    // nothing.
    Answer(0xE2, {MakePayload({0x00, 0xE0, 200}, 0x11), // counts 61 at most
                  Record({0x00, 0xD4, 3, 9, 9, 9}),      // a trigger chunk: skipped
                  MakePayload({0x00, 0xE0, 61}, 0x22), MakePayload({0x00, 0xE0, 61}, 0x33),
                  MakePayload({0x00, 0xE0, 61}, 0x44), MakePayload({0x00, 0xE0, 61}, 0x55),
                  MakePayload({0x00, 0xE0, 61}, 0x66), // 19 of them fit
                  MakePayload({0x00, 0xE0, 61}, 0x77), // past 324: dropped
                  MakePayload({0x00, 0xE6})});
    EXPECT_TRUE(device.readKeyLightFromDev());
    std::vector<int> light(324);
    device.getKeyboardLightArea(light.data());
    EXPECT_EQ(light[0], 0x11);
    EXPECT_EQ(light[60], 0x11);
    EXPECT_EQ(light[61], 0x22);
    EXPECT_EQ(light[304], 0x55);
    EXPECT_EQ(light[305], 0x66);
    // Five full chunks fill 305 values, so the sixth has room for only 19 (305..323) and the
    // seventh is dropped.
    EXPECT_EQ(light[323], 0x66);
}

TEST_F(Exchange, TriggerReadAndCounters)
{
    // The trigger chunk's count 3 fills three values; the rest stay 0.
    Answer(0xD3, {Record({0x00, 0xD4, 3, 10, 20, 2}), Record({0x00, 0xD1})});
    EXPECT_TRUE(device.readKeyTriggerFromDev());
    std::vector<int> trigger(324);
    device.getKeyTriggerValue(trigger.data());
    EXPECT_EQ(std::vector<int>(trigger.begin(), trigger.begin() + 4), (std::vector<int>{10, 20, 2, 0}));

    std::vector<Payload> chunks;
    std::vector<std::uint8_t> bytes(432);
    // 108 counters, four bytes each, little-endian, 432 bytes in all: seven chunks of 61 and one
    // of 5.
    for (int k = 0; k < 108; ++k) {
        const std::uint32_t value = 0x01020300u + static_cast<std::uint32_t>(k);
        for (int b = 0; b < 4; ++b)
            bytes[4 * k + b] = static_cast<std::uint8_t>(value >> (8 * b));
    }
    for (size_t at = 0; at < bytes.size(); at += 61) {
        Payload p = Record({0x00, 0xE3, static_cast<std::uint8_t>(std::min<size_t>(61, bytes.size() - at))});
        std::copy(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + 61), p.begin() + 3);
        chunks.push_back(p);
    }
    chunks.push_back(Record({0x00, 0xE6}));
    Answer(0xE3, chunks);
    std::vector<int> counters(108);
    EXPECT_TRUE(device.getPressCounterFromDev(counters.data()));
    EXPECT_EQ(counters[0], 0x01020300);
    EXPECT_EQ(counters[107], 0x01020300 + 107);

    // A failed counter read reports it and hands out what was held.
    Answer(0xE3, {}, true);
    counters.assign(108, 0);
    EXPECT_FALSE(device.getPressCounterFromDev(counters.data()));
    EXPECT_EQ(counters[107], 0x01020300 + 107);
}

TEST_F(Exchange, VersionAndTravelAreLatin1Text)
{
    Payload version = Record({0x00, 0xF9, 'V', '1', '.', '2', 0xE9});
    Answer(0xF9, {version});
    wchar_t text[64];
    std::fill(std::begin(text), std::end(text), L'#');
    EXPECT_TRUE(device.ReadKeyboardVersion(text));
    // Byte 0xE9 becomes U+00E9, so each byte is taken as one Latin-1 character.
    EXPECT_EQ(std::wstring(text), L"V1.2\u00e9");
    // The text is terminated after its five characters, and index 62 is left untouched.
    EXPECT_EQ(text[62], L'#');

    Answer(0xCF, {Record({0x00, 0xCF, 30, 0x95})});
    wchar_t values[64] = {};
    // Only the low byte of 256 + 30 goes out, as the request below shows.
    EXPECT_TRUE(device.ReadKeyTrack(values, 256 + 30));
    EXPECT_EQ(values[0], 30);
    EXPECT_EQ(values[1], 0x95);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], MakePayload({0x00, 0xCF, 30}));
}

TEST_F(Exchange, SilentKeyboardTimesOutAndLateReplyIsDrained)
{
    wchar_t text[64] = {};
    // With no script the version read times out; the stale reply sent after that must not be taken
    // for the next answer.
    EXPECT_FALSE(device.ReadKeyboardVersion(text)); // no script: silence
    ASSERT_TRUE(peer.SendNow(Record({0x00, 0xF9, 'o', 'l', 'd'})));
    Answer(0xCF, {Record({0x00, 0xCF, 30, 7})});
    wchar_t values[64] = {};
    // The late version reply is drained first, so the track read gets its own reply.
    EXPECT_TRUE(device.ReadKeyTrack(values, 30));
    EXPECT_EQ(values[0], 30);
    EXPECT_EQ(values[1], 7);
}

TEST_F(Exchange, SecondHolderOpensButCannotTalk)
{
    Answer(0xF9, {Record({0x00, 0xF9, 'V'})});
    CQerlHWI second;
    // The second holder's connection is refused by the peer, yet opening still succeeds and the
    // next call finds it already open.
    EXPECT_TRUE(second.__createDev());
    EXPECT_TRUE(second.__createDev()); // already open: no new scan
    wchar_t text[64] = {};
    EXPECT_FALSE(second.ReadKeyboardVersion(text));
    // The first holder keeps working, and exactly one connection was refused.
    EXPECT_TRUE(device.ReadKeyboardVersion(text));
    EXPECT_EQ(text[0], L'V');
    EXPECT_EQ(peer.RefusedConnections(), 1);
}

TEST_F(Exchange, GuiCallsFailAtOnceWhileAWorkerExchanges)
{
    std::promise<void> requested;
    auto requestSeen = requested.get_future();
    // Signals once the worker's read request reaches the peer, so the calls below surely overlap
    // the exchange.
    peer.SetScript([&](const HostReport& report, int) {
        if (PayloadOf(report)[1] == 0xF2)
            requested.set_value();
        return Reply{};
    });
    auto worker = std::async(std::launch::async, [&] { return device.readKeyDefinationFromDev(nullptr); });
    requestSeen.wait();
    wchar_t text[64] = {};
    // Both calls fail at once instead of waiting for the worker's exchange to finish.
    EXPECT_FALSE(device.ReadKeyboardVersion(text));
    EXPECT_FALSE(device.ReadKeyTrack(text, 30));
    // The end mark finishes the worker's read, which then succeeds.
    ASSERT_TRUE(peer.SendNow(MakePayload({0xF6}, 0xF6)));
    EXPECT_TRUE(worker.get());
}

TEST(ExchangeOpen, NoPermissionIsKeptAsTheReason)
{
    // A socket nobody serves: the child forks from a process without threads.
    devtest::SimFolder folder;
    folder.AddIdleSocket(kName);
    ::chmod((folder.path() + "/" + kName).c_str(), 0);
    ASSERT_TRUE(testsupport::GiveToUnprivilegedUser(folder.path()));
    const auto openRefused = [] {
        CQerlHWI device;
        EXPECT_TRUE(device.__createDev());
        EXPECT_EQ(platform::hid::LastOpenFailure(), platform::hid::OpenFailure::NoPermission);
        wchar_t text[64] = {};
        EXPECT_FALSE(device.ReadKeyboardVersion(text));
    };
    // Opening still returns true, but records NoPermission as the reason, and the version read
    // then fails.
    EXPECT_TRUE(testsupport::RunAsUnprivilegedUser(openRefused));
}

} // namespace

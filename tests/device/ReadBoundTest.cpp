// Read exchanges end even when the keyboard never sends its end mark: past
// the most reports a whole table can take, the read fails.
#include "device/CDeviceData.h"
#include "device/CKeyboardUtil.h"
#include "device/KeshKBHWI.h"
#include "tests/device/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using devtest::MakePayload;
using devtest::Payload;
using devtest::Reply;

// Answers every read with the same report, for ever.
class EndlessKeyboard : public CKeyboardUtil {
public:
    explicit EndlessKeyboard(const Payload& report) : report(report) {}
    bool write(const std::uint8_t*, int length) override { return length == 65; }
    bool read(std::uint8_t* payload, int* length, int) override
    {
        ++reads;
        std::memcpy(payload, report.data(), report.size());
        *length = 64;
        return true;
    }
    void drainInput() override {}

    Payload report;
    long long reads = 0;
};

TEST(ReadBound, KeyReadWithoutEndMarkFailsAfterAWholeTable)
{
    // Macro records of many segments again and again: the records and their
    // further segments both count.
    EndlessKeyboard keyboard(MakePayload({0x00, 0xF0, 9, 108, 2, 1, 0, 0, 0, 0x10, 0x00}));
    CDeviceData data(&keyboard);
    EXPECT_FALSE(data.readKeys(nullptr));
    EXPECT_EQ(keyboard.reads, keshkb::kMaxKeyReadReports);
}

TEST(ReadBound, ChunkReadsWithoutEndMarkFail)
{
    for (std::uint8_t chunk : {std::uint8_t{0xE0}, std::uint8_t{0xD4}, std::uint8_t{0xE3}, std::uint8_t{0x00}}) {
        EndlessKeyboard keyboard(MakePayload({0x00, chunk, 1, 0x42}));
        CDeviceData data(&keyboard);
        EXPECT_FALSE(data.readLight()) << int(chunk);
        EXPECT_FALSE(data.readTrigger()) << int(chunk);
        EXPECT_FALSE(data.readPressCounters()) << int(chunk);
        EXPECT_EQ(keyboard.reads, 2 * keshkb::MaxChunkReadReports(keshkb::kTableBytes) +
                                      keshkb::MaxChunkReadReports(keshkb::kCounterBytes));
    }
}

// The same through the library's own socket transport: a keyboard that
// answers the light read with more chunks than the table takes and no end.
TEST(ReadBound, SimulatedKeyboardSendingChunksForEverFailsTheLightRead)
{
    devtest::SimFolder folder;
    devtest::ScriptedPeer peer(folder.path(), "hid#vid_0483&pid_5430&mi_01#sim0");
    const Payload chunk = MakePayload({0x00, 0xE0, 61});
    peer.SetScript([&](const devtest::HostReport& report, int) {
        return report.size() == 65 && report[2] == 0xE2 ? Reply{std::vector<Payload>(400, chunk)} : Reply{};
    });
    CQerlHWI device;
    ASSERT_TRUE(device.__createDev());
    EXPECT_FALSE(device.readKeyLightFromDev());
    device.__closeDev();
}

} // namespace

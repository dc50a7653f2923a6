#include "device/CKeyDefine.h"
#include "device/CMacroKeyDefine.h"
#include "device/KeshKBHWI.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kSentinel = -7777;

std::vector<int> RoundTrip(std::vector<int> in, int size = 65536)
{
    auto define = MakeKeyDefine(1, 5, in.data(), static_cast<int>(in.size()));
    EXPECT_TRUE(define);
    std::vector<int> out(static_cast<size_t>(size), kSentinel);
    if (define)
        define->toConfigArray(out.data(), size);
    return out;
}

TEST(KeyConfigArray, EachKindComesBackAsStored)
{
    struct Case {
        std::vector<int> array;
        size_t written;
    };
    const Case cases[] = {
        {{0, 3, 0x04, 0x05, 0x06}, 5},
        {{0, 0}, 2},
        {{1, 300, 2, 0x0B, 0x0C}, 5},
        {{2, 0, 3, 0, 0, 4, 10, 11, 12, 13}, 10},
        {{2, 2, 0, 1, 0, 3, 10, 500, 11, 600, 12, 50}, 12}, // last delay given back
        {{2, 1, 0, 7, 0, 2, 10, 500, 11, 84}, 10},          // every other format too
    };
    for (const auto& c : cases) {
        auto out = RoundTrip(c.array);
        for (size_t i = 0; i < c.written; ++i)
            EXPECT_EQ(out[i], c.array[i]) << "index " << i << " of kind " << c.array[0];
        EXPECT_EQ(out[c.written], kSentinel) << "kind " << c.array[0];
    }
}

// Macro records as the keyboard may send them: every step format but 0
// carries a delay after each step, and the array gives back every step the
// record holds, never a count of steps it did not write.
TEST(KeyConfigArray, ReceivedMacroOfAnyStepFormatKeepsItsSteps)
{
    struct Case {
        int format;
        std::vector<std::uint8_t> data; // the record's data bytes
        std::vector<int> array;         // A[3] on, as written
    };
    const Case cases[] = {
        {0, {0x04, 0x05, 0x06}, {0, 0x1234, 3, 0x04, 0x05, 0x06}},
        {1, {0x04, 0xC8, 0x01, 0x2C, 0x05, 0xC8, 0, 50}, {1, 0x1234, 2, 0x04, 300, 0x05, 50}},
        {2, {0x04, 0xC8, 0x01, 0x2C, 0x05, 0xC8, 0, 0}, {2, 0x1234, 2, 0x04, 300, 0x05, 0}},
        {0x80,
         {0x04, 0xC8, 0, 50, 0x05, 0xC8, 0, 60, 0x06, 0xC8, 0xFF, 0xFF},
         {0x80, 0x1234, 3, 0x04, 50, 0x05, 60, 0x06, 0xFFFF}},
        {0xFF, {0x07, 0xC8, 0, 0}, {0xFF, 0x1234, 1, 0x07, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        std::vector<std::uint8_t> record(64, 0);
        const std::uint8_t head[] = {0x00, 0xF0, 1, 5, 3, 9, static_cast<std::uint8_t>(c.format), 0x12, 0x34, 0,
                                     static_cast<std::uint8_t>(c.data.size())};
        std::copy(std::begin(head), std::end(head), record.begin());
        std::copy(c.data.begin(), c.data.end(), record.begin() + 11);

        CMacroKeyDefine macro(5, 1);
        macro.kind = 3;
        macro.decode(record.data(), 64, 64);
        std::vector<int> out(64, kSentinel);
        macro.toConfigArray(out.data(), 64);
        EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + 3), (std::vector<int>{2, 1, 9}));
        EXPECT_EQ(std::vector<int>(out.begin() + 3, out.begin() + 3 + static_cast<long>(c.array.size())), c.array);
        EXPECT_EQ(out[3 + c.array.size()], kSentinel);

        // Set again from its array, it goes back to the keyboard as it came.
        auto again = MakeKeyDefine(1, 5, out.data(), 3 + static_cast<int>(c.array.size()));
        ASSERT_TRUE(again);
        int size = 0;
        again->encode(nullptr, 64, &size, nullptr);
        ASSERT_EQ(size, 64);
        std::vector<std::uint8_t> sent(64, 0);
        again->encode(sent.data(), 64, &size, nullptr);
        EXPECT_EQ(sent, record);
    }
}

// The step format travels as one byte: the steps take the layout that byte
// gives, so the keyboard reads the steps it was sent.
TEST(KeyConfigArray, StepLayoutFollowsTheFormatByteSent)
{
    const int wide[] = {2, 0, 0, 0x100, 0, 2, 0x04, 0x05};
    auto define = MakeKeyDefine(1, 1, wide, 8);
    ASSERT_TRUE(define);
    std::vector<std::uint8_t> sent(64, 0);
    int size = 64;
    define->encode(sent.data(), 64, &size, nullptr);
    EXPECT_EQ(sent[6], 0);
    EXPECT_EQ(sent[10], 2);
    EXPECT_EQ(sent[11], 0x04);
    EXPECT_EQ(sent[12], 0x05);
}

TEST(KeyConfigArray, UnknownKindAndPlayModeOutOfRange)
{
    const int three[] = {3, 1, 2};
    EXPECT_EQ(MakeKeyDefine(1, 1, three, 3), nullptr);
    const int mode9[] = {2, 9, 0, 0, 0, 1, 5};
    auto define = MakeKeyDefine(1, 1, mode9, 7);
    ASSERT_TRUE(define);
    EXPECT_EQ(define->kind, 2);
}

TEST(KeyConfigArray, CountsBeyondLengthReadNothingOutside)
{
    // Counts claim more than the array holds: cut to the ints present.
    auto out = RoundTrip({0, 100, 1, 2});
    EXPECT_EQ(out[1], 2);
    out = RoundTrip({1, 5, 100, 9});
    EXPECT_EQ(out[2], 1);
    out = RoundTrip({2, 0, 0, 0, 0, 100, 1, 2, 3});
    EXPECT_EQ(out[5], 3);
    // Format 1 without the delay after the last step: that delay reads 0.
    int exact[] = {2, 0, 0, 1, 0, 2, 10, 500, 11};
    auto define = MakeKeyDefine(1, 1, exact, 9);
    auto* macro = dynamic_cast<CMacroKeyDefine*>(define.get());
    ASSERT_TRUE(macro);
    EXPECT_EQ(macro->stepCount(), 2);
    EXPECT_EQ(macro->delays[1], 0);
    // Negative counts hold nothing.
    out = RoundTrip({0, -4});
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(MakeKeyDefine(1, 1, nullptr, 5), nullptr);
}

TEST(KeyConfigArray, GetNeverWritesPastSize)
{
    CMacroKeyDefine macro(1, 1);
    macro.kind = 2;
    macro.stepFormat = 1;
    macro.setStepCount(100);
    std::vector<int> out(20 + 1, kSentinel);
    macro.toConfigArray(out.data(), 20);
    // Cut to whole steps: code and delay pairs with the count telling how many.
    EXPECT_EQ(out[5], 7);
    EXPECT_EQ(out[20], kSentinel);
    macro.stepFormat = 2;
    macro.toConfigArray(out.data(), 20);
    EXPECT_EQ(out[5], 7);
    EXPECT_EQ(out[20], kSentinel);

    macro.stepFormat = 0;
    macro.toConfigArray(out.data(), 20);
    EXPECT_EQ(out[5], 14);
    EXPECT_EQ(out[20], kSentinel);
    // One int short of the last step's delay: the step stays, its delay is left out.
    macro.stepFormat = 1;
    out.assign(21 + 1, kSentinel);
    macro.toConfigArray(out.data(), 21);
    EXPECT_EQ(out[5], 8);
    EXPECT_EQ(out[21], kSentinel);

    // No room for the header: the empty form as far as it fits.
    std::vector<int> tiny(3, kSentinel);
    macro.toConfigArray(tiny.data(), 1);
    EXPECT_EQ(tiny[0], 0);
    EXPECT_EQ(tiny[1], kSentinel);
}

TEST(KeyConfigArray, ClosedObjectFailsWithoutTouchingADevice)
{
    CQerlHWI device;
    int def[8] = {0, 1, 4};
    int values[324] = {};
    wchar_t text[64] = {};
    EXPECT_FALSE(device.setKeyConfiguration(0, 1, def, 3));
    EXPECT_FALSE(device.getKeyConfiguration(0, 1, def, 8));
    EXPECT_EQ(def[0], 0);
    EXPECT_EQ(def[1], 0);
    EXPECT_FALSE(device.prepare());
    EXPECT_FALSE(device.writeKeyConfigurationToDev(nullptr, 108, 9));
    EXPECT_FALSE(device.readKeyDefinationFromDev(nullptr));
    EXPECT_FALSE(device.setKeyboardLightArea(values, 108));
    EXPECT_FALSE(device.getKeyboardLightArea(values));
    EXPECT_FALSE(device.readKeyLightFromDev());
    EXPECT_FALSE(device.writeKeyTriggerToDev(values, 108));
    EXPECT_FALSE(device.readKeyTriggerFromDev());
    EXPECT_FALSE(device.getKeyTriggerValue(values));
    EXPECT_FALSE(device.getPressCounterFromDev(values));
    EXPECT_FALSE(device.ReadKeyboardVersion(text));
    EXPECT_FALSE(device.ReadKeyTrack(text, 30));
    char hex[] = ":00000001FF\r\n";
    EXPECT_FALSE(device.WriteFirmwareToKeyboard(hex, sizeof hex, nullptr));
    EXPECT_EQ(device.getHardwareVersion()[0], 0);
    EXPECT_TRUE(device.__closeDev());
}

} // namespace

/*
 * Tests the 64-byte key records that key definitions encode and decode: normal and continuous
 * records, and macro records that span segments. Each macro segment repeats the same 11-byte
 * header (key, kind, repeat count, step format, common delay, total data length L) and carries up
 * to 53 data bytes. Encoding takes two calls: one with a null buffer that only reports the size,
 * then one that fills it. Counts and lengths that claim more than a record holds are cut on both
 * encode and decode.
 */
#include "device/CContinousKeyDefine.h"
#include "device/CMacroKeyDefine.h"
#include "device/CNormalKeyDefine.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

// The first call only reports the size. The 0xAA fill shows any byte the second call leaves
// unwritten, and a size of 0 yields an empty vector.
std::vector<std::uint8_t> Encode(CKeyDefine& define)
{
    int size = -1;
    define.encode(nullptr, 64, &size, nullptr);
    std::vector<std::uint8_t> out(static_cast<size_t>(size), 0xAA);
    if (size > 0)
        define.encode(out.data(), 64, &size, nullptr);
    return out;
}

// Codes 1 + i % 200 stay nonzero and within a byte. Delays 1000 + i run past a byte, so the round
// trip checks them against their low 16 bits.
std::unique_ptr<CMacroKeyDefine> Macro(int format, int steps, int kind = 3)
{
    auto macro = std::make_unique<CMacroKeyDefine>(30, 2);
    macro->kind = kind;
    macro->stepFormat = format;
    macro->repeatCount = 5;
    macro->commonDelay = 0x1234;
    macro->setStepCount(steps);
    for (int i = 0; i < steps; ++i) {
        macro->codes[i] = 1 + i % 200;
        macro->delays[i] = 1000 + i;
    }
    return macro;
}

TEST(KeyRecord, NormalRecordBytesAndRoundTrip)
{
    CNormalKeyDefine normal(30, 1);
    normal.codes = {0x04, 0x05};
    int size = 0, header = 0;
    // The size call gives 64 bytes with a 6-byte header, so codes start at byte 6.
    EXPECT_FALSE(normal.encode(nullptr, 64, &size, &header));
    EXPECT_EQ(size, 64);
    EXPECT_EQ(header, 6);
    auto bytes = Encode(normal);
    std::vector<std::uint8_t> expected(64, 0);
    // Byte 2 is the kind and byte 3 the key (30 = 0x1E); byte 5 is the code count, here 2,
    // followed by the codes.
    const std::uint8_t head[] = {0x00, 0xF0, 0x01, 0x1E, 0x00, 0x02, 0x04, 0x05};
    std::copy(std::begin(head), std::end(head), expected.begin());
    EXPECT_EQ(bytes, expected);

    CNormalKeyDefine back(30, 1);
    back.decode(bytes.data(), 64, 64);
    EXPECT_EQ(back.codes, normal.codes);
}

TEST(KeyRecord, ContinuousRecordBytesAndEmptyForm)
{
    CContinousKeyDefine typed(3, 1);
    typed.interval = 300;
    typed.codes = {0x0B, 0x0C};
    auto bytes = Encode(typed);
    // Kind 1 at byte 4, the interval 300 = 0x012C big-endian at bytes 5 and 6, then the count and
    // the codes from byte 8.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 4, bytes.begin() + 10),
              (std::vector<std::uint8_t>{0x01, 0x01, 0x2C, 0x02, 0x0B, 0x0C}));
    CContinousKeyDefine back(3, 1);
    back.decode(bytes.data(), 64, 64);
    EXPECT_EQ(back.interval, 300);
    EXPECT_EQ(back.codes, typed.codes);

    // Without codes the record stops after its kind byte, interval included.
    typed.codes.clear();
    int size = 64;
    std::vector<std::uint8_t> out(64, 0xAA);
    EXPECT_FALSE(typed.encode(out.data(), 64, &size, nullptr));
    EXPECT_EQ(out[4], 1);
    EXPECT_EQ(out[5], 0);
    EXPECT_EQ(out[6], 0);
    EXPECT_EQ(out[7], 0);
}

TEST(KeyRecord, OverlongCodeListsAreCutToTheRecord)
{
    CNormalKeyDefine normal(1, 1);
    normal.codes.assign(70, 7);
    auto bytes = Encode(normal);
    ASSERT_EQ(bytes.size(), 64u);
    // 70 codes are cut to 64 - 6 = 58, the room after the normal header; the continuous record,
    // with its 8-byte header, keeps 56.
    EXPECT_EQ(bytes[5], 58);
    EXPECT_EQ(bytes[63], 7);

    CContinousKeyDefine typed(1, 1);
    typed.codes.assign(70, 9);
    bytes = Encode(typed);
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(bytes[7], 56);
    EXPECT_EQ(bytes[63], 9);

    // A received count beyond the record is bounded too.
    std::vector<std::uint8_t> in(64, 0xFF);
    CNormalKeyDefine decoded(1, 1);
    // Every byte is 0xFF, so the count reads 255; it is bounded to the same 58 and 56 codes.
    decoded.decode(in.data(), 64, 64);
    EXPECT_EQ(decoded.codes.size(), 58u);
    CContinousKeyDefine decodedTyped(1, 1);
    decodedTyped.decode(in.data(), 64, 64);
    EXPECT_EQ(decodedTyped.codes.size(), 56u);
}

// L is the data byte count carried in bytes 9 and 10 of each segment, and segments is L split into
// 53-byte pieces, rounded up.
struct MacroCase {
    int format;
    int steps;
    int length;   // L
    int segments;
};

class MacroSegments : public testing::TestWithParam<MacroCase> {};

TEST_P(MacroSegments, EncodesHeaderPerSegmentAndDecodesBack)
{
    const auto c = GetParam();
    auto macro = Macro(c.format, c.steps);
    auto bytes = Encode(*macro);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(64 * c.segments));
    for (int s = 0; s < c.segments; ++s) {
        const std::uint8_t* seg = bytes.data() + 64 * s;
        EXPECT_EQ(seg[1], 0xF0);
        EXPECT_EQ(seg[2], 2);
        EXPECT_EQ(seg[3], 30);
        EXPECT_EQ(seg[4], 3);
        EXPECT_EQ(seg[5], 5);
        EXPECT_EQ(seg[6], c.format);
        EXPECT_EQ(seg[7] * 256 + seg[8], 0x1234);
        EXPECT_EQ(seg[9] * 256 + seg[10], c.length);
    }
    // The last segment's tail after the data is zero.
    const int tail = c.length - 53 * (c.segments - 1);
    for (int i = 11 + tail; i < 64; ++i)
        EXPECT_EQ(bytes[64 * (c.segments - 1) + i], 0) << i;

    CMacroKeyDefine back(30, 2);
    back.decode(bytes.data(), 64, static_cast<int>(bytes.size()));
    EXPECT_EQ(back.stepFormat, c.format);
    EXPECT_EQ(back.repeatCount, 5);
    EXPECT_EQ(back.commonDelay, 0x1234);
    // Format 0 holds one byte per step; the other formats hold 4 bytes per step, among them a
    // 16-bit delay, so L / 4 steps come back.
    const int kept = c.format == 0 ? c.length : c.length / 4;
    ASSERT_EQ(back.stepCount(), kept);
    for (int i = 0; i < kept; ++i) {
        EXPECT_EQ(back.codes[i], macro->codes[i]) << i;
        EXPECT_EQ(back.delays[i], c.format == 0 ? 0 : macro->delays[i] & 0xFFFF) << i;
    }
}

// Format 1 with 14 steps needs 56 bytes, more than 53, so it takes two segments. 70000 one-byte
// steps cap L at 65535, which fills 1236 segments of 53 plus 27 bytes, 1237 in all. 20000
// four-byte steps are cut to 16383 whole steps, L = 65532, also 1237 segments.
INSTANTIATE_TEST_SUITE_P(Boundaries, MacroSegments,
                         testing::Values(MacroCase{0, 1, 1, 1}, MacroCase{0, 53, 53, 1},
                                         MacroCase{0, 54, 54, 2}, MacroCase{1, 13, 52, 1},
                                         MacroCase{1, 14, 56, 2}, MacroCase{1, 3, 12, 1},
                                         // Cut to whole steps so L fits 16 bits.
                                         MacroCase{0, 70000, 65535, 1237},
                                         MacroCase{1, 20000, 65532, 1237}));

TEST(KeyRecord, MacroWithoutStepsHasNoRecord)
{
    auto macro = Macro(1, 0);
    int size = -1;
    macro->encode(nullptr, 64, &size, nullptr);
    // A macro with no steps has size 0: no segment is sent at all.
    EXPECT_EQ(size, 0);
}

TEST(KeyRecord, MacroEncodeNeverWritesPastTheGivenBuffer)
{
    auto macro = Macro(0, 100); // two segments
    std::vector<std::uint8_t> out(64 + 8, 0xAA);
    int size = 64; // room for one only
    // 100 one-byte steps need two segments, but size allows 64 bytes, so byte 64 of the larger
    // buffer must keep its fill.
    macro->encode(out.data(), 64, &size, nullptr);
    EXPECT_EQ(out[64], 0xAA);
}

TEST(KeyRecord, DecodeFormatOneStepCountsAndLastDelay)
{
    // L = 53 counts 14 steps, the last one cut short and so without its
    // delay; L = 0 still one step. Every data byte is 0x11: a delay read
    // is 0x1111.
    struct Case {
        int length;
        int steps;
        int lastDelay;
    };
    // L = 53 holds 13 whole steps (52 bytes) plus one byte, which counts as a 14th step with its
    // code but delay 0. L = 0 and L = 1 still give one step, with delay 0.
    for (auto [length, steps, lastDelay] : {Case{53, 14, 0}, Case{56, 14, 0x1111}, Case{4, 1, 0x1111},
                                            Case{0, 1, 0}, Case{1, 1, 0}}) {
        std::vector<std::uint8_t> in(128, 0x11);
        // Kind 2 at byte 4 and step format 1 at byte 6. The 0x11 filler elsewhere makes every
        // delay that is read 0x1111.
        in[4] = 2;
        in[6] = 1;
        in[9] = static_cast<std::uint8_t>(length >> 8);
        in[10] = static_cast<std::uint8_t>(length);
        CMacroKeyDefine back(1, 1);
        back.decode(in.data(), 64, 128);
        ASSERT_EQ(back.stepCount(), steps) << length;
        EXPECT_EQ(back.delays[steps - 1], lastDelay) << length;
        if (steps > 1) {
            EXPECT_EQ(back.delays[steps - 2], 0x1111) << length;
        }
    }
}

TEST(KeyRecord, DecodeBoundsLengthByTheSegmentsGiven)
{
    std::vector<std::uint8_t> in(64, 0x11);
    in[6] = 0;
    // With format 0, L = 65535 is bounded by the single 64-byte segment given to 53 data bytes,
    // one step each. A size of 10, short of the 11-byte header, leaves no steps.
    in[9] = 0xFF;
    in[10] = 0xFF; // claims 65535 bytes, one segment given
    CMacroKeyDefine back(1, 1);
    back.decode(in.data(), 64, 64);
    EXPECT_EQ(back.stepCount(), 53);
    back.decode(in.data(), 64, 10); // shorter than a header
    EXPECT_EQ(back.stepCount(), 0);
}

} // namespace

/*
 * Encodes a macro as 64-byte segments. Each segment repeats bytes 1 to 10 (mark, layer, key, kind,
 * repeat count, step format, common delay, data length L) before its share of the step data, and
 * decode joins the data of all segments and splits it back into steps. A step is one code byte, or
 * with delays four bytes: code, kStepMark, delay high and delay low. setStepCount keeps codes and
 * delays equally long.
 */
#include "device/CMacroKeyDefine.h"

#include "device/DeviceProtocol.h"

#include <algorithm>
#include <cstring>

using namespace keshkb;

namespace {

constexpr std::uint8_t kStepMark = 0xC8;

int SegmentsFor(int dataLength)
{
    return (dataLength + kMacroDataPerSegment - 1) / kMacroDataPerSegment;
}

int BytesPerStep(bool delayed)
{
    return delayed ? 4 : 1;
}

} // namespace

void CMacroKeyDefine::setStepCount(int n)
{
    n = std::max(0, n);
    codes.resize(n, 0);
    delays.resize(n, 0);
}

int CMacroKeyDefine::encodedSteps() const
{
    // Steps beyond what kMaxMacroData holds are dropped, so L never exceeds kMaxMacroData.
    return std::min(stepCount(), kMaxMacroData / BytesPerStep(delayedSteps()));
}

int CMacroKeyDefine::dataLength() const
{
    return encodedSteps() * BytesPerStep(delayedSteps());
}

bool CMacroKeyDefine::encode(std::uint8_t* out, int reportSize, int* encodedSize, int* headerSize)
{
    const int length = dataLength();
    // L = 0 gives zero segments, so the size query reports 0 and nothing is written.
    const int segments = SegmentsFor(length);
    if (!out) {
        if (encodedSize)
            *encodedSize = reportSize * segments;
        return false;
    }
    if (!encodedSize)
        return false;
    // Only whole segments that fit the caller's buffer are written.
    const int capacity = *encodedSize;

    std::vector<std::uint8_t> data;
    data.reserve(static_cast<size_t>(length));
    for (int i = 0; i < encodedSteps(); ++i) {
        data.push_back(static_cast<std::uint8_t>(codes[i]));
        if (delayedSteps()) {
            data.push_back(kStepMark);
            data.push_back(static_cast<std::uint8_t>(delays[i] >> 8));
            data.push_back(static_cast<std::uint8_t>(delays[i]));
        }
    }

    for (int s = 0; s < segments && (s + 1) * kPayloadSize <= capacity; ++s) {
        std::uint8_t* segment = out + s * kPayloadSize;
        std::memset(segment, 0, kPayloadSize);
        segment[1] = CMD_KEY_RECORD;
        segment[2] = static_cast<std::uint8_t>(layerNumber);
        segment[3] = static_cast<std::uint8_t>(keyNumber);
        segment[4] = static_cast<std::uint8_t>(kind);
        segment[5] = static_cast<std::uint8_t>(repeatCount);
        segment[6] = static_cast<std::uint8_t>(stepFormat);
        segment[7] = static_cast<std::uint8_t>(commonDelay >> 8);
        segment[8] = static_cast<std::uint8_t>(commonDelay);
        segment[9] = static_cast<std::uint8_t>(length >> 8);
        segment[10] = static_cast<std::uint8_t>(length);
        const int first = s * kMacroDataPerSegment;
        // The last segment takes what remains of L; its tail stays zero from the memset.
        const int count = std::min(kMacroDataPerSegment, length - first);
        std::memcpy(segment + kMacroHeaderSize, data.data() + first, static_cast<size_t>(count));
    }
    return true;
}

bool CMacroKeyDefine::decode(const std::uint8_t* in, int reportSize, int totalSize)
{
    // A null or short buffer reads as no bytes: every header field is 0 and there are no steps.
    if (!in || reportSize < kPayloadSize)
        totalSize = 0;
    auto header = [&](int i) { return i < totalSize ? in[i] : 0; };
    repeatCount = header(5);
    stepFormat = header(6);
    commonDelay = header(7) * 256 + header(8);
    int length = header(9) * 256 + header(10);

    std::vector<std::uint8_t> data;
    // Each whole reportSize chunk gives its bytes from kMacroHeaderSize to 63; a partial chunk at
    // the end is dropped.
    for (int offset = 0; offset + reportSize <= totalSize; offset += reportSize)
        data.insert(data.end(), in + offset + kMacroHeaderSize, in + offset + kPayloadSize);
    // A length beyond the segments received counts only the bytes present.
    length = std::min<int>(length, static_cast<int>(data.size()));
    auto d = [&](int i) { return i < static_cast<int>(data.size()) ? data[i] : 0; };

    if (!delayedSteps()) {
        // Codes only: every byte is a step, so L = 3 gives three steps.
        setStepCount(length);
        for (int i = 0; i < length; ++i) {
            codes[i] = d(i);
            delays[i] = 0;
        }
    } else {
        // (L - 1) / 4 + 1 with the division truncating: L = 0 gives one step.
        const int n = (length - 1) / 4 + 1;
        // With L = 10, n = 9 / 4 + 1 = 3: steps 0 and 1 get delays, since 4 and 8 lie within L,
        // and step 2 gets 0.
        setStepCount(n);
        for (int i = 0; i < n; ++i) {
            codes[i] = d(4 * i);
            // A step cut short by L keeps no delay; every whole step, the
            // last included (the pause before the macro plays again), does.
            delays[i] = 4 * i + 4 <= length ? 256 * d(4 * i + 2) + d(4 * i + 3) : 0;
        }
    }
    return true;
}

void CMacroKeyDefine::toConfigArray(int* A, int size) const
{
    // Fewer than six ints leave no room for the header, so the empty form is written.
    if (!A || size < 6) {
        WriteEmptyConfigArray(A, size);
        return;
    }
    // A macro longer than the caller's array is cut to whole steps, the
    // count saying how many were written.
    const int n = std::min(stepCount(), delayedSteps() ? (size - 5) / 2 : size - 6);
    A[0] = 2;
    A[1] = kind - 2;
    A[2] = repeatCount;
    A[3] = stepFormat;
    A[4] = commonDelay;
    A[5] = n;
    if (!delayedSteps()) {
        std::copy_n(codes.begin(), n, A + 6);
        return;
    }
    // The last step's delay goes where the array has room for it.
    for (int j = 0; j < n; ++j) {
        A[6 + 2 * j] = codes[j];
        // With size 10, n is at most 2 and A[6] to A[9] are written; with size 9, the second delay
        // would fall at A[9] and is left out.
        if (7 + 2 * j < size)
            A[7 + 2 * j] = delays[j];
    }
}

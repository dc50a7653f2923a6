#include "device/CContinousKeyDefine.h"

#include "device/DeviceProtocol.h"

#include <algorithm>
#include <cstring>

using namespace keshkb;

bool CContinousKeyDefine::encode(std::uint8_t* out, int reportSize, int* encodedSize, int* headerSize)
{
    if (!out) {
        if (encodedSize)
            *encodedSize = reportSize;
        if (headerSize)
            *headerSize = 8;
        return false;
    }
    if (!encodedSize || *encodedSize < kPayloadSize)
        return false;
    std::memset(out, 0, static_cast<size_t>(*encodedSize));
    out[1] = CMD_KEY_RECORD;
    out[2] = static_cast<std::uint8_t>(layerNumber);
    out[3] = static_cast<std::uint8_t>(keyNumber);
    out[4] = 1;
    if (codes.empty())
        return false; // the short record still goes out, interval included as 0
    const int n = std::min<int>(static_cast<int>(codes.size()), kMaxContinuousCodes);
    out[5] = static_cast<std::uint8_t>(interval >> 8);
    out[6] = static_cast<std::uint8_t>(interval);
    out[7] = static_cast<std::uint8_t>(n);
    for (int i = 0; i < n; ++i)
        out[8 + i] = static_cast<std::uint8_t>(codes[i]);
    return true;
}

bool CContinousKeyDefine::decode(const std::uint8_t* in, int reportSize, int totalSize)
{
    auto at = [&](int i) { return in && i < totalSize ? in[i] : 0; };
    interval = at(5) * 256 + at(6);
    const int n = std::min(at(7), kMaxContinuousCodes);
    codes.resize(n);
    for (int i = 0; i < n; ++i)
        codes[i] = at(8 + i);
    return true;
}

void CContinousKeyDefine::toConfigArray(int* A, int size) const
{
    if (!A || size < 3) {
        WriteEmptyConfigArray(A, size);
        return;
    }
    const int n = std::min<int>(static_cast<int>(codes.size()), size - 3);
    A[0] = 1;
    A[1] = interval;
    A[2] = n;
    std::copy_n(codes.begin(), n, A + 3);
}

#include "device/CNormalKeyDefine.h"

#include "device/DeviceProtocol.h"

#include <algorithm>
#include <cstring>

using namespace keshkb;

bool CNormalKeyDefine::encode(std::uint8_t* out, int reportSize, int* encodedSize, int* headerSize)
{
    if (!out) {
        if (encodedSize)
            *encodedSize = reportSize;
        if (headerSize)
            *headerSize = 6;
        return false;
    }
    if (!encodedSize || *encodedSize < kPayloadSize)
        return false;
    std::memset(out, 0, static_cast<size_t>(*encodedSize));
    // More codes than one record holds are cut, never written past it.
    const int n = std::min<int>(static_cast<int>(codes.size()), kMaxNormalCodes);
    out[1] = CMD_KEY_RECORD;
    out[2] = static_cast<std::uint8_t>(layerNumber);
    out[3] = static_cast<std::uint8_t>(keyNumber);
    out[4] = 0;
    out[5] = static_cast<std::uint8_t>(n);
    for (int i = 0; i < n; ++i)
        out[6 + i] = static_cast<std::uint8_t>(codes[i]);
    return true;
}

bool CNormalKeyDefine::decode(const std::uint8_t* in, int reportSize, int totalSize)
{
    auto at = [&](int i) { return in && i < totalSize ? in[i] : 0; };
    const int n = std::min(at(5), kMaxNormalCodes);
    codes.resize(n);
    for (int i = 0; i < n; ++i)
        codes[i] = at(6 + i);
    return true;
}

void CNormalKeyDefine::toConfigArray(int* A, int size) const
{
    if (!A || size < 2) {
        WriteEmptyConfigArray(A, size);
        return;
    }
    const int n = std::min<int>(static_cast<int>(codes.size()), size - 2);
    A[0] = 0;
    A[1] = n;
    std::copy_n(codes.begin(), n, A + 2);
}

#include "device/CodeListRecord.h"

#include "device/DeviceProtocol.h"

#include <algorithm>
#include <cstring>

using namespace keshkb;

bool BeginOneReportRecord(const CKeyDefine& define, std::uint8_t* out, int reportSize, int* encodedSize,
                          int* headerSize, int headerBytes)
{
    if (!out) {
        if (encodedSize)
            *encodedSize = reportSize;
        if (headerSize)
            *headerSize = headerBytes;
        return false;
    }
    if (!encodedSize || *encodedSize < kPayloadSize)
        return false;
    std::memset(out, 0, static_cast<size_t>(*encodedSize));
    out[1] = CMD_KEY_RECORD;
    out[2] = static_cast<std::uint8_t>(define.layerNumber);
    out[3] = static_cast<std::uint8_t>(define.keyNumber);
    out[4] = static_cast<std::uint8_t>(define.kind);
    return true;
}

void EncodeCodeList(std::uint8_t* out, int countAt, const std::vector<int>& codes, int maxCodes)
{
    // More codes than one record holds are cut, never written past it.
    const int n = std::min<int>(static_cast<int>(codes.size()), maxCodes);
    out[countAt] = static_cast<std::uint8_t>(n);
    for (int i = 0; i < n; ++i)
        out[countAt + 1 + i] = static_cast<std::uint8_t>(codes[i]);
}

std::vector<int> DecodeCodeList(const std::uint8_t* in, int totalSize, int countAt, int maxCodes)
{
    auto at = [&](int i) { return in && i < totalSize ? in[i] : 0; };
    std::vector<int> codes(static_cast<size_t>(std::min(at(countAt), maxCodes)));
    for (size_t i = 0; i < codes.size(); ++i)
        codes[i] = at(countAt + 1 + static_cast<int>(i));
    return codes;
}

void CodeListToConfigArray(int* A, int size, std::initializer_list<int> head, const std::vector<int>& codes)
{
    const int countAt = static_cast<int>(head.size());
    if (!A || size <= countAt) {
        WriteEmptyConfigArray(A, size);
        return;
    }
    const int n = std::min<int>(static_cast<int>(codes.size()), size - countAt - 1);
    std::copy(head.begin(), head.end(), A);
    A[countAt] = n;
    std::copy_n(codes.begin(), n, A + countAt + 1);
}

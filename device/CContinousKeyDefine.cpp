/*
 * Encodes a continuous key as one report with the interval in bytes 5 and 6, high byte first, and
 * its code list from byte 7. It decodes the same layout back and writes the KeyConfigArray form
 * led by 1 and the interval.
 */
#include "device/CContinousKeyDefine.h"

#include "device/CodeListRecord.h"
#include "device/DeviceProtocol.h"

using namespace keshkb;

bool CContinousKeyDefine::encode(std::uint8_t* out, int reportSize, int* encodedSize, int* headerSize)
{
    if (!BeginOneReportRecord(*this, out, reportSize, encodedSize, headerSize, 8))
        return false;
    if (codes.empty())
        return false; // the short record still goes out, interval included as 0
    out[5] = static_cast<std::uint8_t>(interval >> 8);
    out[6] = static_cast<std::uint8_t>(interval);
    EncodeCodeList(out, 7, codes, kMaxContinuousCodes);
    return true;
}

bool CContinousKeyDefine::decode(const std::uint8_t* in, int, int totalSize)
{
    // A read past totalSize, or from a null in, gives 0, so a short record decodes to interval 0.
    auto at = [&](int i) { return in && i < totalSize ? in[i] : 0; };
    interval = at(5) * 256 + at(6);
    codes = DecodeCodeList(in, totalSize, 7, kMaxContinuousCodes);
    return true;
}

void CContinousKeyDefine::toConfigArray(int* A, int size) const
{
    CodeListToConfigArray(A, size, {1, interval}, codes);
}

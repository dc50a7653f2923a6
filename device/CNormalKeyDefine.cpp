/*
 * Encodes a normal key as one report with its code list from byte 5, decodes the same layout back
 * and writes the KeyConfigArray form led by kind 0.
 */
#include "device/CNormalKeyDefine.h"

#include "device/CodeListRecord.h"
#include "device/DeviceProtocol.h"

using namespace keshkb;

bool CNormalKeyDefine::encode(std::uint8_t* out, int reportSize, int* encodedSize, int* headerSize)
{
    if (!BeginOneReportRecord(*this, out, reportSize, encodedSize, headerSize, 6))
        return false;
    EncodeCodeList(out, 5, codes, kMaxNormalCodes);
    return true;
}

bool CNormalKeyDefine::decode(const std::uint8_t* in, int, int totalSize)
{
    codes = DecodeCodeList(in, totalSize, 5, kMaxNormalCodes);
    return true;
}

void CNormalKeyDefine::toConfigArray(int* A, int size) const
{
    CodeListToConfigArray(A, size, {0}, codes);
}

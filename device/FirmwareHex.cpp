#include "device/FirmwareHex.h"

#include "device/CKeyboardUtil.h"
#include "device/DeviceProtocol.h"

#include <cstring>

using namespace keshkb;

namespace {

constexpr int kMaxRecordBytes = 62;
constexpr int kProgressFull = 150;
constexpr int kRecordOverhead = 5; // count, address (2), type, checksum

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ValidRecord(std::string_view line)
{
    if (line.empty() || line[0] != ':')
        return false;
    const std::string_view digits = line.substr(1);
    if (digits.size() % 2 != 0 || digits.size() / 2 > kMaxRecordBytes)
        return false;
    const int bytes = static_cast<int>(digits.size() / 2);
    if (bytes < kRecordOverhead)
        return false;
    unsigned sum = 0;
    int count = 0;
    for (int i = 0; i < bytes; ++i) {
        const int high = HexValue(digits[2 * i]), low = HexValue(digits[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        const int value = high * 16 + low;
        if (i == 0)
            count = value;
        sum += static_cast<unsigned>(value);
    }
    return count + kRecordOverhead == bytes && (sum & 0xFF) == 0;
}

} // namespace

FirmwarePayload DecodeHexRecord(std::string_view digits)
{
    FirmwarePayload payload{};
    payload[1] = CMD_FIRMWARE_RECORD;
    for (size_t i = 0, out = 2; i < digits.size() && out < payload.size(); i += 2, ++out) {
        if (digits[i] == '\n')
            break;
        const int high = HexValue(digits[i]);
        const int low = i + 1 < digits.size() ? HexValue(digits[i + 1]) : 0;
        payload[out] = static_cast<std::uint8_t>(16 * (high < 0 ? 0 : high) + (low < 0 ? 0 : low));
    }
    return payload;
}

bool ParseFirmwareText(const char* text, int length, std::vector<FirmwarePayload>* records)
{
    if (records)
        records->clear();
    if (!text || length <= 0)
        return false;
    const std::string_view all(text, strnlen(text, static_cast<size_t>(length)));
    if (all.empty() || all[0] != ':')
        return false;

    std::vector<FirmwarePayload> found;
    bool blankSeen = false;
    size_t position = 0;
    while (position < all.size()) {
        size_t end = all.find_first_of("\r\n", position);
        if (end == std::string_view::npos)
            end = all.size();
        const std::string_view line = all.substr(position, end - position);
        position = end;
        if (position < all.size())
            position += all.compare(position, 2, "\r\n") == 0 ? 2 : 1;

        if (line.empty()) {
            blankSeen = true;
            continue;
        }
        // A record after a blank line would have ended the transfer half-way.
        if (blankSeen || !ValidRecord(line))
            return false;
        // A check alone keeps nothing: a large text costs no copy.
        if (records)
            found.push_back(DecodeHexRecord(line.substr(1)));
    }
    if (records)
        *records = std::move(found);
    return true;
}

int FirmwareProgress(int sent, int total)
{
    return total > 0 ? static_cast<int>(static_cast<long long>(kProgressFull) * sent / total) : 0;
}

bool SendFirmwareHex(HWND progress, const char* hexText, CKeyboardUtil* device, int length)
{
    std::vector<FirmwarePayload> records;
    if (!device || !ParseFirmwareText(hexText, length, &records))
        return false;
    device->drainInput();
    int last = 0;
    const int total = static_cast<int>(records.size());
    for (int i = 0; i < total; ++i) {
        if (!device->sendPayload(records[i].data()))
            return false;
        const int value = FirmwareProgress(i + 1, total);
        if (value > last) {
            if (progress)
                PostMessage(progress, WM_TRANSFER_PROGRESS, static_cast<WPARAM>(value), 0);
            last = value;
        }
    }
    // A write may only have queued its report: the image counts as sent
    // once a keyboard that is still there has taken the last one.
    return device->confirmDelivery();
}

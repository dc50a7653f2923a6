/*
 * Moves key definitions and the light, trigger and press-counter tables between the keyboard and
 * the members held here. Each exchange starts with a request. Reads take 64-byte payloads until an
 * end mark arrives or a report budget runs out, and writes end with a final payload whose delivery
 * is confirmed. Key records become definitions through MakeKeyDefineOfKind and each definition's
 * decode and encode, and tables travel as chunks that carry a mark and a count.
 */
#include "device/CDeviceData.h"

#include "device/CKeyboardUtil.h"
#include "device/CMacroKeyDefine.h"

#include <algorithm>
#include <cstring>

using namespace keshkb;

CDeviceData::CDeviceData(CKeyboardUtil* device) : device(device), keys(kSlots) {}

std::uint32_t CDeviceData::counter(int index) const
{
    const std::uint8_t* b = counterBytes.data() + 4 * index;
    // Four bytes per counter, lowest first, so 01 02 00 00 gives 513; b[3] is widened before its
    // 24-bit shift so a top byte of 0x80 or more stays unsigned.
    return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

namespace {

// A macro's further segment repeats the header of its record; a report that
// does not is no part of it.
bool ContinuesRecord(const std::uint8_t* segment, const std::uint8_t* first)
{
    // Bytes 1 to 4 are record mark, layer, key and kind, so a segment must name the same key
    // record as the first report.
    return segment[0] != CMD_KEYS_END && std::equal(segment + 1, segment + 5, first + 1);
}

} // namespace

bool CDeviceData::readKeys(HWND progress)
{
    if (!device->sendRequest(CMD_READ_KEYS))
        return false;
    std::uint8_t report[kPayloadSize];
    // The budget covers every read of the exchange, macro segments included, so a keyboard that
    // never sends the end mark makes the read fail instead of looping.
    long long reportsLeft = kMaxKeyReadReports;
    auto readReport = [&](std::uint8_t* payload) { return reportsLeft-- > 0 && device->readPayload(payload); };
    bool unhandled = false; // report holds a report read but not yet looked at
    for (;;) {
        // A report that ended the previous macro early is looked at now, without a new read.
        if (!unhandled && !readReport(report))
            return false;
        unhandled = false;
        // The end mark is the first payload byte; records are known by the second.
        if (report[0] == CMD_KEYS_END)
            return true;
        if (report[1] != CMD_KEY_RECORD)
            continue;
        const int layer = report[2], key = report[3], kind = report[4];
        // A record for a layer or key out of range is skipped and leaves every slot as it was.
        if (layer < 1 || layer > kLayers || key < 1 || key > kKeys)
            continue;
        const int slot = SlotIndex(layer, key);
        keys[slot].reset();
        // An unknown kind gives null, which is stored below, so the slot ends empty.
        auto define = MakeKeyDefineOfKind(layer, key, kind);
        if (define && kind >= 2) {
            const int length = report[9] * 256 + report[10];
            // L from bytes 9 and 10 is rounded up to whole segments, at least one: L = 0 gives 1,
            // and one byte more than a segment holds gives 2.
            const int segments = std::max(1, (length + kMacroDataPerSegment - 1) / kMacroDataPerSegment);
            std::vector<std::uint8_t> record(static_cast<size_t>(segments) * kPayloadSize);
            std::memcpy(record.data(), report, kPayloadSize);
            // A length larger than the segments sent must not take the
            // records or the end mark after them: the record ends at the
            // first report that is not its segment, which is then handled
            // as the report it is.
            int received = 1;
            for (; received < segments; ++received) {
                std::uint8_t* segment = record.data() + received * kPayloadSize;
                if (!readReport(segment))
                    return false;
                if (!ContinuesRecord(segment, report)) {
                    std::memcpy(report, segment, kPayloadSize);
                    unhandled = true;
                    break;
                }
            }
            // Only the segments received are decoded, so a cut-short macro keeps just the bytes
            // present.
            define->decode(record.data(), kPayloadSize, received * kPayloadSize);
        } else if (define) {
            define->decode(report, kPayloadSize, kPayloadSize);
        }
        keys[slot] = std::move(define);
        if (progress)
            PostMessage(progress, WM_TRANSFER_PROGRESS, static_cast<WPARAM>(slot), 0);
    }
}

bool CDeviceData::sendSlot(int layer, int key)
{
    CKeyDefine* define = keys[SlotIndex(layer, key)].get();
    // size stays 0 for an empty slot; a macro with no steps also queries 0, since zero data bytes
    // need zero segments.
    int size = 0;
    if (define)
        define->encode(nullptr, kPayloadSize, &size, nullptr);
    if (size <= 0) {
        // The empty record also for a macro without steps: the keyboard must
        // not keep a definition the program no longer has.
        std::uint8_t empty[kPayloadSize] = {};
        empty[1] = CMD_KEY_RECORD;
        empty[2] = static_cast<std::uint8_t>(layer);
        empty[3] = static_cast<std::uint8_t>(key);
        return device->sendPayload(empty);
    }
    std::vector<std::uint8_t> buffer(static_cast<size_t>(size));
    define->encode(buffer.data(), kPayloadSize, &size, nullptr);
    for (size_t offset = 0; offset + kPayloadSize <= buffer.size(); offset += kPayloadSize)
        if (!device->sendPayload(buffer.data() + offset))
            return false;
    return true;
}

bool CDeviceData::writeKeys(HWND progress, int keyCount, int layerCount)
{
    // A count of 0 or less still sends the request and the end report, with no records between.
    keyCount = std::clamp(keyCount, 0, kKeys);
    layerCount = std::clamp(layerCount, 0, kLayers);
    if (!device->sendRequest(CMD_WRITE_KEYS))
        return false;
    for (int layer = 1; layer <= layerCount; ++layer)
        for (int key = 1; key <= keyCount; ++key) {
            if (!sendSlot(layer, key))
                return false;
            if (progress)
                PostMessage(progress, WM_TRANSFER_PROGRESS, static_cast<WPARAM>(SlotIndex(layer, key)), 0);
        }
    std::uint8_t end[kPayloadSize];
    std::memset(end, CMD_KEYS_END, sizeof end);
    end[0] = 0;
    return device->sendFinalPayload(end);
}

bool CDeviceData::readChunks(std::uint8_t request, std::uint8_t chunkMark, std::uint8_t endMark,
                             std::uint8_t* table, int tableSize)
{
    if (!device->sendRequest(request))
        return false;
    int position = 0;
    std::uint8_t report[kPayloadSize];
    // The budget comes from the table size; running out returns false even when chunks have
    // already arrived.
    for (int reportsLeft = MaxChunkReadReports(tableSize); reportsLeft > 0; --reportsLeft) {
        if (!device->readPayload(report))
            return false;
        if (report[1] == endMark)
            return true;
        if (report[1] != chunkMark)
            continue;
        // n is the count byte cut to kChunkBytes and to the room left, so a full table copies
        // nothing more; with tableSize 10, position 8 and count byte 5, n is 2 when kChunkBytes is
        // at least 2.
        const int n = std::min<int>({report[2], kChunkBytes, tableSize - position});
        std::memcpy(table + position, report + 3, static_cast<size_t>(n));
        position += n;
    }
    return false;
}

bool CDeviceData::writeChunks(std::uint8_t request, std::uint8_t chunkMark, std::uint8_t endMark,
                              const std::uint8_t* table, int count)
{
    if (!device->sendRequest(request))
        return false;
    for (int position = 0; position < count; position += kChunkBytes) {
        std::uint8_t chunk[kPayloadSize] = {};
        const int n = std::min(kChunkBytes, count - position);
        chunk[1] = chunkMark;
        chunk[2] = static_cast<std::uint8_t>(n);
        std::memcpy(chunk + 3, table + position, static_cast<size_t>(n));
        if (!device->sendPayload(chunk))
            return false;
    }
    std::uint8_t end[kPayloadSize];
    std::memset(end, endMark, sizeof end);
    return device->sendFinalPayload(end);
}

bool CDeviceData::readLight()
{
    return readChunks(CMD_READ_LIGHT, CMD_LIGHT_DATA, CMD_LIGHT_END, light.data(), kTableBytes);
}

bool CDeviceData::readTrigger()
{
    return readChunks(CMD_READ_TRIGGER, CMD_TRIGGER_DATA, CMD_TRIGGER_END, trigger.data(), kTableBytes);
}

bool CDeviceData::readPressCounters()
{
    return readChunks(CMD_READ_COUNTERS, CMD_READ_COUNTERS, CMD_LIGHT_END, counterBytes.data(),
                      kCounterBytes);
}

bool CDeviceData::writeLight(int keyCount)
{
    // Three bytes per key, so keyCount 10 sends 30 bytes of the table; the clamp keeps it within
    // kKeys keys.
    return writeChunks(CMD_WRITE_LIGHT, CMD_LIGHT_DATA, CMD_LIGHT_END, light.data(),
                       std::clamp(keyCount, 0, kKeys) * 3);
}

bool CDeviceData::writeTrigger(int keyCount)
{
    return writeChunks(CMD_WRITE_TRIGGER, CMD_TRIGGER_DATA, CMD_TRIGGER_END, trigger.data(),
                       std::clamp(keyCount, 0, kKeys) * 3);
}

/*
 * Turns each host report into the simulated keyboard's replies, keeping key records, light and
 * trigger tables, counters and travel in SimDeviceState. Receive first finishes any macro record
 * still arriving in segments, then checks scriptedReplies, then dispatches on the command byte
 * P[1]. Table writes arrive as chunks appended at a running position that the matching Write and
 * End commands reset. Table and counter reads go back as 61-byte chunks followed by a filled end
 * marker, and key reads replay the stored segments in slot order. PressTravel derives a played
 * key's travel from the time since its press started.
 */
#include "sim/SimDeviceState.h"

#include <algorithm>

namespace sim {

Report FilledReport(std::uint8_t value)
{
    Report r;
    r.fill(value);
    return r;
}

Report CommandReport(std::uint8_t command, std::initializer_list<std::uint8_t> rest)
{
    // Value-initialisation leaves P[0] and every byte not written below at 0; bytes of rest that
    // would fall past index 63 are dropped.
    Report r{};
    r[1] = command;
    std::size_t i = 2;
    for (std::uint8_t b : rest) {
        if (i >= r.size())
            break;
        r[i++] = b;
    }
    return r;
}

int RecordSegments(const Report& first)
{
    // Only kinds 2 to 4 take their segment count from the big-endian length in P[9..10]; every
    // other kind is one report.
    const int kind = first[4];
    if (kind < 2 || kind > 4)
        return 1;
    const int length = first[9] * 256 + first[10];
    // Example: a length of 120 gives (120 + 52) / 53 = 3 segments; a length of 0 gives 0, raised
    // to 1.
    return std::max(1, (length + kMacroDataPerSegment - 1) / kMacroDataPerSegment);
}

SimDeviceState::SimDeviceState() = default;

void SimDeviceState::ResetTransfer()
{
    pendingRecord.clear();
    pendingSegments = 0;
}

std::vector<Report> SimDeviceState::Receive(const Report& p)
{
    if (pendingSegments > 0) {
        // A further segment repeats the first one's header; anything else
        // means the host gave up on the record, which is then dropped.
        const int layer = pendingRecord.front()[2];
        const int key = pendingRecord.front()[3];
        if (p[1] == cmd::KeyRecord && p[2] == layer && p[3] == key) {
            pendingRecord.push_back(p);
            if (--pendingSegments == 0) {
                // A record with an out-of-range layer or key still takes all its segments but is
                // not stored.
                if (layer >= 1 && layer <= kLayers && key >= 1 && key <= kKeys)
                    keyRecords[SlotOf(layer, key)] = std::move(pendingRecord);
                // Puts the moved-from vector back into a known empty state for the next record.
                pendingRecord.clear();
            }
            return {};
        }
        // The report then falls through and is handled as a new request, so a fresh KeyRecord can
        // start another record at once.
        ResetTransfer();
    }

    // A scripted entry replaces the command entirely, so a scripted write command no longer
    // changes the state.
    if (auto it = scriptedReplies.find(p[1]); it != scriptedReplies.end())
        return it->second;

    switch (p[1]) {
    case cmd::WriteKeys:
        return {};
    case cmd::KeyRecord:
        TakeKeyRecord(p);
        return {};
    case cmd::KeysEnd:
        ++keyWritesEnded;
        return {};
    case cmd::ReadKeys:
        return KeyReplies();
    case cmd::WriteLight:
        // A new write starts filling the table from byte 0.
        lightPosition = 0;
        return {};
    case cmd::LightData:
        TakeChunk(p, light.data(), kTableBytes, lightPosition);
        return {};
    case cmd::LightEnd:
        ++lightWritesEnded;
        lightPosition = 0;
        return {};
    case cmd::ReadLight:
        return ChunkReplies(light.data(), kTableBytes, cmd::LightData, cmd::LightEnd);
    case cmd::WriteTrigger:
        triggerPosition = 0;
        return {};
    case cmd::TriggerData:
        TakeChunk(p, trigger.data(), kTableBytes, triggerPosition);
        return {};
    case cmd::TriggerEnd:
        ++triggerWritesEnded;
        triggerPosition = 0;
        return {};
    case cmd::ReadTrigger:
        return ChunkReplies(trigger.data(), kTableBytes, cmd::TriggerData, cmd::TriggerEnd);
    case cmd::ReadCounters: {
        std::array<std::uint8_t, kCounterBytes> bytes{};
        // Each counter is laid out least significant byte first: 0x01020304 for key 1 becomes
        // bytes 0..3 = 04 03 02 01.
        for (int k = 0; k < kKeys; ++k)
            for (int b = 0; b < 4; ++b)
                bytes[static_cast<std::size_t>(4 * k + b)] =
                    static_cast<std::uint8_t>(counters[static_cast<std::size_t>(k)] >> (8 * b));
        // Counters use ReadCounters as their chunk marker and LightEnd as their end mark; 432
        // bytes make 8 chunks (seven of 61, one of 5) plus the end report.
        return ChunkReplies(bytes.data(), kCounterBytes, cmd::ReadCounters, cmd::LightEnd);
    }
    case cmd::ReadVersion: {
        Report r = CommandReport(cmd::ReadVersion);
        // The version text is cut to the 62 bytes after the command byte.
        const std::size_t n = std::min<std::size_t>(version.size(), r.size() - 2);
        std::copy_n(version.begin(), n, r.begin() + 2);
        return {r};
    }
    case cmd::ReadTrack: {
        const int key = p[2];
        std::uint8_t value = key >= 1 && key <= kKeys ? travel[static_cast<std::size_t>(key)] : 0;
        // A played key's computed travel replaces its stored value.
        if (key == played.key)
            value = PressTravel(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - played.start),
                                played.peak);
        return {CommandReport(cmd::ReadTrack, {static_cast<std::uint8_t>(key), value})};
    }
    case cmd::FirmwareRecord:
        // Keeps P[2..63], 62 bytes per record.
        firmware.emplace_back(p.begin() + 2, p.end());
        return {};
    default:
        return {};
    }
}

void SimDeviceState::TakeKeyRecord(const Report& p)
{
    const int segments = RecordSegments(p);
    if (segments > 1) {
        // Only the first segment is kept here; Receive collects the rest while pendingSegments is
        // above 0.
        pendingRecord = {p};
        pendingSegments = segments - 1;
        return;
    }
    const int layer = p[2];
    const int key = p[3];
    if (layer >= 1 && layer <= kLayers && key >= 1 && key <= kKeys)
        keyRecords[SlotOf(layer, key)] = {p};
}

void SimDeviceState::TakeChunk(const Report& p, std::uint8_t* table, int tableSize, int& position)
{
    // P[2] is the byte count, capped at 61 because data starts at P[3]; bytes beyond tableSize are
    // dropped and position stops there.
    const int n = std::min<int>(p[2], kChunkBytes);
    for (int i = 0; i < n && position < tableSize; ++i)
        table[position++] = p[static_cast<std::size_t>(3 + i)];
}

std::vector<Report> SimDeviceState::KeyReplies() const
{
    std::vector<Report> replies;
    // std::map iterates in ascending slot order, so records come back layer by layer, key by key.
    for (const auto& [slot, segments] : keyRecords)
        replies.insert(replies.end(), segments.begin(), segments.end());
    replies.push_back(FilledReport(cmd::KeysEnd));
    return replies;
}

std::vector<Report> SimDeviceState::ChunkReplies(const std::uint8_t* bytes, int size, std::uint8_t marker,
                                                 std::uint8_t endMark)
{
    std::vector<Report> replies;
    // Example: 324 table bytes give five chunks of 61 and one of 19, then the end report.
    for (int pos = 0; pos < size; pos += kChunkBytes) {
        const int n = std::min(kChunkBytes, size - pos);
        Report r = CommandReport(marker, {static_cast<std::uint8_t>(n)});
        std::copy_n(bytes + pos, n, r.begin() + 3);
        replies.push_back(r);
    }
    replies.push_back(FilledReport(endMark));
    return replies;
}

std::uint8_t PressTravel(std::chrono::milliseconds sinceStart, int peak)
{
    const long long half = kPressMovingMs / 2;
    // The modulo can be negative for a negative duration; adding a cycle brings t into 0..1199.
    long long t = sinceStart.count() % kPressCycleMs;
    if (t < 0)
        t += kPressCycleMs;
    if (t >= kPressMovingMs)
        return 0;
    // Example with peak 40: t = 250 gives 40 * 250 / 500 = 20, t = 750 also 20, t = 1100 falls in
    // the rest and gives 0.
    const long long rise = t < half ? t : kPressMovingMs - t;
    return static_cast<std::uint8_t>(std::clamp<long long>(peak * rise / half, 0, 255));
}

// Types from 121 on bottom out at 18 steps, earlier types at 40.
int BottomTravel(int deviceType) { return deviceType >= 121 ? 18 : 40; }

} // namespace sim

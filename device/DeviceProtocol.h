// The keyboard's report protocol: command and marker bytes, report sizes and
// the shape of the library's tables.
#pragma once

#include <cstdint>

namespace keshkb {

constexpr int kReportSize = 65;  // report id 0, then the payload
constexpr int kPayloadSize = 64;

constexpr std::uint8_t CMD_WRITE_KEYS = 0xF1;
constexpr std::uint8_t CMD_KEY_RECORD = 0xF0;
constexpr std::uint8_t CMD_READ_KEYS = 0xF2;
constexpr std::uint8_t CMD_KEYS_END = 0xF6;
constexpr std::uint8_t CMD_WRITE_LIGHT = 0xE1;
constexpr std::uint8_t CMD_LIGHT_DATA = 0xE0;
constexpr std::uint8_t CMD_READ_LIGHT = 0xE2;
constexpr std::uint8_t CMD_LIGHT_END = 0xE6;
constexpr std::uint8_t CMD_READ_COUNTERS = 0xE3;
constexpr std::uint8_t CMD_WRITE_TRIGGER = 0xD2;
constexpr std::uint8_t CMD_TRIGGER_DATA = 0xD4;
constexpr std::uint8_t CMD_READ_TRIGGER = 0xD3;
constexpr std::uint8_t CMD_TRIGGER_END = 0xD1;
constexpr std::uint8_t CMD_READ_VERSION = 0xF9;
constexpr std::uint8_t CMD_READ_TRACK = 0xCF;
constexpr std::uint8_t CMD_FIRMWARE_RECORD = 0x3A;

constexpr int kLayers = 9;
constexpr int kKeys = 108;
constexpr int kSlots = kLayers * kKeys;
constexpr int kTableBytes = kKeys * 3;      // light or trigger: 3 bytes per key
constexpr int kCounterBytes = kKeys * 4;    // 32-bit counters, low byte first
constexpr int kChunkBytes = 61;             // table bytes per chunk report

// Record capacities of one report.
constexpr int kMaxNormalCodes = 58;
constexpr int kMaxContinuousCodes = 56;
constexpr int kMacroHeaderSize = 11;
constexpr int kMacroDataPerSegment = kPayloadSize - kMacroHeaderSize; // 53
constexpr int kMaxMacroData = 0xFFFF;       // L travels as 16 bits
constexpr int kMaxMacroSegments = (kMaxMacroData + kMacroDataPerSegment - 1) / kMacroDataPerSegment;

// The most reports a read exchange may take before its end mark: a whole
// table at its largest (every slot a longest macro; a table of one-byte
// chunks), and the end mark. A keyboard still sending past that never ends
// the exchange, which then fails like any failed read.
constexpr long long kMaxKeyReadReports = static_cast<long long>(kSlots) * kMaxMacroSegments + 1;
constexpr int MaxChunkReadReports(int tableBytes)
{
    return tableBytes + 1;
}

// layer 1..9, key 1..108
constexpr int SlotIndex(int layer, int key)
{
    return (layer - 1) * kKeys + (key - 1);
}

} // namespace keshkb

// What a keyboard remembers and how it answers, without any transport: one
// host report in, the keyboard's reports out. SimKeyboard puts it behind a
// socket; tests of the protocol itself can drive it directly.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sim {

// One payload as it travels (host reports without their report id byte).
using Report = std::array<std::uint8_t, 64>;

// Command and marker bytes as the keyboard knows them. Kept apart from the
// library's own names so that the two sides are checked against each other.
namespace cmd {
inline constexpr std::uint8_t KeyRecord = 0xF0;
inline constexpr std::uint8_t WriteKeys = 0xF1;
inline constexpr std::uint8_t ReadKeys = 0xF2;
inline constexpr std::uint8_t KeysEnd = 0xF6;
inline constexpr std::uint8_t LightData = 0xE0;
inline constexpr std::uint8_t WriteLight = 0xE1;
inline constexpr std::uint8_t ReadLight = 0xE2;
inline constexpr std::uint8_t ReadCounters = 0xE3;
inline constexpr std::uint8_t LightEnd = 0xE6;
inline constexpr std::uint8_t TriggerEnd = 0xD1;
inline constexpr std::uint8_t WriteTrigger = 0xD2;
inline constexpr std::uint8_t ReadTrigger = 0xD3;
inline constexpr std::uint8_t TriggerData = 0xD4;
inline constexpr std::uint8_t ReadVersion = 0xF9;
inline constexpr std::uint8_t ReadTrack = 0xCF;
inline constexpr std::uint8_t FirmwareRecord = 0x3A;
} // namespace cmd

inline constexpr int kLayers = 9;
inline constexpr int kKeys = 108;
inline constexpr int kTableBytes = kKeys * 3;
inline constexpr int kCounterBytes = kKeys * 4;
inline constexpr int kChunkBytes = 61;
inline constexpr int kMacroDataPerSegment = 53;

// Slot of a key record: (layer - 1) * 108 + (key - 1), as the library counts.
constexpr int SlotOf(int layer, int key) { return (layer - 1) * kKeys + (key - 1); }

// A report of 64 equal bytes: the end marks.
Report FilledReport(std::uint8_t value);
// A request or reply with P[0] = 0, P[1] = command and the given bytes from P[2].
Report CommandReport(std::uint8_t command, std::initializer_list<std::uint8_t> rest = {});

// Number of segments of the key record that starts with this report: 1 for
// the normal and continuous kinds, ceil(L / 53) (at least 1) for a macro.
int RecordSegments(const Report& first);

// A key the keyboard plays as pressed and released, again and again, so its
// travel changes without a hand on it (kesh-kbsim --press).
struct PlayedPress {
    int key = 0; // 0: none
    int peak = 0;
    std::chrono::steady_clock::time_point start{};
};

// One press and release: the travel rises to peak and falls back to 0 over
// kPressMovingMs, then rests until the cycle starts again.
inline constexpr int kPressCycleMs = 1200;
inline constexpr int kPressMovingMs = 1000;
std::uint8_t PressTravel(std::chrono::milliseconds sinceStart, int peak);
// The travel of a key pressed to the bottom, in the steps of deviceType's
// family: the later sensors count fewer.
int BottomTravel(int deviceType);

class SimDeviceState {
public:
    SimDeviceState();

    // Takes one report from the host and returns the keyboard's answer, in
    // order; empty for every report the protocol leaves unanswered.
    std::vector<Report> Receive(const Report& payload);
    // A new connection: a record half received on the old one is dropped.
    void ResetTransfer();

    // Key records by slot, each as the segments the host sent (or that will
    // be sent back on a key read, in slot order).
    std::map<int, std::vector<Report>> keyRecords;
    std::array<std::uint8_t, kTableBytes> light{};
    std::array<std::uint8_t, kTableBytes> trigger{};
    // Counter of key k at index k - 1; sent least significant byte first.
    std::array<std::uint32_t, kKeys> counters{};
    // Raw travel per key number (index 0 unused).
    std::array<std::uint8_t, kKeys + 1> travel{};
    // A key whose travel follows PressTravel instead.
    PlayedPress played;
    std::string version = "Kesh;V1.0.0";
    // Decoded firmware records in the order received (P[2..63] of each).
    std::vector<std::vector<std::uint8_t>> firmware;
    // Completed key, light and trigger writes (their end report arrived).
    int keyWritesEnded = 0;
    int lightWritesEnded = 0;
    int triggerWritesEnded = 0;

    // A request whose command byte has an entry here is answered with these
    // reports instead of from the state (for replies the keyboard would not
    // normally produce).
    std::map<std::uint8_t, std::vector<Report>> scriptedReplies;

private:
    void TakeKeyRecord(const Report& payload);
    static void TakeChunk(const Report& payload, std::uint8_t* table, int tableSize, int& position);
    std::vector<Report> KeyReplies() const;
    static std::vector<Report> ChunkReplies(const std::uint8_t* bytes, int size, std::uint8_t marker,
                                            std::uint8_t endMark);

    // A macro record whose further segments are still to come.
    std::vector<Report> pendingRecord;
    int pendingSegments = 0;
    int lightPosition = 0;
    int triggerPosition = 0;
};

} // namespace sim

/*
 * Gives a device type's gauge strip and turns a raw travel reading into a gauge length in pixels.
 * GaugeLength takes the strip from GaugeStripFor. For types 121-144 it corrects the travel and
 * clamps it to 28 steps. For the other types it masks the travel to 16 bits and clamps it to 40
 * steps.
 */
#include "app/track/rules/TrackGauge.h"

#include <cstdint>
#include <cstdlib>

namespace trackrules {

namespace {

bool Within(int type, int first, int last) { return type >= first && type <= last; }

// The later families report 28 steps, the earlier ones 40.
bool LaterSensor(int deviceType) { return Within(deviceType, 121, 144); }

} // namespace

GaugeStrip GaugeStripFor(int deviceType)
{
    // The order of the tests matters: the blocks 121-124, 131-134 and 141-144 come before the
    // wider 125-140, and a type none of them holds gets the last strip, with length 52.
    if (Within(deviceType, 121, 124))
        return {177, 68, 12, 60};
    if (Within(deviceType, 131, 134))
        return {329, 64, 12, 60};
    if (Within(deviceType, 141, 144))
        return {494, 96, 18, 80};
    if (Within(deviceType, 75, 78))
        return {265, 102, 18, 90};
    if (Within(deviceType, 71, 74) || Within(deviceType, 91, 94) || Within(deviceType, 101, 104))
        return {177, 68, 12, 60};
    if (Within(deviceType, 125, 140))
        return {329, 64, 12, 60};
    return {329, 64, 12, 52};
}

unsigned CorrectedTravel(unsigned raw)
{
    double factor = 1.0;
    if (raw >= 16)
        factor = 1.6;
    else if (raw >= 14)
        factor = 1.5;
    else if (raw >= 12)
        factor = 1.4;
    else if (raw >= 10)
        factor = 1.2;
    else
        return raw;
    // Example: raw 15 is at least 14, so 15 × 1.5 = 22.5, truncated to 22.
    return static_cast<std::uint16_t>(static_cast<unsigned>(raw * factor));
}

int GaugeLength(unsigned raw, int deviceType)
{
    const int fullLength = GaugeStripFor(deviceType).fullLength;
    if (LaterSensor(deviceType)) {
        const int v = static_cast<int>(CorrectedTravel(raw));
        const int clamped = v <= 8 ? 0 : v >= 24 ? 28 : v;
        // Example: type 141 with raw 20 corrects to 32, clamps to 28 and gives 28 × 80 / 28 = 80
        // pixels.
        return clamped * fullLength / 28;
    }
    const int v = static_cast<int>(raw & 0xFFFFu);
    const int clamped = v <= 8 ? 0 : v >= 36 ? 40 : v;
    return clamped * fullLength / 40;
}

bool GaugeMoves(int shown, int next) { return std::abs(next - shown) > 2; }

} // namespace trackrules

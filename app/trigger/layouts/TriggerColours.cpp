/*
 * Builds the two colour tables of the trigger marks from runs that give one colour per tenth of a
 * millimetre, starting at kFirstColouredValue. ColourRun spreads a run over all kTriggerValues
 * entries, so any value 0..40 indexes a colour.
 */
#include "app/trigger/layouts/TriggerColours.h"

#include <algorithm>

namespace {

// Maps each value v to run[v - kFirstColouredValue], clamped to the run: values below the first
// coloured one take run[0], values past its end take run[N - 1].
template <std::size_t N>
constexpr TriggerColourTable ColourRun(const std::array<COLORREF, N>& run)
{
    // Stops the build if the run holds more colours than values from 6 to 40, that is more than
    // 35.
    static_assert(kFirstColouredValue + N <= kTriggerValues);
    TriggerColourTable table{};
    for (int v = 0; v < kTriggerValues; ++v) {
        // With the 23-colour short run: value 3 gives index 0, value 16 gives 10, and value 40
        // gives min(34, 22) = 22, the 2.8 mm colour.
        const int i = v < kFirstColouredValue ? 0 : std::min<int>(v - kFirstColouredValue, N - 1);
        table[static_cast<std::size_t>(v)] = run[static_cast<std::size_t>(i)];
    }
    return table;
}

} // namespace

// Thirty-four colours for values 6 through 39; value 40 gives min(34, 33) = 33 and so repeats the
// 3.9 mm colour.
constinit const TriggerColourTable kLongTriggerColours = ColourRun(std::to_array<COLORREF>({
    RGB(20, 20, 20),   // 0.6
    RGB(0, 20, 20),    // 0.7
    RGB(0, 20, 0),     // 0.8
    RGB(78, 0, 0),     // 0.9
    RGB(78, 20, 0),    // 1.0
    RGB(105, 46, 0),   // 1.1
    RGB(189, 64, 0),   // 1.2
    RGB(239, 27, 0),   // 1.3
    RGB(247, 3, 178),  // 1.4
    RGB(236, 157, 0),  // 1.5
    RGB(206, 199, 0),  // 1.6
    RGB(184, 130, 0),  // 1.7
    RGB(118, 94, 0),   // 1.8
    RGB(85, 137, 0),   // 1.9
    RGB(0, 255, 0),    // 2.0
    RGB(0, 255, 128),  // 2.1
    RGB(0, 255, 255),  // 2.2
    RGB(0, 128, 128),  // 2.3
    RGB(0, 64, 64),    // 2.4
    RGB(0, 32, 32),    // 2.5
    RGB(32, 49, 134),  // 2.6
    RGB(0, 128, 255),  // 2.7
    RGB(0, 64, 255),   // 2.8
    RGB(0, 0, 255),    // 2.9
    RGB(0, 0, 164),    // 3.0
    RGB(0, 0, 128),    // 3.1
    RGB(0, 0, 64),     // 3.2
    RGB(0, 0, 0),      // 3.3
    RGB(32, 0, 0),     // 3.4
    RGB(64, 0, 0),     // 3.5
    RGB(128, 0, 0),    // 3.6
    RGB(255, 0, 0),    // 3.7
    RGB(255, 32, 0),   // 3.8
    RGB(255, 64, 0),   // 3.9
}));

// The long scale moved down four steps, without its 3.0 mm blue.
constinit const TriggerColourTable kShortTriggerColours = ColourRun(std::to_array<COLORREF>({
    RGB(78, 20, 0),    // 0.6
    RGB(105, 46, 0),   // 0.7
    RGB(189, 64, 0),   // 0.8
    RGB(239, 27, 0),   // 0.9
    RGB(247, 3, 178),  // 1.0
    RGB(236, 157, 0),  // 1.1
    RGB(206, 199, 0),  // 1.2
    RGB(184, 130, 0),  // 1.3
    RGB(118, 94, 0),   // 1.4
    RGB(85, 137, 0),   // 1.5
    RGB(0, 255, 0),    // 1.6
    RGB(0, 255, 128),  // 1.7
    RGB(0, 255, 255),  // 1.8
    RGB(0, 128, 128),  // 1.9
    RGB(0, 64, 64),    // 2.0
    RGB(0, 32, 32),    // 2.1
    RGB(32, 49, 134),  // 2.2
    RGB(0, 128, 255),  // 2.3
    RGB(0, 64, 255),   // 2.4
    RGB(0, 0, 255),    // 2.5
    RGB(0, 0, 128),    // 2.6
    RGB(0, 0, 64),     // 2.7
    RGB(0, 0, 0),      // 2.8
}));

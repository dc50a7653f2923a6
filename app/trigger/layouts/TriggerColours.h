// The two colour scales of the trigger marks. Each family's scale runs from
// 0.6 mm up; a value outside the run, which the page never shows after
// bringing it into range, takes the colour of the run's nearer end.
#pragma once

#include "app/trigger/layouts/TriggerLayout.h"

// Values 0.6 to 3.9 mm: every family but Oska, Prill and Nerva.
extern const TriggerColourTable kLongTriggerColours;
// Values 0.6 to 2.8 mm: Oska, Prill and Nerva, whose keys travel less.
extern const TriggerColourTable kShortTriggerColours;

// The first value a scale gives its own colour.
inline constexpr int kFirstColouredValue = 6;
inline constexpr int kLastLongColouredValue = 39;
inline constexpr int kLastShortColouredValue = 28;

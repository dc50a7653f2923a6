// The travel gauge of the tracking page: where its strip hangs, how long it
// grows for a raw travel read from the keyboard, and when a new length is
// worth a repaint. No Qt.
#pragma once

namespace trackrules {

// The strip of the selected picture the gauge copies, in canvas pixels: it
// hangs from (x, y), width pixels wide, and grows down to fullLength.
struct GaugeStrip {
    int x;
    int y;
    int width;
    int fullLength;
};

GaugeStrip GaugeStripFor(int deviceType);

// The travel of types 121-144 as the keyboard's later sensors report it,
// corrected to the scale of 28 steps: below 10 unchanged, then ×1.2, ×1.4,
// ×1.5 and ×1.6, truncated to 16 bits.
unsigned CorrectedTravel(unsigned raw);

// The gauge length in canvas pixels for a raw travel of deviceType: the
// travel clamped (a resting key reads a few steps, a bottomed-out key a few
// more than the full travel) and scaled to the strip's full length.
int GaugeLength(unsigned raw, int deviceType);

// Whether the gauge moves from shown to next: only by more than 2 pixels, so
// a resting key's jitter repaints nothing.
bool GaugeMoves(int shown, int next);

} // namespace trackrules

/*
 * Assembles kRavoLayout, which MainLayoutFor picks for device types 5 to 8.
 */
#include "app/mainwindow/layouts/FullCanvas.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/layouts/TulloKeys.h"

// Tullo's keys on the two-layer frame.
namespace {

using namespace mainframe;

// Plenk uses the 752 caption and the 336 legend instead.
constexpr auto kFrame = TwoLayerFrame(kCounterCaptionAt750, kLegend334);

} // namespace

constinit const MainLayoutSpec kRavoLayout = MainLayout(kFrame, kTulloKeys, {27, 506, 1250, 653});

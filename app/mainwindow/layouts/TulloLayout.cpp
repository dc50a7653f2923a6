/*
 * Assembles kTulloLayout, which MainLayoutFor picks for device types up to 4, zero and negatives
 * included.
 */
#include "app/mainwindow/layouts/FullCanvas.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/layouts/TulloKeys.h"

namespace {

using namespace mainframe;

constexpr auto kFrame = ThreeLayerFrame(kLegend334);

} // namespace

constinit const MainLayoutSpec kTulloLayout = MainLayout(kFrame, kTulloKeys, {27, 506, 1250, 653});

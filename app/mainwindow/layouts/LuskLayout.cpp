#include "app/mainwindow/layouts/FullCanvas.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/layouts/PlenkKeys.h"
#include "app/mainwindow/layouts/VaskKeys.h"

namespace {

using namespace mainframe;

// Vask's keys, but the letter rows (keys 28 to 74) are Plenk's, drawn 98
// pixels further right on Vask's art.
constexpr auto kKeys = WithRows(kVaskKeys, 28, ShiftedKeys(RowRange<28, 74>(kPlenkKeys), 98, 0));

constexpr auto kFrame = TwoLayerFrame(kCounterCaptionAt752, kLegend336);

} // namespace

constinit const MainLayoutSpec kLuskLayout = MainLayout(kFrame, kKeys, {27, 506, 1250, 654});

#include "app/mainwindow/layouts/FullCanvas.h"
#include "app/mainwindow/layouts/KeyLabels87.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/layouts/VaskKeyRects.h"

namespace {

constexpr auto kKeyRects = kVaskKeyRects;

constexpr auto kKeys = MakeKeyRows(kKeyLabels87, kKeyRects);
constexpr auto kHead = JoinRows(kToolbarClosingRight, kLayerButtonsRight);
constexpr auto kTail = JoinRows(kCaptionsClosingRight, kLayerTabs3, kProgramTabsRight, kLegend336);

} // namespace

constinit const MainLayoutSpec kVaskLayout{
    .head = kHead,
    .keys = kKeys,
    .tail = kTail,
    .texts = kFullCanvasTexts,
    .selection = kFullCanvasSelection,
    .fontSize = 13,
    .infoPanel = {27, 506, 1250, 653},
};

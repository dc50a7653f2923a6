#include "app/mainwindow/layouts/FullCanvas.h"
#include "app/mainwindow/layouts/KeyLabels87.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/layouts/VaskKeyRects.h"

namespace {

// Key 66 (right Shift) is one pixel wider than on the Vask window.
constexpr auto kKeyRects = WithKeyRects(kVaskKeyRects, 66, std::to_array<RECT>({{794, 367, 910, 414}}));

constexpr auto kKeys = MakeKeyRows(kKeyLabels87, kKeyRects);
constexpr auto kHead = JoinRows(kToolbarClosingLeft, kLayerButtonLeft, kProgramButtonLeft);
constexpr auto kTail = JoinRows(kLanguageCaptionLeft, kCounterCaption750, kCaptionsClosingLeft,
                                kTabsTwoLayer, kLegend336);

} // namespace

constinit const MainLayoutSpec kUbloLayout{
    .head = kHead,
    .keys = kKeys,
    .tail = kTail,
    .texts = kFullCanvasTexts,
    .selection = kFullCanvasSelection,
    .fontSize = 13,
    .infoPanel = {27, 506, 1250, 653},
};

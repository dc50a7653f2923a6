#include "app/mainwindow/layouts/FullCanvas.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/layouts/TulloLayout.h"

namespace {

constexpr auto kHead = JoinRows(kToolbarClosingLeft, kLayerButtonLeft, kProgramButtonLeft);
constexpr auto kTail = JoinRows(kLanguageCaptionLeft, kCounterCaption750, kCaptionsClosingLeft,
                                kTabsTwoLayer, kLegend334);

} // namespace

constinit const MainLayoutSpec kRavoLayout{
    .head = kHead,
    .keys = kTulloKeys,
    .tail = kTail,
    .texts = kFullCanvasTexts,
    .selection = kFullCanvasSelection,
    .fontSize = 13,
    .infoPanel = {27, 506, 1250, 653},
};

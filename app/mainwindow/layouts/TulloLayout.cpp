#include "app/mainwindow/layouts/TulloLayout.h"

#include "app/mainwindow/layouts/FullCanvas.h"
#include "app/mainwindow/layouts/KeyLabels108.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/layouts/TulloKeyRects.h"

namespace {

constexpr auto kKeyRects = kTulloKeyRects;

constexpr auto kHead = JoinRows(kToolbarClosingRight, kLayerButtonsRight);
constexpr auto kTail = JoinRows(kCaptionsClosingRight, kLayerTabs3, kProgramTabsRight, kLegend334);

} // namespace

constinit const std::array<KeyRow, 109> kTulloKeys = MakeKeyRows(kKeyLabels108, kKeyRects);

constinit const MainLayoutSpec kTulloLayout{
    .head = kHead,
    .keys = kTulloKeys,
    .tail = kTail,
    .texts = kFullCanvasTexts,
    .selection = kFullCanvasSelection,
    .fontSize = 13,
    .infoPanel = {27, 506, 1250, 653},
};

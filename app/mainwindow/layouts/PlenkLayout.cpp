#include "app/mainwindow/layouts/FullCanvas.h"
#include "app/mainwindow/layouts/KeyLabels108.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/layouts/TulloKeyRects.h"

namespace {

// Tullo's keys but for the four letter rows, which sit 1 or 2 pixels further right.
constexpr auto kKeys28To74 = std::to_array<RECT>({
    {124, 273, 195, 320}, // 28 Tab
    {195, 273, 241, 320}, // 29 Q
    {241, 273, 287, 320}, // 30 W
    {287, 273, 333, 320}, // 31 E
    {333, 273, 379, 320}, // 32 R
    {379, 273, 425, 320}, // 33 T
    {425, 273, 471, 320}, // 34 Y
    {471, 273, 517, 320}, // 35 U
    {517, 273, 563, 320}, // 36 I
    {563, 273, 609, 320}, // 37 O
    {609, 273, 655, 320}, // 38 P
    {655, 273, 701, 320}, // 39 [
    {701, 273, 747, 320}, // 40 ]
    {747, 273, 812, 320}, // 41 backslash
    {124, 320, 211, 367}, // 42 Caps Lock
    {211, 320, 257, 367}, // 43 A
    {257, 320, 303, 367}, // 44 S
    {303, 320, 349, 367}, // 45 D
    {349, 320, 395, 367}, // 46 F
    {395, 320, 441, 367}, // 47 G
    {441, 320, 487, 367}, // 48 H
    {487, 320, 533, 367}, // 49 J
    {533, 320, 579, 367}, // 50 K
    {579, 320, 625, 367}, // 51 L
    {625, 320, 671, 367}, // 52 ;
    {671, 320, 717, 367}, // 53 '
    {717, 320, 812, 367}, // 54 Enter
    {124, 367, 237, 414}, // 55 Shift
    {237, 367, 283, 414}, // 56 Z
    {283, 367, 329, 414}, // 57 X
    {329, 367, 375, 414}, // 58 C
    {375, 367, 421, 414}, // 59 V
    {421, 367, 467, 414}, // 60 B
    {467, 367, 513, 414}, // 61 N
    {513, 367, 559, 414}, // 62 M
    {559, 367, 605, 414}, // 63 <
    {605, 367, 651, 414}, // 64 >
    {651, 367, 697, 414}, // 65 ?
    {697, 367, 812, 414}, // 66 Shift
    {124, 414, 182, 461}, // 67 Ctrl
    {182, 414, 238, 461}, // 68 Win
    {238, 414, 294, 461}, // 69 Alt
    {294, 414, 589, 461}, // 70 Space
    {589, 414, 645, 461}, // 71 Alt
    {645, 414, 701, 461}, // 72 Fn
    {701, 414, 757, 461}, // 73 LMenu
    {757, 414, 813, 461}, // 74 Ctrl
});
constexpr auto kKeyRects = WithKeyRects(kTulloKeyRects, 28, kKeys28To74);

constexpr auto kKeys = MakeKeyRows(kKeyLabels108, kKeyRects);
constexpr auto kHead = JoinRows(kToolbarClosingLeft, kLayerButtonLeft, kProgramButtonLeft);
constexpr auto kTail = JoinRows(kLanguageCaptionLeft, kCounterCaption752, kCaptionsClosingLeft,
                                kTabsTwoLayer, kLegend336);

} // namespace

constinit const MainLayoutSpec kPlenkLayout{
    .head = kHead,
    .keys = kKeys,
    .tail = kTail,
    .texts = kFullCanvasTexts,
    .selection = kFullCanvasSelection,
    .fontSize = 13,
    .infoPanel = {27, 506, 1250, 654},
};

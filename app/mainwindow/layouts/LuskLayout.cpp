#include "app/mainwindow/layouts/FullCanvas.h"
#include "app/mainwindow/layouts/KeyLabels87.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/layouts/VaskKeyRects.h"

namespace {

// Keys 28 to 74 sit up to two pixels further right than on the Vask window;
// the others are where they are there.
constexpr auto kKeys28To74 = std::to_array<RECT>({
    {222, 273, 293, 320}, // 28 Tab
    {293, 273, 339, 320}, // 29 Q
    {339, 273, 385, 320}, // 30 W
    {385, 273, 431, 320}, // 31 E
    {431, 273, 477, 320}, // 32 R
    {477, 273, 523, 320}, // 33 T
    {523, 273, 569, 320}, // 34 Y
    {569, 273, 615, 320}, // 35 U
    {615, 273, 661, 320}, // 36 I
    {661, 273, 707, 320}, // 37 O
    {707, 273, 753, 320}, // 38 P
    {753, 273, 799, 320}, // 39 [
    {799, 273, 845, 320}, // 40 ]
    {845, 273, 910, 320}, // 41 backslash
    {222, 320, 309, 367}, // 42 Caps Lock
    {309, 320, 355, 367}, // 43 A
    {355, 320, 401, 367}, // 44 S
    {401, 320, 447, 367}, // 45 D
    {447, 320, 493, 367}, // 46 F
    {493, 320, 539, 367}, // 47 G
    {539, 320, 585, 367}, // 48 H
    {585, 320, 631, 367}, // 49 J
    {631, 320, 677, 367}, // 50 K
    {677, 320, 723, 367}, // 51 L
    {723, 320, 769, 367}, // 52 ;
    {769, 320, 815, 367}, // 53 '
    {815, 320, 910, 367}, // 54 Enter
    {222, 367, 335, 414}, // 55 Shift
    {335, 367, 381, 414}, // 56 Z
    {381, 367, 427, 414}, // 57 X
    {427, 367, 473, 414}, // 58 C
    {473, 367, 519, 414}, // 59 V
    {519, 367, 565, 414}, // 60 B
    {565, 367, 611, 414}, // 61 N
    {611, 367, 657, 414}, // 62 M
    {657, 367, 703, 414}, // 63 <
    {703, 367, 749, 414}, // 64 >
    {749, 367, 795, 414}, // 65 ?
    {795, 367, 910, 414}, // 66 Shift
    {222, 414, 280, 461}, // 67 Ctrl
    {280, 414, 336, 461}, // 68 Win
    {336, 414, 392, 461}, // 69 Alt
    {392, 414, 687, 461}, // 70 Space
    {687, 414, 743, 461}, // 71 Alt
    {743, 414, 799, 461}, // 72 Fn
    {799, 414, 855, 461}, // 73 LMenu
    {855, 414, 911, 461}, // 74 Ctrl
});
constexpr auto kKeyRects = WithKeyRects(kVaskKeyRects, 28, kKeys28To74);

constexpr auto kKeys = MakeKeyRows(kKeyLabels87, kKeyRects);
constexpr auto kHead = JoinRows(kToolbarClosingLeft, kLayerButtonLeft, kProgramButtonLeft);
constexpr auto kTail = JoinRows(kLanguageCaptionLeft, kCounterCaption752, kCaptionsClosingLeft,
                                kTabsTwoLayer, kLegend336);

} // namespace

constinit const MainLayoutSpec kLuskLayout{
    .head = kHead,
    .keys = kKeys,
    .tail = kTail,
    .texts = kFullCanvasTexts,
    .selection = kFullCanvasSelection,
    .fontSize = 13,
    .infoPanel = {27, 506, 1250, 654},
};

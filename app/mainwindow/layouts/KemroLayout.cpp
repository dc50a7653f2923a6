#include "app/keyboards/KemroKeyLabels.h"
#include "app/mainwindow/layouts/CompactFrame.h"
#include "app/mainwindow/layouts/Keys82.h"
#include "app/mainwindow/layouts/MainLayouts.h"

namespace {

using namespace mainframe;

// Jarv's and Hosk's 82 keys, but in the home row "S" is one pixel wider and
// the keys right of it sit one pixel further right, and the bottom row is
// Kemro's own: "LFn" and "RFn" either side of a shorter "Space", and "App"
// in place of "Fn".
constexpr auto kWiderS = std::to_array<LayoutKey>({{"S", {356, 320, 400, 364}}});
constexpr auto kBottomRow = MakeKeys(RowRange<73, 84>(kKemroKeyLabels), std::to_array<RECT>({
    {229, 408, 290, 452}, // 73 Ctrl
    {290, 408, 334, 452}, // 74 Win
    {334, 408, 378, 452}, // 75 Alt
    {378, 408, 422, 452}, // 76 LFn
    {422, 408, 621, 452}, // 77 Space
    {621, 408, 665, 452}, // 78 RFn
    {665, 408, 709, 452}, // 79 Alt
    {709, 408, 753, 452}, // 80 App
    {753, 408, 796, 452}, // 81 Ctrl
    {796, 408, 839, 452}, // 82 Left
    {839, 408, 882, 452}, // 83 Down
    {882, 408, 925, 452}, // 84 Right
}));

constexpr auto kKeys = JoinRows(RowRange<1, 46>(kKeys82), kWiderS, ShiftedKeys(RowRange<48, 58>(kKeys82), 1, 0),
                                RowRange<59, 72>(kKeys82), kBottomRow);

} // namespace

constinit const MainLayoutSpec kKemroLayout = MainLayout(kCompactG5, kKeys, {47, 506, 1003, 653});

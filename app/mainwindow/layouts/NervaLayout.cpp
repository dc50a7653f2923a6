/*
 * Lays out the Nerva main window: buttons, captions, tabs and legend form the frame, and 108 rects
 * paired with the labels of kKeyLabels108 form the keys, both joined into kNervaLayout. Moving one
 * of the four buttons left of the backlight gap means changing its button row, its caption row and
 * its two entries in kSMoves.
 */
#include "app/mainwindow/layouts/FullCanvas.h"
#include "app/keyboards/KeyLabels108.h"
#include "app/mainwindow/layouts/MainLayouts.h"

// Tullo's frame and keys on art about one and a half times as large, with no
// empty key slot.
namespace {

using namespace mainframe;

// Rows with only an id and a rect carry no text. Toolbar buttons fill 138 to 192 and are mostly
// 135 wide; the window controls run left to right as to-tray, help, exit at 1710, 1751 and 1791,
// not in listed order. The taller layer and next-page buttons stand just left of their tab
// columns.
constexpr auto kHead = std::to_array<LayoutRow>({
    {kHelpButton, {1751, 30, 1788, 75}},
    {kToTrayButton, {1710, 30, 1748, 75}},
    {kExitButton, {1791, 30, 1829, 75}},
    {kSaveButton, {36, 138, 171, 192}},
    {kOpenButton, {182, 138, 314, 192}},
    {kDefaultsButton, {327, 138, 462, 192}},
    {kWriteKeysButton, {473, 138, 608, 192}},
    {kBacklightButton, {615, 138, 750, 192}, nullptr, Show::RgbOnly},
    {kReadAllButton, {762, 138, 897, 192}},
    {kFirmwareButton, {908, 138, 1043, 192}},
    {kReadCountersButton, {1055, 138, 1190, 192}},
    {kRapidTriggerButton, {1202, 138, 1337, 192}},
    {kLanguageButton, {1352, 138, 1487, 192}},
    {kLayerButton, {1677, 120, 1752, 203}},
    {kNextPageButton, {1505, 120, 1580, 203}},
});

// Captions sit low in their buttons' boxes, 152 to 195 against 138 to 192, with side edges equal
// or off by up to five pixels. Tabs form three rows at 113, 150 and 188, each 30 high; layer tabs
// are 103 wide from 1750, page tabs 110 wide from 1578.
constexpr auto kCaptionsAndTabs = std::to_array<LayoutRow>({
    {kSaveCaption, {38, 152, 173, 195}, &kSaveCaptionText},
    {kOpenCaption, {183, 152, 315, 195}, &kOpenCaptionText},
    {kDefaultsCaption, {327, 152, 462, 195}, &kDefaultsCaptionText},
    {kWriteKeysCaption, {473, 152, 608, 195}, &kWriteKeysCaptionText},
    {kBacklightCaption, {615, 152, 750, 195}, &kBacklightCaptionText, Show::RgbOnly},
    {kReadAllCaption, {762, 152, 897, 195}, &kReadAllCaptionText},
    {kFirmwareCaption, {908, 152, 1043, 195}, &kFirmwareCaptionText},
    {kReadCountersCaption, {1052, 152, 1190, 195}, &kCountersCaptionText},
    {kRapidTriggerCaption, {1197, 152, 1337, 195}, &kTriggerCaptionText},
    {kLanguageCaption, {1350, 152, 1485, 195}, &kLanguageCaptionText},
    {kLayer0Tab, {1750, 113, 1853, 143}, &kTopLayerTabText},
    {kLayer1Tab, {1750, 150, 1853, 180}, &kFnLayerTabText},
    {kLayer2Tab, {1750, 188, 1853, 218}, &kFn2LayerTabText},
    {kPage1Tab, {1578, 113, 1688, 143}, &kProgram1TabText},
    {kPage2Tab, {1578, 150, 1688, 180}, &kProgram2TabText},
    {kPage3Tab, {1578, 188, 1688, 218}, &kProgram3TabText},
});

// Every entry lies on 725 to 755 and is 105 wide except Multimedia at 120; the uneven widths and
// gaps rule out EvenLegend, which gives one width to all. Entry i gets id kComboLegend + i.
constexpr auto kLegend = Legend({{
    {468, 725, 573, 755},
    {612, 725, 717, 755},
    {768, 725, 873, 755},
    {933, 725, 1053, 755},
    {1098, 725, 1203, 755},
    {1268, 725, 1373, 755},
    {1452, 725, 1557, 755},
}});

// Without backlight the buttons left of the gap and their captions move one
// place to the right.
constexpr auto kSMoves = std::to_array<LayoutRow>({
    {kSaveButton, {182, 138, 314, 192}},
    {kOpenButton, {328, 138, 462, 192}},
    {kDefaultsButton, {473, 138, 608, 192}},
    {kWriteKeysButton, {615, 138, 750, 192}},
    {kSaveCaption, {183, 152, 315, 195}},
    {kOpenCaption, {328, 152, 462, 195}},
    {kDefaultsCaption, {473, 152, 608, 195}},
    {kWriteKeysCaption, {615, 152, 750, 195}},
});

// Captions, tabs and legend join into one list of text rows, the second of MakeFrame's four
// arguments.
constexpr auto kFrame = MakeFrame(kHead, JoinRows(kCaptionsAndTabs, kLegend), kSMoves, kFullCanvasSelection);

// One rect per key in key-number order. The pitch is 63: a plain key is 63 square, rows start at
// 284, 364, 427, 490, 553 and 616, and the 17-pixel step from 347 to 364 sets the function row
// apart. F1 starts at 380, one key width past Esc's right edge at 317; KP+ and KPEnter span two
// rows, KP0 two columns. Adding or dropping a rect shifts every later key's label.
constexpr auto kKeyRects = std::to_array<RECT>({
    {254, 284, 317, 347}, // 1 Esc
    {380, 284, 443, 347}, // 2 F1
    {443, 284, 506, 347}, // 3 F2
    {506, 284, 569, 347}, // 4 F3
    {569, 284, 632, 347}, // 5 F4
    {664, 284, 727, 347}, // 6 F5
    {727, 284, 790, 347}, // 7 F6
    {790, 284, 853, 347}, // 8 F7
    {853, 284, 916, 347}, // 9 F8
    {948, 284, 1011, 347}, // 10 F9
    {1011, 284, 1074, 347}, // 11 F10
    {1074, 284, 1137, 347}, // 12 F11
    {1137, 284, 1200, 347}, // 13 F12
    {254, 364, 317, 427}, // 14 ~
    {317, 364, 380, 427}, // 15 1
    {380, 364, 443, 427}, // 16 2
    {443, 364, 506, 427}, // 17 3
    {506, 364, 569, 427}, // 18 4
    {569, 364, 632, 427}, // 19 5
    {632, 364, 695, 427}, // 20 6
    {695, 364, 758, 427}, // 21 7
    {758, 364, 821, 427}, // 22 8
    {821, 364, 884, 427}, // 23 9
    {884, 364, 947, 427}, // 24 0
    {947, 364, 1010, 427}, // 25 -
    {1010, 364, 1073, 427}, // 26 +
    {1073, 364, 1198, 427}, // 27 BackSpace
    {254, 427, 347, 490}, // 28 Tab
    {347, 427, 410, 490}, // 29 Q
    {410, 427, 473, 490}, // 30 W
    {473, 427, 536, 490}, // 31 E
    {536, 427, 599, 490}, // 32 R
    {599, 427, 662, 490}, // 33 T
    {662, 427, 725, 490}, // 34 Y
    {725, 427, 788, 490}, // 35 U
    {788, 427, 851, 490}, // 36 I
    {851, 427, 914, 490}, // 37 O
    {914, 427, 977, 490}, // 38 P
    {977, 427, 1040, 490}, // 39 [
    {1040, 427, 1103, 490}, // 40 ]
    {1103, 427, 1197, 490}, // 41 backslash
    {254, 490, 364, 553}, // 42 Caps Lock
    {364, 490, 427, 553}, // 43 A
    {427, 490, 490, 553}, // 44 S
    {490, 490, 553, 553}, // 45 D
    {553, 490, 616, 553}, // 46 F
    {616, 490, 679, 553}, // 47 G
    {679, 490, 742, 553}, // 48 H
    {742, 490, 805, 553}, // 49 J
    {805, 490, 868, 553}, // 50 K
    {868, 490, 931, 553}, // 51 L
    {931, 490, 994, 553}, // 52 ;
    {994, 490, 1057, 553}, // 53 '
    {1057, 490, 1197, 553}, // 54 Enter
    {254, 553, 394, 616}, // 55 Shift
    {394, 553, 457, 616}, // 56 Z
    {457, 553, 520, 616}, // 57 X
    {520, 553, 583, 616}, // 58 C
    {583, 553, 646, 616}, // 59 V
    {646, 553, 709, 616}, // 60 B
    {709, 553, 772, 616}, // 61 N
    {772, 553, 835, 616}, // 62 M
    {835, 553, 898, 616}, // 63 <
    {898, 553, 961, 616}, // 64 >
    {961, 553, 1024, 616}, // 65 ?
    {1024, 553, 1197, 616}, // 66 Shift
    {254, 616, 333, 679}, // 67 Ctrl
    {333, 616, 412, 679}, // 68 Win
    {412, 616, 491, 679}, // 69 Alt
    {491, 616, 884, 679}, // 70 Space
    {884, 616, 963, 679}, // 71 Alt
    {963, 616, 1042, 679}, // 72 Fn
    {1042, 616, 1121, 679}, // 73 LMenu
    {1121, 616, 1200, 679}, // 74 Ctrl
    {1215, 284, 1278, 347}, // 75 PrtScreen
    {1278, 284, 1341, 347}, // 76 ScrollLock
    {1341, 284, 1404, 347}, // 77 Pause
    {1215, 364, 1278, 427}, // 78 Insert
    {1278, 364, 1341, 427}, // 79 Home
    {1341, 364, 1404, 427}, // 80 PgUp
    {1215, 427, 1278, 490}, // 81 Delete
    {1278, 427, 1341, 490}, // 82 End
    {1341, 427, 1404, 490}, // 83 PgDown
    {1278, 553, 1341, 616}, // 84 Up
    {1215, 616, 1278, 679}, // 85 Left
    {1278, 616, 1341, 679}, // 86 Down
    {1341, 616, 1404, 679}, // 87 Right
    {1420, 284, 1483, 347}, // 88 PlayPause
    {1483, 284, 1546, 347}, // 89 PreviousTrack
    {1546, 284, 1609, 347}, // 90 NextTrack
    {1609, 284, 1672, 347}, // 91 Stop
    {1420, 364, 1483, 427}, // 92 NumLock
    {1483, 364, 1546, 427}, // 93 KP/
    {1546, 364, 1609, 427}, // 94 KP*
    {1609, 364, 1672, 427}, // 95 KP-
    {1420, 427, 1483, 490}, // 96 KP7
    {1483, 427, 1546, 490}, // 97 KP8
    {1546, 427, 1609, 490}, // 98 KP9
    {1609, 427, 1672, 553}, // 99 KP+
    {1420, 490, 1483, 553}, // 100 KP4
    {1483, 490, 1546, 553}, // 101 KP5
    {1546, 490, 1609, 553}, // 102 KP6
    {1420, 553, 1483, 616}, // 103 KP1
    {1483, 553, 1546, 616}, // 104 KP2
    {1546, 553, 1609, 616}, // 105 KP3
    {1420, 616, 1546, 679}, // 106 KP0
    {1546, 616, 1609, 679}, // 107 KP.
    {1609, 553, 1672, 679}, // 108 KPEnter
});

// Label i goes with rect i.
constexpr auto kKeys = MakeKeys(kKeyLabels108, kKeyRects);

} // namespace

// The rect from 41,759 to 1875,980 begins four pixels under the legend and outgrows the {27, 506,
// 1250, 653} of the Tullo-sized layouts; the final 19 is an argument those layouts do not pass.
constinit const MainLayoutSpec kNervaLayout = MainLayout(kFrame, kKeys, {41, 759, 1875, 980}, 19);

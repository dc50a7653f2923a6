/*
 * Builds the function page for a device type: which entries appear, where they sit, and what they
 * are called. FunctionListOf maps the device's family to one of thirteen list specs. Each spec
 * holds up to six groups of spans, and a group contributes its spans only when its variant mask
 * contains the device's variant bit. MakeEntry gives each span its group row's top and bottom, and
 * takes its names from the first kNames row matching the span's code and either the list's bit or,
 * for a rowC group, the RowC bit. Entries end up sorted by id, and the captions depend on the
 * variant and on whether the spec is compact.
 */
#include "app/keyassign/rules/KeyboardFunctionPage.h"

#include "app/data/DeviceModels.h"

#include <algorithm>
#include <span>

namespace {

// An entry as the lists write it; top and bottom come from its row.
struct Span {
    // The item id. The standard specs number key rows from 600, Bluetooth from 630, brightness as
    // 641 and 642, and colours from 643 to 652.
    int id;
    // The function code, which is the key into kNames. The same code can carry different names in
    // different lists.
    int code;
    int left;
    int right;
};

// One bit per list, plus one for colour row C, whose names differ from the
// same codes elsewhere in the Kemro, Hosk and Drusk lists.
enum : unsigned {
    // A NameRow's lists mask is an OR of these bits, and FindName tests it against a single bit:
    // either a list's own bit or RowC.
    T = 1u << 0, R = 1u << 1, P = 1u << 2, M = 1u << 3, Y = 1u << 4, K = 1u << 5, J = 1u << 6,
    H = 1u << 7, G = 1u << 8, F = 1u << 9, D = 1u << 10, O = 1u << 11, Pr = 1u << 12,
    RowC = 1u << 13,
    // The thirteen list bits are 0 to 12. All adds RowC, so a row marked All also names
    // colour-row-C entries while a row marked AllLists does not. Std is every list bit except P
    // and M, the bits of the two Compact specs.
    AllLists = (1u << 13) - 1,
    All = AllLists | RowC,
    KHD = K | H | D,
    Std = T | R | Y | J | G | F | O | Pr | KHD, // the colour-row names of the standard lists
};

struct NameRow {
    int code;
    unsigned lists;
    const wchar_t* zh;
    const wchar_t* en;
};

// FindName takes the first match, so an earlier row hides any later row that has the same code and
// shares a bit with it. For example, code 137 has a Std row, then a RowC row, then a P | M row. A
// rowC entry looked up with RowC skips the Std row and gets the RowC names. A code with no row for
// the bit gets empty names.
constexpr NameRow kNames[] = {
    {135, All, L"背光开关", L"Backlight switch"},
    {136, AllLists, L"编程软件自定义背光", L"Backlight customed by program software"},
    {136, RowC, L"背光自定义", L"Backlight Macro"},
    {137, Std, L"灯效切换", L"Light Effect Switch"},
    {137, RowC, L"演示", L"Demonstrate"},
    {137, P | M, L"灯效演示", L"Demonstration for the backlight effect"},
    {138, Std, L"灯效颜色切换", L"Color of effect Switch"},
    {138, RowC, L"流星雨", L"Star shower"},
    {138, P | M, L"流星雨模式", L"StarShower mode"},
    {139, Std, L"灯效退出", L"Light Effect Quit"},
    {139, RowC, L"涟漪", L"Riffle"},
    {139, P | M, L"涟漪/极光模式", L"Riffle/Aurora mode"},
    {140, P | M | K | J | H | G | F | D | RowC, L"演示暂停", L"Demo Stop"},
    {141, RowC, L"背光呼吸", L"Backlight Breathe"},
    {141, P | M, L"背光呼吸模式", L"Backlight Breathe mode"},
    {142, Std, L"频率-(减速)", L"Frequence-"},
    {142, RowC, L"频率-", L"Frequence-"},
    {142, P | M, L"频率-(减速)", L"Frequence-(Speed down)"},
    {143, Std, L"频率+(加速)", L"Frequence+"},
    {143, RowC, L"频率+", L"Frequence+"},
    {143, P | M, L"频率+(加速)", L"Frequence+(Speed up)"},
    {144, All, L"亮度-", L"Lighteness-"},
    {145, All, L"亮度+", L"Lighteness+"},
    {146, J | G | F | KHD, L"灯效方向切换", L"Light Effect Direction Switch"},
    {146, T | R | Y | O | Pr, L"灯效方向左", L"Light effect Direction Left"},
    {147, T | R | Y | O | Pr, L"灯效方向右", L"Light effect Direction Right"},
    {148, AllLists, L"背景颜色切换", L"Color of backlight Switch"},
    {148, RowC, L"背景颜色切换", L"Back Color Exchange"},
    {149, T | Pr, L"USB上传回报率", L"USB Report rate"},
    {149, Y | G | F | O, L"按键触发行程调节", L"Trig point of key to adjust"},
    {149, K | J | H | D, L"按键触发行程调节", L"Adjust Trigger Point"},
    {150, AllLists, L"锁键盘", L"Keyboard Lock"},
    {151, T | R | Pr, L"按键触发行程调节", L"Trig point of key to adjust"},
    {151, P | M, L"按键触发行程切换", L"Trig point of key to adjust"},
    {151, Y | J | O, L"锁数字键盘", L"Number Lock"},
    {151, D, L"方向Up与/右Shift共用切换", L"ArrowUp/RShift Exchange"},
    {152, T | R | Y | G | F | O | Pr, L"Caps/Left Ctrl对调", L"Caps/LCtrl Exchange"},
    {152, K | J | H | D, L"Caps/LCtrl对调", L"Caps/Ctrl Exchange"},
    {152, P | M, L"Caps/Left Ctrl对调", L"Caps/Left Ctrl Exchange"},
    {153, T | R | P | M | Y | G | F | O | Pr, L"锁Win+App", L"Win+App Lock"},
    {153, K | J | H | D, L"锁Win", L"Win Lock"},
    {154, Y | G | O, L"USB上传回报率", L"USB Report rate"},
    {154, J, L"USB上传回报率", L"USB report rate"},
    {154, D, L"方向Up与右Shift共用键", L"Key of ArrowUp and RShift"},
    {155, T | R | Y | G | F | O | Pr, L"Windows/Mac系统切换", L"Win/Mac System Switch"},
    {155, K | J | H | D, L"Win/Mac系统切换", L"Win/Mac System Exchange"},
    {155, P | M, L"Windows/Mac系统切换", L"Windows/Mac System Switch"},
    {156, T | Y | J | G | O | Pr, L"键盘Fn键,按键的3个层须同时设置为Fn", L"Fn key for keyboard,Key's 3 level must be set to Fn"},
    {156, R, L"键盘Fn键,按键的2个层须同时设置为Fn", L"Fn key for keyboard,Key's 2 level must be set to Fn"},
    {156, P | M, L"Fn键,按键的2个层须同时设置", L"Fn Key,Key's 2 layer must be set to Fn"},
    {156, KHD, L"右FN键,按键的3个层须同时设置", L"Right FN key,Key's 3 level must be set to RFN"},
    {156, F, L"右Fn键,按键的3个层须同时设置为RFn", L"Right Fn key,Key's 3 level must be set to RFN"},
    {159, T | R | Y | G | F | O | Pr, L"可编程/办公键盘", L"Programmable/Office Keyboard"},
    {159, K | J | H | D, L"可编程键盘", L"Programmable Keyboard"},
    {159, P | M, L"可编程/办公键盘切换", L"Programmable/Office Keyboard Switch"},
    {160, P | M, L"背光录制页1", L"Backlight RecordPage1"},
    {161, P | M, L"背光录制页2", L"Backlight RecordPage2"},
    {162, P | M, L"背光录制页3", L"Backlight RecordPage3"},
    {163, P | M, L"背光录制页4", L"Backlight RecordPage4"},
    {164, P | M, L"背光录制页5", L"Backlight RecordPage5"},
    {165, P | M, L"背光录制页6", L"Backlight RecordPage6"},
    {166, T | Y | J | G | O | Pr, L"键盘Fn2键,按键的3个层须同时设置为Fn2", L"Fn2 key for keyboard,Key's 3 level must be set to Fn2"},
    {166, KHD, L"左FN键,按键的3个层须同时设置", L"Left FN key,Key's 3 level must be set to LFN"},
    {166, F, L"左Fn键,按键的3个层须同时设置为LFn", L"Left Fn key,Key's 3 level must be set to LFN"},
    {167, T | R | P | M | Y | J | G | O | Pr, L"有线/无线切换", L"Wire/Wireless Switch"},
    {167, K | H | F | D, L"有线/无线切换", L"Wire/Wireless Exchange"},
    {168, AllLists, L"蓝牙设备1", L"Bluetooth device1"},
    {169, AllLists, L"蓝牙设备2", L"Bluetooth device2"},
    {170, AllLists, L"蓝牙设备3", L"Bluetooth device3"},
    {171, AllLists, L"游戏模式", L"Game mode"},
    {172, AllLists, L"节能模式", L"ECO mode"},
    {174, AllLists & ~KHD, L"按键字符击打速率（键按下后连续打击的快慢）", L"Repeat rate of key characters"},
    {174, KHD, L"按键击打速率", L"Key Repeat Rate"},
    {175, AllLists & ~KHD, L"按键字符击打响应延迟(键按下等待这个延迟后开始连续击打)", L"Response delay of characters repeat"},
    {175, KHD, L"按键响应延迟", L"Key Response Delay"},
    {176, T | R | M | Y | J | G, L"电池电量查询", L"Inquiry the power of battery"},
    {176, H | F, L"电池电量查询", L"Battery Power Inquiry"},
    {176, K | D, L"USB回报率", L"USB Report Rate"},
    {176, P, L"Backspace与|对调", L"Backspace and | Exchange"},
    {176, Pr, L"OLED显示屏开关", L"OLED Screen Switch"},
    {177, T | R | M | Y | J | G | F | O | Pr, L"Backspace与|对调", L"Backspace and | Exchange"},
    {177, H, L"Backspace与|对调", L"Backspace/| Exchange"},
    {177, K | D, L"按键扫描时间", L"Key Scan Peroid"},
    {177, P, L"电池电量查询", L"Inquiry the power of battery"},
    {178, T | R | P | M | Y | J | G | O | Pr, L"键盘关机时间设置", L"Shutdown time settings for keyboard"},
    {178, H | F, L"关机时间设置", L"Shutdown time settings"},
    {178, K, L"锁App", L"App Lock"},
    {178, D, L"电池电量查询", L"Battery Power Inquiry"},
    {179, K, L"电池电量查询", L"Battery Power Inquiry"},
    {179, D, L"Backspace与|对调", L"Backspace/| Exchange"},
    {180, AllLists & ~K, L"蓝牙设备4", L"Bluetooth device4"},
    {180, K, L"Backspace与|对调", L"Backspace/| Exchange"},
    {181, AllLists & ~K, L"蓝牙设备5", L"Bluetooth device5"},
    {181, K, L"蓝牙设备4", L"Bluetooth device4"},
    {182, T | Y | J | G | O | Pr, L"低延时接收器", L"Low Latency Dongle"},
    {182, K, L"蓝牙设备5", L"Bluetooth device5"},
    {182, D, L"关机时间设置", L"Shutdown time settings"},
    {183, K, L"关机时间设置", L"Shutdown time settings"},
    {203, Y | K | J | H | O, L"数字键盘(00)键", L"Key of (00) on number keyboard"},
    {207, T | R | P | M | Y | G | F | O | Pr, L"Mac fn,Mac系统下实现与F1-F12组合功能", L"Mac fn,realize the combination function of F1-F12 for Mac OS"},
    {207, K | J | H | D, L"Mac fn,Mac系统下实现与F1-F12组合功能置", L"Mac fn,realize the combination function of F1-F12 for Mac OS"},
    {208, T | R | Y | G | F | O | Pr, L"屏幕亮度-", L"Display screen brighteness-"},
    {208, K | J | H | D, L"屏幕亮度-,WIN7及以下无效", L"Screen Brighteness-,Invalid for win7 and below"},
    {208, P | M, L"显示屏亮度-", L"Display screen brighteness-"},
    {209, T | R | Y | G | F | O | Pr, L"屏幕亮度+", L"Display screen brighteness+"},
    {209, K | J | H | D, L"屏幕亮度+,WIN7及以下无效", L"Screen Brighteness+,Invalid for win7 and below"},
    {209, P | M, L"显示屏亮度+", L"Display screen brighteness+"},
};

// Shared rows of the standard layout.
constexpr Span kBluetoothA[] = {
    {630, 168, 32, 68}, {631, 169, 74, 110}, {632, 170, 117, 153}, {633, 180, 160, 196}, {634, 181, 203, 240}, {635, 182, 246, 283}, {636, 167, 289, 325}, {637, 171, 332, 369}, {638, 172, 375, 411}, {639, 176, 418, 454}, {640, 178, 461, 497},
};
// kBluetoothA without code 176: code 178 moves into id 639 at x 418 to 454, and the row ends
// there.
constexpr Span kBluetoothA2[] = {
    {630, 168, 32, 68}, {631, 169, 74, 110}, {632, 170, 117, 153}, {633, 180, 160, 196}, {634, 181, 203, 240}, {635, 182, 246, 283}, {636, 167, 289, 325}, {637, 171, 332, 369}, {638, 172, 375, 411}, {639, 178, 418, 454},
};
// Spreads ten entries more widely than kBluetoothA, over x 32 to 509, and leaves out code 182.
constexpr Span kBluetoothB[] = {
    {630, 168, 32, 68}, {631, 169, 80, 116}, {632, 170, 130, 166}, {633, 180, 180, 216}, {634, 181, 229, 266}, {635, 167, 278, 314}, {636, 171, 327, 364}, {637, 172, 376, 412}, {638, 176, 425, 461}, {639, 178, 473, 509},
};
// All colour rows use ids 643 to 652 and start at x 117, to the right of kBrightness, which shares
// the Light row at x 32 to 110. kColourA ends with codes 146 and 147, and kColourB replaces 147
// with 140.
constexpr Span kColourA[] = {
    {643, 148, 117, 154}, {644, 138, 160, 196}, {645, 137, 203, 240}, {646, 139, 245, 282}, {647, 135, 288, 325}, {648, 136, 331, 368}, {649, 143, 375, 411}, {650, 142, 417, 454}, {651, 146, 461, 497}, {652, 147, 504, 540},
};
constexpr Span kColourB[] = {
    {643, 148, 117, 154}, {644, 138, 160, 196}, {645, 137, 203, 240}, {646, 139, 245, 282}, {647, 135, 288, 325}, {648, 136, 331, 368}, {649, 143, 375, 411}, {650, 142, 417, 454}, {651, 146, 461, 497}, {652, 140, 503, 541},
};
// Reorders the colour codes and uses 141 and 140 instead of 146 and 147. Only ThreeColour uses
// this row, in a rowC group, so its names come from the RowC rows of kNames.
constexpr Span kColourC[] = {
    {643, 137, 117, 154}, {644, 138, 160, 196}, {645, 139, 203, 240}, {646, 135, 245, 282}, {647, 141, 288, 325}, {648, 136, 331, 368}, {649, 143, 375, 411}, {650, 142, 417, 454}, {651, 148, 461, 497}, {652, 140, 504, 542},
};
// Used by every standard and three-colour spec on every variant. It is also the whole page for a
// device without a family.
constexpr Span kBrightness[] = {{641, 144, 32, 68}, {642, 145, 74, 110}};

// Key rows and own rows of the lists.
constexpr Span kTulloRow1[] = {
    {600, 155, 32, 68}, {601, 159, 80, 116}, {602, 152, 129, 167}, {603, 151, 180, 216}, {604, 208, 229, 265}, {605, 209, 278, 314}, {606, 207, 326, 362},
};
constexpr Span kTulloRow2[] = {
    {610, 153, 32, 68}, {611, 150, 80, 116}, {612, 174, 129, 167}, {613, 175, 180, 216}, {614, 177, 229, 266}, {615, 156, 278, 314}, {616, 166, 327, 365}, {617, 149, 376, 413},
};
// kTulloRow2 cut short after id 615.
constexpr Span kRavoRow2[] = {
    {610, 153, 32, 68}, {611, 150, 80, 116}, {612, 174, 129, 167}, {613, 175, 180, 216}, {614, 177, 229, 266}, {615, 156, 278, 314},
};
constexpr Span kYelkRow1[] = {
    {600, 155, 32, 68}, {601, 159, 80, 116}, {602, 152, 129, 167}, {603, 149, 180, 216}, {604, 208, 229, 265}, {605, 209, 278, 314}, {606, 207, 326, 362}, {607, 203, 374, 412},
};
constexpr Span kYelkRow2[] = {
    {610, 153, 32, 68}, {611, 150, 80, 116}, {612, 174, 129, 167}, {613, 175, 180, 216}, {614, 177, 229, 266}, {615, 156, 278, 314}, {616, 166, 327, 365}, {617, 154, 376, 413}, {618, 151, 424, 461},
};
constexpr Span kPrillRow1[] = {
    {600, 155, 32, 68}, {601, 159, 80, 116}, {602, 152, 129, 167}, {603, 151, 180, 216}, {604, 208, 229, 265}, {605, 209, 278, 314}, {606, 207, 326, 362}, {607, 176, 374, 412},
};
constexpr Span kJarvRow1[] = {
    {600, 155, 32, 68}, {601, 159, 80, 116}, {602, 152, 129, 167}, {603, 149, 180, 216}, {604, 203, 229, 266}, {605, 208, 278, 314}, {606, 209, 327, 363}, {607, 207, 375, 413},
};
constexpr Span kJarvRow2[] = {
    {610, 153, 32, 68}, {611, 150, 80, 116}, {612, 174, 129, 167}, {613, 175, 180, 216}, {614, 177, 229, 266}, {615, 156, 278, 314}, {616, 166, 327, 365}, {617, 154, 376, 414}, {618, 151, 425, 462},
};
constexpr Span kGlentRow1[] = {
    {600, 155, 32, 68}, {601, 159, 80, 116}, {602, 152, 129, 167}, {603, 149, 180, 216}, {604, 208, 229, 265}, {605, 209, 278, 314}, {606, 207, 326, 362},
};
constexpr Span kGlentRow2[] = {
    {610, 153, 32, 68}, {611, 150, 80, 116}, {612, 174, 129, 167}, {613, 175, 180, 216}, {614, 177, 229, 266}, {615, 156, 278, 314}, {616, 166, 327, 365}, {617, 154, 376, 413},
};
constexpr Span kFyroRow2[] = {
    {610, 153, 32, 68}, {611, 150, 80, 116}, {612, 174, 129, 167}, {613, 175, 180, 216}, {614, 177, 229, 266}, {615, 166, 278, 314}, {616, 156, 327, 364},
};
constexpr Span kHoskRow1[] = {
    {600, 155, 32, 68}, {601, 159, 80, 116}, {602, 152, 129, 167}, {603, 149, 180, 216}, {604, 203, 229, 266}, {605, 208, 278, 314}, {606, 209, 327, 363},
};
constexpr Span kHoskRow2[] = {
    {610, 153, 32, 68}, {611, 150, 80, 116}, {612, 174, 129, 167}, {613, 175, 180, 216}, {614, 177, 229, 266}, {615, 166, 278, 314}, {616, 156, 327, 364}, {617, 207, 375, 413},
};
// This row 1 holds nine entries, 600 to 608, so its row 2 starts at 609 instead of 610; kDruskRow1
// and kDruskRow2 do the same.
constexpr Span kKemroRow1[] = {
    {600, 155, 32, 68}, {601, 159, 80, 116}, {602, 152, 129, 167}, {603, 149, 180, 216}, {604, 177, 229, 266}, {605, 178, 278, 314}, {606, 203, 327, 364}, {607, 208, 376, 412}, {608, 209, 425, 461},
};
constexpr Span kKemroRow2[] = {
    {609, 153, 32, 68}, {610, 150, 80, 116}, {611, 176, 129, 167}, {612, 174, 180, 216}, {613, 175, 229, 266}, {614, 180, 278, 314}, {615, 166, 327, 364}, {616, 156, 376, 412}, {617, 207, 425, 461},
};
// Under the K bit, kNames gives codes 181, 182, 179 and 183 the names that other lists give to
// 180, 181, 176 and 178. So this row shows the usual sequence of functions under different codes.
constexpr Span kKemroBluetooth[] = {
    {630, 168, 32, 68}, {631, 169, 80, 116}, {632, 170, 130, 166}, {633, 181, 180, 216}, {634, 182, 229, 266}, {635, 167, 278, 314}, {636, 171, 327, 364}, {637, 172, 376, 412}, {638, 179, 425, 461}, {639, 183, 473, 509},
};
constexpr Span kDruskRow1[] = {
    {600, 155, 32, 68}, {601, 159, 80, 116}, {602, 152, 129, 167}, {603, 149, 180, 216}, {604, 177, 229, 266}, {605, 151, 278, 314}, {606, 154, 327, 364}, {607, 208, 376, 412}, {608, 209, 425, 461},
};
constexpr Span kDruskRow2[] = {
    {609, 153, 32, 68}, {610, 150, 80, 116}, {611, 176, 129, 167}, {612, 174, 180, 216}, {613, 175, 229, 266}, {614, 179, 278, 314}, {615, 166, 327, 364}, {616, 156, 376, 412}, {617, 207, 424, 460},
};
constexpr Span kDruskBluetooth[] = {
    {630, 168, 32, 68}, {631, 169, 80, 116}, {632, 170, 130, 166}, {633, 180, 180, 216}, {634, 181, 229, 266}, {635, 167, 278, 314}, {636, 171, 327, 364}, {637, 172, 376, 412}, {638, 178, 425, 461}, {639, 182, 473, 509},
};

// Compact layout.
constexpr Span kPlenkKeys[] = {
    {600, 153, 32, 68}, {601, 150, 72, 108}, {602, 156, 112, 148}, {603, 207, 152, 188}, {604, 174, 192, 228}, {605, 175, 232, 268}, {606, 176, 272, 308}, {607, 155, 312, 348}, {608, 159, 352, 388}, {609, 152, 392, 428}, {610, 151, 432, 468}, {611, 208, 472, 508}, {612, 209, 512, 548},
};
// Differs from kPlenkKeys only at id 606, which uses code 177 instead of 176. A compact key row is
// one line of thirteen entries at a 40-pixel step.
constexpr Span kMipoKeys[] = {
    {600, 153, 32, 68}, {601, 150, 72, 108}, {602, 156, 112, 148}, {603, 207, 152, 188}, {604, 174, 192, 228}, {605, 175, 232, 268}, {606, 177, 272, 308}, {607, 155, 312, 348}, {608, 159, 352, 388}, {609, 152, 392, 428}, {610, 151, 432, 468}, {611, 208, 472, 508}, {612, 209, 512, 548},
};
constexpr Span kPlenkBluetooth[] = {
    {620, 168, 32, 68}, {621, 169, 74, 110}, {622, 170, 117, 154}, {623, 180, 160, 196}, {624, 181, 203, 240}, {625, 167, 245, 282}, {626, 171, 288, 325}, {627, 172, 331, 368}, {628, 177, 375, 411}, {629, 178, 417, 454},
};
// Differs from kPlenkBluetooth only at id 628, which uses code 176 instead of 177.
constexpr Span kMipoBluetooth[] = {
    {620, 168, 32, 68}, {621, 169, 74, 110}, {622, 170, 117, 154}, {623, 180, 160, 196}, {624, 181, 203, 240}, {625, 167, 245, 282}, {626, 171, 288, 325}, {627, 172, 331, 368}, {628, 176, 375, 411}, {629, 178, 417, 454},
};
// Compact brightness and compact colours share the y range 220 to 256. They sit side by side, at x
// 32 to 110 and x 117 to 540.
constexpr Span kCompactBrightness[] = {{640, 144, 32, 68}, {641, 145, 74, 110}};
constexpr Span kCompactColours[] = {
    {642, 137, 117, 154}, {643, 138, 160, 196}, {644, 139, 203, 240}, {645, 135, 245, 282}, {646, 141, 288, 325}, {647, 136, 331, 368}, {648, 143, 375, 411}, {649, 142, 417, 454}, {650, 148, 461, 497}, {651, 140, 504, 540},
};
// The six record-page codes, 160 to 165, have a row of their own at y 265 to 301, which Compact
// shows on V1 and V4.
constexpr Span kCompactRecordPages[] = {
    {652, 160, 32, 68}, {653, 161, 75, 111}, {654, 162, 118, 154}, {655, 163, 161, 197}, {656, 164, 204, 240}, {657, 165, 246, 283},
};

// All spans of a row share its top and bottom; a span supplies only its x bounds.
struct Row {
    std::span<const Span> spans;
    int top;
    int bottom;
};

// VariantOf's value v selects bit 1 << v, so v = 0 is V1 and v = 3 is V4. Every contains all four.
enum Variants : unsigned { V1 = 1u, V2 = 2u, V3 = 4u, V4 = 8u, Every = 15u };

// A group of entries shown on some variants; rowC names its entries as
// colour row C.
struct Group {
    Row row;
    unsigned variants;
    // When set, the group's names are looked up with RowC instead of the list's own bit.
    bool rowC = false;
};

// compact selects the compact caption rectangles. bluetoothVariants decides only whether the
// Bluetooth caption is added, and each builder sets it equal to its Bluetooth group's mask.
struct ListSpec {
    FunctionList list;
    unsigned nameBit;
    bool compact;
    // Unused trailing groups are written as {}, with an empty span and variants 0, so they match
    // no device.
    Group groups[6];
    unsigned bluetoothVariants;
};

// Standard rows.
constexpr int kKey1Top = 110, kKey1Bottom = 146, kKey2Top = 152, kKey2Bottom = 188;
// Each standard row is 36 pixels high. The Light row holds both the brightness spans and the
// colour spans.
constexpr int kBtTop = 206, kBtBottom = 242, kLightTop = 265, kLightBottom = 301;

constexpr Row Key1(std::span<const Span> s) { return {s, kKey1Top, kKey1Bottom}; }
constexpr Row Key2(std::span<const Span> s) { return {s, kKey2Top, kKey2Bottom}; }
constexpr Row Bt(std::span<const Span> s) { return {s, kBtTop, kBtBottom}; }
constexpr Row Light(std::span<const Span> s) { return {s, kLightTop, kLightBottom}; }

// V1 gets every group, V2 loses the colour row, V3 keeps only the two key rows and brightness, and
// V4 has colours but no Bluetooth.
constexpr ListSpec Standard(FunctionList list, unsigned nameBit, std::span<const Span> row1, std::span<const Span> row2,
                            std::span<const Span> bluetooth, std::span<const Span> colour)
{
    return {list, nameBit, false,
            {{Key1(row1), Every}, {Key2(row2), Every}, {Bt(bluetooth), V1 | V2}, {Light(kBrightness), Every},
             {Light(colour), V1 | V4}, {}},
            V1 | V2};
}

// Kemro, Hosk and Drusk: Bluetooth also on variant 4, and a colour row of
// its own for each colour variant.
constexpr ListSpec ThreeColour(FunctionList list, unsigned nameBit, std::span<const Span> row1, std::span<const Span> row2,
                               std::span<const Span> bluetooth)
{
    // On V1 the colour row is kColourC, named through RowC. On V4 it is kColourB, named with the
    // list's own bit. V2 and V3 show no colour row.
    return {list, nameBit, false,
            {{Key1(row1), Every}, {Key2(row2), Every}, {Bt(bluetooth), V1 | V2 | V4}, {Light(kBrightness), Every},
             {Light(kColourC), V1, true}, {Light(kColourB), V4}},
            V1 | V2 | V4};
}

constexpr ListSpec Compact(FunctionList list, unsigned nameBit, std::span<const Span> keys, std::span<const Span> bluetooth)
{
    // One key row at y 110 to 146 and Bluetooth at 166 to 202. Brightness and colours share 220 to
    // 256, and the record pages lie at 265 to 301, both on V1 and V4.
    return {list, nameBit, true,
            {{{keys, 110, 146}, Every}, {{bluetooth, 166, 202}, V1 | V2}, {{kCompactBrightness, 220, 256}, Every},
             {{kCompactColours, 220, 256}, V1 | V4}, {{kCompactRecordPages, 265, 301}, V1 | V4}, {}},
            V1 | V2};
}

// Indexed by static_cast<int>(FunctionList), so the order here follows that enumeration. Several
// specs reuse another list's rows, for example kYelkRow1 and kYelkRow2 twice, and still get their
// own names through their own nameBit.
constexpr ListSpec kLists[] = {
    Standard(FunctionList::Tullo, T, kTulloRow1, kTulloRow2, kBluetoothA, kColourA),
    Standard(FunctionList::Ravo, R, kTulloRow1, kRavoRow2, kBluetoothB, kColourA),
    Compact(FunctionList::Plenk, P, kPlenkKeys, kPlenkBluetooth),
    Compact(FunctionList::Mipo, M, kMipoKeys, kMipoBluetooth),
    Standard(FunctionList::Yelk, Y, kYelkRow1, kYelkRow2, kBluetoothA, kColourA),
    ThreeColour(FunctionList::Kemro, K, kKemroRow1, kKemroRow2, kKemroBluetooth),
    Standard(FunctionList::Jarv, J, kJarvRow1, kJarvRow2, kBluetoothA, kColourB),
    ThreeColour(FunctionList::Hosk, H, kHoskRow1, kHoskRow2, kBluetoothB),
    Standard(FunctionList::Glent, G, kGlentRow1, kGlentRow2, kBluetoothA, kColourB),
    Standard(FunctionList::Fyro, F, kGlentRow1, kFyroRow2, kBluetoothB, kColourB),
    ThreeColour(FunctionList::Drusk, D, kDruskRow1, kDruskRow2, kDruskBluetooth),
    Standard(FunctionList::Oska, O, kYelkRow1, kYelkRow2, kBluetoothA2, kColourA),
    Standard(FunctionList::Prill, Pr, kPrillRow1, kTulloRow2, kBluetoothA2, kColourA),
};

// By family, in DeviceType order.
constexpr FunctionList kFamilyLists[kFamilyCount] = {
    FunctionList::Tullo, FunctionList::Ravo, FunctionList::Plenk, FunctionList::Tullo, FunctionList::Mipo,
    FunctionList::Tullo, FunctionList::Tullo, FunctionList::Ravo, FunctionList::Plenk, FunctionList::Yelk,
    FunctionList::Yelk, FunctionList::Kemro, FunctionList::Jarv, FunctionList::Hosk, FunctionList::Glent,
    FunctionList::Fyro, FunctionList::Drusk, FunctionList::Oska, FunctionList::Prill, FunctionList::Prill,
};

// ids 661 to 663 are the same in both caption sets, so a page carries at most one of each. The
// compact versions sit higher to match the compact rows.
constexpr FunctionCaption kKeyCaption{661, {36, 92, 167, 150}, L"按键功能", L"Key Function"};
constexpr FunctionCaption kBluetoothCaption{662, {36, 190, 167, 220}, L"蓝牙功能", L"Bluetooth Function"};
constexpr FunctionCaption kLightCaption{663, {36, 248, 167, 278}, L"背光功能", L"Backlight Function"};
constexpr FunctionCaption kCompactBluetoothCaption{662, {36, 150, 167, 173}, L"蓝牙功能", L"Bluetooth Function"};
constexpr FunctionCaption kCompactLightCaption{663, {36, 205, 167, 228}, L"背光功能", L"Backlight Function"};

// Linear search over kNames that returns the first row with the code and any shared bit, or
// nullptr when none matches.
const NameRow* FindName(int code, unsigned bit)
{
    for (const NameRow& row : kNames)
        if (row.code == code && (row.lists & bit))
            return &row;
    return nullptr;
}

FunctionEntry MakeEntry(const Span& span, int top, int bottom, unsigned nameBit)
{
    const NameRow* name = FindName(span.code, nameBit);
    // Example: span {643, 137, 117, 154} in a rowC Light group becomes id 643, code 137, rectangle
    // {117, 265, 154, 301}, with the RowC names for 137.
    return {span.id, span.code, {span.left, top, span.right, bottom}, name ? name->zh : L"", name ? name->en : L""};
}

} // namespace

FunctionList FunctionListOf(int deviceType)
{
    // A negative family gives None. Otherwise each of the kFamilyCount families maps to a list,
    // and several families share one.
    const int family = FamilyIndex(deviceType);
    return family < 0 ? FunctionList::None : kFamilyLists[family];
}

FunctionPage KeyboardFunctionPage(int deviceType)
{
    FunctionPage page;
    const FunctionList list = FunctionListOf(deviceType);
    if (list == FunctionList::None) {
        for (const Span& span : kBrightness)
            page.entries.push_back(MakeEntry(span, kLightTop, kLightBottom, All));
        // The key caption is added even though this page has no key entries.
        page.captions = {kKeyCaption, kLightCaption};
        return page;
    }
    const ListSpec& spec = kLists[static_cast<int>(list)];
    // Every group whose mask lacks this bit is skipped, so the device's variant picks which rows
    // appear.
    const unsigned variant = 1u << VariantOf(deviceType);
    for (const Group& group : spec.groups) {
        if (!(group.variants & variant))
            continue;
        for (const Span& span : group.row.spans)
            page.entries.push_back(MakeEntry(span, group.row.top, group.row.bottom, group.rowC ? RowC : spec.nameBit));
    }
    // Orders entries by id whatever the order of groups in the spec. Entries with equal ids keep
    // their group order.
    std::stable_sort(page.entries.begin(), page.entries.end(),
                     [](const FunctionEntry& a, const FunctionEntry& b) { return a.id < b.id; });
    page.captions.push_back(kKeyCaption);
    // The Bluetooth caption appears only on variants whose Bluetooth group is shown, as
    // bluetoothVariants records.
    if (spec.bluetoothVariants & variant)
        page.captions.push_back(spec.compact ? kCompactBluetoothCaption : kBluetoothCaption);
    // The light caption is always added, since brightness is shown on every variant.
    page.captions.push_back(spec.compact ? kCompactLightCaption : kLightCaption);
    return page;
}

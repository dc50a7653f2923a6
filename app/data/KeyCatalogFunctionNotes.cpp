// Function notes per DeviceKeyCode and model, in both languages.
#include "app/data/KeyCatalogTables.h"

namespace keycatalog {
namespace {

// Notes that several codes or models share.
constexpr wchar_t kReservedZh[] = L"功能注释：无，保留备用";
// InitKeyTables writes the zh text to KeyTips[0] and the en text to KeyTips[1]. The reserved pair
// is the kDefault note of 141, 154, 160 to 165, 179, 183 to 197, 200 to 202, 205 and 206. It also
// overrides real notes for PML on 146, 149 and 166, for six families on 147, and for PML, Hosk and
// Fyro on 182.
constexpr wchar_t kReservedEn[] = L"Function Notes:None,Reserved";
// Default note of 149, also chosen by YXGJ on 154 and by Kemro and Drusk on 176. On 149, PML's
// reserved row and the YXGJ/KHFD trigger row replace it.
constexpr wchar_t kReportRateZh[] = L"功能注释：USB上传回报率调节（指示灯闪1/2/3/4次分别对于1/2/4/8KHz），默认8KHz；关机记忆";
// For a KHFD type on 149, the kDefault row sets this note first. The later YXGJ/KHFD row then
// replaces it with the trigger note, so KHFD never sees this text on 149.
constexpr wchar_t kReportRateEn[] = L"Function Notes:USB report rate switch(Indicator flash 1/2/3/4 times corresponding to 1/2/4/8 KHZ respectively),default in 8KHz;Shutdown memory";
// Default of 151 and the YXGJ/KHFD note on 149. On 151 it gives way to the NumLock note for seven
// families and to a separate note for Drusk.
constexpr wchar_t kTriggerZh[] = L"功能注释：触发键程调节（按下后再按需要调节的键，指示灯闪烁次数表示当前触发点）；关机记忆";
// For a type outside every family, ModelsOf gives 0 and no override matches, so 151 shows this
// note and 149 shows the report-rate note.
constexpr wchar_t kTriggerEn[] = L"Function Notes:Adjust the trigger point(Press it and then the key to adjust,the indicator flashes the current trigger point);Shutdown memory";
// Used only on 151, by Yelk, Xuno, Glent, Kemro, Jarv, Hosk and Fyro. One row carries all seven
// bits, so a match on any one of them selects it.
constexpr wchar_t kNumLockZh[] = L"功能注释：数字锁定键，切换数字小键盘的数字与编辑功能";
// For Drusk on 151, the Drusk row comes after the NumLock row, and Drusk is not among that row's
// bits, so the Shift/Up note wins.
constexpr wchar_t kNumLockEn[] = L"Function Notes:Number Lock,switch the number pad between digits and editing keys";
// Default of 176. Plenk swaps 176 and 177, taking the Backspace note on 176 and this note on 177.
constexpr wchar_t kPowerInquiryZh[] = L"功能注释：电量查询（数字键1~0指示灯依次亮起表示10%~100%电量）";
// Plenk's rows for 176 and 177 each follow their code's kDefault row, so both swaps take effect.
constexpr wchar_t kPowerInquiryEn[] = L"Function Notes:Power Inquiry(The indicators of number keys 1~0 light up in turn for 10%~100% power)";
// Chosen by Hosk and Fyro on 176, Drusk on 178 and Kemro on 179; it is never a kDefault note.
constexpr wchar_t kBatteryZh[] = L"功能注释：电池电量查询（数字键1~0指示灯依次亮起表示10%~100%电量）";
// A Kemro type on 179 takes this note over the reserved default, while a Drusk type there takes
// the Backspace note.
constexpr wchar_t kBatteryEn[] = L"Function Notes:Battery Power Inquiry(The indicators of number keys 1~0 light up in turn for 10%~100% power)";
// Default of 177, and the note of 176 for Plenk, 179 for Drusk and 180 for Kemro.
constexpr wchar_t kBackspaceZh[] = L"功能注释：退格键与/|键位置互换；关机记忆";
constexpr wchar_t kBackspaceEn[] = L"Function Notes:Exchange the Backspace key and the /| key;Shutdown memory";
// Default of 178, and the note of 182 for Drusk and 183 for Kemro.
constexpr wchar_t kShutdownZh[] = L"功能注释：无线模式下无操作自动休眠时间调节；关机记忆";
// Kemro's own 178 row names a different note, so for Kemro this text appears only on 183.
constexpr wchar_t kShutdownEn[] = L"Function Notes:Adjust the idle time before sleeping in wireless mode;Shutdown memory";
// Default of 180 and Kemro's note on 181. For Kemro on 180, the kDefault row is applied first and
// the Kemro row then replaces it with the Backspace note, so Kemro meets this text only on 181.
constexpr wchar_t kBtd4Zh[] = L"功能注释：蓝牙设备4(长按3秒配对，短按重连)；关机记忆";
constexpr wchar_t kBtd4En[] = L"Function Notes:Bluetooth device4(Press hold 3s to pairing,Short press to reconnect);Shutdown memory";
// Default of 181, and Kemro's note on 182, where it replaces the low-latency dongle default.
constexpr wchar_t kBtd5Zh[] = L"功能注释：蓝牙设备5(长按3秒配对，短按重连)；关机记忆";
constexpr wchar_t kBtd5En[] = L"Function Notes:Bluetooth device5(Press hold 3s to pairing,Short press to reconnect);Shutdown memory";
// Chinese note of 156 for PML only; that row pairs it with its own English literal rather than a
// constant.
constexpr wchar_t kFnLayer2Zh[] = L"功能注释：Fn键,按键的2个层<顶层+Fn组合层>须同时设置,键位置可移动";

// Rows are grouped by ascending device code, with the kDefault row first in each group, because
// ForModel keeps the last matching row; reordering a group would let the default hide its
// overrides. Codes 126 to 209 are covered, and any other code keeps the empty tip that
// InitKeyTables sets. kDemoLight rows apply when ModelsOf added that bit, replacing 137 to 141 for
// those variants. For a PML type on 154, the reserved default is replaced by the Fn Lock row, and
// the YXGJ and Drusk rows do not match.
constexpr FunctionNoteRow kFunctionNotes[] = {
    {126, kDefault, L"功能注释：鼠标光标左移", L"Function Notes:Move the mouse cursor left"},
    {127, kDefault, L"功能注释：鼠标光标右移", L"Function Notes:Move the mouse cursor right"},
    {128, kDefault, L"功能注释：鼠标光标上移", L"Function Notes:Move the mouse cursor up"},
    {129, kDefault, L"功能注释：鼠标光标下移", L"Function Notes:Move the mouse cursor down"},
    {130, kDefault, L"功能注释：鼠标左键", L"Function Notes:The left key of mouse"},
    {131, kDefault, L"功能注释：鼠标右键", L"Function Notes:The right key of mouse"},
    {132, kDefault, L"功能注释：鼠标中键", L"Function Notes:The middle key of mouse"},
    {133, kDefault, L"功能注释：鼠标滚轮向上", L"Function Notes:The wheel of mouse up"},
    {134, kDefault, L"功能注释：鼠标滚轮向下", L"Function Notes:The wheel of mouse down"},
    {135, kDefault, L"功能注释：键盘背景灯光开/关(此功能关闭背光后会切断背光电源及阵列扫描);关机记忆", L"Function Notes:Backlight of keyboard to switch(Use this function to turn off the backlight will cut off the backlight power supply and array scanning after turning off the backlight);Shutdown memory"},
    {136, kDefault, L"功能注释：键盘背光切换到自定义灯光;关机记忆", L"Function Notes:Switch the backlight to the customized colours;Shutdown memory"},
    {137, kDefault, L"功能注释：键盘背景灯效切换;关机记忆", L"Function Notes:Switch the light effect of backlight;Shutdown memory"},
    {137, kDemoLight, L"功能注释：键盘背景灯效演示切换;关机记忆", L"Function Notes:Switch the demonstration effect of backlight;Shutdown memory"},
    {138, kDefault, L"功能注释：灯效颜色切换;每个灯效独立关机记忆", L"Function Notes:Switch the colour of the light effect,Each light effect has its own shutdown memory"},
    {138, kDemoLight, L"功能注释：背光演示灯效：流星雨;关机记忆", L"Function Notes:Backlight demonstration effect:Star shower;Shutdown memory"},
    {139, kDefault, L"功能注释：退出当前灯效，回到常亮", L"Function Notes:Exit the current light effect and return to steady light"},
    {139, kDemoLight, L"功能注释：背光演示灯效：涟漪;关机记忆", L"Function Notes:Backlight demonstration effect:Riffle;Shutdown memory"},
    {140, kDefault, L"功能注释：暂停当前灯效", L"Function Notes:Stop the current light effect"},
    {140, kDemoLight, L"功能注释：停止背光演示灯效", L"Function Notes:Stop the backlight demonstration"},
    {141, kDefault, kReservedZh, kReservedEn},
    {141, kDemoLight, L"功能注释：背光演示灯效：呼吸;关机记忆", L"Function Notes:Backlight demonstration effect:Breathe;Shutdown memory"},
    {142, kDefault, L"功能注释：灯效速度减慢;每个灯效独立关机记忆", L"Function Notes:Slow down the light effect,Each light effect has its own shutdown memory"},
    {143, kDefault, L"功能注释：灯效速度加快;每个灯效独立关机记忆", L"Function Notes:Speed up the light effect,Each light effect has its own shutdown memory"},
    {144, kDefault, L"功能注释：背光亮度降低;关机记忆", L"Function Notes:Lower the backlight brightness;Shutdown memory"},
    {145, kDefault, L"功能注释：背光亮度提高;关机记忆", L"Function Notes:Raise the backlight brightness;Shutdown memory"},
    {146, kDefault, L"功能注释：背光灯效演示方向左；每个灯效独立关机记忆", L"Function Notes:Light Effect Direction to left,Each light effect direction has its own shutdown memory"},
    {146, kPML, kReservedZh, kReservedEn},
    {146, kKHFD, L"功能注释：背光灯效演示方向切换；每个灯效独立关机记忆", L"Function Notes:Light Effect Direction Switch,Each light effect direction has its own shutdown memory"},
    {147, kDefault, L"功能注释：背光灯效演示方向右；每个灯效独立关机记忆", L"Function Notes:Light Effect Direction to right,Each light effect direction has its own shutdown memory"},
    {147, kPML | kKemro | kJarv | kHosk | kFyro | kDrusk, kReservedZh, kReservedEn},
    {148, kDefault, L"功能注释：背光颜色切换;关机记忆", L"Function Notes:Switch the backlight colour;Shutdown memory"},
    {149, kDefault, kReportRateZh, kReportRateEn},
    {149, kPML, kReservedZh, kReservedEn},
    {149, kYXGJ | kKHFD, kTriggerZh, kTriggerEn},
    {150, kDefault, L"功能注释：锁键盘(锁住时锁Key指示灯亮，解锁时锁key指示灯灭)；掉电不记忆", L"Function Notes:Keyboard Lock(The keylock indicator is on when keyboard is lock);Power down don't memory"},
    {151, kDefault, kTriggerZh, kTriggerEn},
    {151, kYelk | kXuno | kGlent | kKemro | kJarv | kHosk | kFyro, kNumLockZh, kNumLockEn},
    {151, kDrusk, L"功能注释：右Shift键与上方向键功能切换；关机记忆", L"Function Notes:Switch the right Shift key between Shift and Up arrow;Shutdown memory"},
    {152, kDefault, L"功能注释：大写锁定键与左Ctrl键互换；关机记忆", L"Function Notes:Exchange the Caps Lock key and the left Ctrl key;Shutdown memory"},
    {153, kDefault, L"功能注释：锁Win键(锁住时Win键无效)；关机记忆", L"Function Notes:Lock the Win keys(The Win keys do nothing while locked);Shutdown memory"},
    {153, kKHFD, L"功能注释：锁Win键(锁住时WinLock指示灯亮)；关机记忆", L"Function Notes:Lock the Win keys(The WinLock indicator is on while locked);Shutdown memory"},
    {154, kDefault, kReservedZh, kReservedEn},
    {154, kPML, L"功能注释：锁定Fn层(锁住后按键直接输出Fn层功能)；关机记忆", L"Function Notes:Fn Lock(While locked the keys give their Fn layer functions);Shutdown memory"},
    {154, kYXGJ, kReportRateZh, kReportRateEn},
    {154, kDrusk, L"功能注释：右Shift/上方向键，功能由右Shift/上方向键切换决定", L"Function Notes:Right Shift or Up arrow key,as chosen by the RShift/Up Switch"},
    {155, kDefault, L"功能注释：Windows/Mac系统模式切换；关机记忆", L"Function Notes:Switch between Windows and Mac mode;Shutdown memory"},
    {156, kDefault, L"功能注释：Fn键,按键的3个层<顶层+Fn组合层+Fn2组合层>须同时设置,键位置可移动", L"Function Notes:Fn key,Key's 2 layer must be set to Fn"},
    {156, kPML, kFnLayer2Zh, L"Function Notes:Fn key,Key's 2 layer must be set to Fn"},
    {156, kKHFD, L"功能注释：右Fn键,按键的3个层须同时设置,键位置可移动", L"Function Notes:Right Fn key,All 3 layers of the key must be set to it"},
    {157, kDefault, L"功能注释：鼠标光标连续移动设置", L"Function Notes:Mouse cursor continuous move setting"},
    {158, kDefault, L"功能注释：鼠标光标点动设置", L"Function Notes:Mouse cursor step move setting"},
    {159, kDefault, L"功能注释：编程键盘1/2/3循环切换；关机记忆", L"Function Notes:Switch among programmable keyboards 1/2/3;Shutdown memory"},
    {160, kDefault, kReservedZh, kReservedEn},
    {160, kPML, L"功能注释：背光录制1，录制自定义灯光；关机记忆", L"Function Notes:Backlight Record1,record customized light;Shutdown memory"},
    {161, kDefault, kReservedZh, kReservedEn},
    {161, kPML, L"功能注释：背光录制2，录制自定义灯光；关机记忆", L"Function Notes:Backlight Record2,record customized light;Shutdown memory"},
    {162, kDefault, kReservedZh, kReservedEn},
    {162, kPML, L"功能注释：背光录制3，录制自定义灯光；关机记忆", L"Function Notes:Backlight Record3,record customized light;Shutdown memory"},
    {163, kDefault, kReservedZh, kReservedEn},
    {163, kPML, L"功能注释：背光录制4，录制自定义灯光；关机记忆", L"Function Notes:Backlight Record4,record customized light;Shutdown memory"},
    {164, kDefault, kReservedZh, kReservedEn},
    {164, kPML, L"功能注释：背光录制5，录制自定义灯光；关机记忆", L"Function Notes:Backlight Record5,record customized light;Shutdown memory"},
    {165, kDefault, kReservedZh, kReservedEn},
    {165, kPML, L"功能注释：背光录制6，录制自定义灯光；关机记忆", L"Function Notes:Backlight Record6,record customized light;Shutdown memory"},
    {166, kDefault, L"功能注释：Fn2键,按键的3个层须同时设置,键位置可移动", L"Function Notes:Fn2 key,All 3 layers of the key must be set to Fn2"},
    {166, kPML, kReservedZh, kReservedEn},
    {166, kKHFD, L"功能注释：左Fn键,按键的3个层须同时设置,键位置可移动", L"Function Notes:Left Fn key,All 3 layers of the key must be set to it"},
    {167, kDefault, L"功能注释：键盘有线/无线切换（优先使用有线，但可使用该键在有线和无线之间切换）", L"Function Notes:Wire/Wireless Switch(Wired is preferred,but you can use this key to switch between wired and wireless)"},
    {168, kDefault, L"功能注释：蓝牙设备1(长按3秒配对且红色蓝牙灯快闪，短按重连且红色蓝牙灯慢闪，蓝牙连接成功后蓝牙灯亮5秒后熄灭)；关机记忆", L"Function Notes:Bluetooth device1(Press hold 3s to pairing(BT led(Red) flash slowly),Short press to reconnect(BT led(Red) flash fastly) ,After successful Bluetooth connection, Led is on for 5 seconds and then off;Shutdown memory"},
    {169, kDefault, L"功能注释：蓝牙设备2(长按3秒配对且绿色蓝牙灯快闪，短按重连且绿色蓝牙灯慢闪，蓝牙连接成功后蓝牙灯亮5秒后熄灭)；关机记忆", L"Function Notes:Bluetooth device2(Press hold 3s to pairing(BT led(Green) flash slowly),Short press to reconnect(BT led(Green) flash fastly) ,After successful Bluetooth connection, Led is on for 5 seconds and then off;Shutdown memory"},
    {170, kDefault, L"功能注释：蓝牙设备3(长按3秒配对且蓝色蓝牙灯快闪，短按重连且蓝色蓝牙灯慢闪，蓝牙连接成功后蓝牙灯亮5秒后熄灭)；关机记忆", L"Function Notes:Bluetooth device3(Press hold 3s to pairing(BT led(Blue) flash slowly),Short press to reconnect(BT led(Blue) flash fastly) ,After successful Bluetooth connection, Led is on for 5 seconds and then off;Shutdown memory"},
    {171, kDefault, L"功能注释：游戏模式（按键响应速度快，功耗高）；关机记忆", L"Function Notes:Game mode（Fast key response and high power consumption）;Shutdown memory"},
    {172, kDefault, L"功能注释：节能模式（按键响应速度较慢，功耗低）；关机记忆", L"Function Notes:Eco mode(Slower key response and low power consumption);Shutdown memory"},
    {173, kDefault, L"功能注释：鼠标光标加速移动设置", L"Function Notes:Mouse cursor accelerated move setting"},
    {174, kDefault, L"功能注释：按键重复速率调节；关机记忆", L"Function Notes:Adjust the key repeat rate;Shutdown memory"},
    {175, kDefault, L"功能注释：按键响应延时调节；关机记忆", L"Function Notes:Adjust the key response delay;Shutdown memory"},
    {176, kDefault, kPowerInquiryZh, kPowerInquiryEn},
    {176, kPlenk, kBackspaceZh, kBackspaceEn},
    {176, kKemro | kDrusk, kReportRateZh, kReportRateEn},
    {176, kHosk | kFyro, kBatteryZh, kBatteryEn},
    {176, kOska | kPrill | kNerva, L"功能注释：OLED显示屏开/关；关机记忆", L"Function Notes:Switch the OLED screen on or off;Shutdown memory"},
    {177, kDefault, kBackspaceZh, kBackspaceEn},
    {177, kPlenk, kPowerInquiryZh, kPowerInquiryEn},
    {177, kKemro | kDrusk, L"功能注释：按键扫描周期调节；关机记忆", L"Function Notes:Adjust the key scan period;Shutdown memory"},
    {178, kDefault, kShutdownZh, kShutdownEn},
    {178, kKemro, L"功能注释：锁定应用键；关机记忆", L"Function Notes:Lock the App key;Shutdown memory"},
    {178, kDrusk, kBatteryZh, kBatteryEn},
    {179, kDefault, kReservedZh, kReservedEn},
    {179, kKemro, kBatteryZh, kBatteryEn},
    {179, kDrusk, kBackspaceZh, kBackspaceEn},
    {180, kDefault, kBtd4Zh, kBtd4En},
    {180, kKemro, kBackspaceZh, kBackspaceEn},
    {181, kDefault, kBtd5Zh, kBtd5En},
    {181, kKemro, kBtd4Zh, kBtd4En},
    {182, kDefault, L"功能注释：低延迟接收器模式切换；关机记忆", L"Function Notes:Switch to the low latency dongle;Shutdown memory"},
    {182, kPML | kHosk | kFyro, kReservedZh, kReservedEn},
    {182, kKemro, kBtd5Zh, kBtd5En},
    {182, kDrusk, kShutdownZh, kShutdownEn},
    {183, kDefault, kReservedZh, kReservedEn},
    {183, kKemro, kShutdownZh, kShutdownEn},
    {184, kDefault, kReservedZh, kReservedEn},
    {185, kDefault, kReservedZh, kReservedEn},
    {186, kDefault, kReservedZh, kReservedEn},
    {187, kDefault, kReservedZh, kReservedEn},
    {188, kDefault, kReservedZh, kReservedEn},
    {189, kDefault, kReservedZh, kReservedEn},
    {190, kDefault, kReservedZh, kReservedEn},
    {191, kDefault, kReservedZh, kReservedEn},
    {192, kDefault, kReservedZh, kReservedEn},
    {193, kDefault, kReservedZh, kReservedEn},
    {194, kDefault, kReservedZh, kReservedEn},
    {195, kDefault, kReservedZh, kReservedEn},
    {196, kDefault, kReservedZh, kReservedEn},
    {197, kDefault, kReservedZh, kReservedEn},
    {198, kDefault, L"功能注释：鼠标光标移动加速组合键,与光标移动键组合为光标加速连动", L"Function Notes:Mouse cursor move to accerlate"},
    {199, kDefault, L"功能注释：鼠标左键双击，相当于快击2次左键", L"Function Notes:The Left key of mouse to Double Click"},
    {200, kDefault, kReservedZh, kReservedEn},
    {201, kDefault, kReservedZh, kReservedEn},
    {202, kDefault, kReservedZh, kReservedEn},
    {203, kDefault, L"功能注释：数字键盘00键", L"Function Notes:00 key for number keyboard"},
    {204, kDefault, L"功能注释：欧洲键盘左Shift键右侧的按键", L"Function Notes:The key right of the left Shift on European keyboards"},
    {205, kDefault, kReservedZh, kReservedEn},
    {206, kDefault, kReservedZh, kReservedEn},
    {207, kDefault, L"功能注释：Mac系统的fn键，仅在Mac系统下有效", L"Function Notes:The fn key of Mac,valid in Mac os only"},
    {207, kKHFD, L"功能注释：Mac系统的fn键，仅在Mac模式下有效", L"Function Notes:The fn key of Mac,valid in Mac mode only"},
    {208, kDefault, L"功能注释：显示屏亮度-,WIN7及以下或独立显卡无效", L"Function Notes:Screen Brighteness-,Invalid for win7 and below or independent graphics card"},
    {209, kDefault, L"功能注释：显示屏亮度+,WIN7及以下或独立显卡无效", L"Function Notes:Screen Brighteness+,Invalid for win7 and below or independent graphics card"},
};

}  // namespace

// Exposes the whole table in declaration order, which is the order ForModel walks and so decides
// which matching row wins.
std::span<const FunctionNoteRow> FunctionNotes() { return kFunctionNotes; }

}  // namespace keycatalog

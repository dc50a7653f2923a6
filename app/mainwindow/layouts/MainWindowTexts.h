// Texts of the main window's text items, the same on every layout that has
// the item; only the tabs differ by canvas and layer scheme.
#pragma once

#include "app/mainwindow/MainWindowIds.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>
#include <cstddef>

namespace mainframe {

using namespace mainids;

// Captions under the toolbar buttons. The language button's names the
// language a click switches to.
inline constexpr ItemText kLanguageCaptionText{.zh = "English", .en = "简体中文"};
inline constexpr ItemText kCountersCaptionText{.zh = "读取计数", .en = "ReadCounter"};
inline constexpr ItemText kSaveCaptionText{.zh = "保存配置", .en = "Save"};
inline constexpr ItemText kOpenCaptionText{.zh = "打开配置", .en = "Open"};
inline constexpr ItemText kDefaultsCaptionText{.zh = "恢复默认", .en = "Default"};
inline constexpr ItemText kWriteKeysCaptionText{.zh = "写入按键", .en = "WriteKeys"};
inline constexpr ItemText kBacklightCaptionText{.zh = "设置背光", .en = "LightSet"};
inline constexpr ItemText kReadAllCaptionText{.zh = "读取配置", .en = "ReadAll"};
inline constexpr ItemText kFirmwareCaptionText{.zh = "固件升级", .en = "Update"};
inline constexpr ItemText kTriggerCaptionText{.zh = "动态快触", .en = "DRT"};

// Tabs of layers and program pages: grey, the lit one green; left-aligned on
// the full canvas, centred on the compact one.
inline constexpr COLORREF kTabColor = 0xC8C8C8;
inline constexpr COLORREF kLitTabColor = 0x00FF00;

constexpr ItemText Tab(const char* zh, const char* en, unsigned format)
{
    return {.zh = zh, .en = en, .format = format, .textColor = kTabColor, .selectedTextColor = kLitTabColor};
}

inline constexpr ItemText kTopLayerTabText = Tab("顶层", "TopLayer", DT_LEFT);
inline constexpr ItemText kFnLayerTabText = Tab("Fn组合层", "FnLayer", DT_LEFT);
inline constexpr ItemText kFn2LayerTabText = Tab("Fn2组合层", "Fn2Layer", DT_LEFT);
inline constexpr ItemText kProgram1TabText = Tab("编程键盘1", "Program1", DT_LEFT);
inline constexpr ItemText kProgram2TabText = Tab("编程键盘2", "Program2", DT_LEFT);
inline constexpr ItemText kProgram3TabText = Tab("编程键盘3", "Program3", DT_LEFT);

inline constexpr ItemText kCentredTopLayerTabText = Tab("顶层", "TopLayer", DT_CENTER);
inline constexpr ItemText kCentredFnLayerTabText = Tab("Fn组合层", "FnLayer", DT_CENTER);
inline constexpr ItemText kCentredFn2LayerTabText = Tab("Fn2组合层", "Fn2Layer", DT_CENTER);
inline constexpr ItemText kNoneFnTabText = Tab("无Fn层", "NoneFn", DT_CENTER);
inline constexpr ItemText kRightFnTabText = Tab("右Fn层", "RightFn", DT_CENTER);
inline constexpr ItemText kLeftFnTabText = Tab("左Fn层", "LeftFn", DT_CENTER);
inline constexpr ItemText kCentredProgram1TabText = Tab("编程键盘1", "Program1", DT_CENTER);
inline constexpr ItemText kCentredProgram2TabText = Tab("编程键盘2", "Program2", DT_CENTER);
inline constexpr ItemText kCentredProgram3TabText = Tab("编程键盘3", "Program3", DT_CENTER);

// The legend of the assignment marks, left to right: the kinds of assignment
// KeyModes 2 to 8 name.
inline constexpr std::array<ItemText, 7> kLegendTexts{{
    {.zh = "组合键", .en = "Combo", .format = DT_LEFT},
    {.zh = "宏定义键", .en = "Macro", .format = DT_LEFT},
    {.zh = "模拟击键", .en = "Emulation", .format = DT_LEFT},
    {.zh = "多媒体键", .en = "Multimedia", .format = DT_LEFT},
    {.zh = "鼠标键", .en = "Mouse", .format = DT_LEFT},
    {.zh = "操控键", .en = "Function", .format = DT_LEFT},
    {.zh = "电源键", .en = "Power", .format = DT_LEFT},
}};

// The legend's seven entries at rects, left to right.
constexpr std::array<LayoutRow, 7> Legend(const std::array<RECT, 7>& rects)
{
    std::array<LayoutRow, 7> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {kComboLegend + static_cast<int>(i), rects[i], &kLegendTexts[i]};
    return out;
}

// The legend with entries of one size on one line, from their left edges.
constexpr std::array<LayoutRow, 7> EvenLegend(const std::array<int, 7>& lefts, int top, int width = 70,
                                              int height = 20)
{
    std::array<RECT, 7> rects{};
    for (std::size_t i = 0; i < rects.size(); ++i)
        rects[i] = {lefts[i], top, lefts[i] + width, top + height};
    return Legend(rects);
}

} // namespace mainframe

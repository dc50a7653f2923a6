/*
 * Keeps the caption and legend texts as one numbered table and hands it out as a read-only span
 * over static storage.
 */
#include "app/mainwindow/layouts/MainWindowTexts.h"

namespace {

// Rows 55 to 61, the legend texts, carry DT_LEFT; the other rows give no format.
constexpr TextStyle kCommonMainTexts[] = {
    {65, "English", "简体中文"},
    {67, "读取计数", "ReadCounter"},
    {70, "保存配置", "Save"},
    {71, "打开配置", "Open"},
    {72, "恢复默认", "Default"},
    {73, "写入按键", "WriteKeys"},
    {74, "设置背光", "LightSet"},
    {75, "读取配置", "ReadAll"},
    {76, "固件升级", "Update"},
    {55, "组合键", "Combo", DT_LEFT},
    {56, "宏定义键", "Macro", DT_LEFT},
    {57, "模拟击键", "Emulation", DT_LEFT},
    {58, "多媒体键", "Multimedia", DT_LEFT},
    {59, "鼠标键", "Mouse", DT_LEFT},
    {60, "操控键", "Function", DT_LEFT},
    {61, "电源键", "Power", DT_LEFT},
};

} // namespace

std::span<const TextStyle> CommonMainTexts()
{
    return kCommonMainTexts;
}

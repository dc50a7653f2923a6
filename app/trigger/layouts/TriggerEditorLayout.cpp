/*
 * Lays out the trigger value editor's fifteen items, matching kTriggerEditorSlots: the close box,
 * OK and Cancel, the title, their captions in Chinese and English, and minus and plus step buttons
 * for the upper point, lower point and threshold.
 */
#include "app/trigger/layouts/TriggerEditorLayout.h"

#include "app/trigger/TriggerSetIds.h"

namespace {

using namespace triggersetids;

// DT_LEFT and DT_TOP are both zero in Win32, so a zero format aligns text to the left and top.
constexpr unsigned kLeftTop = 0; // DT_LEFT | DT_TOP

// The title is drawn at size 17, the button captions at 13.
constexpr ItemText kTitleText{.zh = "动态快速触发设置", .en = "Dynamic Rapid Trigger Setting", .fontSize = 17};
constexpr ItemText kOkText{.zh = "确定", .en = "OK", .fontSize = 13};
constexpr ItemText kCancelText{.zh = "取消", .en = "Cancel", .fontSize = 13};
// The three field captions share size 11 and left-top alignment, unlike the centred title and
// button captions.
constexpr ItemText kUpperText{.zh = "上限:", .en = "Upper Limit:", .fontSize = 11, .format = kLeftTop};
constexpr ItemText kLowerText{.zh = "下限:", .en = "Lower Limit:", .fontSize = 11, .format = kLeftTop};
constexpr ItemText kThresholdText{.zh = "阈值:", .en = "Threshold:", .fontSize = 11, .format = kLeftTop};

// Buttons come before the captions drawn over them, so a click on a caption
// reaches its button.
constexpr auto kRows = std::to_array<LayoutRow>({
    {kCloseBox, {332, 9, 355, 45}},
    {kOkButton, {47, 201, 129, 235}},
    {kCancelButton, {237, 201, 327, 235}},
    {kTitle, {65, 15, 295, 45}, &kTitleText},
    {kOkCaption, {47, 211, 129, 235}, &kOkText},
    {kCancelCaption, {237, 211, 327, 235}, &kCancelText},
    {kUpperCaption, {248, 60, 342, 72}, &kUpperText},
    {kLowerCaption, {248, 103, 348, 115}, &kLowerText},
    {kThresholdCaption, {248, 143, 348, 155}, &kThresholdText},
    {kUpperMinus, {244, 74, 271, 99}},
    {kUpperPlus, {302, 74, 329, 99}},
    {kLowerMinus, {244, 116, 271, 141}},
    {kLowerPlus, {302, 116, 329, 141}},
    {kThresholdMinus, {244, 156, 271, 181}},
    {kThresholdPlus, {302, 156, 329, 181}},
});

} // namespace

// The keys are empty: every editor item lies in the head rows.
constinit const LayoutSpec kTriggerEditorLayout{.head = kRows, .keys = {}};

/*
 * Lays out the firmware dialog's eleven items, matching kFirmwareSlots. Each row gives an id and a
 * rectangle in background pixels, and captions also carry their text in two languages. The layout
 * has no key rows.
 */
#include "app/firmware/layouts/FirmwareLayout.h"

#include "app/firmware/FirmwareIds.h"

namespace {

using namespace firmwareids;

// Captions carry both language texts, and the dialog picks one of them.
constexpr ItemText kPathText{.zh = "载入文件：", .en = "File"};
constexpr ItemText kTitleText{.zh = "键盘固件升级", .en = "Firmware Update"};
constexpr ItemText kGetVersionText{.zh = "获取固件版本", .en = "Get Version"};
constexpr ItemText kOpenText{.zh = "打开", .en = "Open"};
constexpr ItemText kUpdateText{.zh = "更新", .en = "Update"};
constexpr ItemText kCancelText{.zh = "取消", .en = "Cancel"};

// Buttons come before the captions drawn over them, so a click on a caption
// reaches its button.
constexpr auto kRows = std::to_array<LayoutRow>({
    {kCloseBox, {332, 9, 355, 45}},
    {kGetVersionButton, {220, 70, 333, 100}},
    {kOpenButton, {270, 108, 333, 140}},
    {kUpdateButton, {47, 201, 129, 235}},
    {kCancelButton, {237, 201, 327, 235}},
    {kPathCaption, {42, 118, 119, 135}, &kPathText},
    {kTitle, {100, 15, 266, 45}, &kTitleText},
    {kGetVersionCaption, {220, 78, 333, 100}, &kGetVersionText},
    {kOpenCaption, {270, 118, 333, 138}, &kOpenText},
    {kUpdateCaption, {47, 211, 129, 235}, &kUpdateText},
    {kCancelCaption, {237, 211, 327, 235}, &kCancelText},
});

} // namespace

// constinit makes this table constant-initialized, so code in other files that reads it during
// static initialization already sees it filled.
constinit const LayoutSpec kFirmwareLayout{.head = kRows, .keys = {}, .fontSize = kFirmwareTextFontSize};

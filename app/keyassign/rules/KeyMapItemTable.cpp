/*
 * Builds the dialog's item array from four constant tables, the frame first and then pages 1 to 3,
 * and appends the function catalogue after them. It then scales that array and answers hit tests
 * on it. Place expands each ItemRow into one or more KeyItem slots, advancing a position shared by
 * the whole fill and stopping at kKeyMapSlots; the final position is where AddFunctionCatalogue
 * begins. An item's page is id / 100, and ids below 100 belong to every page. Hit tests walk the
 * array in table order, so where rectangles overlap the earlier item wins.
 */
#include "app/keyassign/rules/KeyMapItemTable.h"

#include "app/keyassign/KeyMapIds.h"
#include "app/keyassign/rules/FunctionCatalogPages.h"
#include "app/keyassign/rules/KeyMapWorkingState.h"
#include "app/skin/layouts/ItemScaling.h"

namespace {

using namespace keymap;

// Hot items set only id, rectangle and the selected and shown flags. Text and Rows items also
// carry a label, font and colours, and a Rows item stands for a run of list rows.
enum class Kind : unsigned char { Hot, Text, Rows };

constexpr COLORREF kGrey = 0xC8C8C8;
constexpr COLORREF kGreen = 0x00FF00;

// One row of the table. A Rows row stands for `count` list rows, the r-th
// with id + r and its rectangle moved down by r * pitch.
struct ItemRow {
    int id;
    Kind kind;
    RECT rect;
    const wchar_t* zh = nullptr;
    const wchar_t* en = nullptr;
    // These are the defaults for every row that does not name them: font size 13, centred, and
    // grey text whether selected or not.
    int font = 13;
    unsigned format = DT_CENTER;
    COLORREF text = kGrey;
    COLORREF selectedText = kGrey;
    bool selected = false;
    bool shown = true;
    // Only Rows rows set count and pitch. With the default count of 1, a row fills exactly one
    // slot.
    int count = 1;
    int pitch = 0;
};

// Short aliases so that the positional rows below read as {id, kind, rect, zh, en}.
constexpr Kind Hot = Kind::Hot;
constexpr Kind Text = Kind::Text;
constexpr Kind Rows = Kind::Rows;

// Frame items show on every page and fill the first slots, with the Default button in slot 0. Each
// caption lies over its button's rectangle, and because the buttons come first, the click test
// returns the button's id.
constexpr ItemRow kFrame[] = {
    {kDefault, Hot, {33, 320, 117, 353}},
    {kClear, Hot, {130, 320, 214, 353}},
    {kOk, Hot, {365, 320, 449, 353}},
    {kCancel, Hot, {462, 320, 544, 353}},
    {kSingleComboTab, Hot, {18, 48, 95, 82}},
    {kMacroTab, Hot, {96, 48, 173, 82}},
    {kEmuTab, Hot, {174, 48, 251, 82}},
    {kMediaTab, Hot, {252, 48, 329, 82}},
    {kMouseTab, Hot, {330, 48, 407, 82}},
    {kFunctionTab, Hot, {408, 48, 485, 82}},
    {kPowerTab, Hot, {486, 48, 563, 82}},
    {kClose, Hot, {547, 14, 565, 30}},
    {.id = kTitle, .kind = Text, .rect = {1, 14, 573, 35}, .zh = L"按键设置面板", .en = L"Key Settings", .font = 17},
    {kDefaultCaption, Text, {37, 330, 117, 353}, L"恢复默认", L"Default"},
    {kClearCaption, Text, {135, 330, 215, 353}, L"清空配置", L"Clear"},
    {kOkCaption, Text, {365, 330, 449, 353}, L"确定", L"OK"},
    {kCancelCaption, Text, {462, 330, 544, 353}, L"取消", L"Cancel"},
    {kSingleComboTabCaption, Text, {18, 56, 95, 80}, L"单/组合键", L"Single/Com"},
    {kMacroTabCaption, Text, {96, 56, 173, 80}, L"宏定义", L"Macro"},
    {kEmuTabCaption, Text, {174, 56, 251, 80}, L"模拟击键", L"Emulate"},
    {kMediaTabCaption, Text, {252, 56, 329, 80}, L"多媒体", L"Multimedia"},
    {kMouseTabCaption, Text, {330, 56, 407, 80}, L"鼠标", L"Mouse"},
    {kFunctionTabCaption, Text, {408, 56, 485, 80}, L"操控键", L"Function"},
    {kPowerTabCaption, Text, {486, 56, 563, 80}, L"电源键", L"Power"},
};

// The Idle and Busy captions of each record button share one rectangle, and Busy starts hidden
// with green text. The Single and Combo captions switch to green when selected, and the Single
// mark starts selected.
constexpr ItemRow kPage1[] = {
    {.id = kSingleMark, .kind = Hot, .rect = {50, 100, 110, 125}, .selected = true},
    {kComboMark, Hot, {207, 100, 275, 125}},
    {kPromptArea, Hot, {45, 135, 160, 155}},
    {kSingleRecord, Hot, {43, 204, 165, 238}},
    {kComboNew, Hot, {220, 242, 280, 278}},
    {kComboDelete, Hot, {290, 242, 350, 278}},
    {kComboRecord, Hot, {375, 204, 525, 238}},
    {kSinglePicker, Hot, {43, 242, 165, 278}},
    {kComboPicker, Hot, {375, 242, 525, 278}},
    {.id = kComboRow, .kind = Rows, .rect = {214, 136, 355, 151},
     .zh = L"", .en = L"",
     .font = 11, .format = DT_LEFT, .count = kComboView, .pitch = 16},
    {.id = kComboArea, .kind = Rows, .rect = {378, 136, 522, 151},
     .zh = L"", .en = L"",
     .font = 11, .count = kComboAreaRows, .pitch = 16},
    {.id = kSingleCaption, .kind = Text, .rect = {70, 104, 115, 125},
     .zh = L"单键", .en = L"Single",
     .selectedText = kGreen},
    {.id = kComboCaption, .kind = Text, .rect = {230, 104, 275, 125},
     .zh = L"组合键", .en = L"Combo",
     .selectedText = kGreen},
    {kPrompt, Text, {45, 135, 160, 155}, L"请输入一个单键：", L"Press a key:"},
    {kSingleRecordIdle, Text, {43, 215, 165, 238}, L"开始录制", L"Record"},
    {.id = kSingleRecordBusy, .kind = Text, .rect = {43, 215, 165, 238},
     .zh = L"停止录制", .en = L"Stop Rec",
     .text = kGreen, .shown = false},
    {kComboNewCaption, Text, {220, 252, 280, 278}, L"新建", L"New"},
    {kComboDeleteCaption, Text, {290, 252, 350, 278}, L"删除", L"Delete"},
    {kSingleName, Text, {48, 166, 160, 188}, L" ", L" "},
    {kComboRecordIdle, Text, {375, 212, 525, 238}, L"开始录制", L"Record"},
    {.id = kComboRecordBusy, .kind = Text, .rect = {375, 212, 525, 238},
     .zh = L"停止录制", .en = L"Stop Rec",
     .text = kGreen, .shown = false},
    {.id = kComboListHeading, .kind = Text, .rect = {214, 122, 355, 136},
     .zh = L"组合键列表", .en = L"Combo List",
     .format = DT_LEFT},
    {.id = kComboRecordHeading, .kind = Text, .rect = {378, 120, 522, 134},
     .zh = L"录制框", .en = L"Record List",
     .format = DT_LEFT},
    {kSinglePickerCaption, Text, {43, 252, 165, 278}, L"虚拟键盘输入", L"Virtual Key Input"},
    {kComboPickerCaption, Text, {375, 252, 525, 278}, L"虚拟键盘输入", L"Virtual Key Input"},
};

// The list rows here use pitch 14, so with kMacroView at 9 rows the ninth macro row (r = 8) spans
// y 226 to 239. The step rows run beside them in a second column with the same heights.
constexpr ItemRow kPage2[] = {
    {kPlayTimes, Hot, {390, 115, 405, 130}},
    {kAutoDelay, Hot, {390, 175, 405, 190}},
    {kMacroNew, Hot, {45, 258, 105, 288}},
    {kMacroRemove, Hot, {114, 258, 174, 288}},
    {kMacroRecord, Hot, {385, 215, 539, 248}},
    {kPlayHeld, Hot, {390, 135, 405, 150}},
    {kPlayToggle, Hot, {390, 155, 405, 170}},
    {kRecordedDelay, Hot, {390, 195, 405, 210}},
    {.id = kMacroRow, .kind = Rows, .rect = {37, 114, 178, 127},
     .zh = L"", .en = L"",
     .font = 11, .format = DT_LEFT, .count = kMacroView, .pitch = 14},
    {.id = kStepRow, .kind = Rows, .rect = {213, 114, 355, 127},
     .zh = L"", .en = L"",
     .font = 11, .format = DT_LEFT, .count = kMacroView, .pitch = 14},
    {.id = kPlayTimesCaption, .kind = Text, .rect = {407, 113, 475, 129},
     .zh = L"次数播放", .en = L"Times Play",
     .format = DT_LEFT},
    {.id = kAutoDelayCaption, .kind = Text, .rect = {407, 174, 475, 192},
     .zh = L"自动延时", .en = L"Auto delay",
     .format = DT_LEFT},
    {kMacroNewCaption, Text, {45, 266, 105, 290}, L"新建", L"New"},
    {kMacroRemoveCaption, Text, {114, 266, 174, 290}, L"删除", L"Remove"},
    {kMacroRecordIdle, Text, {385, 226, 539, 250}, L"开始录制", L"Record"},
    {.id = kMacroRecordBusy, .kind = Text, .rect = {385, 226, 539, 250},
     .zh = L"停止录制", .en = L"Stop Rec",
     .text = kGreen, .shown = false},
    {.id = kMacroHint,
     .kind = Text,
     .rect = {230, 254, 539, 308},
     .zh = L"温馨提示：录制框中单击鼠标右键可插入鼠标功能\n录制框中选中延时参数并双击鼠标左键可对其编辑",
     .en = L"Tip:Right of mouse click to insert mouse actions in\nrecord list. Select delay parameter and double "
           L"click\nleft of mouse to edit in record list.",
     .format = DT_VCENTER},
    {.id = kMacroListHeading, .kind = Text, .rect = {37, 97, 178, 111},
     .zh = L"宏列表", .en = L"Macro List",
     .format = DT_LEFT},
    {.id = kStepListHeading, .kind = Text, .rect = {213, 97, 355, 111},
     .zh = L"录制框", .en = L"Record List",
     .format = DT_LEFT},
    {.id = kPlayHeldCaption, .kind = Text, .rect = {407, 134, 570, 150},
     .zh = L"按下播放，释放停止", .en = L"Press play, release stop",
     .format = DT_LEFT},
    {.id = kPlayToggleCaption, .kind = Text, .rect = {407, 155, 520, 171},
     .zh = L"按键开/关播放", .en = L"Press to play/stop",
     .format = DT_LEFT},
    {.id = kRecordedDelayCaption, .kind = Text, .rect = {407, 195, 510, 213},
     .zh = L"记录延时", .en = L"Record delay",
     .format = DT_LEFT},
    {.id = kCyclesUnit, .kind = Text, .rect = {522, 111, 580, 129}, .zh = L"次", .en = L"times", .format = DT_LEFT},
    {.id = kAutoDelayCaption, .kind = Text, .rect = {522, 174, 580, 192},
     .zh = L"毫秒", .en = L"ms",
     .format = DT_LEFT},
};

// Uses the same two-column list layout as page 2, with kEmuRow on the left and kEmuKeyRow on the
// right, nine rows each at pitch 14.
constexpr ItemRow kPage3[] = {
    {kEmuDelayArea, Hot, {383, 110, 467, 140}},
    {kEmuRecord, Hot, {383, 148, 538, 178}},
    {kEmuNew, Hot, {45, 258, 105, 288}},
    {kEmuRemove, Hot, {114, 258, 174, 288}},
    {.id = kEmuRow, .kind = Rows, .rect = {37, 114, 178, 127},
     .zh = L"", .en = L"",
     .font = 11, .format = DT_LEFT, .count = kEmuView, .pitch = 14},
    {.id = kEmuKeyRow, .kind = Rows, .rect = {213, 114, 355, 127},
     .zh = L"", .en = L"",
     .font = 11, .format = DT_LEFT, .count = kEmuView, .pitch = 14},
    {kEmuDelayCaption, Text, {387, 112, 447, 130}, L"延时", L"Delay"},
    {kEmuRecordIdle, Text, {383, 156, 538, 176}, L"开始录制", L"Record"},
    {.id = kEmuRecordBusy, .kind = Text, .rect = {383, 156, 538, 176},
     .zh = L"停止录制", .en = L"Stop Rec",
     .text = kGreen, .shown = false},
    {kEmuDelayCaption, Text, {510, 112, 550, 130}, L"毫秒", L"ms"},
    {kEmuNewCaption, Text, {45, 266, 105, 290}, L"新建", L"New"},
    {kEmuRemoveCaption, Text, {114, 266, 174, 290}, L"删除", L"Remove"},
    {.id = kEmuListHeading, .kind = Text, .rect = {37, 97, 178, 111},
     .zh = L"模拟击键列表", .en = L"Emu List",
     .format = DT_LEFT},
    {.id = kEmuKeysHeading, .kind = Text, .rect = {213, 97, 355, 111},
     .zh = L"录制框", .en = L"Record List",
     .format = DT_LEFT},
};

// pos is shared across all four tables. Once it reaches kKeyMapSlots, further rows are dropped
// without notice, and a Rows row can be cut off part-way.
void Place(const ItemRow& row, KeyMapItems& items, int& pos)
{
    for (int r = 0; r < row.count && pos < kKeyMapSlots; ++r) {
        KeyItem& item = items[pos++];
        item.Id = row.id + r;
        // Example: the third combo row (r = 2, pitch 16) gets id kComboRow + 2 and runs from y 168
        // to 183.
        item.Rect = {row.rect.left, row.rect.top + r * row.pitch, row.rect.right, row.rect.bottom + r * row.pitch};
        item.Selected = row.selected;
        item.Shown = row.shown;
        // Hot items leave the label, font, colours and the TextOnly and TextRow flags exactly as
        // the slot held them.
        if (row.kind == Kind::Hot)
            continue;
        // A Rows item is not text-only, so KeyMapPointOnHotItem treats list rows as places that
        // take clicks.
        item.TextOnly = row.kind == Kind::Text;
        item.TextRow = row.kind == Kind::Rows;
        item.Label["zh-CN"] = row.zh;
        item.Label["en-US"] = row.en;
        item.FontSize = row.font;
        item.Format = row.format;
        item.TextColor = row.text;
        item.SelectedTextColor = row.selectedText;
    }
}

} // namespace

int FillKeyMapItems(KeyMapItems& items, int deviceType)
{
    // deviceType affects only the catalogue. The order of these four loops sets each item's
    // position, and so decides which item a hit test reaches first.
    int pos = 0;
    for (const ItemRow& row : kFrame)
        Place(row, items, pos);
    for (const ItemRow& row : kPage1)
        Place(row, items, pos);
    for (const ItemRow& row : kPage2)
        Place(row, items, pos);
    for (const ItemRow& row : kPage3)
        Place(row, items, pos);
    return AddFunctionCatalogue(items, pos, deviceType);
}

void ScaleKeyMapItems(KeyMapItems& items, float scale)
{
    // Fonts of hot items are not scaled, and each call multiplies again, so a filled array is to
    // be scaled once. Example with scale 1.5: {33, 320, 117, 353} becomes {49, 480, 175, 529}.
    auto mul = [scale](int v) { return ScaledLength(v, scale); };
    for (KeyItem& item : items) {
        if (item.TextOnly || item.TextRow)
            item.FontSize = mul(item.FontSize);
        item.Rect = {mul(item.Rect.left), mul(item.Rect.top), mul(item.Rect.right), mul(item.Rect.bottom)};
    }
}

int KeyMapItemIndex(const KeyMapItems& items, int id)
{
    // Zero and negative ids return -1 at once. Any other id is searched linearly over all slots,
    // whether filled or not.
    if (id <= 0)
        return -1;
    for (int i = 0; i < kKeyMapSlots; ++i)
        if (items[i].Id == id)
            return i;
    return -1;
}

bool IsOnKeyMapPage(int id, int page)
{
    // Example: 215 is on page 2 only, 50 is on every page, and 0 or any negative id is on none.
    return id > 0 && (id < 100 || id / 100 == page);
}

bool KeyMapPointOnHotItem(const KeyMapItems& items, int page, POINT point)
{
    for (const KeyItem& item : items)
        if (IsOnKeyMapPage(item.Id, page) && !item.TextOnly && item.Rect.Contains(point))
            return true;
    return false;
}

int KeyMapClickItem(const KeyMapItems& items, int page, POINT point)
{
    for (const KeyItem& item : items) {
        // Unlike IsOnKeyMapPage, this test never matches common ids below kFirstCommonClickId. It
        // also does not skip text-only items, so table order decides between a caption and the
        // button beneath it.
        const bool common = item.Id >= kFirstCommonClickId && item.Id < 100;
        if (item.Id > 0 && (common || item.Id / 100 == page) && item.Rect.Contains(point))
            return item.Id;
    }
    return -1;
}

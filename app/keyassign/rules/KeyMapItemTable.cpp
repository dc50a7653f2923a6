#include "app/keyassign/rules/KeyMapItemTable.h"

#include "app/keyassign/rules/FunctionCatalogPages.h"

namespace {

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
    int font = 13;
    unsigned format = DT_CENTER;
    COLORREF text = kGrey;
    COLORREF selectedText = kGrey;
    bool selected = false;
    bool shown = true;
    int count = 1;
    int pitch = 0;
};

constexpr Kind Hot = Kind::Hot;
constexpr Kind Text = Kind::Text;
constexpr Kind Rows = Kind::Rows;

constexpr ItemRow kFrame[] = {
    {87, Hot, {33, 320, 117, 353}},
    {86, Hot, {130, 320, 214, 353}},
    {88, Hot, {365, 320, 449, 353}},
    {89, Hot, {462, 320, 544, 353}},
    {90, Hot, {18, 48, 95, 82}},
    {91, Hot, {96, 48, 173, 82}},
    {92, Hot, {174, 48, 251, 82}},
    {93, Hot, {252, 48, 329, 82}},
    {94, Hot, {330, 48, 407, 82}},
    {95, Hot, {408, 48, 485, 82}},
    {96, Hot, {486, 48, 563, 82}},
    {97, Hot, {547, 14, 565, 30}},
    {40, Text, {1, 14, 573, 35}, L"按键设置面板", L"Key Settings", 17},
    {37, Text, {37, 330, 117, 353}, L"恢复默认", L"Default"},
    {41, Text, {135, 330, 215, 353}, L"清空配置", L"Clear"},
    {38, Text, {365, 330, 449, 353}, L"确定", L"OK"},
    {39, Text, {462, 330, 544, 353}, L"取消", L"Cancel"},
    {30, Text, {18, 56, 95, 80}, L"单/组合键", L"Single/Com"},
    {31, Text, {96, 56, 173, 80}, L"宏定义", L"Macro"},
    {32, Text, {174, 56, 251, 80}, L"模拟击键", L"Emulate"},
    {33, Text, {252, 56, 329, 80}, L"多媒体", L"Multimedia"},
    {34, Text, {330, 56, 407, 80}, L"鼠标", L"Mouse"},
    {35, Text, {408, 56, 485, 80}, L"操控键", L"Function"},
    {36, Text, {486, 56, 563, 80}, L"电源键", L"Power"},
};

constexpr ItemRow kPage1[] = {
    {101, Hot, {50, 100, 110, 125}, nullptr, nullptr, 13, DT_CENTER, kGrey, kGrey, true},
    {102, Hot, {207, 100, 275, 125}},
    {103, Hot, {45, 135, 160, 155}},
    {104, Hot, {43, 204, 165, 238}},
    {105, Hot, {220, 242, 280, 278}},
    {106, Hot, {290, 242, 350, 278}},
    {107, Hot, {375, 204, 525, 238}},
    {108, Hot, {43, 242, 165, 278}},
    {109, Hot, {375, 242, 525, 278}},
    {121, Rows, {214, 136, 355, 151}, L"", L"", 11, DT_LEFT, kGrey, kGrey, false, true, 6, 16},
    {141, Rows, {378, 136, 522, 151}, L"", L"", 11, DT_CENTER, kGrey, kGrey, false, true, 3, 16},
    {151, Text, {70, 104, 115, 125}, L"单键", L"Single", 13, DT_CENTER, kGrey, kGreen},
    {152, Text, {230, 104, 275, 125}, L"组合键", L"Combo", 13, DT_CENTER, kGrey, kGreen},
    {153, Text, {45, 135, 160, 155}, L"请输入一个单键：", L"Press a key:"},
    {154, Text, {43, 215, 165, 238}, L"开始录制", L"Record"},
    {155, Text, {43, 215, 165, 238}, L"停止录制", L"Stop Rec", 13, DT_CENTER, kGreen, kGrey, false, false},
    {156, Text, {220, 252, 280, 278}, L"新建", L"New"},
    {157, Text, {290, 252, 350, 278}, L"删除", L"Delete"},
    {158, Text, {48, 166, 160, 188}, L" ", L" "},
    {159, Text, {375, 212, 525, 238}, L"开始录制", L"Record"},
    {160, Text, {375, 212, 525, 238}, L"停止录制", L"Stop Rec", 13, DT_CENTER, kGreen, kGrey, false, false},
    {161, Text, {214, 122, 355, 136}, L"组合键列表", L"Combo List", 13, DT_LEFT},
    {162, Text, {378, 120, 522, 134}, L"录制框", L"Record List", 13, DT_LEFT},
    {163, Text, {43, 252, 165, 278}, L"虚拟键盘输入", L"Virtual Key Input"},
    {164, Text, {375, 252, 525, 278}, L"虚拟键盘输入", L"Virtual Key Input"},
};

constexpr ItemRow kPage2[] = {
    {201, Hot, {390, 115, 405, 130}},
    {203, Hot, {390, 175, 405, 190}},
    {205, Hot, {45, 258, 105, 288}},
    {206, Hot, {114, 258, 174, 288}},
    {207, Hot, {385, 215, 539, 248}},
    {208, Hot, {390, 135, 405, 150}},
    {209, Hot, {390, 155, 405, 170}},
    {210, Hot, {390, 195, 405, 210}},
    {221, Rows, {37, 114, 178, 127}, L"", L"", 11, DT_LEFT, kGrey, kGrey, false, true, 9, 14},
    {241, Rows, {213, 114, 355, 127}, L"", L"", 11, DT_LEFT, kGrey, kGrey, false, true, 9, 14},
    {261, Text, {407, 113, 475, 129}, L"次数播放", L"Times Play", 13, DT_LEFT},
    {262, Text, {407, 174, 475, 192}, L"自动延时", L"Auto delay", 13, DT_LEFT},
    {265, Text, {45, 266, 105, 290}, L"新建", L"New"},
    {266, Text, {114, 266, 174, 290}, L"删除", L"Remove"},
    {267, Text, {385, 226, 539, 250}, L"开始录制", L"Record"},
    {268, Text, {385, 226, 539, 250}, L"停止录制", L"Stop Rec", 13, DT_CENTER, kGreen, kGrey, false, false},
    {269, Text, {230, 254, 539, 308},
     L"温馨提示：录制框中单击鼠标右键可插入鼠标功能\n录制框中选中延时参数并双击鼠标左键可对其编辑",
     L"Tip:Right of mouse click to insert mouse actions in\nrecord list. Select delay parameter and double click\nleft of mouse to edit in record list.",
     13, DT_VCENTER},
    {270, Text, {37, 97, 178, 111}, L"宏列表", L"Macro List", 13, DT_LEFT},
    {271, Text, {213, 97, 355, 111}, L"录制框", L"Record List", 13, DT_LEFT},
    {272, Text, {407, 134, 570, 150}, L"按下播放，释放停止", L"Press play, release stop", 13, DT_LEFT},
    {273, Text, {407, 155, 520, 171}, L"按键开/关播放", L"Press to play/stop", 13, DT_LEFT},
    {274, Text, {407, 195, 510, 213}, L"记录延时", L"Record delay", 13, DT_LEFT},
    {275, Text, {522, 111, 580, 129}, L"次", L"times", 13, DT_LEFT},
    {262, Text, {522, 174, 580, 192}, L"毫秒", L"ms", 13, DT_LEFT},
};

constexpr ItemRow kPage3[] = {
    {301, Hot, {383, 110, 467, 140}},
    {302, Hot, {383, 148, 538, 178}},
    {305, Hot, {45, 258, 105, 288}},
    {306, Hot, {114, 258, 174, 288}},
    {321, Rows, {37, 114, 178, 127}, L"", L"", 11, DT_LEFT, kGrey, kGrey, false, true, 9, 14},
    {341, Rows, {213, 114, 355, 127}, L"", L"", 11, DT_LEFT, kGrey, kGrey, false, true, 9, 14},
    {351, Text, {387, 112, 447, 130}, L"延时", L"Delay"},
    {352, Text, {383, 156, 538, 176}, L"开始录制", L"Record"},
    {353, Text, {383, 156, 538, 176}, L"停止录制", L"Stop Rec", 13, DT_CENTER, kGreen, kGrey, false, false},
    {351, Text, {510, 112, 550, 130}, L"毫秒", L"ms"},
    {355, Text, {45, 266, 105, 290}, L"新建", L"New"},
    {356, Text, {114, 266, 174, 290}, L"删除", L"Remove"},
    {357, Text, {37, 97, 178, 111}, L"模拟击键列表", L"Emu List", 13, DT_LEFT},
    {358, Text, {213, 97, 355, 111}, L"录制框", L"Record List", 13, DT_LEFT},
};

void Place(const ItemRow& row, KeyMapItems& items, int& pos)
{
    for (int r = 0; r < row.count && pos < kKeyMapSlots; ++r) {
        KeyItem& item = items[pos++];
        item.Id = row.id + r;
        item.Rect = {row.rect.left, row.rect.top + r * row.pitch, row.rect.right, row.rect.bottom + r * row.pitch};
        item.Selected = row.selected;
        item.Shown = row.shown;
        if (row.kind == Kind::Hot)
            continue;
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
    const double s = scale;
    auto mul = [s](int v) { return static_cast<int>(v * s); };
    for (KeyItem& item : items) {
        if (item.TextOnly || item.TextRow)
            item.FontSize = mul(item.FontSize);
        item.Rect = {mul(item.Rect.left), mul(item.Rect.top), mul(item.Rect.right), mul(item.Rect.bottom)};
    }
}

int KeyMapItemIndex(const KeyMapItems& items, int id)
{
    if (id <= 0)
        return -1;
    for (int i = 0; i < kKeyMapSlots; ++i)
        if (items[i].Id == id)
            return i;
    return -1;
}

bool IsOnKeyMapPage(int id, int page)
{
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
        const bool common = item.Id >= 81 && item.Id <= 99;
        if (item.Id > 0 && (common || item.Id / 100 == page) && item.Rect.Contains(point))
            return item.Id;
    }
    return -1;
}

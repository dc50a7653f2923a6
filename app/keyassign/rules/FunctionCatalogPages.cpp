/*
 * Builds the catalogue items of pages 4 to 7 from constant tables and maps entry ids to their
 * pages. AddFunctionCatalogue pushes every row through one Appender, so each item's slot depends
 * on the order of the tables and on the size of the keyboard function page for the device type.
 * Entries carry a device code and a tip in both languages, while texts are text-only items with
 * labels. The page ranges come from keymap's id constants, and the painting code uses them too.
 */
#include "app/keyassign/rules/FunctionCatalogPages.h"

#include "app/keyassign/KeyMapIds.h"
#include "app/keyassign/rules/KeyboardFunctionPage.h"

namespace {

// An entry with its name as tip; a named entry also has a text item (id + 50)
// at textRect.
struct EntryRow {
    int id;
    int code;
    // Stored under the item's zh-CN tip key, and tipEn under en-US.
    const wchar_t* tipZh;
    const wchar_t* tipEn;
    RECT rect;
    const wchar_t* textZh = nullptr;
    const wchar_t* textEn = nullptr;
    // Left empty in rows whose text is never appended, as in kMedia.
    RECT textRect{};
};

struct CaptionRow {
    int id;
    const wchar_t* zh;
    const wchar_t* en;
    RECT rect;
};

// Media entries carry tips only, and their headings come from kMediaCaptions. Each button is 35
// pixels wide, laid out in a row at y 152 and another at y 235.
constexpr EntryRow kMedia[] = {
    {401, 115, L"播放器", L"Media Select", {46, 152, 81, 188}},
    {402, 111, L"播放/暂停", L"Play/Pause", {96, 152, 131, 188}},
    {403, 110, L"停止", L"Stop", {146, 152, 181, 188}},
    {404, 108, L"下一首", L"Next Track", {196, 152, 231, 188}},
    {405, 109, L"上一首", L"Previous Track", {246, 152, 281, 188}},
    {406, 114, L"音量减小", L"Volume Down", {296, 152, 331, 188}},
    {407, 113, L"音量加大", L"Volume Up", {346, 152, 381, 188}},
    {408, 112, L"静音", L"Mute", {396, 152, 431, 188}},
    {409, 121, L"后退", L"WWW Back", {46, 235, 81, 274}},
    {410, 122, L"前进", L"WWW Forward", {96, 235, 131, 274}},
    {411, 123, L"停止", L"WWW Stop", {146, 235, 181, 274}},
    {412, 124, L"刷新", L"WWW Refresh", {196, 235, 231, 274}},
    {413, 125, L"收藏夹", L"WWW Favorites", {246, 235, 281, 274}},
    {414, 119, L"搜索", L"WWW Search", {296, 235, 331, 274}},
    {415, 116, L"邮件", L"E-mail", {346, 235, 381, 274}},
    {416, 120, L"主页", L"WWW Home", {396, 235, 431, 274}},
    {417, 118, L"资源管理器", L"My Computer", {446, 235, 481, 274}},
    {418, 117, L"计算器", L"Calculator", {496, 235, 531, 274}},
};

// Left-aligned headings placed just above the two media rows.
constexpr CaptionRow kMediaCaptions[] = {
    {451, L"多媒体功能", L"Media Function", {46, 127, 167, 150}},
    {452, L"浏览器功能", L"Browser Function", {46, 207, 167, 230}},
};

// Mouse rows reuse the entry rect as the text rect, so the text sits over the entry in a
// 16-pixel-high box.
constexpr EntryRow kMouse[] = {
    {502, 126, L"光标左移", L"The Cursor to left move", {37, 114, 140, 130}, L"左移", L"Move Left", {37, 114, 140, 130}},
    {503, 127, L"光标右移", L"The Cursor to right move", {37, 131, 140, 147}, L"右移", L"Move Right", {37, 131, 140, 147}},
    {504, 128, L"光标上移", L"The Cursor to up move", {37, 148, 140, 164}, L"上移", L"Move Up", {37, 148, 140, 164}},
    {505, 129, L"光标下移", L"The Cursor to down move", {37, 165, 140, 181}, L"下移", L"Move Down", {37, 165, 140, 181}},
    {506, 130, L"鼠标左键", L"The left key of mouse", {37, 182, 140, 198}, L"左键", L"Left Key", {37, 182, 140, 198}},
    {507, 131, L"鼠标右键", L"The right key of mouse", {37, 199, 140, 215}, L"右键", L"Right Key", {37, 199, 140, 215}},
    {508, 132, L"鼠标中键（滚轮键）", L"The middle key of mouse(Wheel key)", {37, 216, 140, 232}, L"中键", L"Middle Key", {37, 216, 140, 232}},
    {509, 133, L"滚轮上（前）翻", L"Wheel roll up(forward)", {37, 233, 140, 249}, L"滚轮前翻", L"Wheel Up", {37, 233, 140, 249}},
    {510, 134, L"滚轮下（后）翻", L"Wheel roll down(backward)", {37, 250, 140, 266}, L"滚轮后翻", L"Wheel Down", {37, 250, 140, 266}},
    {511, 199, L"鼠标左键双击", L"The Left key of mouse to double click", {37, 267, 140, 283}, L"左键双击", L"Double Left Key", {37, 267, 140, 283}},
    {512, 158, L"设置光标点动距离", L"Set the Cursor move distance to Point move", {154, 114, 258, 130}, L"点动像素", L"Point Move", {154, 114, 258, 130}},
    {513, 157, L"设置光标连动快慢", L"Set the Cursor move speed to continue move", {154, 131, 258, 147}, L"连动像素", L"Continue Move", {154, 131, 258, 147}},
    {514, 173, L"设置光标加速移动的快慢", L"Set the Cursor move speed to Accelerate move", {154, 148, 258, 164}, L"加速连动", L"Accelerate Move", {154, 148, 258, 164}},
    {515, 198, L"光标加速键", L"The key of Cursor move to Accelerate", {154, 165, 258, 181}, L"光标加速键", L"Cursor Accelerate Key", {154, 165, 258, 181}},
};

// Power text rects share left, right and bottom with the entry but start 8 pixels lower.
constexpr EntryRow kPower[] = {
    {701, 75, L"唤醒", L"WakeUp", {162, 160, 242, 190}, L"唤醒", L"Wake", {162, 168, 242, 190}},
    {702, 76, L"睡眠", L"Sleep", {251, 160, 331, 190}, L"睡眠", L"Sleep", {251, 168, 331, 190}},
    {703, 77, L"电源", L"Power", {340, 160, 420, 190}, L"电源", L"Power", {340, 168, 420, 190}},
};

// Writes catalogue items into consecutive slots from a start position. Past kKeyMapSlots, Next
// returns null, so further rows are dropped and pos stops growing.
class Appender {
public:
    Appender(KeyMapItems& items, int pos) : items_(items), pos_(pos) {}

    int pos() const { return pos_; }

    void Entry(int id, int code, const RECT& rect, const wchar_t* zh, const wchar_t* en)
    {
        if (KeyItem* item = Next()) {
            item->Id = id;
            item->Rect = rect;
            item->DeviceCode = code;
            item->Tip["zh-CN"] = zh;
            item->Tip["en-US"] = en;
        }
    }

    void Text(int id, const RECT& rect, const wchar_t* zh, const wchar_t* en, unsigned format)
    {
        if (KeyItem* item = Next()) {
            item->Id = id;
            item->Rect = rect;
            item->TextOnly = true;
            item->Format = format;
            // Every catalogue text uses font size 13.
            item->FontSize = 13;
            item->Label["zh-CN"] = zh;
            item->Label["en-US"] = en;
        }
    }

    // All entries come before all texts, and each text has its entry's id plus 50. For example,
    // mouse entry 502 gets text 552 and power entry 701 gets 751.
    template <std::size_t N>
    void EntriesThenTexts(const EntryRow (&rows)[N])
    {
        for (const EntryRow& row : rows)
            Entry(row.id, row.code, row.rect, row.tipZh, row.tipEn);
        for (const EntryRow& row : rows)
            Text(row.id + 50, row.textRect, row.textZh, row.textEn, DT_CENTER);
    }

private:
    KeyItem* Next() { return pos_ < kKeyMapSlots ? &items_[pos_++] : nullptr; }

    KeyMapItems& items_;
    int pos_;
};

} // namespace

// Scans pages 4 to 7 in order and returns the first one whose range holds the id.
int CataloguePageOfEntry(int id)
{
    for (int page = 4; page <= 7; ++page) {
        const EntryRange range = CatalogueEntryRange(page);
        if (id >= range.first && id <= range.last)
            return page;
    }
    return 0;
}

EntryRange CatalogueEntryRange(int page)
{
    switch (page) {
    case 4: return {keymap::kFirstMediaEntry, keymap::kLastMediaEntry};
    case 5: return {keymap::kFirstMouseEntry, keymap::kLastMouseEntry};
    case 6: return {keymap::kFirstFunctionEntry, keymap::kLastFunctionEntry};
    case 7: return {keymap::kFirstPowerEntry, keymap::kLastPowerEntry};
    // {0, -1} is empty: no id is both at least 0 and at most -1, so range checks for another page
    // match nothing.
    default: return {0, -1};
    }
}

// Media, function and power use their entry ranges, while the mouse page uses the fixed span 500
// to 520.
bool RaisesCatalogueTip(int id)
{
    using namespace keymap;
    // On the mouse page any id from 500 to 520 raises it, entry or not.
    return (id >= kFirstMediaEntry && id <= kLastMediaEntry) || (id >= 500 && id <= 520) ||
           (id >= kFirstFunctionEntry && id <= kLastFunctionEntry) || (id >= kFirstPowerEntry && id <= kLastPowerEntry);
}

// The order fixes each item's slot: media entries and captions, mouse, the keyboard function page
// for deviceType, then power.
int AddFunctionCatalogue(KeyMapItems& items, int start, int deviceType)
{
    Appender out(items, start);
    for (const EntryRow& row : kMedia)
        out.Entry(row.id, row.code, row.rect, row.tipZh, row.tipEn);
    for (const CaptionRow& row : kMediaCaptions)
        out.Text(row.id, row.rect, row.zh, row.en, DT_LEFT);

    out.EntriesThenTexts(kMouse);

    // The function page's entries and captions vary with deviceType, so the slots of the power
    // items shift with it.
    const FunctionPage page = KeyboardFunctionPage(deviceType);
    for (const FunctionEntry& entry : page.entries)
        out.Entry(entry.id, entry.code, entry.rect, entry.zh, entry.en);
    for (const FunctionCaption& caption : page.captions)
        out.Text(caption.id, caption.rect, caption.zh, caption.en, DT_LEFT);

    out.EntriesThenTexts(kPower);
    return out.pos();
}

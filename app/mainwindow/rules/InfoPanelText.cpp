/*
 * Builds the info panel text from CAppData: a header of title, model tag and most and least
 * pressed keys, then for each key under the mouse its count and level lines. Device types map by
 * ranges to an InfoScheme, which chooses a table of bilingual level lines and a page stride; each
 * line shows level page * stride + offset. All formats go through FillFormat, which replaces only
 * %s.
 */
#include "app/mainwindow/rules/InfoPanelText.h"

#include "app/data/CAppData.h"
#include "app/data/DeviceModels.h"
#include "app/data/KeyCatalog.h"
#include "app/mainwindow/rules/KeyLevelData.h"

#include <array>

namespace mainrules {

namespace {

// An inclusive range of device types, first to last, and the scheme their panel uses.
struct TypeRange {
    int first;
    int last;
    InfoScheme scheme;
};

// Types in no range, such as 15 to 20, 35 to 40 or 115 to 120, get InfoScheme::None: header and
// count only.
constexpr TypeRange kSchemes[] = {
    {1, 4, InfoScheme::ThreeLayers},    {5, 14, InfoScheme::TwoLayers},
    {21, 24, InfoScheme::ThreeLayers},  {31, 34, InfoScheme::TwoLevels},
    {41, 54, InfoScheme::ThreeLayers},  {55, 64, InfoScheme::TwoLayers},
    {71, 78, InfoScheme::ThreeLayers},  {81, 84, InfoScheme::NoneFn},
    {91, 94, InfoScheme::ThreeLayers},  {95, 98, InfoScheme::NoneFn},
    {101, 104, InfoScheme::ThreeLayers}, {105, 108, InfoScheme::NoneFn},
    {111, 114, InfoScheme::NoneFn},     {121, 144, InfoScheme::ThreeLayers},
};

// Tags for the four types from firstType to firstType + 3.
struct TagRow {
    int firstType;
    std::array<const wchar_t*, 4> tags; // in variant order
};

// ModelTag picks tags[deviceType - firstType]: type 7 falls in the row for 5 at index 2, giving
// [Ravo(S)]; types 9 and 10 lie in no row and get an empty tag.
constexpr TagRow kModelTags[] = {
    {1, {L"[Tullo(RGB)BT]", L"[Tullo(S)BT]", L"[Tullo(S)]", L"[Tullo(RGB)]"}},
    {5, {L"[Ravo(RGB)BLe]", L"[Ravo(S)BLe]", L"[Ravo(S)]", L"[Ravo(RGB)]"}},
    {11, {L"[Plenk(XRGB)WP.BLe]", L"[Plenk(S)WP.BLe]", L"[Plenk(S)WP]", L"[Plenk(XRGB)WP]"}},
    {21, {L"[Quor(RGB)BLe]", L"[Quor(S)BLe]", L"[Quor(S)]", L"[Quor(RGB)]"}},
    {31, {L"[MipoRGB.BT]", L"[MipoBT]", L"[Mipo]", L"[MipoRGB]"}},
    {41, {L"[Wemi(RGB)BLe]", L"[Wemi(S)BLe]", L"[Wemi(S)]", L"[Wemi(RGB)]"}},
    {51, {L"[Vask(RGB)BT]", L"[Vask(S)BT]", L"[Vask(S)]", L"[Vask(RGB)]"}},
    {55, {L"[Ublo(RGB)BLe]", L"[Ublo(S)BLe]", L"[Ublo(S)]", L"[Ublo(RGB)]"}},
    {61, {L"[Lusk(XRGB)WP.BLe]", L"[Lusk(S)WP.BLe]", L"[Lusk(S)WP]", L"[Lusk(XRGB)WP]"}},
    {71, {L"[YelkEC(RGB)Ble]", L"[YelkEC(S)Ble]", L"[YelkEC(S)]", L"[YelkEC(RGB)]"}},
    {75, {L"[XunoEC(RGB)Ble]", L"[XunoEC(S)Ble]", L"[XunoEC(S)]", L"[XunoEC(RGB)]"}},
    {81, {L"[Kemro(XRGB)Ble]", L"[Kemro(S)Ble]", L"[Kemro(S)]", L"[Kemro(RGB)Ble]"}},
    {91, {L"[Jarv(RGB)BT]", L"[Jarv(S)BT]", L"[Jarv(S)]", L"[Jarv(RGB)]"}},
    {95, {L"[Hosk(XRGB)Ble]", L"[Hosk(S)Ble]", L"[Hosk(S)]", L"[Hosk(RGB)Ble]"}},
    {101, {L"[Glent(RGB)BT]", L"[Glent(S)BT]", L"[Glent(S)]", L"[Glent(RGB)]"}},
    {105, {L"[Fyro(XRGB)Ble]", L"[Fyro(S)Ble]", L"[Fyro(S)]", L"[Fyro(XRGB)]"}},
    {111, {L"[Drusk(XRGB)Ble]", L"[Drusk(S)Ble]", L"[Drusk(S)]", L"[Drusk(RGB)Ble]"}},
    {121, {L"[Oska(RGB)Ble]", L"[Oska(S)Ble]", L"[Oska(S)]", L"[Oska(RGB)]"}},
    {131, {L"[Prill(RGB)Ble]", L"[Prill(S)Ble]", L"[Prill(S)]", L"[Prill(RGB)]"}},
    {141, {L"[Nerva(RGB)Ble]", L"[Nerva(S)Ble]", L"[Nerva(S)]", L"[Nerva(RGB)]"}},
};

// Both languages of one text, Chinese first.
struct Bilingual {
    const wchar_t* zh;
    const wchar_t* en;
};

// The model tag follows the title's closing bracket with no separator.
constexpr Bilingual kTitle{L"Kesh 编程软件 [版本 1.0.3]", L"Kesh Vuzuvuvudor Software [Ver 1.0.3]"};
// The two %s take the most and least pressed key texts, each ending in a blank; the line stops at
// the counter label, and the key block's count follows it directly.
constexpr Bilingual kCounterLine{L"\r\n高频键：%s 低频键：%s敲击次数：", L"\r\nHighest: %s Lowest: %sCounter: "};

// One level line: the level is page * stride + offset. The note form is
// used for mouse and keyboard-function assignments.
struct LevelLine {
    int offset;
    Bilingual plain;
    Bilingual note;
};

// With stride 3, page 2 lists levels 6, 7 and 8.
constexpr LevelLine kThreeLayerLines[] = {
    {0, {L"\r\n顶层键：%s %s", L"\r\nTopLayer Key:%s %s"}, {L"\r\n顶层键：%s %s (%s)", L"\r\nTopLayer Key:%s %s (%s)"}},
    {1, {L"\r\nFn组合键：%s %s", L"\r\nFnLayer Key:%s %s"}, {L"\r\nFn组合键：%s %s (%s)", L"\r\nFnLayer Key Key:%s %s (%s)"}},
    {2, {L"\r\nFn2组合键：%s %s", L"\r\nFn2Layer Key:%s %s"}, {L"\r\nFn2组合键：%s %s (%s)", L"\r\nFn2Layer Key:%s %s (%s)"}},
};

// The plain forms end in an extra line break the note forms lack; with stride 2, page 1 lists
// levels 2 and 3.
constexpr LevelLine kTwoLayerLines[] = {
    {0, {L"\r\n顶层键：%s %s\r\n", L"\r\nTopLayer Key:%s %s\r\n"}, {L"\r\n顶层键：%s %s (%s)", L"\r\nTopLayer Key:%s %s (%s)"}},
    {1, {L"\r\nFn组合键：%s %s\r\n", L"\r\nFnLayer Key:%s %s\r\n"}, {L"\r\nFn组合键：%s %s (%s)", L"\r\nFnLayer Key:%s %s (%s)"}},
};

// LinesOf gives this table stride 0, so on any page within the tables these lines show levels 0
// and 1.
constexpr LevelLine kTwoLevelLines[] = {
    {0, {L"\r\n顶层键：%s %s", L"\r\nTopLayer Key:%s %s"}, {L"\r\n顶层键：%s %s (%s)", L"\r\nTopLayer Key:%s %s (%s)"}},
    {1, {L"\r\nFn组合键：%s %s", L"\r\nFnLayer Key:%s %s"}, {L"\r\nFn组合键：%s %s (%s)", L"\r\nFnLayer Key:%s %s (%s)"}},
};

// LeftFn is the page's third level but listed before RightFn, the second.
constexpr LevelLine kNoneFnLines[] = {
    {0, {L"\r\n无Fn键：%s %s", L"\r\nNoneFn Key:%s %s"}, {L"\r\n无Fn键：%s %s (%s)", L"\r\nNoneFn Key:%s %s (%s)"}},
    {2, {L"\r\n左Fn键：%s %s", L"\r\nLeftFn Key:%s %s"}, {L"\r\n左Fn键：%s %s (%s)", L"\r\nLeftFn Key:%s %s (%s)"}},
    {1, {L"\r\n右Fn键：%s %s", L"\r\nRightFn Key:%s %s"}, {L"\r\n右Fn键：%s %s (%s)", L"\r\nRightFn Key:%s %s (%s)"}},
};

struct SchemeLines {
    const wchar_t* programFormat; // null: no program line
    int stride;                   // levels per program page; 0 when the page does not enter
    std::span<const LevelLine> lines;
};

// The scheme's program format, page stride and level table; None yields no program line and no
// level lines, leaving the count alone.
SchemeLines LinesOf(InfoScheme scheme)
{
    switch (scheme) {
    case InfoScheme::ThreeLayers: return {L"\r\n%s", 3, kThreeLayerLines};
    case InfoScheme::TwoLayers: return {L"\r\n\r\n%s", 2, kTwoLayerLines};
    case InfoScheme::TwoLevels: return {nullptr, 0, kTwoLevelLines};
    case InfoScheme::NoneFn: return {L"\r\n%s", 3, kNoneFnLines};
    case InfoScheme::None: break;
    }
    return {nullptr, 0, {}};
}

const wchar_t* Pick(const Bilingual& text, int column)
{
    return column == 0 ? text.zh : text.en;
}

std::wstring EnglishLabel(const KeyItem& item)
{
    // Looks up the en-US entry; a key without one gives an empty label.
    const auto it = item.Label.find("en-US");
    return it == item.Label.end() ? std::wstring() : it->second;
}

// The English label of key, followed by one blank; five blanks when the key
// is none of the model's.
std::wstring PressedKeyText(std::span<const KeyItem> items, int key, int keyCount)
{
    // Numbers from 1 to keyCount name a model key; anything else, 0 and negatives included,
    // becomes five blanks.
    if (key < 1 || key > keyCount)
        return L"     ";
    for (const KeyItem& item : items) {
        if (item.KeyNumber == key)
            return EnglishLabel(item) + L" ";
    }
    // A number in range that no item carries takes the first item's label; with no items it is a
    // lone blank.
    return (items.empty() ? std::wstring() : EnglishLabel(items.front())) + L" ";
}

// The note of a function code; a code beyond the catalogue is unknown rather
// than empty.
std::wstring NoteOf(const CAppData& app, int deviceCode)
{
    // Codes outside 0 to 255 return the unknown name without reaching KeyTip.
    if (deviceCode < 0 || deviceCode >= 256)
        return keycatalog::kUnknownName;
    return keycatalog::KeyTip(app, deviceCode);
}

} // namespace

// One pass over format: each %s takes the next argument, a %s past the last argument becomes
// nothing, extra arguments are dropped and any other % is copied. "a%sb%s" with {"x"} gives "axb".
std::wstring FillFormat(std::wstring_view format, std::initializer_list<std::wstring_view> args)
{
    std::wstring out;
    auto next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == L'%' && i + 1 < format.size() && format[i + 1] == L's') {
            if (next != args.end())
                out += *next++;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

InfoScheme InfoSchemeFor(int deviceType)
{
    for (const TypeRange& r : kSchemes) {
        if (deviceType >= r.first && deviceType <= r.last)
            return r.scheme;
    }
    return InfoScheme::None;
}

std::wstring ModelTag(int deviceType)
{
    for (const TagRow& row : kModelTags) {
        if (deviceType >= row.firstType && deviceType < row.firstType + 4)
            return row.tags[static_cast<std::size_t>(deviceType - row.firstType)];
    }
    return {};
}

// The language column picks both title and counter format; the device type's key count bounds
// which pressed-key numbers get a label.
std::wstring InfoPanelHeader(const CAppData& app, std::span<const KeyItem> items)
{
    const int column = keycatalog::LanguageColumn(app.Language);
    const int keyCount = KeyCount(app.DeviceType);
    const std::wstring highest = PressedKeyText(items, app.MostPressedKey, keyCount);
    const std::wstring lowest = PressedKeyText(items, app.LeastPressedKey, keyCount);
    return Pick(kTitle, column) + ModelTag(app.DeviceType) + FillFormat(Pick(kCounterLine, column), {highest, lowest});
}

std::wstring InfoPanelKeyBlock(const CAppData& app, int keyNumber)
{
    const int column = keycatalog::LanguageColumn(app.Language);
    std::wstring block;
    // A negative count adds nothing, so the block then starts with the program line.
    if (const int count = CounterAt(app, keyNumber); count >= 0)
        block += std::to_wstring(count);

    const SchemeLines scheme = LinesOf(InfoSchemeFor(app.DeviceType));
    // Filled with the name of the page now shown; Mipo's scheme has no such line.
    if (scheme.programFormat)
        block += FillFormat(scheme.programFormat, {keycatalog::ProgramName(app, app.ProgramPage)});
    for (const LevelLine& line : scheme.lines) {
        // A page outside the tables gives a level without data, never an overflow.
        const bool pageKnown = app.ProgramPage >= 0 && app.ProgramPage < kLevels;
        // For NoneFn on page 1 the lines read levels 3, 5 and 4 in that order.
        const int level = pageKnown ? app.ProgramPage * scheme.stride + line.offset : -1;
        const int mode = ModeAt(app, keyNumber, level);
        const std::wstring name = keycatalog::ModeName(app, mode);
        const std::wstring assignment = app.AssignmentText(keyNumber, level);
        // Only mouse and function assignments take the note form, with the note of the level's
        // code as third value.
        if (mode == KEYMODE_MOUSE || mode == KEYMODE_FUNCTION) {
            const std::wstring note = NoteOf(app, CodeAt(app, keyNumber, level));
            block += FillFormat(Pick(line.note, column), {name, assignment, note});
        } else {
            block += FillFormat(Pick(line.plain, column), {name, assignment});
        }
    }
    return block;
}

std::wstring InfoPanelText(const CAppData& app, std::span<const KeyItem> items, POINT mouse)
{
    std::wstring text = InfoPanelHeader(app, items);
    for (const KeyItem& item : items) {
        // Only key items, with Id 100 or more and not text-only, count; every one whose rect holds
        // the mouse adds a block, so overlapping rects give several.
        if (item.Id >= 100 && !item.TextOnly && item.Rect.Contains(mouse))
            text += InfoPanelKeyBlock(app, item.KeyNumber);
    }
    return text;
}

} // namespace mainrules

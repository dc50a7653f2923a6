#include "resources/KeyMapArt.h"

#include "app/keyassign/KeyMapIds.h"
#include "app/keyassign/rules/KeyMapItemTable.h"
#include "app/keyassign/rules/PageSwitching.h"
#include "resources/ResourceIds.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <memory>

namespace resart {

namespace {

using namespace keymap;

constexpr int kSizingStrip = 6;
constexpr int kCornerRadius = 12;
constexpr int kPage6 = 6;

// Rules across the panel, clear of every item: under the title, under the
// tabs, above the buttons.
constexpr std::array<int, 3> kRuleRows{42, 83, 314};

enum class Look : unsigned char { None, Button, CloseBox, Tab, Radio, Highlight, Tile, Field };

struct LookRow {
    int first;
    int last;
    Look look;
};

// How each item id is drawn. Buttons stay empty because the dialog draws
// their captions over them; catalogue tiles of pages 4 and 6 carry their
// names, since there the dialog shows them only as tooltips. kSingleName is
// the field the single key's name is written into.
constexpr auto kLookRows = std::to_array<LookRow>({
    {kClear, kCancel, Look::Button},
    {kFirstTab, kLastTab, Look::Tab},
    {kClose, kClose, Look::CloseBox},
    {kSingleMark, kComboMark, Look::Radio},
    {kPromptArea, kPromptArea, Look::Highlight},
    {kSingleRecord, kComboPicker, Look::Button},
    {kComboRow, kComboArea + kComboAreaRows - 1, Look::Highlight},
    {kSingleName, kSingleName, Look::Field},
    {kPlayTimes, kAutoDelay, Look::Radio},
    {kMacroNew, kMacroRecord, Look::Button},
    {kPlayHeld, kRecordedDelay, Look::Radio},
    {kMacroRow, kStepRow + 8, Look::Highlight},
    {kEmuDelayArea, kEmuDelayArea, Look::Highlight},
    {kEmuRecord, kEmuRemove, Look::Button},
    {kEmuRow, kEmuKeyRow + 8, Look::Highlight},
    {kFirstMediaEntry, kLastMediaEntry, Look::Tile},
    {kFirstMouseEntry, kLastMouseEntry, Look::Button},
    {kFirstFunctionEntry, kLastFunctionEntry, Look::Tile},
    {kFirstPowerEntry, kLastPowerEntry, Look::Button},
});

// Where the dialog places its edits at scale 1, in both languages' places.
constexpr RECT kComboKeysPlace{380, 139, 521, 192}; // the combination being recorded
constexpr auto kEditPlaces = std::to_array<RECT>({
    {470, 113, 506, 132}, // cycle count or emulation delay, zh-CN
    {485, 113, 521, 132}, // the same, en-US
    {470, 177, 506, 196}, // macro delay, zh-CN
    {480, 177, 516, 196}, // macro delay, en-US
    kComboKeysPlace,
});

Look LookOf(const KeyMapArtItem& item)
{
    for (const LookRow& row : kLookRows)
        if (item.id >= row.first && item.id <= row.last) {
            // Only the field is a text; the other ranges hold hot items.
            if ((row.look == Look::Field) != item.textOnly)
                return Look::None;
            return row.look;
        }
    return Look::None;
}

// Types that may load a key assignment picture: none outside the families
// has a page-6 picture, and the other pages are the same for every type.
std::vector<int> CandidateTypes()
{
    std::vector<int> types{0};
    const std::vector<int> family = resids::FamilyDeviceTypes();
    types.insert(types.end(), family.begin(), family.end());
    return types;
}

bool Loads(int type, int page, int id)
{
    const auto faces = resids::BitmapIdsFor(type).keyMap[static_cast<std::size_t>(page - 1)];
    return std::find(faces.begin(), faces.end(), id) != faces.end();
}

// A list's rows share their left and right edge: one well behind them all.
std::vector<RECT> ListWells(const std::vector<KeyMapArtItem>& items, int page)
{
    std::vector<RECT> wells;
    for (const KeyMapArtItem& item : items) {
        if (!item.textRow)
            continue;
        const auto same = std::find_if(wells.begin(), wells.end(), [&](const RECT& w) {
            return w.left == item.rect.left - 1 && w.right == item.rect.right + 1;
        });
        if (same == wells.end()) {
            wells.push_back({item.rect.left - 1, item.rect.top - 1, item.rect.right + 1, item.rect.bottom + 1});
        } else {
            same->top = std::min(same->top, item.rect.top - 1);
            same->bottom = std::max(same->bottom, item.rect.bottom + 1);
        }
    }
    // The combination being recorded is an edit laid over the rows of its
    // list: it sits inside that list's well, not hanging below it.
    if (PageControlsFor(page).comboKeys.shown) {
        const RECT& edit = kComboKeysPlace;
        for (RECT& well : wells)
            if (edit.left < well.right && well.left < edit.right && edit.top < well.bottom && well.top < edit.bottom)
                well = {std::min(well.left, edit.left - 1), std::min(well.top, edit.top - 1),
                        std::max(well.right, edit.right + 1), std::max(well.bottom, edit.bottom + 1)};
    }
    return wells;
}

// A tile holds a few words: a name's explanation after its comma is left to
// the tooltip.
QString TileName(const QString& name)
{
    return name.section(QLatin1Char(','), 0, 0);
}

QSize ComputeCanvasSize()
{
    int right = 0;
    int bottom = 0;
    const auto reach = [&](const RECT& r) {
        right = std::max(right, r.right);
        bottom = std::max(bottom, r.bottom);
    };
    const auto items = std::make_unique<KeyMapItems>();
    for (int type : CandidateTypes()) {
        *items = KeyMapItems{};
        FillKeyMapItems(*items, type);
        for (const KeyItem& item : *items)
            if (item.Id > 0)
                reach(item.Rect);
    }
    for (const RECT& edit : kEditPlaces)
        reach(edit);
    for (int page = 1; page <= 3; ++page)
        for (const BarPlace& bar : {PresetBarPlace(page, 1.0f), StepBarPlace(page, 1.0f)})
            reach({bar.left, bar.top, bar.left + bar.width, bar.top + bar.height});
    return RoundUp4(QSize(right + kSizingStrip, bottom + kSizingStrip));
}

void DrawItem(QPainter& p, const KeyMapArtItem& item, ItemState state, int page)
{
    switch (LookOf(item)) {
    case Look::Button:
        DrawButton(p, item.rect, Glyph::None, {}, state);
        break;
    case Look::CloseBox:
        DrawButton(p, item.rect, Glyph::Exit, {ToQRect(item.rect).adjusted(3, 3, -3, -3)}, state);
        break;
    case Look::Tab:
        DrawPageTab(p, item.rect, state, item.id - kFirstTab + 1 == page);
        break;
    case Look::Radio:
        DrawRadio(p, item.rect, state);
        break;
    case Look::Highlight:
        DrawHighlight(p, item.rect, state);
        break;
    case Look::Tile:
        DrawTile(p, item.rect, item.name, state);
        break;
    case Look::Field:
        DrawWell(p, item.rect);
        break;
    case Look::None:
        break;
    }
}

} // namespace

QSize KeyMapCanvasSize()
{
    static const QSize size = ComputeCanvasSize();
    return size;
}

std::vector<KeyMapArtItem> KeyMapPageItems(int page, int deviceType)
{
    std::vector<KeyMapArtItem> out;
    const auto items = std::make_unique<KeyMapItems>();
    FillKeyMapItems(*items, deviceType);
    for (const KeyItem& item : *items) {
        if (!IsOnKeyMapPage(item.Id, page))
            continue;
        QString name;
        if (const auto en = item.Tip.find("en-US"); en != item.Tip.end())
            name = TileName(QString::fromStdWString(en->second));
        out.push_back({item.Id, item.Rect, name, item.TextOnly, item.TextRow});
    }
    return out;
}

int KeyMapPageOf(int id)
{
    for (int type : CandidateTypes())
        for (int page = 1; page <= 7; ++page)
            if (Loads(type, page, id))
                return page;
    return 0;
}

std::vector<KeyMapArtItem> KeyMapPictureItems(int id)
{
    std::vector<KeyMapArtItem> out;
    const int page = KeyMapPageOf(id);
    if (page == 0)
        return out;
    for (int type : CandidateTypes()) {
        if (!Loads(type, page, id))
            continue;
        for (const KeyMapArtItem& item : KeyMapPageItems(page, type))
            if (std::none_of(out.begin(), out.end(), [&](const KeyMapArtItem& had) {
                    return had.rect == item.rect && had.textOnly == item.textOnly;
                }))
                out.push_back(item);
        // Only page 6 differs between types.
        if (page != kPage6)
            break;
    }
    return out;
}

QImage RenderKeyMap(int id, ItemState state)
{
    const int page = KeyMapPageOf(id);
    if (page == 0)
        return {};
    const std::vector<KeyMapArtItem> items = KeyMapPictureItems(id);
    const QSize size = KeyMapCanvasSize();
    QImage image = NewCanvas(size, kBlueKey, kCornerRadius);
    QPainter p(&image);
    p.setPen(QColor(56, 56, 64));
    for (int y : kRuleRows)
        p.drawLine(14, y, size.width() - 15, y);
    for (const RECT& well : ListWells(items, page))
        DrawWell(p, well);
    for (const KeyMapArtItem& item : items)
        DrawItem(p, item, state, page);
    return image;
}

} // namespace resart

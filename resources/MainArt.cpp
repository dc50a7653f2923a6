#include "resources/MainArt.h"

#include "app/mainwindow/MainWindowIds.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/rules/ModeMarks.h"
#include "platform/gui/TextFit.h"
#include "resources/ResourceIds.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace resart {

namespace {

constexpr int kSizingStrip = 6;
constexpr int kCornerRadius = 14;

struct GlyphRow {
    int id;
    Glyph glyph;
};

// The main window's buttons; the layer controls are buttons on both canvases
// (the compact canvas's icons share their ids with the full canvas's layer
// button and layer 2 tab).
constexpr auto kButtonGlyphs = std::to_array<GlyphRow>({
    {mainids::kRapidTriggerButton, Glyph::Trigger},
    {mainids::kNextPageButton, Glyph::Page},
    {mainids::kLanguageButton, Glyph::Language},
    {mainids::kReadCountersButton, Glyph::Counter},
    {mainids::kHelpButton, Glyph::Help},
    {mainids::kToTrayButton, Glyph::Minimise},
    {mainids::kExitButton, Glyph::Exit},
    {mainids::kSaveButton, Glyph::Save},
    {mainids::kOpenButton, Glyph::Open},
    {mainids::kDefaultsButton, Glyph::Default},
    {mainids::kWriteKeysButton, Glyph::Write},
    {mainids::kBacklightButton, Glyph::Light},
    {mainids::kReadAllButton, Glyph::Read},
    {mainids::kFirmwareButton, Glyph::Firmware},
    {mainids::kLayerButton, Glyph::Layer},
    {mainids::kLayer0Icon, Glyph::Layer},
    {mainids::kLayer1Icon, Glyph::Layer},
});

// The legend names KeyModes 2 to 8, left to right.
constexpr int kFirstLegend = mainids::kComboLegend;
constexpr int kLastLegend = mainids::kPowerLegend;

Glyph GlyphOf(int id)
{
    for (const GlyphRow& row : kButtonGlyphs)
        if (row.id == id)
            return row.glyph;
    return Glyph::None;
}

// Width of the widest line of text as the window lays it into rect.
int FittedWidth(const QString& text, const ArtItem& item)
{
    const textfit::Fit fit = textfit::FitText(text, ToQRect(item.rect).size(), item.fontSize);
    int widest = 0;
    for (const QString& line : fit.lines)
        widest = std::max(widest, TextWidth(line, fit.pixelHeight));
    return widest;
}

// Where the window draws a caption's longest text over a button: left edge.
int TextLeft(const ArtItem& text)
{
    const int width = std::max(FittedWidth(text.texts[0], text), FittedWidth(text.texts[1], text));
    if (text.format & DT_CENTER)
        return (text.rect.left + text.rect.right - width) / 2;
    if (text.format & DT_RIGHT)
        return text.rect.right - width;
    return text.rect.left;
}

// The glyph goes into the tallest band of the button that no caption's
// first line covers, else left of the captions' longest text in either
// language; with room for neither, the captions alone name the button. A
// caption belongs to the button its centre lies over.
GlyphPlace GlyphPlaceFor(const RECT& button, const std::vector<ArtItem>& items)
{
    constexpr int kLeastGlyph = 14;
    std::vector<std::pair<int, int>> covered;
    int textLeft = button.right;
    for (const ArtItem& text : items) {
        if (!text.textOnly)
            continue;
        const int centre = (text.rect.left + text.rect.right) / 2;
        if (centre < button.left || centre >= button.right)
            continue;
        const int top = std::max<int>(text.rect.top, button.top);
        const int bottom = std::min<int>({text.rect.bottom, text.rect.top + text.fontSize + 3, button.bottom});
        if (bottom > top) {
            covered.emplace_back(top, bottom);
            textLeft = std::min(textLeft, TextLeft(text));
        }
    }
    std::sort(covered.begin(), covered.end());
    covered.emplace_back(button.bottom, button.bottom);
    int bandTop = button.top;
    int bandBottom = button.top;
    int from = button.top;
    for (const auto& [top, bottom] : covered) {
        if (top - from > bandBottom - bandTop) {
            bandTop = from;
            bandBottom = top;
        }
        from = std::max(from, bottom);
    }
    const int cy = (button.top + button.bottom) / 2;
    if (std::min(bandBottom - bandTop, button.Width()) - 6 >= kLeastGlyph) {
        const int side = std::clamp(std::min(bandBottom - bandTop, button.Width()) - 8, 6, 28);
        const int cx = (button.left + button.right) / 2;
        const int middle = (bandTop + bandBottom) / 2;
        return {QRect(cx - side / 2, middle - side / 2, side, side)};
    }
    const int besideLeft = button.left + 4;
    const int besideRight = textLeft - 3;
    const int side = std::min({besideRight - besideLeft, button.Height() - 8, 28});
    if (side >= kLeastGlyph)
        return {QRect((besideLeft + besideRight - side) / 2, cy - side / 2, side, side)};
    return {};
}

// The family types whose main-window triple holds id.
std::vector<int> TypesShowing(int id)
{
    std::vector<int> types;
    for (int type : resids::FamilyDeviceTypes()) {
        const auto main = resids::BitmapIdsFor(type).main;
        if (std::find(main.begin(), main.end(), id) != main.end())
            types.push_back(type);
    }
    return types;
}

// The types linked to users through pictures they share, ascending. A
// window pastes its hover and selected copies over its own background, so
// every picture of such a group must agree wherever one of its types has
// no item.
std::vector<int> SharingGroup(std::vector<int> group)
{
    for (std::size_t i = 0; i < group.size(); ++i)
        for (int id : resids::BitmapIdsFor(group[i]).main)
            for (int type : TypesShowing(id))
                if (std::find(group.begin(), group.end(), type) == group.end())
                    group.push_back(type);
    std::sort(group.begin(), group.end());
    return group;
}

const ArtItem* HotItemAt(const std::vector<ArtItem>& items, const RECT& rect)
{
    for (const ArtItem& item : items)
        if (!item.textOnly && item.rect == rect)
            return &item;
    return nullptr;
}

} // namespace

std::vector<ArtItem> MainItemsOf(int deviceType)
{
    std::vector<ArtItem> out;
    const MainLayoutSpec* spec = MainLayoutFor(deviceType);
    if (!spec || !resids::IsFamilyDeviceType(deviceType))
        return out;
    const auto items = std::make_unique<MainItems>();
    FillMainLayout(*spec, deviceType, *items);
    for (KeyItem& item : *items) {
        if (item.Id <= 0)
            continue;
        QString label;
        if (item.Id >= KeyItemId(1)) {
            const auto found = item.Label.find("en-US");
            if (found != item.Label.end())
                label = QString::fromStdWString(found->second);
        }
        // Tabs are the texts that light up when selected.
        const bool tab = item.TextOnly && item.SelectedTextColor != item.TextColor;
        ArtItem art{item.Id, item.Rect, label, item.TextOnly, tab};
        if (item.TextOnly) {
            art.texts = {QString::fromStdWString(item.LabelFor("zh-CN")), QString::fromStdWString(item.LabelFor("en-US"))};
            art.fontSize = item.FontSize;
            art.format = item.Format;
        }
        out.push_back(art);
    }
    return out;
}

QSize MainCanvasSize(int deviceType)
{
    const MainLayoutSpec* spec = MainLayoutFor(deviceType);
    if (!spec || !resids::IsFamilyDeviceType(deviceType))
        return {};
    const RECT panel = InfoPanelRect(spec->infoPanel, 1.0f);
    int right = panel.right;
    int bottom = panel.bottom;
    for (int family : resids::kFamilyFirstTypes) {
        if (deviceType < family || deviceType >= family + 4)
            continue;
        for (int type = family; type < family + 4; ++type)
            for (const ArtItem& item : MainItemsOf(type)) {
                right = std::max<int>(right, item.rect.right);
                bottom = std::max<int>(bottom, item.rect.bottom);
            }
    }
    return RoundUp4(QSize(right + kSizingStrip, bottom + kSizingStrip));
}

MainArtSpec MainArtFor(int id)
{
    MainArtSpec art;
    const std::vector<int> users = TypesShowing(id);
    if (users.empty())
        return art;
    const MainLayoutSpec* spec = MainLayoutFor(users.front());
    art.size = MainCanvasSize(users.front());
    art.infoPanel = InfoPanelRect(spec->infoPanel, 1.0f);

    const std::vector<int> group = SharingGroup(users);
    std::vector<std::vector<ArtItem>> layouts; // in group order
    std::vector<const std::vector<ArtItem>*> userLayouts;
    for (int type : group)
        layouts.push_back(MainItemsOf(type));
    for (std::size_t i = 0; i < group.size(); ++i)
        if (std::find(users.begin(), users.end(), group[i]) != users.end())
            userLayouts.push_back(&layouts[i]);

    // Tabs and legend are the same in every variant.
    for (const ArtItem& item : *userLayouts.front())
        if (item.tab || (item.id >= kFirstLegend && item.id <= kLastLegend))
            art.decor.push_back(item);

    // A rectangle every user has an item at is drawn as the first user sees
    // it and takes the state's look. Any other is drawn as the group's first
    // type with an item there sees it, in the normal look, and so alike in
    // every picture of the group.
    for (const auto& layout : layouts)
        for (const ArtItem& item : layout) {
            if (item.textOnly || std::any_of(art.faces.begin(), art.faces.end(),
                                             [&](const MainFace& face) { return face.rect == item.rect; }))
                continue;
            const bool lit = std::all_of(userLayouts.begin(), userLayouts.end(),
                                         [&](const auto* user) { return HotItemAt(*user, item.rect) != nullptr; });
            const std::vector<ArtItem>& source = lit ? *userLayouts.front() : layout;
            const ArtItem& shown = *HotItemAt(source, item.rect);
            MainFace face{shown.rect, shown.id >= KeyItemId(1), shown.label, GlyphOf(shown.id), {}, lit};
            if (!face.key)
                face.place = GlyphPlaceFor(shown.rect, source);
            art.faces.push_back(face);
        }
    return art;
}

QImage RenderMain(const MainArtSpec& spec, ItemState state)
{
    if (spec.size.isEmpty())
        return {};
    QImage image = NewCanvas(spec.size, kBlueKey, kCornerRadius);
    QPainter p(&image);
    DrawWell(p, spec.infoPanel);
    for (const ArtItem& item : spec.decor) {
        if (item.tab)
            DrawTab(p, item.rect);
        else
            DrawLegendChip(p, item.rect, mainrules::ModeColor(item.id - kFirstLegend + 2).value_or(0));
    }
    for (const MainFace& face : spec.faces) {
        const ItemState look = face.lit ? state : ItemState::Normal;
        if (face.key)
            DrawKeyCap(p, face.rect, face.label, look);
        else
            DrawButton(p, face.rect, face.glyph, face.place, look);
    }
    return image;
}

} // namespace resart

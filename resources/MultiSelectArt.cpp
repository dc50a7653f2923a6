/*
 * Draws the multi-key colour selection dialog's two pictures from the layout tables the dialog
 * itself fills its items from. MultiSelectItems fills the layout's slots and keeps the live items,
 * and RenderMultiSelect paints each of them on a canvas that the layout's picture sizes. The lit
 * copy puts keys in the selected look and buttons in the hover look. Where this dialog and the
 * backlight settings dialog load the same lit picture, it also adds that dialog's buttons in
 * hover.
 */
#include "resources/MultiSelectArt.h"

#include "app/backlight/MultiSelectIds.h"
#include "app/backlight/layouts/BacklightLayouts.h"
#include "app/backlight/layouts/MultiSelectLayouts.h"
#include "resources/ArtKit.h"
#include "resources/ResourceIds.h"

#include <QPainter>

#include <array>
#include <memory>

namespace resart {

namespace {

constexpr int kCornerRadius = 14;

// Text-only items draw nothing here, because the dialog draws their text. Ids from kFirstKeyId up
// are keys. The close box is painted at closeFace rather than at its own rectangle, with its glyph
// inset 3 pixels.
void DrawItem(QPainter& p, const KeyArtItem& item, const RECT& closeFace, bool lit)
{
    using namespace multiselect;
    if (item.textOnly)
        return;
    if (item.id >= kFirstKeyId) {
        DrawKeyCap(p, item.rect, item.label, lit ? ItemState::Selected : ItemState::Normal);
        return;
    }
    const ItemState state = lit ? ItemState::Hover : ItemState::Normal;
    if (item.id == kCloseBox)
        DrawButton(p, closeFace, Glyph::Exit, {ToQRect(closeFace).adjusted(3, 3, -3, -3)}, state);
    else
        DrawButton(p, item.rect, Glyph::None, {}, state);
}

} // namespace

std::vector<KeyArtItem> MultiSelectItems(int deviceType)
{
    std::vector<KeyArtItem> out;
    const backlight::MultiSelectLayout* layout = backlight::MultiSelectLayoutFor(deviceType);
    if (!layout)
        return out;
    const auto items = std::make_unique<std::array<KeyItem, backlight::kMultiSelectSlots>>();
    backlight::FillMultiSelectLayout(*layout, *items);
    // Only items with a key number carry a label; every other item gets an empty one.
    for (KeyItem& item : *items)
        if (item.Id > 0)
            out.push_back({item.Id, item.Rect,
                           item.KeyNumber > 0 ? QString::fromStdWString(item.LabelFor("en-US")) : QString(),
                           item.TextOnly});
    return out;
}

QSize MultiSelectCanvasSize(int deviceType)
{
    const backlight::MultiSelectLayout* layout = backlight::MultiSelectLayoutFor(deviceType);
    if (!layout)
        return {};
    return {layout->canvas->picture->width, layout->canvas->picture->height};
}

std::vector<RECT> SharedBacklightButtons(int deviceType)
{
    const resids::BitmapIds ids = resids::BitmapIdsFor(deviceType);
    const backlight::BacklightLayout* backlightLayout = backlight::BacklightLayoutFor(deviceType);
    // Both dialogs must load one nonzero lit id. Types 1 to 4 hold {142, 132} and {131, 132},
    // sharing 132, so the buttons come back; types 31 to 34 hold {285, 289} and {288, 292}, so
    // none do.
    if (!backlightLayout || ids.multiSelect[1] == 0 || ids.multiSelect[1] != ids.bkLight[1])
        return {};
    const backlight::BacklightFrame& frame = backlightLayout->canvas->frame;
    return {frame.buttons.begin(), frame.buttons.end()};
}

QImage RenderMultiSelect(int deviceType, bool lit)
{
    const backlight::MultiSelectLayout* layout = backlight::MultiSelectLayoutFor(deviceType);
    if (!layout)
        return {};
    QImage image = NewCanvas(MultiSelectCanvasSize(deviceType), kNearBlueKey, kCornerRadius);
    QPainter p(&image);
    // The close box shows where the backlight settings dialog's does.
    const RECT closeFace = layout->canvas->picture->frame.closeBox;
    for (const KeyArtItem& item : MultiSelectItems(deviceType))
        DrawItem(p, item, closeFace, lit);
    if (lit)
        for (const RECT& button : SharedBacklightButtons(deviceType))
            DrawButton(p, button, Glyph::None, {}, ItemState::Hover);
    return image;
}

} // namespace resart

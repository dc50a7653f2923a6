#include "resources/BacklightArt.h"

#include "app/backlight/layouts/BacklightLayouts.h"

#include <QPainter>

namespace resart {

namespace {

constexpr int kCornerRadius = 14;

} // namespace

QSize BacklightCanvasSize(int deviceType)
{
    const backlight::BacklightLayout* layout = backlight::BacklightLayoutFor(deviceType);
    return layout ? QSize(layout->canvas->width, layout->canvas->height) : QSize();
}

QImage RenderBacklight(int deviceType, bool lit)
{
    const backlight::BacklightLayout* layout = backlight::BacklightLayoutFor(deviceType);
    if (!layout)
        return {};
    QImage image = NewCanvas(BacklightCanvasSize(deviceType), kNearBlueKey, kCornerRadius);
    QPainter p(&image);
    // Keys sit inside their rectangles: the dialog draws each key's ring in
    // the two pixels around it.
    for (const LayoutKey& key : layout->spec.keys)
        if (key.label)
            DrawKeyCap(p, key.rect, QString::fromUtf8(key.label), lit ? ItemState::Selected : ItemState::Normal);
    const backlight::BacklightFrame& frame = layout->canvas->frame;
    const ItemState state = lit ? ItemState::Hover : ItemState::Normal;
    DrawButton(p, frame.closeBox, Glyph::Exit, {ToQRect(frame.closeBox).adjusted(3, 3, -3, -3)}, state);
    // The captions cover the buttons' faces: no room for a glyph beside them.
    for (const RECT& button : frame.buttons)
        DrawButton(p, button, Glyph::None, {}, state);
    return image;
}

} // namespace resart

/*
 * Draws the progress dialog's pictures from the item table the dialog uses. The canvas spans the
 * bar and every item, and each face repaints the whole dialog, adding the filled bar or the
 * buttons' hover look.
 */
#include "resources/ProgressArt.h"

#include <QPainter>

#include <algorithm>

namespace resart {

namespace {

constexpr int kSizingStrip = 6;
constexpr int kCornerRadius = 10;
constexpr int kTitleRule = 50; // line under the title

} // namespace

QSize ProgressCanvasSize()
{
    int right = kProgressBar.right;
    int bottom = kProgressBar.bottom;
    for (const ProgressItemRow& item : kProgressItemRows) {
        right = std::max<int>(right, item.rect.right);
        bottom = std::max<int>(bottom, item.rect.bottom);
    }
    return RoundUp4(QSize(right + kSizingStrip, bottom + kSizingStrip));
}

QImage RenderProgress(resids::Face face)
{
    const QSize size = ProgressCanvasSize();
    QImage image = NewCanvas(size, kBlueKey, kCornerRadius);
    QPainter p(&image);
    p.setPen(QColor(58, 58, 66));
    p.drawLine(12, kTitleRule, size.width() - 13, kTitleRule);
    // The trough is the bar grown by 3 pixels on each side, so the bar picture sits inside it.
    const RECT trough{kProgressBar.left - 3, kProgressBar.top - 3, kProgressBar.right + 3, kProgressBar.bottom + 3};
    DrawWell(p, trough);
    if (face == resids::Face::Bar)
        DrawBar(p, kProgressBar);
    const ItemState state = face == resids::Face::Hover ? ItemState::Hover : ItemState::Normal;
    // Only the close box gets a glyph, inset 4 pixels across and 9 down.
    for (const ProgressItemRow& item : kProgressItemRows)
        if (!item.textOnly)
            DrawButton(p, item.rect, item.id == progressids::kCloseBox ? Glyph::Exit : Glyph::None,
                       {ToQRect(item.rect).adjusted(4, 9, -4, -9)}, state);
    return image;
}

} // namespace resart

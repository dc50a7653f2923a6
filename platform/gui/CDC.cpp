/*
 * Draws window-system calls into a QImage target selected through a bitmap: fills, rectangles,
 * text and copies between DCs, each under an optional list of clip rectangles where an empty list
 * means no clip. When TakesCalls() holds, fills, rectangles and text are stored as DrawCall
 * records with the clip in force, not drawn; Perform later replays one through a BoundsDC limited
 * to that clip and a further list, storing the drawn bounds and result in the call. Targets with
 * 32-bit pixels take fast paths that write pixels directly; other cases go through a QPainter set
 * up by Prepare, and each draw that succeeds reports its area through Drawn.
 */
#include "platform/gui/CDC.h"

#include "platform/gui/ColorConvert.h"
#include "platform/gui/DrawTextFormat.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

// Keeps a pointer to the bitmap's image, which Image() decodes here for a file-backed bitmap, so
// later draws reuse those pixels; the pointer is good only while the bitmap lives. Null leaves the
// DC without a target.
CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    CBitmap* previous = bitmap_;
    bitmap_ = bitmap;
    target_ = bitmap ? &bitmap->Image() : nullptr;
    return previous;
}

const CFont* CDC::SelectObject(const CFont* font)
{
    const CFont* previous = font_;
    font_ = font;
    return previous;
}

const CBrush* CDC::SelectObject(const CBrush* brush)
{
    const CBrush* previous = brush_;
    brush_ = brush;
    return previous;
}

const CPen* CDC::SelectObject(const CPen* pen)
{
    const CPen* previous = pen_;
    pen_ = pen;
    return previous;
}

// Each of these setters returns the earlier value, so a caller can restore it.
COLORREF CDC::SetTextColor(COLORREF colour)
{
    return std::exchange(textColour_, colour);
}

COLORREF CDC::SetBkColor(COLORREF colour)
{
    return std::exchange(bkColour_, colour);
}

int CDC::SetBkMode(int mode)
{
    return std::exchange(bkMode_, mode);
}

int CDC::SetStretchBltMode(int mode)
{
    return std::exchange(stretchMode_, mode);
}

// Stores the clip with the call, so a later Perform draws under the clip that was in force when
// the call was made.
DrawCall CDC::CallOf(DrawCall::Kind kind, const QRect& area) const
{
    DrawCall call;
    call.kind = kind;
    call.area = area;
    call.clip = clip_;
    return call;
}

// Fails without a target or on a null image; the clip list becomes one region, the union of its
// rectangles, and an empty list leaves the painter unclipped.
bool CDC::Prepare(QPainter& painter) const
{
    if (!target_ || target_->isNull())
        return false;
    if (!painter.begin(target_))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!clip_.empty()) {
        QRegion region;
        for (const QRect& area : clip_)
            region += area;
        painter.setClipRegion(region);
    }
    return true;
}

// Copies raw 4-byte pixels only when both images share the target's format at 32 bits; otherwise
// false sends the caller to a painter. Each copy is limited to the destination rectangle, the part
// of the target the shifted source covers, and each clip area: x=10, sx=0 and a 20-wide source put
// source columns 0..19 at target columns 10..29.
bool CDC::CopyRows(int x, int y, int width, int height, const QImage& source, int sx, int sy)
{
    QImage& target = *target_;
    if (source.format() != target.format() || source.depth() != 32)
        return false;
    const QRect to(x, y, width, height);
    const QRect bounds = target.rect() & source.rect().translated(x - sx, y - sy);
    const std::vector<QRect> areas = clip_.empty() ? std::vector<QRect>{to} : clip_;
    for (const QRect& area : areas) {
        const QRect part = area & to & bounds;
        // An empty part fails isValid, so the row loop never runs with its negative or zero width.
        const auto bytes = static_cast<std::size_t>(part.width()) * 4;
        for (int row = part.top(); part.isValid() && row <= part.bottom(); ++row)
            std::memcpy(target.scanLine(row) + part.left() * 4,
                        source.constScanLine(row - y + sy) + (part.left() - x + sx) * 4, bytes);
    }
    return true;
}

// Only formats whose pixels are single 32-bit words can be filled by writing words directly.
bool CDC::FillsPixels() const
{
    if (!target_ || target_->isNull())
        return false;
    switch (target_->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

// Writes the colour as whole words row by row, inside the target and each clip area, with no
// blending.
void CDC::FillPixels(const QRect& area, QRgb colour)
{
    const QRect inside = area.intersected(target_->rect());
    if (inside.isEmpty())
        return;
    uchar* const bits = target_->bits();
    const qsizetype stride = target_->bytesPerLine();
    const auto fill = [&](const QRect& part) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride) + part.left(), part.width(), colour);
    };
    if (clip_.empty()) {
        fill(inside);
        return;
    }
    // Clip areas may overlap: an opaque colour written twice is the same.
    for (const QRect& clip : clip_) {
        const QRect part = inside.intersected(clip);
        if (!part.isEmpty())
            fill(part);
    }
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD)
{
    // Fails without a source image or on an empty size; with no target of its own, Prepare fails
    // and so does the copy.
    if (!source || !source->target_ || width <= 0 || height <= 0)
        return FALSE;
    const QRect from(sx, sy, width, height);
    // A copy only when source and target share their pixels, which the
    // painter would otherwise read while it writes them.
    const bool shared = target_ && source->target_->constBits() == target_->constBits();
    // Rows of one format are copied as they are: a painter costs more to set
    // up than a small copy, and hands large ones to its threads.
    if (target_ && !target_->isNull() && !shared && CopyRows(x, y, width, height, *source->target_, sx, sy)) {
        Drawn(QRect(x, y, width, height));
        return TRUE;
    }
    const QImage part = shared ? source->target_->copy(from) : QImage();
    QPainter painter;
    if (!Prepare(painter))
        return FALSE;
    // Source mode replaces the target's pixels, alpha included, rather than blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (shared)
        painter.drawImage(x, y, part);
    else
        painter.drawImage(QPoint(x, y), *source->target_, from);
    painter.end();
    Drawn(QRect(x, y, width, height));
    return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw, int sh, DWORD rop)
{
    if (!source || !source->target_ || width <= 0 || height <= 0 || sw <= 0 || sh <= 0)
        return FALSE;
    // Equal sizes are a plain copy, taking BitBlt's row-copy path when it applies.
    if (width == sw && height == sh)
        return BitBlt(x, y, width, height, source, sx, sy, rop);
    const QRect from(sx, sy, sw, sh);
    const QRect to(x, y, width, height);
    // HALFTONE turns on smooth filtering; any other mode samples the nearest pixel.
    const bool smooth = stretchMode_ == HALFTONE;
    // Shrinking smoothly averages areas, which only a scaled copy does; every
    // other stretch is drawn straight from the source into the target.
    const bool averaged = smooth && (width < sw || height < sh);
    const bool shared = target_ && source->target_->constBits() == target_->constBits();
    QImage part;
    if (averaged) {
        // A whole picture is scaled as it is, without a copy of it first.
        const QImage& art = *source->target_;
        part = (from == art.rect() ? art : art.copy(from))
                   .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    else if (shared)
        part = source->target_->copy(from);
    QPainter painter;
    if (!Prepare(painter))
        return FALSE;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    if (averaged)
        painter.drawImage(x, y, part);
    else if (shared)
        painter.drawImage(to, part);
    else
        painter.drawImage(to, *source->target_, from);
    painter.end();
    Drawn(to);
    return TRUE;
}

void CDC::FillSolidRect(const RECT& rect, COLORREF colour)
{
    FillSolidRect(rect.left, rect.top, rect.Width(), rect.Height(), colour);
}

// A recording DC stores the call and draws nothing; otherwise a 32-bit target is filled word by
// word and any other format goes through a painter.
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour)
{
    if (cx <= 0 || cy <= 0)
        return;
    if (TakesCalls()) {
        DrawCall call = CallOf(DrawCall::Kind::Fill, QRect(x, y, cx, cy));
        call.fill = colour;
        TakeCall(std::move(call));
        return;
    }
    if (FillsPixels()) {
        FillPixels(QRect(x, y, cx, cy), ToQRgb(colour));
        Drawn(QRect(x, y, cx, cy));
        return;
    }
    QPainter painter;
    if (!Prepare(painter))
        return;
    painter.fillRect(QRect(x, y, cx, cy), ToQColor(colour));
    painter.end();
    Drawn(QRect(x, y, cx, cy));
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    // Right and bottom are outside: (0,0,10,5) fills 10 by 5 pixels, and an empty or inverted box
    // draws nothing.
    if (right <= left || bottom <= top)
        return FALSE;
    const QRect area(left, top, right - left, bottom - top);
    // Without a selected brush the inside is white; without a pen the outline is black and one
    // pixel wide.
    const COLORREF inside = brush_ ? brush_->Colour() : RGB(255, 255, 255);
    const COLORREF outline = pen_ ? pen_->Colour() : RGB(0, 0, 0);
    if (TakesCalls()) {
        DrawCall call = CallOf(DrawCall::Kind::Rectangle, area);
        call.fill = inside;
        call.outline = outline;
        call.penWidth = pen_ ? pen_->Width() : 1;
        return TakeCall(std::move(call));
    }
    // The outline width is capped by the box's width and height, so bands never pass the box: a
    // 4-wide pen on a 10 by 3 box gives w=3, whose top band covers the whole box.
    const int w = std::min({pen_ ? pen_->Width() : 1, area.width(), area.height()});
    // The inside is filled first, then the four outline bands over it, each w thick along one
    // side.
    const std::pair<QRect, COLORREF> parts[] = {{area, inside},
                                                {QRect(left, top, area.width(), w), outline},
                                                {QRect(left, bottom - w, area.width(), w), outline},
                                                {QRect(left, top, w, area.height()), outline},
                                                {QRect(right - w, top, w, area.height()), outline}};
    if (FillsPixels()) {
        for (const auto& [part, colour] : parts)
            FillPixels(part, ToQRgb(colour));
    } else {
        QPainter painter;
        if (!Prepare(painter))
            return FALSE;
        for (const auto& [part, colour] : parts)
            painter.fillRect(part, ToQColor(colour));
        painter.end();
    }
    Drawn(area);
    return TRUE;
}

int CDC::DrawText(const std::wstring& text, RECT* rect, UINT format)
{
    // A null rectangle draws nothing and returns 0.
    if (!rect)
        return 0;
    const QRect area(rect->left, rect->top, rect->Width(), rect->Height());
    if (TakesCalls()) {
        DrawCall call = CallOf(DrawCall::Kind::Text, area);
        call.text = text;
        call.format = format;
        if (font_)
            call.font = *font_;
        call.textColour = textColour_;
        call.bkColour = bkColour_;
        call.bkMode = bkMode_;
        return TakeCall(std::move(call));
    }
    QPainter painter;
    if (!Prepare(painter))
        return 0;
    if (font_)
        painter.setFont(font_->Font());
    const QString shown = DrawTextFormat::Text(text, format);
    const int flags = DrawTextFormat::QtFlags(format);
    // An opaque background needs the text's bounds before the text; without
    // one the text is laid out once, giving its bounds as it is drawn.
    // An empty text draws nothing and gives no bounds as it is drawn.
    const bool boundsFirst = bkMode_ == OPAQUE || shown.isEmpty();
    QRect bounds;
    if (boundsFirst)
        bounds = painter.boundingRect(area, flags, shown);
    // Unless DT_NOCLIP, drawing is clipped to the rectangle, replacing the painter's clip when the
    // DC has none and intersecting the DC's clip otherwise.
    if (!(format & DT_NOCLIP))
        painter.setClipRect(area, clip_.empty() ? Qt::ReplaceClip : Qt::IntersectClip);
    if (bkMode_ == OPAQUE)
        painter.fillRect(bounds, ToQColor(bkColour_));
    painter.setPen(ToQColor(textColour_));
    if (boundsFirst)
        painter.drawText(area, flags, shown);
    else
        painter.drawText(area, flags, shown, &bounds);
    painter.end();
    // The glyphs' edges may reach past their bounding box: say a little more.
    Drawn(format & DT_NOCLIP ? bounds.adjusted(-2, -2, 2, 2) : area);
    // The result is the height of the text's bounds, taken from the layout before or during
    // drawing.
    return bounds.height();
}

namespace {

// A DC on another DC's target that notes where it drew.
class BoundsDC : public CDC {
public:
    // Draws into the same image as the recording DC; each draw widens bounds by union, starting
    // from an empty rectangle.
    explicit BoundsDC(QImage* target) { SetTarget(target); }
    QRect bounds;

protected:
    void Drawn(const QRect& area) override { bounds |= area; }
};

// The areas inside both lists of areas, where an empty list is no limit;
// nothing when the two do not meet.
std::optional<std::vector<QRect>> Inside(const std::vector<QRect>& a, const std::vector<QRect>& b)
{
    // An empty list is no limit, so the other list is returned as it is; two empty lists give an
    // empty list, again no limit.
    if (a.empty() || b.empty())
        return a.empty() ? b : a;
    std::vector<QRect> both;
    // Every non-empty pairwise intersection becomes an area of its own, overlaps between them
    // included.
    for (const QRect& x : a)
        for (const QRect& y : b)
            if (const QRect part = x & y; !part.isEmpty())
                both.push_back(part);
    // Lists that do not meet leave nothing to draw, and Perform then returns the call's stored
    // result without drawing.
    if (both.empty())
        return std::nullopt;
    return both;
}

} // namespace

int CDC::Perform(DrawCall& call, const std::vector<QRect>& within) const
{
    std::optional<std::vector<QRect>> clip = Inside(call.clip, within);
    if (!clip)
        return call.result;
    // A fresh DC on the same target replays the call under the combined clip and collects where it
    // drew.
    BoundsDC dc(target_);
    dc.ClipToAreas(std::move(*clip));
    // A fill gives 0, text its height, a rectangle TRUE or FALSE.
    int result = 0;
    switch (call.kind) {
    case DrawCall::Kind::Text: {
        if (call.font)
            dc.SelectObject(&*call.font);
        dc.SetTextColor(call.textColour);
        dc.SetBkColor(call.bkColour);
        dc.SetBkMode(call.bkMode);
        RECT rect{call.area.left(), call.area.top(), call.area.left() + call.area.width(),
                  call.area.top() + call.area.height()};
        result = dc.DrawText(call.text, &rect, call.format);
        break;
    }
    case DrawCall::Kind::Fill:
        dc.FillSolidRect(call.area.x(), call.area.y(), call.area.width(), call.area.height(), call.fill);
        break;
    case DrawCall::Kind::Rectangle: {
        const CPen pen(PS_SOLID, call.penWidth, call.outline);
        const CBrush brush(call.fill);
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        result = dc.Rectangle(call.area.left(), call.area.top(), call.area.left() + call.area.width(),
                              call.area.top() + call.area.height());
        break;
    }
    }
    // Stored in the call, so a later Perform outside every area still returns the last result and
    // keeps the last bounds.
    call.bounds = dc.bounds;
    call.result = result;
    return result;
}

int CDC::TextWidth(const std::wstring& text, UINT format) const
{
    // Without a selected font the default QFont measures.
    const QFontMetrics metrics(font_ ? font_->Font() : QFont());
    int widest = 0;
    // The widest line of the text as DrawTextFormat gives it: lines of 30 and 50 pixels give 50.
    for (const QString& line : DrawTextFormat::Text(text, format).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Distance from the top of the first line to its first inked pixel, never negative, and 0 when
// that line has no ink, as an empty line. With ascent 12 and an ink top of -9 it gives 3.
int CDC::InkTop(const std::wstring& text) const
{
    const QFontMetrics metrics(font_ ? font_->Font() : QFont());
    const QString first = QString::fromStdWString(text).section(QLatin1Char('\n'), 0, 0);
    const QRect ink = metrics.tightBoundingRect(first);
    return ink.isEmpty() ? 0 : std::max(0, metrics.ascent() + ink.top());
}

COLORREF CDC::GetPixel(int x, int y) const
{
    // Outside the image or without a target the answer is 0xFFFFFFFF, whose top byte is set,
    // unlike a colour built by RGB().
    if (!target_ || !target_->valid(x, y))
        return 0xFFFFFFFF;
    return FromQColor(QColor(target_->pixel(x, y)));
}

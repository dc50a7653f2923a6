/*
 * Draws the common parts of every window's art with QPainter: a key-coloured canvas holding a
 * rounded dark panel, plus wells, key caps, buttons with stroked glyphs, tabs, radios, highlights,
 * tiles and scroll bar cells. Item drawers that take an ItemState take their fill, edge and ink
 * from a three-row table indexed by that state. Most of them open a ClipTo guard, so smoothed
 * painting stays inside the item's rectangle and the painter's settings come back on exit.
 * Captions go through textfit, boxed by KeyCapTextPlace or TileTextPlace, which callers can also
 * use to place their own text. The canvas and wells are drawn without smoothing, so their edges
 * keep exact colours.
 */
#include "resources/ArtKit.h"

#include "platform/gui/ColorConvert.h"
#include "platform/gui/TextFit.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace resart {

namespace {

// Flat colours are multiples of 8, which the bundle's shade snapping keeps.
constexpr QRgb kPanel = qRgb(32, 32, 40);
// Flat colours are multiples of 8, which the bundle's shade snapping keeps.
constexpr QRgb kPanelEdge = qRgb(56, 56, 64);
// Wells also lend their fill to normal radios and to the background of thumb and track cells.
constexpr QRgb kWell = qRgb(24, 24, 24);
constexpr QRgb kWellEdge = qRgb(72, 72, 80);
// Plain tabs use this fill, and so do page tabs that are neither current nor lit.
constexpr QRgb kTab = qRgb(40, 40, 48);

// Fill, edge and ink of an item in each state.
struct StateLook {
    QRgb fill;
    QRgb edge;
    QRgb ink;
};
// Rows follow ItemState's order (Normal, Hover, Selected), because LookOf indexes by the enum's
// value; the selected edge also serves as the current page's underline.
constexpr std::array<StateLook, 3> kLooks{{
    {qRgb(48, 48, 56), qRgb(80, 80, 88), qRgb(208, 208, 216)},    // normal
    {qRgb(80, 80, 96), qRgb(152, 160, 192), qRgb(255, 255, 255)}, // hover: brighter
    {qRgb(64, 48, 32), qRgb(232, 144, 40), qRgb(255, 200, 112)},  // selected: amber
}};

// Hover has value 1, so it reads the second row.
const StateLook& LookOf(ItemState state) { return kLooks[static_cast<std::size_t>(state)]; }

// Draws inside r only, smoothed.
class ClipTo {
public:
    // save() comes first so that the clip, the hints, and any pen or brush set later in scope are
    // all undone by restore() in the destructor.
    ClipTo(QPainter& p, const QRect& r) : p_(p)
    {
        p_.save();
        p_.setClipRect(r);
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setRenderHint(QPainter::TextAntialiasing, true);
    }
    ~ClipTo() { p_.restore(); }
    // Copying is removed so that each save pairs with exactly one restore.
    ClipTo(const ClipTo&) = delete;
    ClipTo& operator=(const ClipTo&) = delete;

private:
    QPainter& p_;
};

// Callers pass rectangles on half-pixel edges (for example adjusted by 2.5), so the 1-pixel edge
// is centred on pixel centres and covers whole pixels.
void Face(QPainter& p, const QRectF& r, qreal radius, const StateLook& look)
{
    p.setPen(QPen(QColor(look.edge), 1.0));
    p.setBrush(QColor(look.fill));
    p.drawRoundedRect(r, radius, radius);
}

QFont PixelFont(int pixelHeight) { return textfit::PixelFont(pixelHeight); }

// Each glyph is a few strokes in a unit square.
void DrawGlyph(QPainter& p, Glyph glyph, const QRectF& box, QColor ink)
{
    // An empty GlyphPlace box is 0 wide, so it draws nothing, just like Glyph::None.
    if (glyph == Glyph::None || box.width() < 4 || box.height() < 4)
        return;
    // Strokes go in the largest centred square: a 40×24 box gives side 24, starting 12 to the left
    // of the centre.
    const qreal side = std::min(box.width(), box.height());
    const QRectF b(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    // Maps unit coordinates into that square; (0.5, 0.5) is its centre.
    const auto at = [&](qreal x, qreal y) { return QPointF(b.left() + x * side, b.top() + y * side); };
    const auto rect = [&](qreal x0, qreal y0, qreal x1, qreal y1) { return QRectF(at(x0, y0), at(x1, y1)); };
    const auto poly = [&](std::initializer_list<std::array<qreal, 2>> points) {
        QPolygonF out;
        for (const auto& pt : points)
            out << at(pt[0], pt[1]);
        return out;
    };
    // The stroke thickens with the square but never drops below 1.2: side 22 gives 2.0, and side
    // 11 gives 1.2.
    p.setPen(QPen(ink, std::max(1.2, side / 11), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::Save:
        p.drawPolygon(poly({{0.1, 0.1}, {0.75, 0.1}, {0.9, 0.25}, {0.9, 0.9}, {0.1, 0.9}}));
        p.drawRect(rect(0.28, 0.1, 0.68, 0.36));
        p.drawRect(rect(0.25, 0.55, 0.75, 0.9));
        break;
    case Glyph::Open:
        p.drawPolygon(poly({{0.08, 0.2}, {0.38, 0.2}, {0.48, 0.32}, {0.92, 0.32}, {0.92, 0.85}, {0.08, 0.85}}));
        p.drawLine(at(0.08, 0.45), at(0.92, 0.45));
        break;
    case Glyph::Default:
        // Qt angles are in sixteenths of a degree, counter-clockwise from three o'clock; the arc
        // runs from 60° through 350°, and the arrowhead's tip (0.7, 0.2) sits at its 60° end.
        p.drawArc(rect(0.15, 0.15, 0.85, 0.85), 60 * 16, 290 * 16);
        p.drawPolyline(poly({{0.52, 0.06}, {0.7, 0.2}, {0.52, 0.34}}));
        break;
    case Glyph::Write:
        p.drawLine(at(0.5, 0.08), at(0.5, 0.66));
        p.drawPolyline(poly({{0.28, 0.45}, {0.5, 0.68}, {0.72, 0.45}}));
        p.drawLine(at(0.15, 0.88), at(0.85, 0.88));
        break;
    case Glyph::Read:
        p.drawLine(at(0.5, 0.7), at(0.5, 0.12));
        p.drawPolyline(poly({{0.28, 0.34}, {0.5, 0.1}, {0.72, 0.34}}));
        p.drawLine(at(0.15, 0.88), at(0.85, 0.88));
        break;
    case Glyph::Light:
        p.drawEllipse(rect(0.32, 0.32, 0.68, 0.68));
        for (int i = 0; i < 8; ++i) {
            // Eight rays at 45° steps run from radius 0.3 to 0.45, clear of the 0.18-radius sun.
            const qreal a = i * M_PI / 4;
            p.drawLine(at(0.5 + 0.3 * std::cos(a), 0.5 + 0.3 * std::sin(a)),
                       at(0.5 + 0.45 * std::cos(a), 0.5 + 0.45 * std::sin(a)));
        }
        break;
    case Glyph::Firmware:
        p.drawRect(rect(0.25, 0.25, 0.75, 0.75));
        // Two pins at 0.38 and 0.62 on each side of the chip.
        for (qreal t : {0.38, 0.62}) {
            p.drawLine(at(t, 0.08), at(t, 0.25));
            p.drawLine(at(t, 0.75), at(t, 0.92));
            p.drawLine(at(0.08, t), at(0.25, t));
            p.drawLine(at(0.75, t), at(0.92, t));
        }
        break;
    case Glyph::Counter:
        p.drawLine(at(0.1, 0.9), at(0.9, 0.9));
        p.drawRect(rect(0.15, 0.55, 0.32, 0.9));
        p.drawRect(rect(0.42, 0.3, 0.58, 0.9));
        p.drawRect(rect(0.68, 0.1, 0.85, 0.9));
        break;
    case Glyph::Trigger:
        // This is the only filled glyph; its outline is still drawn with the round-capped pen.
        p.setBrush(ink);
        p.drawPolygon(poly({{0.58, 0.05}, {0.2, 0.55}, {0.48, 0.55}, {0.4, 0.95}, {0.8, 0.42}, {0.52, 0.42}}));
        break;
    case Glyph::Language:
        p.drawEllipse(rect(0.1, 0.1, 0.9, 0.9));
        p.drawEllipse(rect(0.32, 0.1, 0.68, 0.9));
        p.drawLine(at(0.1, 0.5), at(0.9, 0.5));
        break;
    case Glyph::Help:
        // The font height is truncated to whole pixels: side 20 gives 18.
        p.setFont(PixelFont(static_cast<int>(side * 0.9)));
        p.drawText(b, Qt::AlignCenter, QStringLiteral("?"));
        break;
    case Glyph::Minimise:
        p.drawLine(at(0.2, 0.75), at(0.8, 0.75));
        break;
    case Glyph::Exit:
        p.drawLine(at(0.22, 0.22), at(0.78, 0.78));
        p.drawLine(at(0.78, 0.22), at(0.22, 0.78));
        break;
    case Glyph::Layer:
        // Three stacked diamonds, each 0.28 tall, centred at these heights.
        for (qreal y : {0.25, 0.5, 0.75})
            p.drawPolygon(poly({{0.5, y - 0.14}, {0.9, y}, {0.5, y + 0.14}, {0.1, y}}));
        break;
    case Glyph::Page:
        p.drawPolygon(poly({{0.2, 0.08}, {0.62, 0.08}, {0.8, 0.26}, {0.8, 0.92}, {0.2, 0.92}}));
        for (qreal y : {0.42, 0.58, 0.74})
            p.drawLine(at(0.32, y), at(0.68, y));
        break;
    case Glyph::None:
        break;
    }
}

} // namespace

// Integer division drops the remainder after adding 3: 301 becomes 304, and 300 stays 300.
QSize RoundUp4(QSize size)
{
    return QSize((size.width() + 3) / 4 * 4, (size.height() + 3) / 4 * 4);
}

QImage NewCanvas(QSize size, QRgb key, int cornerRadius)
{
    // The key fills everything first, so the corners outside the rounded panel stay exactly the
    // key colour.
    QImage image(size, QImage::Format_RGB32);
    image.fill(key);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(kPanelEdge));
    p.setBrush(QColor(kPanel));
    // The rectangle is one pixel short, because unsmoothed painting puts a 1-pixel outline one
    // pixel further right and down; the edge then ends on the last column and row.
    p.drawRoundedRect(QRect(0, 0, size.width() - 1, size.height() - 1), cornerRadius, cornerRadius);
    return image;
}

void DrawWell(QPainter& p, const RECT& r)
{
    const QRect q = ToQRect(r);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(kWellEdge));
    p.setBrush(QColor(kWell));
    // This shrink makes the outline end on r's last column and row, as in NewCanvas.
    p.drawRect(q.adjusted(0, 0, -1, -1));
    p.restore();
}

void DrawKeyCap(QPainter& p, const RECT& r, const QString& label, ItemState state)
{
    const QRect q = ToQRect(r);
    const ClipTo clip(p, q);
    const StateLook& look = LookOf(state);
    // The 2.5 inset leaves a two-pixel margin inside r around the cap.
    Face(p, QRectF(q).adjusted(2.5, 2.5, -2.5, -2.5), 4, look);
    // The caption uses the same place that callers get from KeyCapTextPlace.
    const TextPlace text = KeyCapTextPlace(r);
    DrawCaption(p, text.box, label, text.pixelHeight, QColor(look.ink));
}

TextPlace KeyCapTextPlace(const RECT& r)
{
    // The label keeps clear of the bottom edge, where the window draws the
    // assignment mark.
    const QRect q = ToQRect(r);
    // The size is a quarter of the height, kept within 7 to 14: height 40 gives 10, 20 gives 7,
    // and 80 gives 14.
    return {q.adjusted(3, 3, -3, -7), std::clamp(q.height() / 4, 7, 14)};
}

TextPlace TileTextPlace(const RECT& r) { return {ToQRect(r).adjusted(2, 3, -2, -3), textfit::kFloorPixels}; }

void DrawButton(QPainter& p, const RECT& r, Glyph glyph, const GlyphPlace& place, ItemState state)
{
    const QRect q = ToQRect(r);
    const ClipTo clip(p, q);
    const StateLook& look = LookOf(state);
    Face(p, QRectF(q).adjusted(1.5, 1.5, -1.5, -1.5), 6, look);
    // The glyph goes into the caller's place.box, not r.
    DrawGlyph(p, glyph, place.box, QColor(look.ink));
}

void DrawTab(QPainter& p, const RECT& r)
{
    const QRect q = ToQRect(r);
    const ClipTo clip(p, q);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kTab));
    p.drawRoundedRect(QRectF(q).adjusted(-0.5, 0.5, 0.5, -0.5), 4, 4);
}

void DrawLegendChip(QPainter& p, const RECT& text, COLORREF color)
{
    // The chip's side is the height minus 8, kept within 6 to 14: for height 18 it is 10, placed 5
    // pixels left of the text and vertically centred (top + 4).
    const int side = std::clamp(text.Height() - 8, 6, 14);
    const QRect chip(text.left - side - 5, text.top + (text.Height() - side) / 2, side, side);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(kWellEdge));
    p.setBrush(ToQColor(color));
    p.drawRect(chip.adjusted(0, 0, -1, -1));
    p.restore();
}

void DrawBar(QPainter& p, const RECT& r)
{
    const QRect q = ToQRect(r);
    // The gradient runs top to bottom, from light amber to dark.
    QLinearGradient shade(q.topLeft(), q.bottomLeft());
    shade.setColorAt(0, QColor(255, 176, 70));
    shade.setColorAt(1, QColor(214, 110, 20));
    p.fillRect(q, shade);
}

int TextWidth(const QString& text, int pixelHeight)
{
    // Uses the same pixel font that captions and the Help glyph are drawn in.
    return QFontMetrics(PixelFont(pixelHeight)).horizontalAdvance(text);
}

void DrawCaption(QPainter& p, const QRect& r, const QString& text, int pixelHeight, QColor color)
{
    // Restores the pen, so the caption colour does not leak to the caller.
    p.save();
    p.setPen(color);
    textfit::DrawText(p, r, text, pixelHeight);
    p.restore();
}

void DrawPageTab(QPainter& p, const RECT& r, ItemState state, bool current)
{
    const QRect q = ToQRect(r);
    const ClipTo clip(p, q);
    const StateLook& look = LookOf(state);
    p.setPen(Qt::NoPen);
    // A normal tab shows whether it is current; a hovered or selected tab takes its state's fill
    // either way.
    p.setBrush(state == ItemState::Normal ? QColor(current ? kPanelEdge : kTab) : QColor(look.fill));
    // The bottom reaches 4 pixels below r, so the clip cuts off the lower rounded corners and only
    // the top is rounded.
    p.drawRoundedRect(QRectF(q).adjusted(0.5, 0.5, -0.5, 4), 4, 4);
    if (current)
        p.fillRect(QRect(q.left() + 4, q.bottom() - 2, q.width() - 8, 3), QColor(kLooks[2].edge));
}

void DrawRadio(QPainter& p, const RECT& r, ItemState state)
{
    const QRect q = ToQRect(r);
    const ClipTo clip(p, q);
    const StateLook& look = LookOf(state);
    // The ring is at most 15 pixels: for r of 120×20, side is 15, and the ring's top is r.top +
    // 2.5.
    const int side = std::min({q.width(), q.height(), 15});
    const QRectF ring(q.left() + 0.5, q.top() + (q.height() - side) / 2 + 0.5, side - 1, side - 1);
    p.setPen(QPen(QColor(look.edge), 1.2));
    p.setBrush(QColor(state == ItemState::Normal ? kWell : look.fill));
    p.drawEllipse(ring);
    if (state == ItemState::Selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(look.edge));
        // The dot is inset a quarter of the side: side 15 leaves a 6.5-pixel dot inside the
        // 14-pixel ring.
        const qreal inset = side / 4.0;
        p.drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
    }
}

void DrawHighlight(QPainter& p, const RECT& r, ItemState state)
{
    // Normal draws nothing, so whatever is under it shows through.
    if (state == ItemState::Normal)
        return;
    const QRect q = ToQRect(r);
    const ClipTo clip(p, q);
    const StateLook& look = LookOf(state);
    p.setPen(QPen(QColor(look.edge), 1.0));
    p.setBrush(QColor(look.fill));
    p.drawRoundedRect(QRectF(q).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

void DrawTile(QPainter& p, const RECT& r, const QString& name, ItemState state)
{
    const QRect q = ToQRect(r);
    const ClipTo clip(p, q);
    const StateLook& look = LookOf(state);
    Face(p, QRectF(q).adjusted(1.5, 1.5, -1.5, -1.5), 4, look);
    const TextPlace text = TileTextPlace(r);
    DrawCaption(p, text.box, name, text.pixelHeight, QColor(look.ink));
}

void DrawArrowCell(QPainter& p, const QRect& cell, int direction, ItemState state)
{
    const ClipTo clip(p, cell);
    const StateLook& look = LookOf(state);
    Face(p, QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 2, look);
    const QPointF c = QRectF(cell).center();
    // The arrow scales with the cell's width: width 16 puts the tip 3.52 from the centre.
    const qreal a = cell.width() * 0.22;
    // Tip first, then the two base corners, for up, down, left, right.
    static constexpr std::array<std::array<qreal, 6>, 4> kShapes{{
        {0, -1, -1, 0.6, 1, 0.6},
        {0, 1, -1, -0.6, 1, -0.6},
        {-1, 0, 0.6, -1, 0.6, 1},
        {1, 0, -0.6, -1, -0.6, 1},
    }};
    // Out-of-range directions are clamped: below 0 draws up, and above 3 draws right.
    const auto& s = kShapes[static_cast<std::size_t>(std::clamp(direction, 0, 3))];
    QPolygonF arrow;
    // The six numbers give three points: the tip, then the two base corners.
    for (int i = 0; i < 6; i += 2)
        arrow << QPointF(c.x() + s[i] * a, c.y() + s[i + 1] * a);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(look.ink));
    p.drawPolygon(arrow);
}

void DrawThumbCell(QPainter& p, const QRect& cell, bool horizontal, int endPixels, ItemState state)
{
    const ClipTo clip(p, cell);
    // The well colour fills behind the face, so it shows outside the rounded corners.
    p.fillRect(cell, QColor(kWell));
    const StateLook& look = LookOf(state);
    // Rounding stays inside the ends; across the bar the face keeps a margin.
    const qreal radius = std::max(1, endPixels - 1);
    const QRectF face = horizontal ? QRectF(cell).adjusted(0.5, 1.5, -0.5, -1.5)
                                   : QRectF(cell).adjusted(1.5, 0.5, -1.5, -0.5);
    Face(p, face, radius, look);
}

void DrawTrackCell(QPainter& p, const QRect& cell, bool horizontal)
{
    p.fillRect(cell, QColor(kWell));
    // A 2-pixel groove starts at the centre line and runs the cell's full length.
    const int groove = 2;
    if (horizontal)
        p.fillRect(QRect(cell.left(), cell.center().y(), cell.width(), groove), QColor(kPanel));
    else
        p.fillRect(QRect(cell.center().x(), cell.top(), groove, cell.height()), QColor(kPanel));
}

} // namespace resart

// The few things every window's art is made of: the dark panel on its colour
// key, wells, key caps, button faces with glyphs, tabs, legend chips and the
// progress bar. Each takes a rectangle in bitmap pixels and draws inside it
// only, so a hover or selected copy differs from the background only there.
#pragma once

#include "platform/base/Geometry.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace resart {

// Colour keys: the pure blue of most windows, and the near-blue of the
// backlight, multi-select, rapid-trigger and tracking windows.
inline constexpr QRgb kBlueKey = 0xFF0000FF;
inline constexpr QRgb kNearBlueKey = 0xFF0103FF;

enum class ItemState : unsigned char { Normal, Hover, Selected };

enum class Glyph : unsigned char {
    None, Save, Open, Default, Write, Light, Read, Firmware, Counter,
    Trigger, Language, Help, Minimise, Exit, Layer, Page,
};

// RECT's right and bottom edges lie outside, as QRect(x, y, w, h) has it.
inline QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// size rounded up to a multiple of 4 in both directions.
QSize RoundUp4(QSize size);

// A canvas of size: the dark panel with rounded corners, key colour outside
// it. The edge is drawn without smoothing so no pixel is a near-key blend
// that a window mask would keep.
QImage NewCanvas(QSize size, QRgb key, int cornerRadius);

// A recessed dark area: the info panel, the progress bar's trough.
void DrawWell(QPainter& p, const RECT& r);
void DrawKeyCap(QPainter& p, const RECT& r, const QString& label, ItemState state);
// Where a button's glyph goes: clear of the captions the window draws over
// the face, or faintly behind them when the face has no room.
struct GlyphPlace {
    QRect box;
    bool behindText = false;
};

void DrawButton(QPainter& p, const RECT& r, Glyph glyph, const GlyphPlace& place, ItemState state);
void DrawTab(QPainter& p, const RECT& r);
// The colour sample left of a legend text.
void DrawLegendChip(QPainter& p, const RECT& text, COLORREF color);
void DrawBar(QPainter& p, const RECT& r);
// A centred line of text that shrinks to fit the width.
void DrawCaption(QPainter& p, const QRect& r, const QString& text, int pixelHeight, QColor color);

} // namespace resart

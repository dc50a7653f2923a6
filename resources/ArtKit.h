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
// An item of a key page's art (rapid trigger, key travel, multi-key
// selection): where it stands, and the key name its cap shows.
struct KeyArtItem {
    int id;
    RECT rect;
    QString label; // a key's name; empty for the rest
    bool textOnly;
};

// Where a key cap's or a catalogue tile's label is laid out, and the size it
// is drawn at when it fits.
struct TextPlace {
    QRect box;
    int pixelHeight;
};
TextPlace KeyCapTextPlace(const RECT& r);
TextPlace TileTextPlace(const RECT& r);
// Where a button's glyph goes, clear of the captions the window draws over
// the face; empty when the face has no room beside them.
struct GlyphPlace {
    QRect box;
};

void DrawButton(QPainter& p, const RECT& r, Glyph glyph, const GlyphPlace& place, ItemState state);
void DrawTab(QPainter& p, const RECT& r);
// The colour sample left of a legend text.
void DrawLegendChip(QPainter& p, const RECT& text, COLORREF color);
void DrawBar(QPainter& p, const RECT& r);
// A dialog page tab; the current page's stands out in every state.
void DrawPageTab(QPainter& p, const RECT& r, ItemState state, bool current);
// A round radio mark at the left of r, square and as high as r allows; the
// window draws the caption to its right.
void DrawRadio(QPainter& p, const RECT& r, ItemState state);
// The hover or selected band of a list row or hover area over a well or
// caption; nothing in the normal state, so the well shows through.
void DrawHighlight(QPainter& p, const RECT& r, ItemState state);
// A catalogue tile whose picture carries the function's name, wrapped and
// shrunk to fit.
void DrawTile(QPainter& p, const RECT& r, const QString& name, ItemState state);
// A skin cell of the scroll bar: an arrow pointing along direction (0 up,
// 1 down, 2 left, 3 right) on a button face.
void DrawArrowCell(QPainter& p, const QRect& cell, int direction, ItemState state);
// A thumb cell, vertical or horizontal: the face's rounded ends lie in its
// first and last endPixels, the middle is the same in every line along the
// bar, so the bar can tile it to any length.
void DrawThumbCell(QPainter& p, const QRect& cell, bool horizontal, int endPixels, ItemState state);
// A track cell, the same in every line along the bar.
void DrawTrackCell(QPainter& p, const QRect& cell, bool horizontal);
// Width of text in a font of pixelHeight, as the windows draw it.
int TextWidth(const QString& text, int pixelHeight);
// Text centred in r, laid out as the windows lay theirs (see TextFit.h).
void DrawCaption(QPainter& p, const QRect& r, const QString& text, int pixelHeight, QColor color);

} // namespace resart

// How a text is laid into a box: broken only where a line may break (between
// words; CJK text between characters), onto as many lines as the box holds,
// and made smaller only when that is not enough, never below a legible floor.
// The windows at run time and the drawn art both lay their texts out here, so
// a label reads the same wherever it is drawn. Qt Gui only, no widgets.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

namespace textfit {

// The smallest text drawn at scale 1; scaled windows scale it.
inline constexpr int kFloorPixels = 9;

// The font every window and picture draws text in, pixelHeight pixels high,
// its letters narrowed to stretch percent.
QFont PixelFont(int pixelHeight, int stretch = 100);

struct Fit {
    int pixelHeight = 0;
    // Below 100 when only narrowed letters let the text fit at the floor.
    int stretch = 100;
    QStringList lines;
    // False when even the floor size could not hold the text: the lines were
    // then cut short with an ellipsis.
    bool fits = true;
};

// The largest size from preferredPixels down to floorPixels at which text,
// broken only between words, fits box; then the floor size with narrowed
// letters; still too big, the lines the box holds, each ellipsised to its
// width (a word in its middle, so its end still shows). A preferred size below
// the floor is taken as the floor.
Fit FitText(const QString& text, QSize box, int preferredPixels, int floorPixels = kFloorPixels);

// Height of lines of a font of pixelHeight, as DrawFitted sets them.
int LinesHeight(int lineCount, int pixelHeight);

// The largest size from preferredPixels down to floorPixels at which every
// line of text (lines end at '\n') is no wider than box and all of them are
// no taller, without breaking any; floorPixels when none is.
int UnbrokenLinesPixels(const QString& text, QSize box, int preferredPixels, int floorPixels);

// Draws fit centred in box, or left-aligned at its left edge, with the
// painter's pen; clipped to box.
void DrawFitted(QPainter& p, const QRect& box, const Fit& fit, bool centred = true);

// Fit and draw in one step.
Fit DrawText(QPainter& p, const QRect& box, const QString& text, int preferredPixels,
             int floorPixels = kFloorPixels);

// Every fit made while a listener is set is reported to it (the art tests
// check each text they cause to be drawn). Set it only while nothing draws on
// another thread.
using Listener = std::function<void(const QString& text, QSize box, const Fit& fit)>;
void SetListener(Listener listener);

} // namespace textfit

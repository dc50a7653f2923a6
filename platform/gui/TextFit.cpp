/*
 * Lays a text into a box by trying font sizes from the preferred size down to the floor, then
 * narrower letters at the floor, and last cutting lines with ellipses. Pieces splits the text
 * where Qt allows a line break, Wrap packs those pieces greedily into lines and fails when one
 * piece alone is too wide, and WrapAll does this for each paragraph ending at '\n'. FitText takes
 * the first try whose lines also fit the height that LinesHeight gives. Every fit it makes goes to
 * the listener set through SetListener, and DrawFitted paints a Fit centred vertically in its box.
 */
#include "platform/gui/TextFit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>
#include <vector>

namespace textfit {

namespace {

// A function-local static, built on first use, so SetListener and Report share one listener
// regardless of the order in which globals are initialised.
Listener& TheListener()
{
    static Listener listener;
    return listener;
}

// The pieces between break opportunities, each with its trailing spaces.
std::vector<QString> Pieces(const QString& text)
{
    std::vector<QString> pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary()) {
        if (at > start)
            pieces.push_back(text.mid(start, at - start));
        start = at;
    }
    if (start < text.size())
        pieces.push_back(text.mid(start));
    return pieces;
}

// Trailing spaces are not counted: for the pieces "ab " and "cd ", the line "ab cd " is measured
// as "ab cd".
int WidthOf(const QFontMetrics& metrics, const QString& line) { return metrics.horizontalAdvance(line.trimmed()); }

// Greedy lines no wider than width; false when a piece alone is wider.
bool Wrap(const QFontMetrics& metrics, const QString& paragraph, int width, QStringList& lines)
{
    QString line;
    for (const QString& piece : Pieces(paragraph)) {
        if (WidthOf(metrics, piece) > width)
            return false;
        // An empty line always takes the piece, which was already checked alone, so each line
        // holds at least one piece.
        if (!line.isEmpty() && WidthOf(metrics, line + piece) > width) {
            lines.push_back(line.trimmed());
            line.clear();
        }
        line += piece;
    }
    // An empty paragraph still adds one empty line, so a blank line between two '\n's keeps its
    // height.
    lines.push_back(line.trimmed());
    return true;
}

bool WrapAll(const QFontMetrics& metrics, const QString& text, int width, QStringList& lines)
{
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        if (!Wrap(metrics, paragraph, width, lines))
            return false;
    return true;
}

void Report(const QString& text, QSize box, const Fit& fit)
{
    if (const Listener& listener = TheListener())
        listener(text, box, fit);
}

} // namespace

QFont PixelFont(int pixelHeight, int stretch)
{
    QFont font;
    font.setPixelSize(std::max(1, pixelHeight));
    if (stretch != 100)
        font.setStretch(stretch);
    return font;
}

int LinesHeight(int lineCount, int pixelHeight)
{
    const QFontMetrics metrics(PixelFont(pixelHeight));
    // The first line is a full font height and each further line adds the line spacing: with
    // height 12 and spacing 14, 3 lines give 12 + 2*14 = 40.
    return lineCount <= 0 ? 0 : metrics.height() + (lineCount - 1) * metrics.lineSpacing();
}

int UnbrokenLinesPixels(const QString& text, QSize box, int preferredPixels, int floorPixels)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The floor itself is never tested: the loop stops above it, and the function returns
    // floorPixels whether or not it fits.
    for (int size = preferredPixels; size > floorPixels; --size) {
        const QFontMetrics metrics(PixelFont(size));
        const bool narrowEnough = std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= box.width();
        });
        if (narrowEnough && LinesHeight(static_cast<int>(lines.size()), size) <= box.height())
            return size;
    }
    return floorPixels;
}

Fit FitText(const QString& text, QSize box, int preferredPixels, int floorPixels)
{
    Fit fit;
    // With preferred 7 and floor 9, only size 9 is tried.
    const int top = std::max(preferredPixels, floorPixels);
    // Blank text gets no lines, keeps fits true and takes the top size.
    if (text.trimmed().isEmpty()) {
        fit.pixelHeight = top;
        return fit;
    }
    constexpr int kNarrowest = 62;
    // Only a successful try writes into fit and reports it, so a failed try leaves fit unchanged.
    const auto tryAt = [&](int size, int stretch) {
        const QFontMetrics metrics(PixelFont(size, stretch));
        QStringList lines;
        if (!WrapAll(metrics, text, box.width(), lines) || LinesHeight(static_cast<int>(lines.size()), size) > box.height())
            return false;
        fit.pixelHeight = size;
        fit.stretch = stretch;
        fit.lines = std::move(lines);
        Report(text, box, fit);
        return true;
    };
    // Counting down returns the largest size that fits: with top 14 and floor 9, this tries 14, 13
    // and so on down to 9.
    for (int size = top; size >= floorPixels; --size)
        if (tryAt(size, 100))
            return fit;
    // Narrower letters keep the height, and so the legibility, of the floor.
    for (int stretch : {87, 75, kNarrowest})
        if (tryAt(floorPixels, stretch))
            return fit;
    // Too big even so: as many of the narrowest lines as the box holds, each
    // cut to its width, the last one marked when words are left over.
    fit.fits = false;
    fit.pixelHeight = floorPixels;
    fit.stretch = kNarrowest;
    const QFontMetrics metrics(PixelFont(floorPixels, kNarrowest));
    // room is the number of lines the height holds, and at least 1 even when the box is shorter
    // than one line.
    int room = 1;
    while (LinesHeight(room + 1, floorPixels) <= box.height())
        ++room;
    QStringList lines;
    QString line;
    // Line breaks become spaces, so the text flows as one paragraph; unlike Wrap, a piece wider
    // than the box stays on a line of its own and is cut below.
    for (const QString& piece : Pieces(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')))) {
        if (!line.isEmpty() && WidthOf(metrics, line + piece) > box.width()) {
            lines.push_back(line.trimmed());
            line.clear();
        }
        line += piece;
    }
    lines.push_back(line.trimmed());
    const bool wordsLeftOver = lines.size() > static_cast<qsizetype>(room);
    if (wordsLeftOver) {
        const QString rest = QStringList(lines.mid(room - 1)).join(QLatin1Char(' '));
        lines = lines.mid(0, room - 1);
        lines.push_back(rest);
    }
    // A word too wide loses its middle, not its end: "Lighteness+" and
    // "Lighteness-" still read apart. A last line that stands for the words
    // left over is cut at its end, where they were.
    const int width = std::max(1, box.width());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString& l = lines[i];
        if (wordsLeftOver && i == lines.size() - 1)
            l = metrics.elidedText(l + QChar(0x2026), Qt::ElideRight, width);
        else
            l = metrics.elidedText(l, Qt::ElideMiddle, width);
    }
    fit.lines = std::move(lines);
    Report(text, box, fit);
    return fit;
}

void DrawFitted(QPainter& p, const QRect& box, const Fit& fit, bool centred)
{
    if (fit.lines.isEmpty() || box.isEmpty())
        return;
    const QFont font = PixelFont(fit.pixelHeight, fit.stretch);
    const QFontMetrics metrics(font);
    const int count = static_cast<int>(fit.lines.size());
    // A block taller than the box starts above its top, and the clip cuts both ends evenly.
    int y = box.top() + (box.height() - LinesHeight(count, fit.pixelHeight)) / 2;
    p.save();
    p.setClipRect(box);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font);
    for (const QString& line : fit.lines) {
        const QRect row(box.left(), y, box.width(), metrics.height());
        p.drawText(row, (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += metrics.lineSpacing();
    }
    p.restore();
}

Fit DrawText(QPainter& p, const QRect& box, const QString& text, int preferredPixels, int floorPixels)
{
    Fit fit = FitText(text, box.size(), preferredPixels, floorPixels);
    DrawFitted(p, box, fit);
    return fit;
}

// An empty listener turns reporting off, because Report tests it before each call.
void SetListener(Listener listener) { TheListener() = std::move(listener); }

} // namespace textfit

#include "platform/gui/PaintBuffers.h"

#include "platform/gui/CDC.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Art pixels compared and stretched together.
constexpr int kTile = 32;

// The window pixels a smooth stretch changes when the art changes inside
// area: a pixel blends the art pixels around its own place.
QRect WindowArea(const QRect& area, float scale, const QSize& window)
{
    const int reach = static_cast<int>(std::ceil(scale)) + 1;
    const int left = static_cast<int>(std::floor(static_cast<float>(area.left()) * scale)) - reach;
    const int top = static_cast<int>(std::floor(static_cast<float>(area.top()) * scale)) - reach;
    const int right = static_cast<int>(std::ceil(static_cast<float>(area.right() + 1) * scale)) + reach;
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(area.bottom() + 1) * scale)) + reach;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(QRect(QPoint(0, 0), window));
}

int AreaOf(const std::vector<QRect>& areas)
{
    int sum = 0;
    for (const QRect& a : areas)
        sum += a.width() * a.height();
    return sum;
}

} // namespace

std::vector<QRect> PaintBuffers::ChangedAreas(const QImage& now, const QImage& before,
                                                  const std::vector<QRect>* candidates)
{
    if (now.size() != before.size() || now.format() != before.format())
        return {now.rect()};
    const int tilesAcross = (now.width() + kTile - 1) / kTile;
    const int tilesDown = (now.height() + kTile - 1) / kTile;
    std::vector<char> compared(static_cast<std::size_t>(tilesAcross) * tilesDown, candidates ? 0 : 1);
    if (candidates) {
        for (const QRect& candidate : *candidates) {
            const QRect area = candidate & now.rect();
            if (area.isEmpty())
                continue;
            for (int ty = area.top() / kTile; ty <= area.bottom() / kTile; ++ty)
                for (int tx = area.left() / kTile; tx <= area.right() / kTile; ++tx)
                    compared[static_cast<std::size_t>(ty) * tilesAcross + tx] = 1;
        }
    }
    std::vector<QRect> changed;
    const int bytesPerPixel = now.depth() / 8;
    for (int top = 0; top < now.height(); top += kTile) {
        const int rows = std::min(kTile, now.height() - top);
        int runStart = -1;
        for (int left = 0; left <= now.width(); left += kTile) {
            bool differs = false;
            if (left < now.width() && compared[static_cast<std::size_t>(top / kTile) * tilesAcross + left / kTile]) {
                const auto bytes = static_cast<std::size_t>(std::min(kTile, now.width() - left) * bytesPerPixel);
                for (int y = top; y < top + rows && !differs; ++y)
                    differs = std::memcmp(now.constScanLine(y) + left * bytesPerPixel,
                                          before.constScanLine(y) + left * bytesPerPixel, bytes) != 0;
            }
            if (differs && runStart < 0)
                runStart = left;
            if (!differs && runStart >= 0) {
                changed.emplace_back(runStart, top, std::min(left, now.width()) - runStart, rows);
                runStart = -1;
            }
        }
        // A run that reaches the right edge of a picture whose width is not
        // a whole number of tiles ends here.
        if (runStart >= 0)
            changed.emplace_back(runStart, top, now.width() - runStart, rows);
    }
    return changed;
}

CBitmap& PaintBuffers::Compose(const CBitmap& background)
{
    current_ = 1 - current_;
    const QImage& art = background.Image();
    QImage& picture = composed_[current_].Image();
    std::vector<QRect>& drawn = drawnOnArt_[current_];
    const bool sameBackground = picture.size() == art.size() && picture.format() == art.format() &&
                                composedOn_[current_] == art.cacheKey() && art.depth() == 32;
    if (picture.size() != art.size() || picture.format() != art.format())
        picture = QImage(art.size(), art.format());
    const std::vector<QRect> restore = sameBackground ? drawn : std::vector<QRect>{art.rect()};
    for (const QRect& area : restore) {
        const QRect part = area & art.rect();
        const int offset = part.left() * (art.depth() / 8);
        const auto bytes = static_cast<std::size_t>(part.width()) * static_cast<std::size_t>(art.depth() / 8);
        for (int y = part.top(); !part.isEmpty() && y <= part.bottom(); ++y)
            std::memcpy(picture.scanLine(y) + offset, art.constScanLine(y) + offset, bytes);
    }
    composedOn_[current_] = art.cacheKey();
    drawn.clear();
    return composed_[current_];
}

void PaintBuffers::DrawnOnArt(const QRect& area)
{
    drawnOnArt_[current_].push_back(area);
}

void PaintBuffers::Present(CDC& frame, float scale)
{
    QImage& art = composed_[current_].Image();
    const QSize window(static_cast<int>(static_cast<float>(art.width()) * scale),
                       static_cast<int>(static_cast<float>(art.height()) * scale));
    const QRect windowRect(QPoint(0, 0), window);
    QImage& stretched = stretched_.Image();
    bool whole = !composedBefore_ || stretched.size() != window;
    std::vector<QRect> changedArt;
    if (!whole) {
        // On one background the two pictures can differ only where either
        // paint drew over it.
        const bool sameBackground = composedOn_[0] == composedOn_[1];
        std::vector<QRect> drawnEither = drawnOnArt_[current_];
        drawnEither.insert(drawnEither.end(), drawnOnArt_[1 - current_].begin(), drawnOnArt_[1 - current_].end());
        changedArt = ChangedAreas(art, composed_[1 - current_].Image(), sameBackground ? &drawnEither : nullptr);
        // One plain stretch beats a clip of many pieces.
        whole = AreaOf(changedArt) * 2 > art.width() * art.height();
    }
    composedBefore_ = true;

    std::vector<QRect> changedWindow;
    CDC from;
    from.SelectObject(&composed_[current_]);
    CDC to;
    if (stretched.size() != window)
        stretched = QImage(window, QImage::Format_RGB32);
    to.SelectObject(&stretched_);
    to.SetStretchBltMode(HALFTONE);
    // A shrink averages areas of the whole picture, so it is never cut up.
    if (whole || (scale < 1.0f && !changedArt.empty())) {
        changedWindow = {windowRect};
    } else {
        for (const QRect& area : changedArt)
            changedWindow.push_back(WindowArea(area, scale, window));
        to.ClipToAreas(changedWindow);
    }
    if (!changedWindow.empty())
        to.StretchBlt(0, 0, window.width(), window.height(), &from, 0, 0, art.width(), art.height(), SRCCOPY);

    // The frame: the last one stays where nothing changed.
    const QImage* target = frame.Target();
    const bool sameFrame = target && target->constBits() == frameBits_ && target->size() == frameSize_;
    std::vector<QRect> restore = sameFrame ? changedWindow : std::vector<QRect>{windowRect};
    // Each area on its own, however many: a blit between pictures of one
    // format copies only the rows inside them.
    if (sameFrame)
        restore.insert(restore.end(), drawnOnTopBefore_.begin(), drawnOnTopBefore_.end());
    drawnOnTop_.clear();
    if (restore.empty())
        return;
    CDC source;
    source.SelectObject(&stretched_);
    frame.ClipToAreas(restore);
    frame.BitBlt(0, 0, window.width(), window.height(), &source, 0, 0, SRCCOPY);
    frame.ClipToAreas({});
}

void PaintBuffers::Presented(const QImage* frame)
{
    drawnOnTopBefore_.swap(drawnOnTop_);
    drawnOnTop_.clear();
    frameBits_ = frame ? frame->constBits() : nullptr;
    frameSize_ = frame ? frame->size() : QSize();
}

void PaintBuffers::Forget()
{
    composedBefore_ = false;
    composedOn_[0] = composedOn_[1] = 0;
    frameBits_ = nullptr;
}

#include "platform/gui/PaintBuffers.h"

#include "platform/gui/CDC.h"
#include "platform/gui/CWnd.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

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

bool Meets(const QRect& area, const std::vector<QRect>& areas)
{
    return std::any_of(areas.begin(), areas.end(), [&](const QRect& a) { return a.intersects(area); });
}

// The pixels of from inside areas put into to, at the same places, where
// both pictures have them.
void CopyAreas(QImage& to, const QImage& from, const std::vector<QRect>& areas)
{
    if (to.format() != from.format() || to.depth() != 32) {
        QPainter painter(&to);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& area : areas)
            painter.drawImage(area.topLeft(), from, area);
        return;
    }
    for (const QRect& area : areas) {
        const QRect part = area & from.rect() & to.rect();
        const auto bytes = static_cast<std::size_t>(part.width()) * 4;
        for (int y = part.top(); !part.isEmpty() && y <= part.bottom(); ++y)
            std::memcpy(to.scanLine(y) + part.left() * 4, from.constScanLine(y) + part.left() * 4, bytes);
    }
}

} // namespace

std::vector<QRect> PaintBuffers::ChangedAreas(const QImage& now, const QImage& before,
                                                  const std::vector<QRect>* candidates)
{
    if (now.size() != before.size() || now.format() != before.format())
        return {now.rect()};
    const int bytesPerPixel = now.depth() / 8;
    const uchar* const nowBits = now.constBits();
    const uchar* const beforeBits = before.constBits();
    const qsizetype stride = now.bytesPerLine();
    const auto differs = [&](const QRect& area) {
        const auto bytes = static_cast<std::size_t>(area.width() * bytesPerPixel);
        const qsizetype offset = static_cast<qsizetype>(area.left()) * bytesPerPixel;
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (std::memcmp(nowBits + y * stride + offset, beforeBits + y * stride + offset, bytes) != 0)
                return true;
        return false;
    };
    std::vector<QRect> changed;
    if (candidates) {
        // Each place once: both paints drew over most of the same places.
        std::vector<QRect> places;
        for (const QRect& candidate : *candidates)
            if (const QRect area = candidate & now.rect(); !area.isEmpty())
                places.push_back(area);
        const auto order = [](const QRect& a, const QRect& b) {
            return std::tuple(a.top(), a.left(), a.bottom(), a.right()) <
                   std::tuple(b.top(), b.left(), b.bottom(), b.right());
        };
        std::sort(places.begin(), places.end(), order);
        places.erase(std::unique(places.begin(), places.end()), places.end());
        for (const QRect& place : places)
            if (differs(place))
                changed.push_back(place);
        return changed;
    }
    for (int top = 0; top < now.height(); top += kTile) {
        const int rows = std::min(kTile, now.height() - top);
        int runStart = -1;
        for (int left = 0; left <= now.width(); left += kTile) {
            const bool tileDiffers =
                left < now.width() && differs(QRect(left, top, std::min(kTile, now.width() - left), rows));
            if (tileDiffers && runStart < 0)
                runStart = left;
            if (!tileDiffers && runStart >= 0) {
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
    CopyAreas(picture, art, sameBackground ? drawn : std::vector<QRect>{art.rect()});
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
        // A smooth stretch steps through the art in 1/65536 of its pixel.
        // Where this stretch's step is no whole number of those, a pixel
        // depends on where its run starts: each part then runs from the left
        // edge, as in a stretch of the whole picture.
        const bool wholeSteps = (static_cast<qint64>(art.width()) << 16) % window.width() == 0;
        for (const QRect& area : changedArt) {
            QRect part = WindowArea(area, scale, window);
            if (!wholeSteps)
                part.setLeft(0);
            changedWindow.push_back(part);
        }
        to.ClipToAreas(changedWindow);
    }
    if (!changedWindow.empty())
        to.StretchBlt(0, 0, window.width(), window.height(), &from, 0, 0, art.width(), art.height(), SRCCOPY);

    // The frame: the last one stays where nothing changed, texts on top
    // included while this paint's calls match the last one's.
    QImage* const target = frame.Target();
    const bool sameFrame = target && target->constBits() == frameBits_ && target->size() == frameSize_;
    onTop_.clear();
    artChanged_ = changedWindow;
    matching_ = sameFrame && drawnUnkeptBefore_.empty();
    drawnUnkept_.clear();
    if (!target)
        return;
    std::vector<QRect> restore = sameFrame ? changedWindow : std::vector<QRect>{target->rect()};
    if (sameFrame && !matching_) {
        for (const DrawCall& call : onTopBefore_)
            restore.push_back(call.bounds);
        restore.insert(restore.end(), drawnUnkeptBefore_.begin(), drawnUnkeptBefore_.end());
    }
    RestoreFrame(*target, restore);
}

void PaintBuffers::RestoreFrame(QImage& frame, const std::vector<QRect>& areas) const
{
    // Each area on its own, however many: only the rows inside them are
    // copied.
    const QImage& art = stretched_.Image();
    CopyAreas(frame, art, areas);
    // A window sized by its strips beyond its art shows there what a first
    // paint leaves: nothing.
    if (art.size() == frame.size())
        return;
    const QRegion beyondArt = QRegion(frame.rect()) - QRegion(art.rect());
    QPainter painter;
    for (const QRect& area : areas)
        for (const QRect& part : beyondArt.intersected(area)) {
            if (!painter.isActive())
                painter.begin(&frame);
            painter.fillRect(part, QColor(CWnd::kUnpainted));
        }
}

int PaintBuffers::DrawOnTop(const CDC& frame, DrawCall call)
{
    const std::size_t at = onTop_.size();
    if (matching_) {
        if (at < onTopBefore_.size() && call.DrawsTheSameAs(onTopBefore_[at])) {
            // Its pixels are on the frame, but where the art changed under it.
            call.bounds = onTopBefore_[at].bounds;
            call.result = onTopBefore_[at].result;
            if (Meets(call.bounds, artChanged_))
                frame.Perform(call, artChanged_);
            onTop_.push_back(std::move(call));
            return onTop_.back().result;
        }
        // This paint draws otherwise than the last one from here: the art goes
        // back under all that was on top, and the calls so far are drawn again.
        matching_ = false;
        std::vector<QRect> under = artChanged_;
        for (const DrawCall& before : onTopBefore_)
            under.push_back(before.bounds);
        if (frame.Target())
            RestoreFrame(*frame.Target(), under);
        for (DrawCall& earlier : onTop_)
            frame.Perform(earlier);
    }
    const int result = frame.Perform(call);
    onTop_.push_back(std::move(call));
    return result;
}

void PaintBuffers::Presented(const CDC& frame)
{
    QImage* const target = frame.Target();
    // Calls the last paint made past this paint's last one leave their
    // pixels: the art goes back there, under the calls that reach it.
    if (matching_ && target && onTop_.size() < onTopBefore_.size()) {
        std::vector<QRect> gone;
        for (std::size_t i = onTop_.size(); i < onTopBefore_.size(); ++i)
            if (!onTopBefore_[i].bounds.isEmpty())
                gone.push_back(onTopBefore_[i].bounds);
        if (!gone.empty()) {
            RestoreFrame(*target, gone);
            for (DrawCall& call : onTop_)
                if (Meets(call.bounds, gone))
                    frame.Perform(call, gone);
        }
    }
    matching_ = false;
    onTopBefore_.swap(onTop_);
    onTop_.clear();
    drawnUnkeptBefore_.swap(drawnUnkept_);
    drawnUnkept_.clear();
    frameBits_ = target ? target->constBits() : nullptr;
    frameSize_ = target ? target->size() : QSize();
}

void PaintBuffers::Forget()
{
    composedBefore_ = false;
    composedOn_[0] = composedOn_[1] = 0;
    frameBits_ = nullptr;
    onTopBefore_.clear();
}

#include "platform/gui/ColourKeyShape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Word = std::uint64_t;
constexpr int kWordBits = 64;

// The art pixels, along one axis, that a smoothed stretch may blend into one
// window pixel. Enlarging interpolates between the two art pixels around the
// pixel's centre; shrinking averages the pixels it covers, partly covered
// ones at both ends included. One art pixel more on the near side, and on the
// far side when shrinking, keeps the reach safe from rounding in the stretch.
struct Span {
    int first;
    int last;
};

std::vector<Span> Reach(int window, int art)
{
    std::vector<Span> spans(static_cast<std::size_t>(window));
    const double ratio = static_cast<double>(art) / window;
    for (int d = 0; d < window; ++d) {
        const int first = static_cast<int>(std::floor(d * ratio)) - 1;
        const double end = (d + 1) * ratio;
        const int last = ratio > 1.0 ? static_cast<int>(std::floor(end)) + 1 : static_cast<int>(std::ceil(end));
        spans[static_cast<std::size_t>(d)] = {std::clamp(first, 0, art - 1), std::clamp(last, 0, art - 1)};
    }
    return spans;
}

bool AnyBit(const std::vector<Word>& bits, Span span)
{
    for (int x = span.first; x <= span.last; ++x)
        if (bits[static_cast<std::size_t>(x / kWordBits)] >> (x % kWordBits) & 1u)
            return true;
    return false;
}

} // namespace

QBitmap ColourKeyShape(const QImage& source, QRgb key, QSize window)
{
    const QImage art = source.convertToFormat(QImage::Format_RGB32);
    key |= 0xFF000000u;
    if (art.isNull() || window.isEmpty())
        return {};
    if (art.size() == window)
        return QBitmap::fromImage(art.createMaskFromColor(key, Qt::MaskInColor));

    // One bit per key pixel of the art, row by row: all the pass keeps of it.
    const int artWidth = art.width();
    const std::size_t words = static_cast<std::size_t>((artWidth + kWordBits - 1) / kWordBits);
    std::vector<Word> holes(words * static_cast<std::size_t>(art.height()), 0);
    std::vector<bool> rowHasHole(static_cast<std::size_t>(art.height()), false);
    for (int y = 0; y < art.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(art.constScanLine(y));
        Word* row = holes.data() + words * static_cast<std::size_t>(y);
        for (int x = 0; x < artWidth; ++x)
            if ((pixel[x] | 0xFF000000u) == key) {
                row[x / kWordBits] |= Word{1} << (x % kWordBits);
                rowHasHole[static_cast<std::size_t>(y)] = true;
            }
    }

    const std::vector<Span> across = Reach(window.width(), artWidth);
    const std::vector<Span> down = Reach(window.height(), art.height());
    QImage shape(window, QImage::Format_MonoLSB);
    shape.setColorCount(2);
    shape.setColor(0, 0xFFFFFFFFu);
    shape.setColor(1, 0xFF000000u);
    std::vector<Word> reached(words);
    for (int y = 0; y < window.height(); ++y) {
        uchar* out = shape.scanLine(y);
        const Span rows = down[static_cast<std::size_t>(y)];
        std::fill(reached.begin(), reached.end(), 0);
        bool any = false;
        for (int r = rows.first; r <= rows.last; ++r) {
            if (!rowHasHole[static_cast<std::size_t>(r)])
                continue;
            any = true;
            const Word* row = holes.data() + words * static_cast<std::size_t>(r);
            for (std::size_t w = 0; w < words; ++w)
                reached[w] |= row[w];
        }
        std::fill(out, out + shape.bytesPerLine(), any ? 0 : 0xFF);
        if (!any)
            continue;
        for (int x = 0; x < window.width(); ++x)
            if (!AnyBit(reached, across[static_cast<std::size_t>(x)]))
                out[x / 8] |= static_cast<uchar>(1u << (x % 8));
    }
    return QBitmap::fromImage(shape);
}

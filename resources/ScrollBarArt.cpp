#include "resources/ScrollBarArt.h"

#include "app/keyassign/rules/PageSwitching.h"
#include "app/keyassign/rules/ScrollBarGeometry.h"
#include "resources/ArtKit.h"

#include <QPainter>

#include <array>

namespace resart {

namespace {

// The bar keeps this many pixels at each end of the thumb cell unstretched.
constexpr int kThumbEnd = 3;

constexpr std::array<ItemState, 3> kRows{ItemState::Normal, ItemState::Hover, ItemState::Selected};

} // namespace

int ScrollSkinCellSize()
{
    return PresetBarPlace(1, 1.0f).width;
}

QImage RenderScrollBarSkin()
{
    const int cell = ScrollSkinCellSize();
    QImage image(9 * cell, 3 * cell, QImage::Format_RGB32);
    image.fill(qRgb(24, 24, 24));
    QPainter p(&image);
    for (bool horizontal : {false, true})
        for (int row = 0; row < 3; ++row) {
            const ItemState state = kRows[static_cast<std::size_t>(row)];
            const auto at = [&](int part) { return ToQRect(ScrollSkinCell(part, row, cell, horizontal)); };
            const int turn = horizontal ? 2 : 0;
            DrawArrowCell(p, at(kPartLineUp), turn, state);
            DrawArrowCell(p, at(kPartLineDown), turn + 1, state);
            DrawThumbCell(p, at(kPartThumb), horizontal, kThumbEnd, state);
            // The track has no hover or pressed look; its other rows repeat row 0.
            DrawTrackCell(p, at(kPartPageUp), horizontal);
        }
    return image;
}

} // namespace resart

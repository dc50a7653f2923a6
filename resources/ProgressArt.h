// The progress dialog's art: background, hover copy and the bar picture.
#pragma once

#include "resources/ArtKit.h"
#include "resources/ResourceIds.h"

#include <QImage>
#include <QSize>

#include <array>

namespace resart {

struct ProgressArtItem {
    int id;
    RECT rect;
    bool textOnly;
    Glyph glyph;
};

// The dialog's items in bitmap pixels: close box, cancel button (its caption
// is the text item over it), message and title.
inline constexpr std::array<ProgressArtItem, 5> kProgressItems{{
    {89, {332, 9, 355, 45}, false, Glyph::Exit},
    {93, {237, 201, 327, 235}, false, Glyph::None},
    {187, {42, 116, 333, 135}, true, Glyph::None},
    {188, {100, 13, 266, 45}, true, Glyph::None},
    {193, {237, 211, 327, 235}, true, Glyph::None},
}};

// The strip of the bar picture the dialog copies, 27 pixels high from x 40,
// y 150; a full bar of the short operations is 300 pixels wide.
inline constexpr RECT kProgressBar{40, 150, 340, 177};

QSize ProgressCanvasSize();

// face: Background, Hover or Bar.
QImage RenderProgress(resids::Face face);

} // namespace resart

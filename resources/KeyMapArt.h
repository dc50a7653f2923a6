// The key assignment dialog's page pictures, drawn from its item table: the
// frame and one page's items, page 6 per keyboard model.
#pragma once

#include "resources/ArtKit.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace resart {

struct KeyMapArtItem {
    int id;
    RECT rect;
    QString name; // a catalogue entry's English name
    bool textOnly;
    bool textRow;
};

// One canvas for all pages, so a page switch keeps the window's size: every
// item of every page of every DeviceType, the edits and scroll bars the
// dialog places, and the 6-pixel sizing strips, rounded up to a multiple of 4.
QSize KeyMapCanvasSize();

// The live items of page (1..7) for deviceType, frame included, in table order.
std::vector<KeyMapArtItem> KeyMapPageItems(int page, int deviceType);

// The page (1..7) that picture id belongs to; 0 when it is no page picture.
int KeyMapPageOf(int id);

// The items picture id shows: those of every DeviceType that loads it, each
// rectangle once. Pictures shared by variants (page 6 hover and selected)
// hold the union, and the window copies only its own items' rectangles.
std::vector<KeyMapArtItem> KeyMapPictureItems(int id);

// Picture id in state (Normal for the background); null when id is no page
// picture.
QImage RenderKeyMap(int id, ItemState state);

} // namespace resart

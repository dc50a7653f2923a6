// The rapid trigger page's and value editor's art, drawn from the same
// tables the windows fill their items from.
#pragma once

#include "resources/ArtKit.h"
#include "resources/ResourceIds.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace resart {

// The page's live items for deviceType, in slot order; empty for a type
// without the page. Keys carry their names even where the page's own items
// do not, for the picture.
std::vector<KeyArtItem> TriggerPageItems(int deviceType);

// The page's canvas for deviceType's family: every item, the InfoPanel and
// the 6-pixel sizing strips, rounded up to a multiple of 4; empty without
// the page.
QSize TriggerCanvasSize(int deviceType);

// The page's background, or with lit set its lit picture: keys in the
// selected look, buttons in the hover look.
QImage RenderTriggerPage(int deviceType, bool lit);

QSize TriggerEditorCanvasSize();

// The editor's gauge column, in its pictures' pixels.
RECT TriggerGaugeColumn();

// The editor's pictures: the background with the gauge's scale for
// deviceType; the hover (and the unused selected) picture with every button
// lit and the gauge column filled with the bar the editor copies.
QImage RenderTriggerEditor(int deviceType, resids::Face face);

} // namespace resart

// The multi-key colour selection dialog's art, drawn from the same tables
// the dialog fills its items from.
#pragma once

#include "platform/base/Geometry.h"
#include "resources/ArtKit.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace resart {

// The dialog's live items for deviceType, in slot order; empty above 144.
std::vector<KeyArtItem> MultiSelectItems(int deviceType);

// As large as the backlight settings dialog's pictures of the same group.
QSize MultiSelectCanvasSize(int deviceType);

// Where lit buttons of the backlight settings dialog stand in the lit
// picture, for the groups whose two dialogs share that picture; empty for
// the others.
std::vector<RECT> SharedBacklightButtons(int deviceType);

// The background, or with lit set the lit copy: keys in the selected look,
// the close box and Set Color button in the hover look (and, where the
// backlight settings dialog lights its buttons from the same picture, its
// buttons too).
QImage RenderMultiSelect(int deviceType, bool lit);

} // namespace resart

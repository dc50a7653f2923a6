/*
 * Paints a dark panel on a window's colour key, captioned with the window's role and the picture's
 * face name, for the windows listed in kWindows. RowOf finds a window's row, and both
 * PlaceholderSize and RenderPlaceholder return empty for a window without one.
 */
#include "resources/PlaceholderArt.h"

#include "resources/ArtKit.h"
#include "resources/MainArt.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace resart {

namespace {

using resids::Face;
using resids::Window;

struct WindowRow {
    Window window;
    QSize size;       // empty: the family's main-window canvas
    QRgb key;
    int cornerRadius;
    const char* role;
};

constexpr auto kWindows = std::to_array<WindowRow>({
    {Window::Track, {}, kNearBlueKey, 14, "Key travel"},
});

// Indexed by the Face value of a use, so this order must follow resids::Face's enumerators.
constexpr auto kFaceNames = std::to_array<const char*>({"background", "hover", "selected", "overlay", "bar", "skin"});

const WindowRow* RowOf(Window window)
{
    for (const WindowRow& row : kWindows)
        if (row.window == window)
            return &row;
    return nullptr;
}

} // namespace

QSize PlaceholderSize(Window window, int deviceType)
{
    const WindowRow* row = RowOf(window);
    if (!row)
        return {};
    return row->size.isEmpty() ? MainCanvasSize(deviceType) : row->size;
}

QImage RenderPlaceholder(const resids::BitmapUse& use, int deviceType)
{
    const WindowRow* row = RowOf(use.window);
    const QSize size = PlaceholderSize(use.window, deviceType);
    if (!row || size.isEmpty())
        return {};
    QImage image = NewCanvas(size, row->key, row->cornerRadius);
    QPainter p(&image);
    const QString role = QString::fromLatin1(row->role);
    const QString face = QString::fromLatin1(kFaceNames[static_cast<std::size_t>(use.face)]);
    const QRect all(0, 0, size.width(), size.height());
    // The role's text height is an eighth of the canvas height, clamped to 8..28, and the face
    // name's is two thirds of that; a 400-pixel-high canvas gives 28 and 18.
    const int height = std::clamp(size.height() / 8, 8, 28);
    DrawCaption(p, all.adjusted(8, 0, -8, -height), role, height, QColor(200, 200, 200));
    DrawCaption(p, all.adjusted(8, height, -8, 0), face, height * 2 / 3, QColor(140, 140, 150));
    return image;
}

} // namespace resart

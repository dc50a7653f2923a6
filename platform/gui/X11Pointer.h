// The pointer as the X server has it now, rather than as the queued events
// tell it, and the window manager's move of a window: what it takes to hand
// a drag to the window manager only while the button is really down, and
// never to leave one running after the release.
#pragma once

#include <QWindow>

#include <optional>

namespace x11pointer {

// Hands window to the window manager to be moved (direction 8) or sized
// from an edge (the _NET_WM_MOVERESIZE directions: 3 right, 4 bottom right,
// 5 bottom), as from the press at grabbedAt (screen pixels): the window then
// keeps the point the user took hold of under the pointer. False where no
// window manager does this; nullopt off X11.
std::optional<bool> StartMoveResize(const QWindow& window, QPoint grabbedAt, int direction);

// Whether the left button is down now; nullopt off X11.
std::optional<bool> LeftButtonDown();

// Asks the window manager to end the move or resize it runs for window
// (_NET_WM_MOVERESIZE_CANCEL), or not to start one it has been asked for;
// it ignores this when it runs none.
void CancelMoveResize(const QWindow& window);

} // namespace x11pointer

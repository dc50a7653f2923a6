/*
 * Replaces the window's WM_TRANSIENT_FOR with the owner's X window id and flushes, so the request
 * goes to the server at once; it does nothing without an X connection.
 */
#include "platform/gui/X11Owner.h"

#include "platform/gui/X11Connection.h"

namespace x11owner {

void SetOwner(const QWindow& window, const QWindow& owner)
{
    xcb_connection_t* connection = x11::Connection();
    if (!connection)
        return;
    const auto ownerId = static_cast<xcb_window_t>(owner.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
}

} // namespace x11owner

/*
 * Talks to the window manager directly over Qt's xcb connection. StartMoveResize first checks that
 * a window manager is running and lists _NET_WM_MOVERESIZE, then releases this client's pointer
 * grab and sends the request to the root window as a client message. CancelMoveResize sends the
 * same message with the cancel direction. LeftButtonDown asks the server for the pointer's current
 * button state.
 */
#include "platform/gui/X11Pointer.h"

#include "platform/gui/X11Connection.h"

#include <algorithm>
#include <array>

namespace x11pointer {
namespace {

using x11::Atom;
using x11::Connection;
using x11::Reply;
using x11::Root;

// The window a property of window names, or none.
xcb_window_t NamedWindow(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    // Only a single 32-bit value counts as a window; a failed request, another format or another
    // length gives XCB_NONE.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return XCB_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

bool SupportedByWindowManager(xcb_connection_t* connection, xcb_atom_t atom)
{
    // A window manager that has gone may leave its list behind; one that
    // runs keeps a check window that names itself.
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t running = NamedWindow(connection, Root(connection), check);
    if (running == XCB_NONE || NamedWindow(connection, running, check) != running)
        return false;
    const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, Root(connection), supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, four per atom.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, atom) != atoms + count;
}

void SendMoveResize(xcb_connection_t* connection, const QWindow& window, std::array<uint32_t, 5> data)
{
    // Zeroed first, so the unused fields go out as 0.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = Atom(connection, "_NET_WM_MOVERESIZE");
    std::copy(data.begin(), data.end(), message.data.data32);
    // Sent to the root window with the substructure masks, as EWMH requires for requests a window
    // manager acts on.
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

constexpr uint32_t kLeftButton = 1;
constexpr uint32_t kFromApplication = 1;

} // namespace

std::optional<bool> StartMoveResize(const QWindow& window, QPoint grabbedAt, int direction)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return std::nullopt;
    if (!SupportedByWindowManager(connection, Atom(connection, "_NET_WM_MOVERESIZE")))
        return false;
    // The window manager takes the pointer only once this client lets go
    // of the grab its press gave it.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    // Qt positions are in device-independent pixels; at a device pixel ratio of 2, (100, 40)
    // becomes (200, 80) in the X server's pixels.
    const QPoint at = grabbedAt * window.devicePixelRatio();
    SendMoveResize(connection, window,
                   {static_cast<uint32_t>(at.x()), static_cast<uint32_t>(at.y()), static_cast<uint32_t>(direction),
                    kLeftButton, kFromApplication});
    return true;
}

std::optional<bool> LeftButtonDown()
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return std::nullopt;
    const xcb_window_t root = Root(connection);
    const Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr));
    // A failed query also gives nullopt, since the button state is then unknown.
    if (!reply)
        return std::nullopt;
    return (reply->mask & XCB_BUTTON_MASK_1) != 0;
}

void CancelMoveResize(const QWindow& window)
{
    constexpr uint32_t kCancel = 11;
    // Sends zeros for the position and button, with only the cancel direction and the source set.
    if (xcb_connection_t* connection = Connection())
        SendMoveResize(connection, window, {0, 0, kCancel, 0, kFromApplication});
}

} // namespace x11pointer

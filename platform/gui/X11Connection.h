// The program's own connection to the X server, for the few requests the
// platform layer makes beside Qt's: off X11 there is none.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace x11 {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Qt's connection; null off X11.
xcb_connection_t* Connection();
xcb_window_t Root(xcb_connection_t* connection);
xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

} // namespace x11

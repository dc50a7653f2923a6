// The session keeps its X connection as an opaque pointer, so that its header
// needs no Xlib; its files see it as the Display it is.
#pragma once

#include <X11/Xlib.h>

namespace x11test {

inline Display* AsDisplay(void* x) { return static_cast<Display*>(x); }

} // namespace x11test

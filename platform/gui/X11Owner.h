// Tells the window manager whose a window is (WM_TRANSIENT_FOR), so that it
// keeps the window above its owner: a click on the owner behind a dialog does
// not raise the owner over it. Qt is not told: it would move the keyboard
// focus otherwise when such a window goes.
#pragma once

#include <QWindow>

namespace x11owner {

// After window is shown (showing it again clears this); nothing off X11.
void SetOwner(const QWindow& window, const QWindow& owner);

} // namespace x11owner

// A check for the tests of every window: with KESH_PAINT_CHECK set, each
// repaint is drawn a second time from scratch, into a frame as new as a
// first paint's, and the two must be the same to the pixel. The first pixel
// that differs ends the program with the window and the place, so a mistake
// of what a repaint keeps from the last one shows in whichever test drives
// that window.
#pragma once

#include <functional>

class CDC;
class CWnd;

namespace paintcheck {

bool On();

// Compares the frame window's repaint drew (repainted) with what paint
// draws into a fresh frame of the window through the DC it is handed.
void Compare(CWnd& window, const CDC& repainted, const std::function<void(CDC& fresh)>& paint);

} // namespace paintcheck

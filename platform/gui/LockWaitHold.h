// What arrives on its own while a save or an open waits for a file's lock (a
// posted message such as the notice that the keyboard has gone, the quit, a
// timer's tick) is held until the wait has ended. The wait handles events
// only so that the windows paint: a window opened inside it could never be
// answered, since the user's input is dropped there, and a command run inside
// it would run in the middle of the save or the open.
//
// Held calls run once the wait has ended, in the order they arrived, each
// from the event loop as it would have had it arrived at that moment: a
// message box the first opens runs the next inside its own loop.
#pragma once

#include <functional>

namespace lockwaithold {

// Whether a call now would be held: a wait is under way, or calls held by
// one still wait their turn.
bool Holding();
// Runs call now, or holds it when Holding().
void RunOrHold(std::function<void()> call);

// The wait's seam (LockWaitPainting): from the wait's first pause to its end.
void WaitBegan();
void WaitEnded();

} // namespace lockwaithold

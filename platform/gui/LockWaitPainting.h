// What the program does while a save or an open waits for a file's lock:
// its windows go on painting and following the pointer (a key under it
// lights), under a busy cursor, while the user's clicks and keys are dropped
// (also the release, after the wait, of a button pressed during it, wherever
// it goes), so nothing the user does meanwhile acts, now or later; what
// arrives on its own is held until the wait ends (LockWaitHold.h).
#pragma once

#include "platform/safefile/LockWait.h"

#include <QObject>
#include <Qt>

class QMouseEvent;

class LockWaitPainting : public QObject, public LockWaitObserver {
public:
    void Waiting() override;
    void Ended() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After the wait: whether event is the release of a press made during
    // it; forgets the presses whose releases can no longer come.
    bool DropReleaseAfterWait(const QMouseEvent& event);
    void StopFiltering();

    bool waiting_ = false;
    bool filtering_ = false;
    // Buttons pressed during the wait, whose releases are still to come.
    Qt::MouseButtons droppedPresses_;
};

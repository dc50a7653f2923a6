// The application every GUI test runs in, created once per test program.
#pragma once

#include "platform/gui/GuiPlatform.h"

#include <QCoreApplication>
#include <QEventLoop>

// Runs queued calls and posted messages until none are left.
inline void ProcessPending()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A window's DC outside OnPaint (GetDC): draws into the window's frame and
// puts the change on screen.
#pragma once

#include "platform/gui/CPaintDC.h"

class CClientDC : public CPaintDC {
public:
    explicit CClientDC(CWnd* window) : CPaintDC(window) {}
};

// The DC of a window's OnPaint: draws into the frame being painted.
#pragma once

#include "platform/gui/CDC.h"
#include "platform/gui/CWnd.h"

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window) : window_(window) { SetTarget(window ? window->DrawingSurface() : nullptr); }

protected:
    void Drawn(const QRect& area) override
    {
        if (window_)
            window_->SurfaceChanged(area);
    }

private:
    CWnd* window_;
};

// The pictures a window drawn from art paints into, which live as long as
// the window: the memory picture composed at art resolution (two of them, the
// last one kept to see what changed), the composed art stretched to the
// window's size, and where the window drew on top of that art on its frame
// last time. A paint then stretches only the parts of the art that changed
// and puts back on the frame only those and what was drawn on top before.
#pragma once

#include "platform/gui/CBitmap.h"
#include "platform/gui/CPaintDC.h"

#include <QRect>
#include <QSize>

#include <vector>

class PaintBuffers {
public:
    // This paint's memory picture, holding a copy of background: where the
    // picture held the same background before, only what was drawn over it
    // then is put back.
    CBitmap& Compose(const CBitmap& background);
    // What the paint draws over the background in the memory picture, in art
    // pixels.
    void DrawnOnArt(const QRect& area);
    // Once the memory picture is composed: the stretched art follows it
    // where it changed, and the frame gets the stretched art back wherever
    // that changed or the last paint drew on top.
    void Present(CDC& frame, float scale);
    // What the window draws on top of the art in this paint, in frame pixels.
    void DrawnOnTop(const QRect& area) { drawnOnTop_.push_back(area); }
    // At the end of the paint: the frame as it now stands on screen.
    void Presented(const QImage* frame);
    // The next paint does everything again.
    void Forget();

    // Parts of two pictures of one size whose pixels differ, as runs of
    // tiles; the whole picture when the sizes differ. With candidates, only
    // the tiles they touch are compared: the pictures are alike elsewhere.
    static std::vector<QRect> ChangedAreas(const QImage& now, const QImage& before,
                                           const std::vector<QRect>* candidates = nullptr);

private:
    CBitmap composed_[2];
    // Per memory picture: the background it was composed on and what was
    // drawn over it then.
    qint64 composedOn_[2] = {0, 0};
    std::vector<QRect> drawnOnArt_[2];
    int current_ = 0;
    bool composedBefore_ = false;
    CBitmap stretched_;
    std::vector<QRect> drawnOnTop_;
    std::vector<QRect> drawnOnTopBefore_;
    const uchar* frameBits_ = nullptr;
    QSize frameSize_;
};

// The memory DC the art is composed with: it tells the buffers where the
// paint drew over the background.
class ComposeDC : public CDC {
public:
    explicit ComposeDC(PaintBuffers& buffers) : buffers_(buffers) {}

protected:
    void Drawn(const QRect& area) override { buffers_.DrawnOnArt(area); }

private:
    PaintBuffers& buffers_;
};

// The window DC the texts and marks on top of the art are drawn with: it
// tells the buffers where it drew.
class OnTopDC : public CPaintDC {
public:
    OnTopDC(CWnd* window, PaintBuffers& buffers) : CPaintDC(window), buffers_(buffers) {}

protected:
    void Drawn(const QRect& area) override
    {
        CPaintDC::Drawn(area);
        buffers_.DrawnOnTop(area);
    }

private:
    PaintBuffers& buffers_;
};

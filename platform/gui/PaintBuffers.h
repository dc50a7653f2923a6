// The pictures a window drawn from art paints into, which live as long as
// the window: the memory picture composed at art resolution (two of them, the
// last one kept to see what changed), the composed art stretched to the
// window's size, and the calls that drew on top of that art on its frame
// last time. A paint then stretches only the parts of the art that changed,
// puts back on the frame only those, and draws on top only where the art
// changed or the calls differ from the last paint's: texts are the costly
// part of a paint, and a hover changes none of them.
#pragma once

#include "platform/gui/CBitmap.h"
#include "platform/gui/CPaintDC.h"
#include "platform/gui/DrawCall.h"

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
    // where it changed, and the frame gets the stretched art back there
    // (all of it on a frame new to the buffers, and nothing where the frame
    // reaches past the art).
    void Present(CDC& frame, float scale);
    // A call on top of the art in this paint, drawn on frame where its pixels
    // are not there yet; gives back what it returns.
    int DrawOnTop(const CDC& frame, DrawCall call);
    // Drawing on top of the art that is not kept as a call, in frame pixels:
    // the next paint puts the art back under all that was on top.
    void DrawnOnTop(const QRect& area) { drawnUnkept_.push_back(area); }
    // At the end of the paint, the frame as it now stands on screen.
    void Presented(const CDC& frame);
    // The next paint does everything again.
    void Forget();

    // Parts of two pictures of one size whose pixels differ, as runs of
    // tiles; the whole picture when the sizes differ. With candidates, only
    // they are compared, and those that differ are given back: the pictures
    // are alike elsewhere.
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
    // Puts the stretched art back on the frame inside areas, and nothing
    // where they reach past it.
    void RestoreFrame(QImage& frame, const std::vector<QRect>& areas) const;
    // The calls on top of this paint and the last one, and where the art
    // changed under them in this one. While the calls match the last
    // paint's one by one, only those over changed art are drawn, and only
    // there; from the first call that differs every call is drawn again.
    std::vector<DrawCall> onTop_;
    std::vector<DrawCall> onTopBefore_;
    std::vector<QRect> artChanged_;
    bool matching_ = false;
    std::vector<QRect> drawnUnkept_;
    std::vector<QRect> drawnUnkeptBefore_;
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
// hands its calls to the buffers, and tells them where else it drew.
class OnTopDC : public CPaintDC {
public:
    OnTopDC(CWnd* window, PaintBuffers& buffers) : CPaintDC(window), buffers_(buffers) {}

protected:
    void Drawn(const QRect& area) override
    {
        CPaintDC::Drawn(area);
        buffers_.DrawnOnTop(area);
    }
    bool TakesCalls() const override { return true; }
    int TakeCall(DrawCall call) override { return buffers_.DrawOnTop(*this, std::move(call)); }

private:
    PaintBuffers& buffers_;
};

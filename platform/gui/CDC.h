// A device context: drawing state (font, colours, pen, brush, modes) over a
// target picture. A memory DC draws into the bitmap selected into it; a
// window's DC (CPaintDC) into the window's frame. Each call paints
// and finishes, so no painter outlives the picture it drew on.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CBrush.h"
#include "platform/gui/CFont.h"
#include "platform/gui/CPen.h"
#include "platform/gui/DrawCall.h"

#include <QRect>

#include <string>
#include <vector>

class QPainter;

class CDC {
public:
    CDC() = default;
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory DC; it draws once a bitmap is selected into it.
    BOOL CreateCompatibleDC(CDC* /*reference*/) { return TRUE; }
    void DeleteDC() { bitmap_ = nullptr; target_ = nullptr; }

    CBitmap* SelectObject(CBitmap* bitmap);
    const CFont* SelectObject(const CFont* font);
    const CBrush* SelectObject(const CBrush* brush);
    const CPen* SelectObject(const CPen* pen);

    COLORREF SetTextColor(COLORREF colour);
    COLORREF SetBkColor(COLORREF colour);
    int SetBkMode(int mode);
    int SetStretchBltMode(int mode);
    COLORREF GetTextColor() const { return textColour_; }

    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop = SRCCOPY);
    // HALFTONE scales smoothly (area-averaged when shrinking); any other mode
    // takes the nearest pixel.
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw, int sh,
                    DWORD rop = SRCCOPY);
    void FillSolidRect(const RECT& rect, COLORREF colour);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    // Outline in the pen, inside in the brush; right and bottom edges excluded.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const RECT& rect) { return Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
    // Draws text in rect with the DrawText formats; returns the text height.
    int DrawText(const std::wstring& text, RECT* rect, UINT format);
    // Width of the widest line of text in the selected font, as DrawText
    // with format would lay it out.
    int TextWidth(const std::wstring& text, UINT format) const;
    // Rows from the top of text's first line, as DrawText places it, down to
    // the first row its letters ink in the selected font; 0 for no ink.
    int InkTop(const std::wstring& text) const;
    COLORREF GetPixel(int x, int y) const;

    QImage* Target() const { return target_; }

    // Drawing calls change only pixels inside these areas (of the target);
    // no areas, no clip.
    void ClipToAreas(std::vector<QRect> areas) { clip_ = std::move(areas); }

    // Draws a recorded call onto this DC's target as it was drawn where it
    // was made, only inside within as well when it holds areas; sets the
    // call's bounds and result and gives back the result.
    int Perform(DrawCall& call, const std::vector<QRect>& within = {}) const;

protected:
    void SetTarget(QImage* target) { target_ = target; }
    // Called after every drawing call; window DCs schedule the screen update.
    virtual void Drawn(const QRect& area) {}
    // A DC that keeps a paint's calls (texts, fills and rectangles) is
    // handed each of them, with the DC's state at the time, in place of
    // drawing it, and gives back what the call returns.
    virtual bool TakesCalls() const { return false; }
    virtual int TakeCall(DrawCall call) { return 0; }

private:
    // A call of kind on area, in the DC's clip, for TakeCall.
    DrawCall CallOf(DrawCall::Kind kind, const QRect& area) const;
    bool Prepare(QPainter& painter) const;
    // BitBlt between two pictures of one 32-bit format, within the clip, as
    // plain row copies; false for pictures of other formats.
    bool CopyRows(int x, int y, int width, int height, const QImage& source, int sx, int sy);
    // Whether fills write the target's pixels themselves: on 32-bit pictures
    // (all the program draws on) an opaque colour is one stored value, and
    // opening a painter costs far more than filling a key's frame.
    bool FillsPixels() const;
    // The part of area inside the target and the clip, filled with colour.
    void FillPixels(const QRect& area, QRgb colour);

    CBitmap* bitmap_ = nullptr;
    QImage* target_ = nullptr;
    const CFont* font_ = nullptr;
    const CBrush* brush_ = nullptr;
    const CPen* pen_ = nullptr;
    COLORREF textColour_ = RGB(0, 0, 0);
    COLORREF bkColour_ = RGB(255, 255, 255);
    int bkMode_ = OPAQUE;
    int stretchMode_ = COLORONCOLOR;
    std::vector<QRect> clip_;
};

#include "platform/gui/CDC.h"

#include "platform/gui/ColorConvert.h"
#include "platform/gui/DrawTextFormat.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <utility>

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    CBitmap* previous = bitmap_;
    bitmap_ = bitmap;
    target_ = bitmap ? &bitmap->Image() : nullptr;
    return previous;
}

const CFont* CDC::SelectObject(const CFont* font)
{
    const CFont* previous = font_;
    font_ = font;
    return previous;
}

const CBrush* CDC::SelectObject(const CBrush* brush)
{
    const CBrush* previous = brush_;
    brush_ = brush;
    return previous;
}

const CPen* CDC::SelectObject(const CPen* pen)
{
    const CPen* previous = pen_;
    pen_ = pen;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF colour)
{
    return std::exchange(textColour_, colour);
}

COLORREF CDC::SetBkColor(COLORREF colour)
{
    return std::exchange(bkColour_, colour);
}

int CDC::SetBkMode(int mode)
{
    return std::exchange(bkMode_, mode);
}

int CDC::SetStretchBltMode(int mode)
{
    return std::exchange(stretchMode_, mode);
}

bool CDC::Prepare(QPainter& painter) const
{
    if (!target_ || target_->isNull())
        return false;
    if (!painter.begin(target_))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, false);
    return true;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD)
{
    if (!source || !source->target_ || width <= 0 || height <= 0)
        return FALSE;
    // Read through a copy: source and target may be the same picture.
    const QImage part = source->target_->copy(sx, sy, width, height);
    QPainter painter;
    if (!Prepare(painter))
        return FALSE;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, part);
    painter.end();
    Drawn(QRect(x, y, width, height));
    return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw, int sh, DWORD)
{
    if (!source || !source->target_ || width <= 0 || height <= 0 || sw <= 0 || sh <= 0)
        return FALSE;
    const Qt::TransformationMode mode = stretchMode_ == HALFTONE ? Qt::SmoothTransformation : Qt::FastTransformation;
    const QImage part = source->target_->copy(sx, sy, sw, sh).scaled(width, height, Qt::IgnoreAspectRatio, mode);
    QPainter painter;
    if (!Prepare(painter))
        return FALSE;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, part);
    painter.end();
    Drawn(QRect(x, y, width, height));
    return TRUE;
}

void CDC::FillSolidRect(const RECT& rect, COLORREF colour)
{
    FillSolidRect(rect.left, rect.top, rect.Width(), rect.Height(), colour);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour)
{
    if (cx <= 0 || cy <= 0)
        return;
    QPainter painter;
    if (!Prepare(painter))
        return;
    painter.fillRect(QRect(x, y, cx, cy), ToQColor(colour));
    painter.end();
    Drawn(QRect(x, y, cx, cy));
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return FALSE;
    const QRect area(left, top, right - left, bottom - top);
    QPainter painter;
    if (!Prepare(painter))
        return FALSE;
    painter.fillRect(area, ToQColor(brush_ ? brush_->Colour() : RGB(255, 255, 255)));
    const QColor outline = ToQColor(pen_ ? pen_->Colour() : RGB(0, 0, 0));
    const int w = std::min({pen_ ? pen_->Width() : 1, area.width(), area.height()});
    painter.fillRect(QRect(left, top, area.width(), w), outline);
    painter.fillRect(QRect(left, bottom - w, area.width(), w), outline);
    painter.fillRect(QRect(left, top, w, area.height()), outline);
    painter.fillRect(QRect(right - w, top, w, area.height()), outline);
    painter.end();
    Drawn(area);
    return TRUE;
}

int CDC::DrawText(const std::wstring& text, RECT* rect, UINT format)
{
    if (!rect)
        return 0;
    QPainter painter;
    if (!Prepare(painter))
        return 0;
    if (font_)
        painter.setFont(font_->Font());
    const QRect area(rect->left, rect->top, rect->Width(), rect->Height());
    const QString shown = DrawTextFormat::Text(text, format);
    const int flags = DrawTextFormat::QtFlags(format);
    const QRect bounds = painter.boundingRect(area, flags, shown);
    if (!(format & DT_NOCLIP))
        painter.setClipRect(area);
    if (bkMode_ == OPAQUE)
        painter.fillRect(bounds, ToQColor(bkColour_));
    painter.setPen(ToQColor(textColour_));
    painter.drawText(area, flags, shown);
    painter.end();
    Drawn(format & DT_NOCLIP ? bounds : area.intersected(bounds));
    return bounds.height();
}

int CDC::TextWidth(const std::wstring& text, UINT format) const
{
    const QFontMetrics metrics(font_ ? font_->Font() : QFont());
    int widest = 0;
    for (const QString& line : DrawTextFormat::Text(text, format).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    if (!target_ || !target_->valid(x, y))
        return 0xFFFFFFFF;
    return FromQColor(QColor(target_->pixel(x, y)));
}

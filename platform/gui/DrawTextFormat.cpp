/*
 * Turns DrawText format bits into Qt alignment and text flags, and normalises line breaks the way
 * the format asks.
 */
#include "platform/gui/DrawTextFormat.h"

namespace DrawTextFormat {

// Centre beats right. Vertical centring or bottom applies only with DT_SINGLELINE: DT_VCENTER
// alone gives AlignTop.
int QtFlags(unsigned format)
{
    int flags = 0;
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        flags |= Qt::AlignVCenter;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    else if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    return flags;
}

QString Text(const std::wstring& text, unsigned format)
{
    QString s = QString::fromStdWString(text);
    // CRLF goes first, so a pair becomes one break, not two.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    if (format & DT_SINGLELINE)
        s.replace(QChar('\n'), QChar(' '));
    return s;
}

} // namespace DrawTextFormat

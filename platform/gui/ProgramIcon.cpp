/*
 * Draws the program's icon at any square size with QPainter, and gathers several sizes into one
 * CIcon.
 */
#include "platform/gui/ProgramIcon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

QImage ProgramIconPicture(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20));
    // The corner radius and the letter's height scale with side: at 48 pixels, the radius is 8 and
    // the letter 36 pixels.
    painter.drawRoundedRect(QRectF(0, 0, side, side), side / 6.0, side / 6.0);
    QFont font;
    font.setBold(true);
    font.setPixelSize(side * 3 / 4);
    painter.setFont(font);
    painter.setPen(QColor(255, 111, 0));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("K"));
    painter.end();
    return picture;
}

CIcon ProgramIcon()
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(ProgramIconPicture(side)));
    return CIcon(icon);
}

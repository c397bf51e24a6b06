// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/kind_pictures.h"

#include "desktop/message_box.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace dm {
namespace {

// Draws the message box pictures and the tick and cross marks with QPainter, so no image files are
// needed. Each drawing starts from a transparent pixmap made here, since a new QPixmap has
// undefined contents until filled. KindPicture paints the coloured shape first and the white or
// black sign over it.
QPixmap Blank(int size) {
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    return p;
}

// Leaves its font and pen set on the painter, so it is called after the shape has been drawn.
void Symbol(QPainter& g, const QRectF& r, const QString& text, const QColor& colour) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(22);
    f.setBold(true);
    g.setFont(f);
    g.setPen(colour);
    g.drawText(r, Qt::AlignCenter, text);
}

} // namespace

QPixmap KindPicture(int kind) {
    QPixmap pix = Blank(32);
    QPainter g(&pix);
    g.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the outline: half of the 1.5 pen lies outside the shape, reaching
    // from 0.25 to 31.75 within the 32 pixels.
    const QRectF box(1, 1, 30, 30);
    switch (kind) {
    case mkWarning: {
        const QPolygonF tri({QPointF(16, 1.5), QPointF(31, 30), QPointF(1, 30)});
        g.setPen(QPen(QColor(90, 60, 0), 1.5));
        g.setBrush(QColor(255, 204, 0));
        g.drawPolygon(tri);
        // This rectangle is centred at y 19 rather than 16, because the triangle's wide part is
        // low.
        Symbol(g, QRectF(0, 6, 32, 26), QStringLiteral("!"), Qt::black);
        break;
    }
    case mkError:
        g.setPen(QPen(QColor(120, 0, 0), 1.5));
        g.setBrush(QColor(220, 30, 30));
        g.drawEllipse(box);
        g.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(10, 10), QPointF(22, 22));
        g.drawLine(QPointF(22, 10), QPointF(10, 22));
        break;
    case mkInfo:
        g.setPen(QPen(QColor(0, 40, 120), 1.5));
        g.setBrush(QColor(40, 110, 230));
        g.drawEllipse(box);
        Symbol(g, box, QStringLiteral("i"), Qt::white);
        break;
    case mkConfirm:
        g.setPen(QPen(QColor(0, 80, 40), 1.5));
        g.setBrush(QColor(30, 160, 90));
        g.drawEllipse(box);
        Symbol(g, box, QStringLiteral("?"), Qt::white);
        break;
    // An unknown kind gives a fully transparent picture of the usual size, not a null pixmap.
    default: break;
    }
    return pix;
}

QPixmap TickGlyph() {
    QPixmap pix = Blank(16);
    QPainter g(&pix);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 150, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // One path rather than two lines, so that the round join applies at the corner of the tick.
    QPainterPath path(QPointF(2.5, 8.5));
    path.lineTo(6.5, 12.5);
    path.lineTo(13.5, 3.5);
    g.drawPath(path);
    return pix;
}

QPixmap CrossGlyph() {
    QPixmap pix = Blank(16);
    QPainter g(&pix);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(210, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    // The ends lie 3.5 from the edges; with round caps of radius 1.5 the strokes cover 2 to 14 of
    // the 16 pixels and are not cut off.
    g.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    g.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    return pix;
}

} // namespace dm

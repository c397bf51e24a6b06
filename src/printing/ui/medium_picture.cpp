// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ui/medium_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace dm {

// Paints a picture of a medium into a new pixmap: a transparent ground first, then each shape over
// the one before. Most measures are fractions of the size, so the drawing scales with the height.
// Any kind but Cassette takes the square branch.
QPixmap MediumPicture(LabelKind kind, int height) {
    // Integer arithmetic, rounded down: height 50 gives width 80, height 33 gives 52.
    const int width = kind == LabelKind::Cassette ? height * 8 / 5 : height;
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    // The inset leaves room for the outer half of the 1.5-wide pen.
    const QRectF r(1, 1, width - 2, height - 2);
    if (kind == LabelKind::Cassette) {
        p.setBrush(QColor(70, 70, 80));
        p.drawRoundedRect(r, 4, 4);
        p.setBrush(QColor(245, 240, 225));
        const QRectF label = r.adjusted(width * 0.08, height * 0.1, -width * 0.08, -height * 0.35);
        p.drawRect(label);
        p.setBrush(Qt::white);
        const double reel = height * 0.13;
        // Both reels follow the label's centre, so changing its margins moves them too.
        for (double cx : {width * 0.33, width * 0.67})
            p.drawEllipse(QPointF(cx, label.center().y()), reel, reel);
        p.setBrush(QColor(90, 90, 100));
        p.drawRect(QRectF(width * 0.3, height * 0.74, width * 0.4, height * 0.2));
    } else {
        p.setBrush(QColor(60, 110, 170));
        p.drawRoundedRect(r, 3, 3);
        p.setBrush(QColor(200, 205, 215));
        p.drawRect(QRectF(width * 0.35, 1, width * 0.45, height * 0.45));
        p.setBrush(QColor(245, 245, 245));
        p.drawRect(QRectF(width * 0.12, height * 0.55, width * 0.76, height * 0.35));
    }
    return pm;
}

} // namespace dm

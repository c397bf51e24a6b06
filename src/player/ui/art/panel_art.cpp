// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/art/panel_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace dm::art {
namespace {

// Paints the panel backgrounds, the mini title strip, the point marks, the position markers and
// the background tiles. Each picture function gets a transparent pixmap from Blank and draws on it
// in fixed logical coordinates; the pixel ratio changes only how many device pixels lie behind
// them. Blank sets that ratio before a painter is opened, which is what makes those coordinates
// logical. The two panel backgrounds share PanelFace and Groove and differ in height and in where
// the groove lies.
QPixmap Blank(QSize size, qreal dpr) {
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    return pm;
}

void PanelFace(QPainter& p, const QRectF& r) {
    QLinearGradient grad(r.topLeft(), r.bottomLeft());
    grad.setColorAt(0, QColor(0x48, 0x50, 0x62));
    grad.setColorAt(0.08, QColor(0x34, 0x3a, 0x48));
    grad.setColorAt(1, QColor(0x1e, 0x22, 0x2c));
    p.setPen(QPen(QColor(0x0a, 0x0c, 0x10), 1));
    p.setBrush(grad);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    // The highlight begins and ends 4 pixels in, matching the corner radius, so it doesn't cross
    // the rounded corners.
    p.drawLine(QPointF(r.left() + 4, r.top() + 1.5), QPointF(r.right() - 4, r.top() + 1.5));
}

// A dark line with a light one directly below reads as a cut in the surface. The half-pixel
// offsets centre each pen on a pixel row: for y = 55 the dark line fills row 55 and the light one
// row 56.
void Groove(QPainter& p, qreal y, qreal x0, qreal x1) {
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.drawLine(QPointF(x0, y + 0.5), QPointF(x1, y + 0.5));
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    p.drawLine(QPointF(x0, y + 1.5), QPointF(x1, y + 1.5));
}

} // namespace

QPixmap ControlBackPicture(qreal dpr) {
    QPixmap pm = Blank(QSize(256, 80), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    PanelFace(p, QRectF(0, 0, 256, 80));
    Groove(p, 55, 6, 250);
    return pm;
}

QPixmap MiniBackPicture(qreal dpr) {
    QPixmap pm = Blank(QSize(256, 92), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    PanelFace(p, QRectF(0, 0, 256, 92));
    Groove(p, 66, 6, 250);
    return pm;
}

QPixmap MiniTitlePicture(bool active, const QString& caption, qreal dpr) {
    QPixmap pm = Blank(QSize(256, 13), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0, 0, 256, 13);
    QLinearGradient grad(r.topLeft(), r.topRight());
    if (active) {
        grad.setColorAt(0, QColor(0x1c, 0x4c, 0x9c));
        grad.setColorAt(1, QColor(0x4c, 0x9c, 0xe4));
    } else {
        grad.setColorAt(0, QColor(0x4a, 0x4e, 0x58));
        grad.setColorAt(1, QColor(0x6c, 0x70, 0x7a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(grad);
    p.drawRect(r);
    const QColor ink = active ? QColor(0xff, 0xff, 0xff) : QColor(0xc8, 0xcc, 0xd4);
    // 0..16: back to normal size; 240..255: close
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    // The window sign spans 3.5 to 13.5 and the cross 244.5 to 251.5, each inside its zone; if a
    // zone moves, its sign has to move with it.
    p.drawRect(QRectF(3.5, 2.5, 10, 8));
    p.drawLine(QPointF(3.5, 4.5), QPointF(13.5, 4.5));
    p.drawLine(QPointF(244.5, 3), QPointF(251.5, 10));
    p.drawLine(QPointF(251.5, 3), QPointF(244.5, 10));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    // The caption has 20 to 236 to itself, 4 pixels clear of both zones. A longer one is cut off
    // at that edge, not shortened with dots.
    p.drawText(QRectF(20, 0, 216, 13), Qt::AlignVCenter | Qt::AlignLeft, caption);
    return pm;
}

QPixmap PointMarkPicture(PointMark mark, qreal dpr) {
    QPixmap pm = Blank(QSize(6, 16), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The bar leaves 1 pixel free at each side and 3 above and below, and these margins stay
    // transparent.
    const QRectF r(1, 3, 4, 10);
    switch (mark) {
    case PointMark::Disabled: p.fillRect(r, QColor(0x2a, 0x2d, 0x34)); break;
    case PointMark::Off:
        p.fillRect(r, QColor(0x22, 0x44, 0x74));
        p.fillRect(QRectF(1, 3, 4, 1), QColor(0x4a, 0x70, 0xa8));
        break;
    case PointMark::Lit: {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(0xff, 0xe0, 0x70));
        g.setColorAt(1, QColor(0xf0, 0x90, 0x10));
        p.fillRect(r, g);
        break;
    }
    }
    return pm;
}

QPixmap MarkerPicture(MarkerLook look, qreal dpr) {
    QPixmap pm = Blank(QSize(8, 16), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The left and right ends of the gradient. The looks differ in these two colours alone, so
    // changing the look never shifts the marker's outline.
    QColor a, b;
    switch (look) {
    case MarkerLook::Resting:
        a = QColor(0xe0, 0xe6, 0xee);
        b = QColor(0x8a, 0x94, 0xa4);
        break;
    case MarkerLook::Blink1:
        a = QColor(0x9c, 0xf4, 0xff);
        b = QColor(0x1c, 0x9c, 0xd8);
        break;
    case MarkerLook::Blink2:
        a = QColor(0x5c, 0xc8, 0xf0);
        b = QColor(0x10, 0x60, 0xa0);
        break;
    case MarkerLook::Pressed:
        a = QColor(0xff, 0xc8, 0x60);
        b = QColor(0xd0, 0x70, 0x10);
        break;
    case MarkerLook::Disabled:
        a = QColor(0x50, 0x54, 0x5c);
        b = QColor(0x34, 0x37, 0x3e);
        break;
    }
    const QRectF r(0.5, 0.5, 7, 15);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setPen(QPen(QColor(0, 0, 0, 150), 1));
    // The notch runs down the middle of the body, which spans 0.5 to 7.5.
    p.drawLine(QPointF(4, 4), QPointF(4, 12));
    return pm;
}

// Every pattern must continue across the tile's edges, or seams show when it is repeated. Any n
// other than 1 to 3 gives the waves, so 4 has no case of its own.
QPixmap BackTile(int n, qreal dpr) {
    const int s = kBackTileSize;
    QPixmap pm = Blank(QSize(s, s), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (n) {
    case 1: { // brushed diagonal lines
        p.fillRect(QRectF(0, 0, s, s), QColor(0x26, 0x2c, 0x3a));
        p.setPen(QPen(QColor(0x34, 0x3c, 0x4e), 2));
        // Starting at -s brings in the lines that enter through the left edge. The step of 8
        // divides 32, so a line leaving at the bottom meets one starting at the top of the tile
        // below.
        for (int k = -s; k < 2 * s; k += 8)
            p.drawLine(QPointF(k, 0), QPointF(k + s, s));
        break;
    }
    case 2: { // diamonds
        p.fillRect(QRectF(0, 0, s, s), QColor(0x22, 0x26, 0x30));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x36, 0x46));
        // Both loops include s, so a diamond centred on an edge is drawn half on this side and
        // half on the opposite one.
        for (int y = 0; y <= s; y += 16)
            for (int x = 0; x <= s; x += 16) {
                // Integer division numbers the rows 0, 1, 2 and shifts only row 1 by half a step.
                // Row 2 lies on the bottom edge and matches row 0 at the top.
                const qreal ox = (y / 16) % 2 ? 8 : 0;
                p.drawPolygon(
                    QPolygonF({{x + ox, y - 6.0}, {x + ox + 6, qreal(y)}, {x + ox, y + 6.0}, {x + ox - 6, qreal(y)}}));
            }
        break;
    }
    case 3: { // dots
        p.fillRect(QRectF(0, 0, s, s), QColor(0x1e, 0x2a, 0x2c));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x34, 0x4a, 0x4c));
        // Centres at 4, 12, 20 and 28 leave 4 pixels at both ends, so the spacing of 8 also holds
        // from tile to tile.
        for (int y = 4; y < s; y += 8)
            for (int x = 4; x < s; x += 8)
                p.drawEllipse(QPointF(x, y), 1.6, 1.6);
        break;
    }
    default: { // waves
        p.fillRect(QRectF(0, 0, s, s), QColor(0x2a, 0x22, 0x34));
        p.setPen(QPen(QColor(0x40, 0x34, 0x52), 1.6));
        for (int y = 4; y < s; y += 8) {
            QPolygonF wave;
            for (int x = 0; x <= s; ++x)
                wave << QPointF(x, y + 2.2 * std::sin(x * 2 * M_PI / s));
            p.drawPolyline(wave);
        }
        break;
    }
    }
    return pm;
}

} // namespace dm::art

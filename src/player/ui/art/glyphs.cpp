// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/art/glyphs.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace dm::art {
namespace {

// Paints each symbol from simple shapes whose coordinates are fractions of one glyph height, so a
// symbol scales with its box. PaintGlyph works out a centred square from the box and picks the
// shapes by case; the helpers above it fill polygons and bars, draw text and make round-ended
// pens. The helpers change the painter's pen, brush or font and leave them changed, relying on
// PaintGlyph to save and restore the painter around them.
QPolygonF Triangle(QPointF a, QPointF b, QPointF c) { return QPolygonF({a, b, c}); }

void Fill(QPainter& p, const QPolygonF& poly, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(poly);
}

void Bar(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(r);
}

void Text(QPainter& p, const QRectF& box, const QString& text, const QColor& c, qreal pixelSize) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // Rounded to whole pixels with a floor of 6, since a pixel size must be above zero and a tiny
    // box could otherwise round down to it.
    f.setPixelSize(std::max(6, int(std::lround(pixelSize))));
    f.setBold(true);
    f.setStretch(QFont::SemiCondensed);
    p.setFont(f);
    p.setPen(c);
    p.drawText(box, Qt::AlignCenter, text);
}

QPen Line(const QColor& c, qreal w) {
    QPen pen(c, w);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Square working area of side s centred in box.
QRectF Square(const QRectF& box, qreal s) { return QRectF(box.center().x() - s / 2, box.center().y() - s / 2, s, s); }

} // namespace

// The caller's pen, brush, font and render hints are as before on return. A value without a case
// paints nothing.
void PaintGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The shorter side decides, so a wide button doesn't stretch the symbol. A 24 x 20 box gives h
    // = 12.4 and a square from 5.8 to 18.2 across and 3.8 to 16.2 down. Some symbols below reach
    // past this square to the left and right.
    const qreal h = std::min(box.height(), box.width()) * 0.62; // glyph height
    const QRectF g = Square(box, h);
    const qreal l = g.left(), t = g.top(), r = g.right(), b = g.bottom(), cx = g.center().x(), cy = g.center().y();
    switch (glyph) {
    case Glyph::Eject:
        // The triangle ends 0.6h below the top and the bar starts at 0.78h, which leaves a gap of
        // 0.18h between them.
        Fill(p, Triangle({cx, t}, {r, cy + h * 0.1}, {l, cy + h * 0.1}), c);
        Bar(p, QRectF(l, b - h * 0.22, h, h * 0.22), c);
        break;
    case Glyph::Stop: Bar(p, g.adjusted(h * 0.08, h * 0.08, -h * 0.08, -h * 0.08), c); break;
    case Glyph::Play: Fill(p, Triangle({l + h * 0.12, t}, {r, cy}, {l + h * 0.12, b}), c); break;
    case Glyph::Pause:
        Bar(p, QRectF(l + h * 0.1, t, h * 0.3, h), c);
        Bar(p, QRectF(r - h * 0.4, t, h * 0.3, h), c);
        break;
    case Glyph::Prev:
        Bar(p, QRectF(l, t, h * 0.2, h), c);
        // The tip stops at 0.22h, just clear of the bar that ends at 0.2h. Next mirrors these
        // numbers.
        Fill(p, Triangle({r, t}, {r, b}, {l + h * 0.22, cy}), c);
        break;
    case Glyph::Next:
        Fill(p, Triangle({l, t}, {l, b}, {r - h * 0.22, cy}), c);
        Bar(p, QRectF(r - h * 0.2, t, h * 0.2, h), c);
        break;
    case Glyph::Back:
    case Glyph::Step: {
        const qreal w = h * 1.3;
        const qreal x0 = cx - w / 2;
        const bool back = glyph == Glyph::Back;
        for (int i = 0; i < 2; ++i) {
            // The two triangles share the width evenly, each 0.65h wide, and the second starts at
            // the centre. Back puts the tip at the left end a, Step at the right end z.
            const qreal a = x0 + i * w / 2, z = a + w / 2;
            Fill(p, back ? Triangle({z, t}, {z, b}, {a, cy}) : Triangle({a, t}, {a, b}, {z, cy}), c);
        }
        break;
    }
    case Glyph::Repeat: {
        const QRectF loop(cx - h * 0.75, t + h * 0.05, h * 1.5, h * 0.9);
        p.setPen(Line(c, std::max(1.2, h * 0.16)));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc runs from 40 to 330 degrees, leaving a 70-degree opening on the right.
        p.drawArc(loop, 40 * 16, 290 * 16);
        // Places the arrowhead near the arc's 40-degree end, at the upper side of the opening.
        const QPointF tip(loop.right() - h * 0.1, loop.top() + h * 0.12);
        Fill(p,
             Triangle(tip + QPointF(-h * 0.4, -h * 0.16), tip + QPointF(h * 0.12, -h * 0.26),
                      tip + QPointF(0.0, h * 0.26)),
             c);
        break;
    }
    // Text takes its size from the box height alone, not from h: a box 20 high gives 12.4, rounded
    // to 12 pixels.
    case Glyph::In: Text(p, box, QStringLiteral("IN"), c, box.height() * 0.62); break;
    case Glyph::Out: Text(p, box, QStringLiteral("OUT"), c, box.height() * 0.62); break;
    case Glyph::ArrowLeft:
    case Glyph::ArrowRight: {
        const bool left = glyph == Glyph::ArrowLeft;
        const qreal w = h * 0.55;
        p.setPen(Line(c, std::max(1.4, h * 0.2)));
        p.setBrush(Qt::NoBrush);
        const qreal a = cx - w / 2, z = cx + w / 2;
        QPolygonF chevron = left ? QPolygonF({{z, t}, {a, cy}, {z, b}}) : QPolygonF({{a, t}, {z, cy}, {a, b}});
        p.drawPolyline(chevron);
        break;
    }
    case Glyph::Mini:
        p.setPen(Line(c, std::max(1.0, h * 0.12)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(l - h * 0.3, t, h * 1.2, h * 0.9));
        // The filled block covers the outline's lower right corner and sticks out 0.2h to the
        // right and 0.1h below.
        Bar(p, QRectF(l + h * 0.35, cy, h * 0.75, h * 0.5), c);
        break;
    case Glyph::Search:
    case Glyph::Find: {
        const qreal d = h * 0.7;
        p.setPen(Line(c, std::max(1.3, h * 0.16)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(l, t, d, d));
        // On the diagonal, the lens edge lies about 0.85 of d from its corner, so the handle
        // begins on the rim rather than inside the lens.
        p.drawLine(QPointF(l + d * 0.85, t + d * 0.85), QPointF(r, b));
        if (glyph == Glyph::Search) { // a globe line for the network lookup
            p.setPen(Line(c, std::max(0.8, h * 0.08)));
            p.drawLine(QPointF(l + d * 0.15, t + d / 2), QPointF(l + d * 0.85, t + d / 2));
        }
        break;
    }
    case Glyph::Tray:
        p.setPen(Line(c, std::max(1.2, h * 0.14)));
        p.setBrush(Qt::NoBrush);
        // Four points without a closing side leave the top open for the arrow, whose tip ends at
        // 0.65h inside it.
        p.drawPolyline(QPolygonF({{l, cy}, {l, b}, {r, b}, {r, cy}}));
        Fill(p, Triangle({cx - h * 0.3, t + h * 0.15}, {cx + h * 0.3, t + h * 0.15}, {cx, cy + h * 0.15}), c);
        break;
    case Glyph::File: {
        QPainterPath path;
        path.moveTo(l, t + h * 0.15);
        path.lineTo(l + h * 0.4, t + h * 0.15);
        path.lineTo(l + h * 0.5, t + h * 0.3);
        path.lineTo(r, t + h * 0.3);
        path.lineTo(r, b);
        path.lineTo(l, b);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(path);
        break;
    }
    case Glyph::Print:
        // The three bars span 0 to 0.3h, 0.32h to 0.74h and 0.76h to h; the 0.02h gaps keep them
        // apart.
        Bar(p, QRectF(l + h * 0.2, t, h * 0.6, h * 0.3), c);
        Bar(p, QRectF(l, t + h * 0.32, h, h * 0.42), c);
        Bar(p, QRectF(l + h * 0.2, t + h * 0.76, h * 0.6, h * 0.24), c);
        break;
    case Glyph::Control:
        p.setPen(Line(c, std::max(1.0, h * 0.12)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(g);
        Fill(p, Triangle({cx - h * 0.18, t + h * 0.25}, {cx + h * 0.28, cy}, {cx - h * 0.18, b - h * 0.25}), c);
        break;
    case Glyph::Option: {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        for (int i = 0; i < 8; ++i) {
            // Each tooth starts from the unrotated painter. Without the inner save and restore,
            // the shifts and turns would add up from tooth to tooth.
            p.save();
            p.translate(cx, cy);
            p.rotate(i * 45.0);
            p.drawRect(QRectF(-h * 0.09, -h * 0.5, h * 0.18, h * 0.3));
            p.restore();
        }
        // The disc's radius of 0.36h covers the inner ends of the teeth, which run from 0.2h to
        // 0.5h, so 0.14h of each stays visible.
        p.drawEllipse(Square(g, h * 0.72));
        // Translucent black darkens the hub instead of cutting a hole. This is the one colour here
        // that doesn't come from c.
        p.setBrush(QColor(0, 0, 0, 160));
        p.drawEllipse(Square(g, h * 0.3));
        break;
    }
    case Glyph::Help: Text(p, box, QStringLiteral("?"), c, box.height() * 0.8); break;
    case Glyph::Random:
        p.setPen(Line(c, std::max(1.1, h * 0.13)));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(l - h * 0.2, t + h * 0.2), QPointF(r, b - h * 0.2));
        p.drawLine(QPointF(l - h * 0.2, b - h * 0.2), QPointF(r, t + h * 0.2));
        // Each arrowhead sits at the right end of one of the crossing lines, the lower one
        // mirroring the upper.
        Fill(p, Triangle({r + h * 0.22, t + h * 0.1}, {r - h * 0.2, t}, {r, t + h * 0.42}), c);
        Fill(p, Triangle({r + h * 0.22, b - h * 0.1}, {r - h * 0.2, b}, {r, b - h * 0.42}), c);
        break;
    case Glyph::Intro:
        Fill(p, Triangle({l - h * 0.1, t}, {cx + h * 0.2, cy}, {l - h * 0.1, b}), c);
        Bar(p, QRectF(cx + h * 0.32, t, h * 0.14, h), c);
        Bar(p, QRectF(cx + h * 0.6, t, h * 0.14, h), c);
        break;
    case Glyph::Program:
        for (int i = 0; i < 3; ++i) {
            // Rows start at 0.08h, 0.42h and 0.76h; each is 0.2h high, so the last ends at 0.96h,
            // inside the square.
            const qreal y = t + h * (0.08 + i * 0.34);
            Bar(p, QRectF(l - h * 0.15, y, h * 0.2, h * 0.2), c);
            Bar(p, QRectF(l + h * 0.2, y, h * 0.95, h * 0.2), c);
        }
        break;
    case Glyph::Point:
        p.setPen(Line(c, std::max(1.1, h * 0.14)));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{l + h * 0.1, t}, {l - h * 0.15, t}, {l - h * 0.15, b}, {l + h * 0.1, b}}));
        p.drawPolyline(QPolygonF({{r - h * 0.1, t}, {r + h * 0.15, t}, {r + h * 0.15, b}, {r - h * 0.1, b}}));
        Bar(p, QRectF(cx - h * 0.15, cy - h * 0.15, h * 0.3, h * 0.3), c);
        break;
    case Glyph::Once: Text(p, box, QStringLiteral("1"), c, box.height() * 0.78); break;
    case Glyph::Thumb: {
        p.setPen(Line(c, std::max(1.1, h * 0.13)));
        const qreal w = h * 2.0;
        const qreal x0 = cx - w / 2;
        // Line lengths as fractions of h, halved below to reach equally far above and below the
        // centre. The loop and the slot width both count eight, so a changed list needs both
        // changed too.
        const double amps[] = {0.25, 0.6, 1.0, 0.45, 0.8, 0.35, 0.55, 0.2};
        for (int i = 0; i < 8; ++i) {
            // The half step centres each line in its slot: slots are 0.25h wide, so the first line
            // stands 0.125h from the left end.
            const qreal x = x0 + (i + 0.5) * w / 8;
            const qreal a = h * amps[i] / 2;
            p.drawLine(QPointF(x, cy - a), QPointF(x, cy + a));
        }
        break;
    }
    }
    p.restore();
}

} // namespace dm::art

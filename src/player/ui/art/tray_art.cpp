// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/art/tray_art.h"

#include "player/ui/art/glyphs.h"

#include <QPainter>
#include <QRadialGradient>
#include <QConicalGradient>

namespace dm::art {
namespace {

// Draws the disc icons for the tray and the program window. Icon collects one Disc picture in five
// sizes, so that the desktop can pick the nearest one, and the public functions differ only in the
// angle of the reflex and the badge they ask for. An animation is a plain list of such icons,
// painted in advance and stepped through by the caller.
constexpr int kPlayingFrames = 8;

// A disc seen from above; `sweep` turns its light reflex (degrees), `badge`
// 0 none, 1 play, 2 pause (bright), 3 pause (dim).
QPixmap Disc(int size, qreal sweep, int badge) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0.5, 0.5, size - 1, size - 1);
    QConicalGradient g(r.center(), sweep);
    // The first and last stops share one colour, so no seam shows where the gradient closes its
    // circle. The stop at 0.5 repeats it for a second reflex on the opposite side.
    g.setColorAt(0.0, QColor(0xf0, 0xf4, 0xff));
    g.setColorAt(0.12, QColor(0x9c, 0xb4, 0xe0));
    g.setColorAt(0.35, QColor(0xc8, 0x9c, 0xe0));
    g.setColorAt(0.5, QColor(0xf0, 0xf4, 0xff));
    g.setColorAt(0.62, QColor(0x9c, 0xe0, 0xc8));
    g.setColorAt(0.85, QColor(0xa8, 0xb8, 0xe8));
    g.setColorAt(1.0, QColor(0xf0, 0xf4, 0xff));
    p.setPen(QPen(QColor(0x30, 0x34, 0x40), size / 16.0));
    p.setBrush(g);
    p.drawEllipse(r);
    p.setBrush(QColor(0x30, 0x34, 0x40));
    p.setPen(Qt::NoPen);
    // At size 32 the hole is 7.04 across: the dark hub gets a radius of 5.44 and the cleared
    // centre one of 3.52.
    const qreal hole = size * 0.22;
    p.drawEllipse(r.center(), hole / 2 + size * 0.06, hole / 2 + size * 0.06);
    // Clear mode makes the centre transparent instead of painting it. SourceOver has to be
    // restored afterwards, or the badge would erase pixels too.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(r.center(), hole / 2, hole / 2);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (badge != 0) {
        const qreal b = size * 0.5;
        // The badge fills the lower right quarter; at size 32 it starts at (16, 16).
        const QRectF box(size - b, size - b, b, b);
        p.setBrush(badge == 1       ? QColor(0x20, 0xa0, 0x40)
                       : badge == 2 ? QColor(0xe0, 0x90, 0x10)
                                    : QColor(0x80, 0x58, 0x18));
        p.setPen(QPen(QColor(0x10, 0x10, 0x10), size / 24.0));
        p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
        const Glyph gl = badge == 1 ? Glyph::Play : Glyph::Pause;
        PaintGlyph(p, gl, box.adjusted(b * 0.12, b * 0.12, -b * 0.12, -b * 0.12), Qt::white);
    }
    return pm;
}

QIcon Icon(qreal sweep, int badge) {
    QIcon icon;
    for (int s : {16, 22, 32, 48, 64})
        icon.addPixmap(Disc(s, sweep, badge));
    return icon;
}

} // namespace

QIcon TrayStillIcon() { return Icon(60, 0); }

std::vector<QIcon> TrayPlayingFrames() {
    std::vector<QIcon> frames;
    // Eight frames turn the reflex clockwise by 45 degrees each: 60, 15, -30 and so on to -255.
    // The next step would be -300, the same angle as 60, so the loop has no jump.
    for (int i = 0; i < kPlayingFrames; ++i)
        frames.push_back(Icon(60 - i * 360.0 / kPlayingFrames, 1));
    return frames;
}

// The disc stands still and only the badge changes between bright and dim, which makes it blink.
std::vector<QIcon> TrayPausedFrames() { return {Icon(60, 2), Icon(60, 3)}; }

QIcon ProgramIcon() { return Icon(60, 0); }

} // namespace dm::art

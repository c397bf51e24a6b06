// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/art/button_art.h"

#include <QLinearGradient>
#include <QPainter>

namespace dm::art {
namespace {

// Paints one transport button in layers: a rounded gradient face, a bevel line and the symbol on
// top. FaceOf turns the look into four colours and a sunken flag, and ButtonPicture uses these for
// each layer, leaving the symbol's shape to PaintGlyph. No state is kept between calls.
struct Face {
    QColor top, bottom, border, glyph;
    bool sunken;
};

Face FaceOf(ButtonLook look) {
    switch (look) {
    case ButtonLook::Normal:
        return {QColor(0x62, 0x6d, 0x84), QColor(0x37, 0x3e, 0x4f), QColor(0x12, 0x15, 0x1c), QColor(0xe8, 0xf0, 0xfa),
                false};
    case ButtonLook::On:
        return {QColor(0x22, 0x2a, 0x3a), QColor(0x3a, 0x4a, 0x62), QColor(0x0a, 0x0c, 0x10), QColor(0x7f, 0xe0, 0xff),
                true};
    case ButtonLook::Disabled:
        return {QColor(0x33, 0x37, 0x40), QColor(0x2c, 0x2f, 0x37), QColor(0x22, 0x24, 0x2a), QColor(0x5e, 0x64, 0x70),
                false};
    case ButtonLook::Now:
        return {QColor(0x2a, 0x4a, 0x34), QColor(0x1a, 0x30, 0x22), QColor(0x0c, 0x1a, 0x10), QColor(0x74, 0xff, 0x8e),
                true};
    }
    // Reached only by a value that no case handles. The recursion ends at once, because Normal has
    // its own case.
    return FaceOf(ButtonLook::Normal);
}

} // namespace

QPixmap ButtonPicture(Glyph glyph, ButtonLook look, QSize size, qreal dpr) {
    // The pixmap is allocated in device pixels, then given its ratio so that painting uses logical
    // ones: 24 x 20 at 1.5 becomes 36 x 30 device pixels.
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    const Face f = FaceOf(look);
    // The half-pixel inset centres the 1-pixel border on whole pixels, so it is neither blurred
    // nor cut at the edge.
    const QRectF r = QRectF(0, 0, size.width(), size.height()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient grad(r.topLeft(), r.bottomLeft());
    grad.setColorAt(0, f.top);
    grad.setColorAt(1, f.bottom);
    p.setPen(QPen(f.border, 1));
    p.setBrush(grad);
    p.drawRoundedRect(r, 2.5, 2.5);
    // bevel: light edge at the top for a raised face, at the bottom when sunken
    QColor light(255, 255, 255, look == ButtonLook::Disabled ? 18 : 60);
    p.setPen(QPen(light, 1));
    const QRectF in = r.adjusted(1, 1, -1, -1);
    if (f.sunken)
        p.drawLine(QPointF(in.left() + 2, in.bottom()), QPointF(in.right() - 2, in.bottom()));
    else
        p.drawLine(QPointF(in.left() + 2, in.top()), QPointF(in.right() - 2, in.top()));
    QRectF glyphBox = QRectF(0, 0, size.width(), size.height());
    // The symbol moves down with a sunken face, so the button looks pressed in.
    if (f.sunken)
        glyphBox.translate(0, 0.75);
    if (look == ButtonLook::Now) { // soft glow behind the symbol
        QColor glow = f.glyph;
        glow.setAlpha(70);
        // The wider box makes the translucent copy slightly larger, so it shows around the solid
        // symbol painted next.
        PaintGlyph(p, glyph, glyphBox.adjusted(-1, -1, 1, 1), glow);
    }
    PaintGlyph(p, glyph, glyphBox, f.glyph);
    return pm;
}

} // namespace dm::art

// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/art/strip_art.h"

#include "player/ui/art/glyphs.h"

#include <QLinearGradient>
#include <QPainter>

namespace dm::art {
namespace {

// Paints the strip under the transport buttons, plus the small overlays laid over its mode
// buttons. The pictures start on a transparent pixmap from Blank, take their geometry from ZoneOf,
// and go through PaintKey, which draws one key body with its glyph. Because StripPicture and the
// two overlay functions read the same zones, an overlay has the width of the key it covers.
// Nothing is cached here, so each call paints a new pixmap for the given pixel ratio.
Glyph GlyphOf(StripAction a) {
    switch (a) {
    case StripAction::SwitchLeft: return Glyph::ArrowLeft;
    case StripAction::SwitchRight: return Glyph::ArrowRight;
    case StripAction::ToggleMini: return Glyph::Mini;
    case StripAction::Lookup: return Glyph::Search;
    case StripAction::Tray: return Glyph::Tray;
    case StripAction::MenuFile: return Glyph::File;
    case StripAction::MenuPrint: return Glyph::Print;
    case StripAction::MenuControl: return Glyph::Control;
    case StripAction::MenuOption: return Glyph::Option;
    case StripAction::MenuSearch: return Glyph::Find;
    case StripAction::MenuHelp: return Glyph::Help;
    case StripAction::ModeRandom: return Glyph::Random;
    case StripAction::ModeIntro: return Glyph::Intro;
    case StripAction::ModeProgram: return Glyph::Program;
    case StripAction::ModePoint: return Glyph::Point;
    case StripAction::ModeOnce: return Glyph::Once;
    case StripAction::ModeThumb: return Glyph::Thumb;
    case StripAction::None: break;
    }
    return Glyph::Help;
}

// Each strip has its own tint so that the user sees at once which one is up.
QColor TintOf(Strip s) {
    switch (s) {
    case Strip::Default: return QColor(0x2c, 0x3e, 0x5c);
    case Strip::Menu: return QColor(0x3c, 0x30, 0x58);
    case Strip::Mode: return QColor(0x24, 0x4a, 0x48);
    }
    return QColor(0x30, 0x30, 0x30);
}

// Allocates device pixels but lets callers paint in logical ones: at dpr 2 a 244 x 18 strip
// becomes a 488 x 36 pixmap that is still addressed as 244 x 18. The fill is needed because a new
// QPixmap starts with undefined content, which would show outside the rounded corners.
QPixmap Blank(QSize size, qreal dpr) {
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    return pm;
}

// A flat key gets the same colour at both gradient stops, so it loses its raised look; otherwise
// it runs from lighter at the top to darker at the bottom.
void PaintKey(QPainter& p, const QRectF& r, const QColor& base, const QColor& glyphColour, Glyph g, bool flat) {
    QLinearGradient grad(r.topLeft(), r.bottomLeft());
    grad.setColorAt(0, flat ? base : base.lighter(135));
    grad.setColorAt(1, flat ? base : base.darker(130));
    p.setPen(QPen(base.darker(220), 1));
    p.setBrush(grad);
    // The half-pixel insets centre the 1-wide outline on whole pixels. A key at x 6, 16 wide and
    // 18 high, is outlined from 6.5 to 21.5 across and from 1.5 to 16.5 down.
    p.drawRoundedRect(r.adjusted(0.5, 1.5, -0.5, -1.5), 2, 2);
    PaintGlyph(p, g, r.adjusted(0, 1, 0, -1), glyphColour);
}

} // namespace

QPixmap StripPicture(Strip strip, bool enabled, qreal dpr) {
    QPixmap pm = Blank(QSize(kStripWidth, kStripHeight), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor tint = TintOf(strip);
    const QRectF all(0, 0, kStripWidth, kStripHeight);
    QLinearGradient grad(all.topLeft(), all.bottomLeft());
    // A larger factor gives a darker colour, so the middle stop is the brightest and the strip
    // looks slightly rounded.
    grad.setColorAt(0, tint.darker(160));
    grad.setColorAt(0.5, tint.darker(120));
    grad.setColorAt(1, tint.darker(170));
    p.setPen(QPen(QColor(0x0c, 0x0e, 0x14), 1));
    p.setBrush(grad);
    p.drawRoundedRect(all.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    const QColor live(0xe6, 0xee, 0xf8), dim(0x6a, 0x70, 0x7c);
    // Lists every action but None and lets ZoneOf drop those that the strip does not have. Zones
    // on a strip do not overlap, so the order has no effect on the picture.
    for (StripAction a :
         {StripAction::SwitchLeft, StripAction::SwitchRight, StripAction::ToggleMini, StripAction::Lookup,
          StripAction::Tray, StripAction::MenuFile, StripAction::MenuPrint, StripAction::MenuControl,
          StripAction::MenuOption, StripAction::MenuSearch, StripAction::MenuHelp, StripAction::ModeRandom,
          StripAction::ModeIntro, StripAction::ModeProgram, StripAction::ModePoint, StripAction::ModeOnce,
          StripAction::ModeThumb}) {
        const auto zone = ZoneOf(strip, a);
        if (!zone)
            continue;
        // Both zone ends belong to the key, hence the + 1: the zone 6 to 21 is 16 pixels wide.
        const QRectF r(zone->left, 0, zone->right - zone->left + 1, kStripHeight);
        bool usable = true;
        if (!enabled && strip == Strip::Default && a == StripAction::Lookup)
            usable = false;
        // PlayModeOf returns 0 for the two switch keys, so they stay live on a disabled mode strip
        // and the user can still leave it.
        if (!enabled && strip == Strip::Mode && PlayModeOf(a) != 0)
            usable = false;
        const bool sw = a == StripAction::SwitchLeft || a == StripAction::SwitchRight;
        PaintKey(p, r, sw ? tint.lighter(150) : tint.lighter(125), usable ? live : dim, GlyphOf(a), !usable);
    }
    return pm;
}

QPixmap ModeIndicatorPicture(StripAction modeButton, qreal dpr) {
    const auto zone = ZoneOf(Strip::Mode, modeButton);
    // ModeRandom, 31 to 48, gives a width of 18. The 16 serves an action without a zone on the
    // mode strip, so that the pixmap is never empty.
    const int w = zone ? zone->right - zone->left + 1 : 16;
    QPixmap pm = Blank(QSize(w, kStripHeight), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    PaintKey(p, QRectF(0, 0, w, kStripHeight), QColor(0xd8, 0x8a, 0x1c), QColor(0x20, 0x10, 0x00), GlyphOf(modeButton),
             false);
    return pm;
}

QPixmap ModeCoverPicture(StripAction modeButton, qreal dpr) {
    const auto zone = ZoneOf(Strip::Mode, modeButton);
    const int w = zone ? zone->right - zone->left + 1 : 16;
    QPixmap pm = Blank(QSize(w, kStripHeight), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Drawn flat and in muted greys, so that it hides the live key beneath it.
    PaintKey(p, QRectF(0, 0, w, kStripHeight), QColor(0x30, 0x34, 0x3c), QColor(0x62, 0x68, 0x72), GlyphOf(modeButton),
             true);
    return pm;
}

} // namespace dm::art

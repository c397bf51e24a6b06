// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small vector symbols on buttons, strips and the tray icon, painted
// into any box so that they stay sharp at every device pixel ratio.
#include <QColor>
#include <QRectF>

class QPainter;

namespace dm::art {

enum class Glyph {
    Eject,
    Stop,
    Play,
    Pause,
    Prev,
    Next,
    Repeat,
    In,
    Out,
    Back,
    Step,
    // strips
    ArrowLeft,
    ArrowRight,
    Mini,
    Search,
    Tray,
    File,
    Print,
    Control,
    Option,
    Find,
    Help,
    Random,
    Intro,
    Program,
    Point,
    Once,
    Thumb,
};

// Paints `glyph` centred in `box` with `color`.
void PaintGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& color);

} // namespace dm::art

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transport button's pictures, painted at the sizes the layout names
// (in logical pixels) and at the screen's device pixel ratio, so they stay
// sharp on HiDPI screens. Nothing is loaded from files.
#include "player/engine/player_display.h"
#include "player/ui/art/glyphs.h"

#include <QPixmap>
#include <QSize>

namespace dm::art {

// A transport button's picture for one of its looks.
QPixmap ButtonPicture(Glyph glyph, ButtonLook look, QSize size, qreal dpr);

} // namespace dm::art

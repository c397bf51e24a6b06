// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's pictures, painted at start-up at the sizes the layout names
// (in logical pixels) and at the screen's device pixel ratio, so they stay
// sharp on HiDPI screens. Nothing is loaded from files.
#include "player/engine/player_display.h"
#include "player/ui/art/glyphs.h"
#include "player/ui/layout/strip_zones.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <vector>

namespace dm::art {

// A transport button's picture for one of its looks.
QPixmap ButtonPicture(Glyph glyph, ButtonLook look, QSize size, qreal dpr);

// One strip, 244 x 18: enabled, or its disabled picture (default strip: the
// lookup button greyed; mode strip: every mode greyed; the menu strip has
// only one picture).
QPixmap StripPicture(Strip strip, bool enabled, qreal dpr);
// The lit indicator of a mode button and the cover of an unavailable one,
// each the size of the button's zone.
QPixmap ModeIndicatorPicture(StripAction modeButton, qreal dpr);
QPixmap ModeCoverPicture(StripAction modeButton, qreal dpr);

// 6 x 16 point mark and 8 x 16 position marker.
QPixmap PointMarkPicture(PointMark mark, qreal dpr);
QPixmap MarkerPicture(MarkerLook look, qreal dpr);

// The 256 x 80 control panel, the 256 x 92 mini background and the 256 x 13
// mini title strip (highlighted while the application is active).
QPixmap ControlBackPicture(qreal dpr);
QPixmap MiniBackPicture(qreal dpr);
QPixmap MiniTitlePicture(bool active, const QString& caption, qreal dpr);

// Background tiles "BACKPNL1".."BACKPNL4" (n = 1..4), 32 x 32.
QPixmap BackTile(int n, qreal dpr);
inline constexpr int kBackTileSize = 32;

// Tray icons: the still icon, the playing frames (100 ms each) and the
// paused frames (400 ms each).
QIcon TrayStillIcon();
std::vector<QIcon> TrayPlayingFrames();
std::vector<QIcon> TrayPausedFrames();

// The program picture (window icon, version window).
QIcon ProgramIcon();

} // namespace dm::art

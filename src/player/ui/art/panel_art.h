// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The control panel's pictures and the background tiles, painted at the
// screen's device pixel ratio.
#include "player/engine/player_display.h"

#include <QPixmap>
#include <QString>

namespace dm::art {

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

} // namespace dm::art

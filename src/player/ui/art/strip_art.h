// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strip area's pictures, painted at the screen's device pixel ratio.
#include "player/ui/layout/strip_zones.h"

#include <QPixmap>

namespace dm::art {

// One strip, 244 x 18: enabled, or its disabled picture (default strip: the
// lookup button greyed; mode strip: every mode greyed; the menu strip has
// only one picture).
QPixmap StripPicture(Strip strip, bool enabled, qreal dpr);
// The lit indicator of a mode button and the cover of an unavailable one,
// each the size of the button's zone.
QPixmap ModeIndicatorPicture(StripAction modeButton, qreal dpr);
QPixmap ModeCoverPicture(StripAction modeButton, qreal dpr);

} // namespace dm::art

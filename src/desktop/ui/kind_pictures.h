// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message box's pictures, drawn in code: four 32×32 kind pictures and
// the two 16×16 button glyphs.
#include <QPixmap>

namespace dm {

QPixmap KindPicture(int kind); // mkWarning .. mkConfirm
QPixmap TickGlyph();
QPixmap CrossGlyph();

} // namespace dm

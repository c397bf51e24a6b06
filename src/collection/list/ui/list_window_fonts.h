// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The looks the grid windows take from the settings: information panels in
// the title font, its colour on black; the grid in the collection font,
// colour and background.
#include "config/settings.h"

#include <QList>

#include <initializer_list>

class QAbstractItemView;
class QLabel;

namespace dm {

// The panels only (the property windows' panels too).
void ApplyTitlePanelFonts(const OptionSettings& o, const QList<QLabel*>& panels);

void ApplyListWindowFonts(const OptionSettings& o, std::initializer_list<QLabel*> panels, QAbstractItemView* grid);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/column_scroll.h"

#include <QScrollBar>

#include <algorithm>

namespace dm {

// Scrolls a list by whole columns; the inner max keeps the upper bound from dropping below 0,
// which std::clamp requires.
void ScrollColumns(QScrollBar& bar, int delta, int lastFirstColumn) {
    bar.setValue(std::clamp(bar.value() + delta, 0, std::max(0, std::min(lastFirstColumn, bar.maximum()))));
}

} // namespace dm

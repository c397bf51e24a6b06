// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Right and Left keys of the lists scroll one column at a time. The
// lists scroll per item, so the scroll bar's value is the column at the left
// edge; at 0 the narrow mark column 0 shows before column 1.
class QScrollBar;

namespace dm {

// Moves `bar` by `delta` columns, keeping the column at the left edge
// between 0 and `lastFirstColumn` (and within what the bar can reach).
void ScrollColumns(QScrollBar& bar, int delta, int lastFirstColumn);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list print painted onto a paged device: a QPrinter for paper, or a
// QPrinter/QPdfWriter writing PDF. Landscape, "ＭＳ ゴシック" 12 points for
// the page headings and 9 points for the rows, positions in device pixels.
#include "collection/export/list_print_layout.h"

class QPagedPaintDevice;

namespace dm {

// Device pixels per inch of the list print.
inline constexpr int kListPrintDpi = 300;

struct PrintedPages {
    int linesPerPage = 0;
    int pages = 0;
};

// Sets the device to landscape at kListPrintDpi and returns the page
// arithmetic it gets, without printing.
ListPrintLayout MeasureListPrint(QPagedPaintDevice& device, std::size_t rows);

// Sets the device up as MeasureListPrint does, then prints every row. Returns
// the figures used (pages 0 when the device could not start a document).
PrintedPages PrintList(QPagedPaintDevice& device, const ListPrintJob& job);

} // namespace dm

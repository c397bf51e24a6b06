#pragma once
// The list print painted onto a paged device: a QPrinter for paper, or a
// QPrinter/QPdfWriter writing PDF. Landscape, "ＭＳ ゴシック" 12 points for
// the page headings and 9 points for the rows, positions in device pixels.
#include "collection/export/list_print_layout.h"

class QPagedPaintDevice;

namespace dm {

struct PrintedPages {
    int linesPerPage = 0;
    int pages = 0;
};

// The page arithmetic the device would get, without printing.
ListPrintLayout MeasureListPrint(QPagedPaintDevice& device, std::size_t rows);

// Turns the device to landscape, then prints every row of the job. Returns
// the figures used (pages 0 when the device could not start a document).
PrintedPages PrintList(QPagedPaintDevice& device, const ListPrintJob& job);

} // namespace dm

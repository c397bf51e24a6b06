// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/ui/list_printer.h"

#include "desktop/ui/qt_sjis.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace dm {

namespace {

QFont PrintFont(int points) {
    QFont f(QString::fromUtf8("ＭＳ ゴシック"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(points);
    return f;
}

// Text placed by its top-left corner, as the printer canvas places it.
void TextOut(QPainter& p, int x, int y, const std::string& sjis) {
    p.drawText(x, y + p.fontMetrics().ascent(), FromSjis(sjis));
}

} // namespace

ListPrintLayout MeasureListPrint(QPagedPaintDevice& device, std::size_t rows) {
    // The page's fixed pixel positions (heading at 25, rows from 120) were
    // made for printers of about 300 dpi; at a finer resolution the heading
    // would run into the rows. Qt prints on Linux through PDF, so every
    // printer takes this resolution.
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->setResolution(kListPrintDpi);
    else if (auto* pdf = dynamic_cast<QPdfWriter*>(&device))
        pdf->setResolution(kListPrintDpi);
    device.setPageOrientation(QPageLayout::Landscape);
    // The height of a line of text in the font ("Height"), in device pixels.
    const QFontMetrics fm(PrintFont(9), &device);
    return ListPrintLayout(device.height(), fm.height(), rows);
}

PrintedPages PrintList(QPagedPaintDevice& device, const ListPrintJob& job) {
    const std::size_t rows = job.table ? job.table->rows.size() : 0;
    const ListPrintLayout layout = MeasureListPrint(device, rows);
    QPainter painter;
    if (!painter.begin(&device))
        return {layout.LinesPerPage(), 0};
    const QFont heading = PrintFont(12);
    const QFont body = PrintFont(9);
    auto startPage = [&](int page) {
        painter.setFont(heading);
        TextOut(painter, ListPrintLayout::kHeadingX, ListPrintLayout::kHeadingY, job.heading(page, layout.PageCount()));
        painter.setFont(body);
    };
    if (rows == 0)
        startPage(1);
    for (std::size_t r = 0; r < rows; ++r) {
        if (layout.StartsPage(r)) {
            // A new page only before a row that follows, never after the last.
            if (r != 0)
                device.newPage();
            startPage(layout.PageOf(r));
        }
        TextOut(painter, ListPrintLayout::kRowX, layout.RowY(r), PrintRowText(job, r));
    }
    painter.end();
    return {layout.LinesPerPage(), layout.PageCount()};
}

} // namespace dm

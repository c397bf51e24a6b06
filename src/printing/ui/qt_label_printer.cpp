// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ui/qt_label_printer.h"

#include "printing/ui/label_renderer.h"

#include <QPrintDialog>
#include <QPrinter>

namespace dm {

bool QtLabelPrinter::Print(QWidget* parent, const std::vector<LabelElement>& elements) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpLabelPrinter(printer);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog may have changed the paper; the labels' sheet is A4.
    SetUpLabelPrinter(printer);
    return PrintLabelPage(printer, elements);
}

} // namespace dm

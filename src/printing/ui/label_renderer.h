// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints a label's elements and sets up the sheet they are printed on.
// A pen unit is one pixel of a 96-dpi screen (25.4 / 96 mm).
#include "printing/label_element.h"

#include <QString>

#include <vector>

class QPainter;
class QPrinter;

namespace dm {

inline constexpr double kPenUnitMm = 25.4 / 96.0;

// A4 portrait, margins of 10 mm left and right and 8 mm top and bottom,
// so the painter's origin is the labels' origin.
void SetUpLabelPrinter(QPrinter& printer);

// Paints on a painter whose origin is the labels' origin; lengths are
// scaled from millimetres with the device's resolution.
void PaintLabel(QPainter& painter, const std::vector<LabelElement>& elements);

// One page holding the elements, on a printer set up as above.
bool PrintLabelPage(QPrinter& printer, const std::vector<LabelElement>& elements);

// The page as a PDF file, made whole first and renamed into place, so a
// failure (a full disk) keeps the old file. A target that is not a regular
// file (a FIFO, a link) is refused. False with `error` set when it cannot
// be written.
bool WriteLabelPdf(const QString& path, const std::vector<LabelElement>& elements, QString* error);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label printer through QPrintDialog and QPrinter.
#include "printing/ui/label_printer.h"

namespace dm {

// QPrintDialog and QPrinter.
class QtLabelPrinter : public LabelPrinter {
public:
    bool Print(QWidget* parent, const std::vector<LabelElement>& elements) override;
};

} // namespace dm

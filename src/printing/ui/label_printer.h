// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer as the label window uses it: the platform's printer dialog,
// then one page. Tests pass a twin that answers without a dialog.
#include "printing/label_element.h"

#include <vector>

class QWidget;

namespace dm {

class LabelPrinter {
public:
    virtual ~LabelPrinter() = default;
    // Shows the printer dialog over `parent`; when the user confirms,
    // prints the page. False when the dialog was cancelled or printing
    // failed: nothing was printed.
    virtual bool Print(QWidget* parent, const std::vector<LabelElement>& elements) = 0;
};

} // namespace dm

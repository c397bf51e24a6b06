// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text metrics with round numbers: every byte is 0.2 mm per point wide (a
// double-byte character twice that), every text 0.4 mm per point high.
#include "printing/text_metrics.h"

namespace dmtest {

class FixedMetrics : public dm::TextMetrics {
public:
    double WidthMm(const std::string& sjis, const dm::LabelFont& f) const override {
        return double(sjis.size()) * f.size * 0.2;
    }
    double HeightMm(const std::string&, const dm::LabelFont& f) const override { return f.size * 0.4; }
};

} // namespace dmtest

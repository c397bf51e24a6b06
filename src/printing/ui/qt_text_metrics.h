// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text measurements with Qt's fonts on a paint device (a printer, or by
// default an image of 1200 dots per inch, the resolution labels print at).
#include "printing/text_metrics.h"

#include <QFont>
#include <QImage>
#include <QString>

class QPaintDevice;

namespace dm {

// The Qt font of a label font (Shift-JIS face name, points, style).
QFont LabelQFont(const LabelFont& f);

class QtTextMetrics : public TextMetrics {
public:
    QtTextMetrics();
    explicit QtTextMetrics(QPaintDevice* device) : m_device(device) {}
    QtTextMetrics(const QtTextMetrics&) = delete;
    QtTextMetrics& operator=(const QtTextMetrics&) = delete;

    double WidthMm(const std::string& sjis, const LabelFont& font) const override;
    double HeightMm(const std::string& sjis, const LabelFont& font) const override;

private:
    double MmPerDot() const;

    QImage m_image;
    QPaintDevice* m_device = nullptr;
};

} // namespace dm

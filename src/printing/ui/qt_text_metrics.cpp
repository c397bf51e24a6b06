// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ui/qt_text_metrics.h"

#include "core/sjis.h"
#include "desktop/ui/qt_sjis.h"

#include <QFontMetricsF>

namespace dm {
namespace {
// Measures label text in millimetres: Qt's font metrics give dots on a paint device, and that
// device's logical resolution converts them. The default device is a one-pixel image that merely
// carries the resolution.
constexpr int kDotsPerInch = 1200;
} // namespace


QFont LabelQFont(const LabelFont& f) {
    QFont q(FromSjis(f.name));
    // Zero, negative or very large sizes, 200 included, fall back to 9 points.
    q.setPointSizeF(f.size > 0 && f.size < 200 ? f.size : 9);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return q;
}

QtTextMetrics::QtTextMetrics() : m_image(1, 1, QImage::Format_RGB32) {
    const int dpm = qRound(kDotsPerInch / 0.0254);
    m_image.setDotsPerMeterX(dpm);
    m_image.setDotsPerMeterY(dpm);
    // Points into this object, so a plain member copy would refer to another object's image.
    m_device = &m_image;
}

double QtTextMetrics::MmPerDot() const { return 25.4 / m_device->logicalDpiX(); }

double QtTextMetrics::WidthMm(const std::string& sjis, const LabelFont& font) const {
    return QFontMetricsF(LabelQFont(font), m_device).horizontalAdvance(FromSjis(sjis)) * MmPerDot();
}

double QtTextMetrics::HeightMm(const std::string&, const LabelFont& font) const {
    return QFontMetricsF(LabelQFont(font), m_device).height() * 25.4 / m_device->logicalDpiY();
}

} // namespace dm

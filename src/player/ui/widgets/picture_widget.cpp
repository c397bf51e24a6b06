// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/widgets/picture_widget.h"

#include <QPainter>

namespace dm {

// Calls the supplied paint function at the first paint and keeps its pixmap until SetPicture
// replaces the function or the device pixel ratio changes; without a function nothing is drawn.
PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {}

void PictureWidget::SetPicture(std::function<QPixmap(qreal)> paint) {
    m_paint = std::move(paint);
    // Emptying the cache forces the next paint to call the new function even at an unchanged
    // ratio.
    m_cache = QPixmap();
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    if (!m_paint)
        return;
    const qreal dpr = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.devicePixelRatio() != dpr)
        m_cache = m_paint(dpr);
    QPainter(this).drawPixmap(0, 0, m_cache);
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/widgets/top_area.h"

#include "player/ui/art/panel_art.h"

#include <QPainter>

#include <array>

namespace dm {
namespace {

QColor PlainBackground() { return QColor(0x1a, 0x1d, 0x24); }

} // namespace

TopArea::TopArea(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("TopArea")); }

void TopArea::SetPattern(int n) {
    m_pattern = n;
    m_tile = n >= 1 && n <= 4 ? art::BackTile(n, devicePixelRatioF()) : QPixmap();
    update();
}

void TopArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), PlainBackground()); // behind the panels' rounded corners
    if (!m_tile.isNull() && m_tile.devicePixelRatio() != devicePixelRatioF())
        SetPattern(m_pattern);
    const int w = width();
    const int right = std::max(w - 8, kPanelX + 120);
    const std::array<QRect, 8> borders{{
        QRect(0, 0, w, 8), // ImgBkTP0: along the top
        QRect(264, 8, 8, 80), // ImgBkTP1: between control panel and panels
        QRect(kPanelX, 30, right - kPanelX, 4), // ImgBkTP2: under the time row
        QRect(kPanelX + 88, 8, 4, 22), // ImgBkTP4: between time and track number
        QRect(kPanelX + 152, 8, 4, 22), // ImgBkTP5: between track number and mode
        QRect(0, 8, 8, 80), // ImgBkLeft
        QRect(right, 8, w - right, 80), // ImgBkRight
        QRect(0, 88, w, 8), // ImgBkBottom
    }};
    for (const QRect& r : borders) {
        if (r.isEmpty())
            continue;
        if (m_tile.isNull()) {
            p.fillRect(r, PlainBackground());
            continue;
        }
        p.save();
        p.setClipRect(r);
        const int tile = art::kBackTileSize;
        for (int ty = 0; ty <= r.height() / tile; ++ty)
            for (int tx = 0; tx <= r.width() / tile; ++tx)
                p.drawPixmap(r.left() + tx * tile, r.top() + ty * tile, m_tile);
        p.restore();
    }
}


} // namespace dm

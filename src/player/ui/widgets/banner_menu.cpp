// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/widgets/banner_menu.h"

#include <QLinearGradient>
#include <QPainter>

namespace dm {
namespace {
// Keeps a band 20 pixels wide free at the left through the contents margin, lets QMenu paint the
// entries, then fills the band with a gradient and the caption.
constexpr int kBannerWidth = 20;
}

BannerMenu::BannerMenu(const QString& banner, QWidget* parent) : QMenu(parent), m_banner(banner) {
    setTitle(banner);
    setContentsMargins(kBannerWidth, 0, 0, 0);
}

void BannerMenu::paintEvent(QPaintEvent* e) {
    QMenu::paintEvent(e);
    QPainter p(this);
    const QRect band(0, 0, kBannerWidth, height());
    QLinearGradient g(band.bottomLeft(), band.topLeft());
    g.setColorAt(0, QColor(0x10, 0x2c, 0x6c));
    g.setColorAt(1, QColor(0x4c, 0x8c, 0xd8));
    p.fillRect(band, g);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // Turned by -90 degrees, x runs up the band and y to the right. In a menu 100 high the text
    // starts at y 95 and has 92 pixels to run.
    p.translate(band.left() + 2, band.bottom() - 4);
    p.rotate(-90);
    p.drawText(QRect(0, 0, band.height() - 8, kBannerWidth - 4), Qt::AlignLeft | Qt::AlignVCenter, m_banner);
}

} // namespace dm

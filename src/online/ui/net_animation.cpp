// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/ui/net_animation.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace dm {

// Shows a network action as a running picture. Play() loads the file's frames and starts a timer;
// each tick raises m_frame and asks for a repaint. paintEvent() then draws the frame that is due
// or, when no frames were loaded, a disc with arcs whose direction depends on the file's name.
// Stop() halts the timer, drops the frames and hides the widget.
NetAnimation::NetAnimation(QWidget* parent) : QWidget(parent) {
    setObjectName("AniInternet");
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ++m_frame;
        update();
    });
}

void NetAnimation::Play(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    m_name = slash == std::string::npos ? path : path.substr(slash + 1);
    m_frame = 0;
    if (m_area)
        setGeometry(m_area());
    m_avi = LoadAviFrames(QString::fromStdString(path));
    // The file's own frame time counts, but not below 15 ms, so a 0 in it cannot make the timer
    // run flat out.
    m_timer.setInterval(m_avi.empty() ? 100 : std::max(m_avi.frameMs, 15));
    show();
    raise();
    m_timer.start();
    update();
}

void NetAnimation::Stop() {
    m_timer.stop();
    m_name.clear();
    m_avi = {};
    hide();
}

void NetAnimation::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // WA_OpaquePaintEvent stops Qt from clearing the widget, so the whole area must be filled
    // first.
    p.fillRect(rect(), QColor(0, 0, 64));
    if (!m_avi.empty()) {
        const QImage& f = m_avi.frames[std::size_t(m_frame) % m_avi.frames.size()];
        const QSize size = f.size().scaled(this->size(), Qt::KeepAspectRatio);
        p.drawImage(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), f);
        return;
    }
    const int h = height();
    const double r = std::max(8.0, h * 0.35);
    const QPointF c(h * 0.5 + 4, h * 0.5);

    // The disc, its highlight turning.
    QConicalGradient g(c, -12.0 * m_frame);
    g.setColorAt(0.0, QColor(250, 250, 255));
    g.setColorAt(0.25, QColor(150, 180, 230));
    g.setColorAt(0.5, QColor(230, 200, 240));
    g.setColorAt(0.75, QColor(140, 200, 200));
    g.setColorAt(1.0, QColor(250, 250, 255));
    p.setPen(QPen(QColor(200, 200, 220), 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0, 0, 64));
    p.drawEllipse(c, r * 0.22, r * 0.22);

    // Signal arcs travelling away from the disc: outward while connecting
    // and sending, inward while searching.
    const bool inward = m_name == "search.avi";
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        // The arcs sit 3 steps apart in a cycle of 9: at frame 0 the phases are 0, 3 and 6, with
        // radii r + 6, r + 18 and r + 30; inward they are 8, 5 and 2.
        int phase = (m_frame + k * 3) % 9;
        if (inward)
            phase = 8 - phase;
        const double rr = r + 6 + phase * 4.0;
        const int alpha = 255 - phase * 25;
        p.setPen(QPen(QColor(120, 220, 255, std::max(alpha, 30)), 2));
        QRectF box(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr);
        // drawArc counts in sixteenths of a degree: this is an 80 degree arc centred on the right.
        p.drawArc(box, -40 * 16, 80 * 16);
    }
}

} // namespace dm

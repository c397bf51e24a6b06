// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/list/ui/list_progress_strip.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>

namespace dm {

// Animates a small strip with the frames of a file or, without them, a drawn bar. Play loads the
// frames and starts the clock and the timer; the timer only asks for repaints, and paintEvent
// works out from the elapsed time what to show. A stopped timer means an empty strip, which is how
// Stop clears it.
ListProgressStrip::ListProgressStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AniFind"));
    setFixedSize(220, 8);
    m_timer.setInterval(60);
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void ListProgressStrip::Play(const std::string& programFolder, const char* name) {
    m_name = name;
    m_avi = {};
    const QString path = QString::fromStdString(programFolder + name);
    if (!programFolder.empty() && QFileInfo(path).isFile())
        m_avi = LoadAviFrames(path);
    m_timer.setInterval(m_avi.empty() ? 60 : std::max(m_avi.frameMs, 15));
    m_clock.start();
    m_timer.start();
    update();
}

void ListProgressStrip::Stop() {
    m_timer.stop();
    m_name.clear();
    m_avi = {};
    update();
}

void ListProgressStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (!m_timer.isActive())
        return;
    // Time-based, so the picture is right however seldom events ran.
    const qint64 ms = m_clock.elapsed();
    if (!m_avi.empty()) {
        // With 8 frames of 100 ms, 950 ms gives 9 % 8, frame 1. The floor of 15 also keeps a frame
        // time of zero out of the division.
        const QImage& f = m_avi.frames[std::size_t(ms / std::max(m_avi.frameMs, 15)) % m_avi.frames.size()];
        p.drawImage(rect(), f);
        return;
    }
    p.fillRect(rect(), QColor(0, 0, 64));
    const int block = width() / 4;
    const int span = width() + block;
    // At width 220 the block is 55 and the span 275, so x runs from -55 to 219, one pixel every 4
    // ms.
    const int x = int(ms / 4 % span) - block;
    QLinearGradient g(x, 0, x + block, 0);
    g.setColorAt(0.0, QColor(0, 0, 64));
    g.setColorAt(0.5, QColor(120, 200, 255));
    g.setColorAt(1.0, QColor(0, 0, 64));
    p.fillRect(QRect(x, 1, block, height() - 2), g);
}

} // namespace dm

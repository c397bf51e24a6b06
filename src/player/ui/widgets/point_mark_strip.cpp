// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/widgets/point_mark_strip.h"

#include "player/ui/art/panel_art.h"

#include <QPaintEvent>
#include <QPainter>

namespace dm {

// Shows a row of small mark pictures, all Disabled at first. SetMarks compares the new states with
// the stored ones and asks for a repaint of the changed cells only; paintEvent then draws the
// cells that touch the exposed area and renders the three pictures again when the pixel ratio
// changes.
PointMarkStrip::PointMarkStrip(QWidget* parent) : QWidget(parent) {
    setFixedSize(6 * 30, 16);
    m_marks.fill(PointMark::Disabled);
}

void PointMarkStrip::SetMarks(const PointMarks& marks) {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i] == m_marks[i])
            continue;
        m_marks[i] = marks[i];
        ++m_replacements;
        // Mark index 4, for example, repaints only x 24 to 29.
        update(int(i) * 6, 0, 6, 16);
    }
}

void PointMarkStrip::paintEvent(QPaintEvent* e) {
    const qreal dpr = devicePixelRatioF();
    if (dpr != m_dpr) {
        m_dpr = dpr;
        for (PointMark m : {PointMark::Disabled, PointMark::Off, PointMark::Lit})
            m_pictures[std::size_t(m)] = art::PointMarkPicture(m, dpr);
    }
    QPainter p(this);
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        const QRect r(int(i) * 6, 0, 6, 16);
        if (r.intersects(e->rect()))
            p.drawPixmap(r.topLeft(), m_pictures[std::size_t(m_marks[i])]);
    }
}

} // namespace dm

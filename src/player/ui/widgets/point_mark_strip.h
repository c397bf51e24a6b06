// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 30 point marks ImgP01..ImgP30, 6 x 16 each side by side. A mark's
// picture is replaced only when its state changes.
#include "player/engine/player_display.h"

#include <QPixmap>
#include <QWidget>

#include <array>

namespace dm {

class PointMarkStrip : public QWidget {
    Q_OBJECT
public:
    explicit PointMarkStrip(QWidget* parent = nullptr);

    void SetMarks(const PointMarks& marks);
    const PointMarks& Marks() const { return m_marks; }
    // How many single pictures were replaced so far.
    int Replacements() const { return m_replacements; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    PointMarks m_marks;
    int m_replacements = 0;
    qreal m_dpr = 0;
    std::array<QPixmap, 3> m_pictures;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TopArea: the player's top area ("TopArea") behind the control panel and
// the display panels. Its eight border images around and between the
// panels carry the background pattern, tiled from each image's origin.
#include <QPixmap>
#include <QWidget>

namespace dm {

class TopArea : public QWidget {
public:
    // The information panels start here; the top area is this high.
    static constexpr int kPanelX = 272;
    static constexpr int kHeight = 96;

    explicit TopArea(QWidget* parent);

    // Background pattern "BACKPNL1".."BACKPNL4" (1..4); anything else: none.
    void SetPattern(int n);
    bool PatternShown() const { return !m_tile.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_pattern = 0;
    QPixmap m_tile; // null for none
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PnlIndiBack: the black 181 x 16 bar holding the 8 x 16 position marker
// ImgBarNow. The marker's place and picture come from outside; mouse
// presses, moves and releases on the marker are reported, the move with the
// mouse x relative to the marker as the drag arithmetic expects.
#include "player/engine/player_display.h"

#include <QPixmap>
#include <QWidget>

#include <array>

namespace dm {

class PositionMarker;

class PositionBar : public QWidget {
    Q_OBJECT
public:
    explicit PositionBar(QWidget* parent = nullptr);

    void SetMarker(int left, MarkerLook look);
    void SetMarkerLook(MarkerLook look);
    int MarkerLeft() const;
    MarkerLook CurrentMarkerLook() const { return m_look; }
    QWidget* Marker() const;

signals:
    void markerPressed();
    void markerMoved(int mouseX);
    void markerReleased();

private:
    friend class PositionMarker;
    PositionMarker* m_marker;
    MarkerLook m_look = MarkerLook::Disabled;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ControlPanel: the player's control panel ("ImgControlBack"), 256 x 80
// in the top area: the transport buttons, the point marks, the position
// bar and the strip area on their picture. In mini mode it is the whole
// window: the title strip on top, the album and track panels where the
// point marks and the position bar were, every other control a little
// lower.
#include "player/engine/player_display.h"
#include "player/ui/art/glyphs.h"
#include "player/ui/layout/mini_geometry.h"

#include <QWidget>

#include <utility>
#include <vector>

namespace dm {

class ImageButton;
class InfoPanel;
class MiniTitleBar;
class PictureWidget;
class PointMarkStrip;
class PositionBar;
class StripArea;

class ControlPanel : public QWidget {
    Q_OBJECT
public:
    // `animateStrips`: the strip switch is animated (more than 256
    // colours). `caption`: the mini title strip's.
    ControlPanel(QWidget* parent, bool animateStrips, const QString& caption);

    ImageButton* Button(PlayerButton b) const;
    PointMarkStrip* Marks() const { return m_pointMarks; }
    PositionBar* Bar() const { return m_positionBar; }
    StripArea* Strips() const { return m_stripArea; }
    MiniTitleBar* TitleBar() const { return m_miniTitleBar; }
    InfoPanel* MiniTitle() const { return m_miniTitlePanel; }
    InfoPanel* MiniTrack() const { return m_miniTrackPanel; }

    // Into mini mode (`active`: the window is the active one; `albumTitle`
    // goes to the mini title panel) or back.
    void ShowMini(bool on, bool active, const QString& albumTitle);

private:
    ImageButton* MakeButton(art::Glyph glyph, const char* name, const char* tip, int x, int y, int w);
    void SetHint(QWidget* w, MiniHint hint);

    PictureWidget* m_picture; // the 256 x 80 picture / the mini background
    ImageButton* m_ejectButton;
    ImageButton* m_stopButton;
    ImageButton* m_playButton;
    ImageButton* m_pauseButton;
    ImageButton* m_prevButton;
    ImageButton* m_nextButton;
    ImageButton* m_repeatButton;
    ImageButton* m_pointInButton;
    ImageButton* m_pointOutButton;
    ImageButton* m_backButton;
    ImageButton* m_stepButton;
    PointMarkStrip* m_pointMarks;
    PositionBar* m_positionBar;
    StripArea* m_stripArea;
    MiniTitleBar* m_miniTitleBar;
    InfoPanel* m_miniTitlePanel;
    InfoPanel* m_miniTrackPanel;
    // The controls that move or hide in mini mode.
    std::vector<std::pair<QWidget*, MiniHint>> m_hinted;
};

} // namespace dm

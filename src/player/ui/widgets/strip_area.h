// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Row 4 of the control panel: the 244 x 18 area showing one of the three
// strips (default, menu, mode) with the mode strip's overlays (the lit
// indicator of the current mode, the covers of unavailable modes). Clicks
// are hit-tested by zone; the switch zones change the strip here, with a
// short transition, everything else is reported.
#include "media/ui/avi_frames.h"
#include "player/ui/layout/strip_zones.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class QTimer;

namespace dm {

class StripArea : public QWidget {
    Q_OBJECT
public:
    explicit StripArea(QWidget* parent = nullptr);

    Strip CurrentStrip() const { return m_strip; }
    // StripState as the settings and other windows know it: 0, 1, 2.
    int StripState() const { return int(m_strip); }

    // Without a disc the default and mode strips show their disabled pictures.
    void SetStripsEnabled(bool enabled);
    bool StripsEnabled() const { return m_stripsEnabled; }
    // The default strip's lookup picture: enabled while the disc is not known.
    void SetSearchEnabled(bool enabled);
    bool SearchEnabled() const { return m_searchEnabled; }
    // The lit indicator (play mode 1..7, 0 or 5 for none).
    void SetIndicator(int playMode, bool visible);
    int Indicator() const { return m_indicator; }
    // Program, Point and Thumb can be covered as unavailable.
    void SetModeAvailable(int playMode, bool available);
    bool ModeAvailable(int playMode) const;

    // Whether strip switches animate (off at 8 bits of colour or less).
    void SetAnimationEnabled(bool on) { m_animate = on; }
    // The frames of "menu.avi": a switch plays its frame range of them in
    // the strip area; without them (or when the file has too few frames)
    // the built-in transition runs.
    void SetAnimationFrames(AviAnimation frames) { m_avi = std::move(frames); }
    bool Switching() const { return m_switching; }
    // The animation frame on screen during a switch (1-based), 0 otherwise.
    int AviFrame() const { return m_aviFrame; }
    // Ends a running transition at once (tests, shutdown).
    void FinishSwitch();

    // A click on the left or right zone (Alt+Down, Alt+Up).
    void SwitchBy(StripAction side);
    // A click at (x, y) in strip coordinates, as the mouse would.
    void ClickAt(int x, int y);

signals:
    // ToggleMini, Lookup, Tray, the six menus, the six modes; zoneLeft is the
    // zone's left edge in strip coordinates.
    void actionTriggered(StripAction action, int zoneLeft);
    // A click on the lit indicator of `playMode`.
    void indicatorClicked(int playMode);
    void stripChanged(int stripState);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    QPixmap Picture(Strip s) const;
    void Ensure();
    void FinishSwitchTo(Strip s);

    Strip m_strip = Strip::Default;
    Strip m_target = Strip::Default;
    bool m_stripsEnabled = false;
    bool m_searchEnabled = false;
    int m_indicator = 0;
    bool m_program = false, m_point = false, m_thumb = true;
    bool m_animate = true;
    bool m_switching = false;
    int m_frame = 0;
    int m_direction = 1;
    QTimer* m_timer;
    AviAnimation m_avi;
    FrameRange m_range{0, 0};
    int m_aviFrame = 0;

    qreal m_dpr = 0;
    std::array<QPixmap, 5> m_strips; // default on/off, menu, mode on/off
    std::array<QPixmap, 8> m_lit; // by play mode
    std::array<QPixmap, 8> m_covers;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The animation area of a network action (the player's AniInternet over
// the display panel, the editor's AniSend). The animation files are
// optional. A file of the simple kind an animation control plays shows its
// own frames; any other file present gives a drawn animation of a turning
// disc with signal arcs.
#include "media/ui/avi_frames.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

namespace dm {

class NetAnimation : public QWidget {
    Q_OBJECT
public:
    explicit NetAnimation(QWidget* parent = nullptr);

    // Shows the area and starts the animation named by the file
    // ("connect.avi", "search.avi", "cdcall.avi", "cdsend.avi").
    void Play(const std::string& path);
    // Where the area lies, asked at each Play (the window's layout changes
    // with mini mode); without one the area keeps its geometry.
    void SetAreaProvider(std::function<QRect()> area) { m_area = std::move(area); }
    void Stop();
    bool Playing() const { return m_timer.isActive(); }
    // The file's own frames are shown (not the drawn animation).
    bool ShowsFileFrames() const { return !m_avi.empty(); }
    const std::string& Current() const { return m_name; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    int m_frame = 0;
    std::string m_name;
    AviAnimation m_avi;
    std::function<QRect()> m_area;
};

} // namespace dm

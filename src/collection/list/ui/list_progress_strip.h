// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The animation strip of the list windows (AniFind, 220 x 8): the frames
// of "dbopen.avi" or "dbsort.avi" when the program's folder has them, a
// drawn running bar otherwise. It moves whenever the window lets events
// run during its long work.
#include "media/ui/avi_frames.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <string>

namespace dm {

class ListProgressStrip : public QWidget {
    Q_OBJECT
public:
    explicit ListProgressStrip(QWidget* parent = nullptr);

    // `name` is looked up in `programFolder` (ending in "/", may be empty).
    void Play(const std::string& programFolder, const char* name);
    void Stop();
    bool Playing() const { return m_timer.isActive(); }
    const std::string& Current() const { return m_name; }
    bool ShowsFileFrames() const { return !m_avi.empty(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    std::string m_name;
    AviAnimation m_avi;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A NetActionView over real windows: the windows to disable, the one to
// bring to the front, the animation area, the application's wait cursor.
#include "online/lookup/net_action_view.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace dm {

class NetAnimation;

class WidgetActionView final : public NetActionView {
public:
    // `front` is raised by BringToFront; `animation` may be null.
    WidgetActionView(std::vector<QPointer<QWidget>> windows = {}, QWidget* front = nullptr,
                     NetAnimation* animation = nullptr);
    ~WidgetActionView() override;

    // The windows may come after the view (the player window is made after
    // the services that it uses).
    void SetWindows(std::vector<QPointer<QWidget>> windows, QWidget* front, NetAnimation* animation);

    void SetWindowsEnabled(bool enabled) override;
    void BeginWait() override;
    void EndWait() override;
    void BringToFront() override;
    void PlayAnimation(const std::string& path) override;
    void StopAnimation() override;
    void ProcessEvents() override;

private:
    std::vector<QPointer<QWidget>> m_windows;
    QPointer<QWidget> m_front;
    QPointer<NetAnimation> m_animation;
    int m_waits = 0;
};

} // namespace dm

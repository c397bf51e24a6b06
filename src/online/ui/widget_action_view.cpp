// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/ui/widget_action_view.h"

#include "online/ui/net_animation.h"

#include <QApplication>
#include <QCoreApplication>

namespace dm {

// Drives real widgets for an online action: it enables or disables a set of windows, raises a
// front window, plays the animation and shows the wait cursor. Widgets are held through QPointer,
// so one that has been destroyed reads as null and is skipped. BeginWait and EndWait share a
// count, which the destructor runs down to zero.
WidgetActionView::WidgetActionView(std::vector<QPointer<QWidget>> windows, QWidget* front, NetAnimation* animation)
    : m_windows(std::move(windows)), m_front(front), m_animation(animation) {}

void WidgetActionView::SetWindows(std::vector<QPointer<QWidget>> windows, QWidget* front, NetAnimation* animation) {
    m_windows = std::move(windows);
    m_front = front;
    m_animation = animation;
}

WidgetActionView::~WidgetActionView() {
    while (m_waits > 0)
        EndWait();
}

void WidgetActionView::SetWindowsEnabled(bool enabled) {
    for (const auto& w : m_windows)
        if (w)
            w->setEnabled(enabled);
}

void WidgetActionView::BeginWait() {
    ++m_waits;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void WidgetActionView::EndWait() {
    // The override cursors form one stack for the whole application, so an unmatched call must not
    // pop an entry this view didn't push.
    if (m_waits == 0)
        return;
    --m_waits;
    QApplication::restoreOverrideCursor();
}

void WidgetActionView::BringToFront() {
    if (!m_front)
        return;
    m_front->raise();
    m_front->activateWindow();
}

void WidgetActionView::PlayAnimation(const std::string& path) {
    if (m_animation)
        m_animation->Play(path);
}

void WidgetActionView::StopAnimation() {
    if (m_animation)
        m_animation->Stop();
}

void WidgetActionView::ProcessEvents() {
    // repaint() draws at once. The event loop then runs whatever is queued, so other handlers may
    // run before this returns.
    for (const auto& w : m_windows)
        if (w)
            w->repaint();
    QCoreApplication::processEvents();
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/widgets/mini_title_bar.h"

#include "player/ui/art/panel_art.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace dm {

// Paints the mini title strip and sorts left presses into normal, close or move by asking
// MiniTitleHit. A move is first offered to the window system; only if that is refused do m_moving
// and m_grab let the mouse handlers drag the window themselves.
MiniTitleBar::MiniTitleBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ImgMiniBackOn"));
    setFixedSize(kMiniWidth, kMiniTitleHeight);
}

void MiniTitleBar::SetActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    update();
}

void MiniTitleBar::SetCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void MiniTitleBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, art::MiniTitlePicture(m_active, m_caption, devicePixelRatioF()));
}

void MiniTitleBar::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint pos = e->position().toPoint();
    switch (MiniTitleHit(pos.x(), pos.y())) {
    case MiniTitleAction::Normal: emit normalRequested(); break;
    case MiniTitleAction::Close: emit closeRequested(); break;
    case MiniTitleAction::Move: {
        QWidget* w = window();
        // The window manager moves it when it can; otherwise follow the mouse.
        if (w->windowHandle() && w->windowHandle()->startSystemMove())
            break;
        m_moving = true;
        // Pressing at global (500, 300) with the window frame at (420, 290) stores (80, 10);
        // moving the mouse to (510, 300) then puts the window at (430, 290), so the grabbed spot
        // stays under the pointer.
        m_grab = e->globalPosition().toPoint() - w->frameGeometry().topLeft();
        break;
    }
    case MiniTitleAction::None: break;
    }
}

void MiniTitleBar::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    // m_moving is set only in the fallback, so the window is not moved twice when the system does
    // the dragging.
    if (m_moving)
        window()->move(e->globalPosition().toPoint() - m_grab);
}

void MiniTitleBar::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    m_moving = false;
}

} // namespace dm

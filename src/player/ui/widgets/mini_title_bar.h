// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 256 x 13 title strip of mini mode: highlighted while the application
// is active; a left click at x 0..16 asks for normal size, at 240..255 to
// close, anywhere else starts moving the window.
#include "player/ui/layout/mini_geometry.h"

#include <QPixmap>
#include <QWidget>

namespace dm {

class MiniTitleBar : public QWidget {
    Q_OBJECT
public:
    explicit MiniTitleBar(QWidget* parent = nullptr);

    void SetActive(bool active);
    bool IsActive() const { return m_active; }
    void SetCaption(const QString& caption);

signals:
    void normalRequested();
    void closeRequested();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool m_active = false;
    QString m_caption;
    bool m_moving = false;
    QPoint m_grab; // global mouse minus window origin at the press
};

} // namespace dm

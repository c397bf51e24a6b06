// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture painted for the screen it is on (the control panel, the mini
// background), so it stays sharp when the device pixel ratio changes.
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace dm {

class PictureWidget : public QWidget {
public:
    explicit PictureWidget(QWidget* parent);
    void SetPicture(std::function<QPixmap(qreal dpr)> paint);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<QPixmap(qreal)> m_paint;
    QPixmap m_cache;
};

} // namespace dm

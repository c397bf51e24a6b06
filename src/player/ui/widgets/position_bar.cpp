// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/widgets/position_bar.h"

#include "player/ui/art/panel_art.h"

#include <QMouseEvent>
#include <QPainter>

namespace dm {

// Holds a small marker widget on a black bar and reports how the mouse drags it. The marker is a
// child of the bar: it reads its look from the bar's m_look and emits the bar's signals, which is
// why the bar declares it a friend. It never moves itself; whoever receives the signals sets the
// new place through SetMarker.
class PositionMarker : public QWidget {
public:
    explicit PositionMarker(PositionBar* bar) : QWidget(bar), m_bar(bar) {
        setObjectName(QStringLiteral("ImgBarNow"));
        setFixedSize(8, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const qreal dpr = devicePixelRatioF();
        if (dpr != m_dpr) {
            m_dpr = dpr;
            for (MarkerLook l : {MarkerLook::Resting, MarkerLook::Blink1, MarkerLook::Blink2, MarkerLook::Pressed,
                                 MarkerLook::Disabled})
                m_pictures[std::size_t(l)] = art::MarkerPicture(l, dpr);
        }
        QPainter p(this);
        p.drawPixmap(0, 0, m_pictures[std::size_t(m_bar->m_look)]);
    }
    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        if (e->button() != Qt::LeftButton)
            return;
        m_held = true;
        emit m_bar->markerPressed();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        e->accept();
        // The x is relative to the marker's present place, so it shifts when the marker moves.
        // With the pointer at bar x 57, a marker at 50 reports 7; once it is moved to 53 the same
        // pointer gives 4. Left of the marker the value is negative.
        if (m_held)
            emit m_bar->markerMoved(int(e->position().x()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        e->accept();
        // A release counts only after a left press on the marker, so pressed and released come in
        // pairs.
        if (e->button() != Qt::LeftButton || !m_held)
            return;
        m_held = false;
        emit m_bar->markerReleased();
    }

private:
    PositionBar* m_bar;
    bool m_held = false;
    qreal m_dpr = 0;
    std::array<QPixmap, 5> m_pictures;
};

// The marker is created before m_look gets its initial value, so its constructor must not read the
// look; it first does so when painting. As a child widget it is deleted with the bar.
PositionBar::PositionBar(QWidget* parent) : QWidget(parent), m_marker(new PositionMarker(this)) {
    setObjectName(QStringLiteral("PnlIndiBack"));
    setFixedSize(181, 16);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    m_marker->move(0, 0);
}

// The place is used as given, without clamping; the marker is fully visible for left 0 to 173 (181
// - 8).
void PositionBar::SetMarker(int left, MarkerLook look) {
    m_marker->move(left, 0);
    SetMarkerLook(look);
}

void PositionBar::SetMarkerLook(MarkerLook look) {
    m_look = look;
    // The look is drawn by the child, so that is the widget to repaint, not the bar.
    m_marker->update();
}

// Defined here because the header only forward-declares PositionMarker, and x() needs the full
// type.
int PositionBar::MarkerLeft() const { return m_marker->x(); }
QWidget* PositionBar::Marker() const { return m_marker; }

} // namespace dm

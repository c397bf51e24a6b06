// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/widgets/image_button.h"

#include "player/ui/art/button_art.h"

#include <QMouseEvent>
#include <QPainter>

namespace dm {

// Draws a glyph button from four ready-made pictures and turns left-button events into signals.
// SetLook stores the look given from outside, the mouse handlers keep m_held, and VisibleLook
// combines the two into the index of the picture that paintEvent draws. Render runs in the
// constructor and again at each paint, so the pictures follow the screen the button is on.
ImageButton::ImageButton(art::Glyph glyph, QSize size, QWidget* parent)
    : QWidget(parent), m_glyph(glyph), m_size(size) {
    setFixedSize(size);
    setAttribute(Qt::WA_TranslucentBackground);
    Render();
}

void ImageButton::Render() {
    const qreal dpr = devicePixelRatioF();
    // m_dpr starts at 0, so the first call always renders; later calls return here until the pixel
    // ratio changes.
    if (dpr == m_dpr)
        return;
    m_dpr = dpr;
    for (ButtonLook l : {ButtonLook::Normal, ButtonLook::On, ButtonLook::Disabled, ButtonLook::Now})
        m_pictures[std::size_t(l)] = art::ButtonPicture(m_glyph, l, m_size, dpr);
}

void ImageButton::SetLook(ButtonLook look) {
    if (look == m_look)
        return;
    m_look = look;
    // Dropping the hold here means that a release arriving afterwards emits neither released nor
    // clicked.
    if (look == ButtonLook::Disabled)
        m_held = false;
    // A disabled widget gets no mouse events at all: its picture swallows them.
    setEnabled(look != ButtonLook::Disabled);
    update();
}

ButtonLook ImageButton::VisibleLook() const {
    if (m_look == ButtonLook::Disabled)
        return ButtonLook::Disabled;
    // A held button whose look is Now shows On and goes back to Now on release, because m_look
    // itself is not touched.
    return m_held ? ButtonLook::On : m_look;
}

void ImageButton::paintEvent(QPaintEvent*) {
    Render();
    QPainter p(this);
    p.drawPixmap(0, 0, m_pictures[std::size_t(VisibleLook())]);
}

void ImageButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || m_look == ButtonLook::Disabled) {
        e->accept(); // swallowed
        return;
    }
    m_held = true;
    update();
    emit pressed();
}

void ImageButton::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton || !m_held)
        return;
    m_held = false;
    update();
    // The release position is relative to this widget, so letting go outside gives released(false)
    // and no clicked.
    const bool inside = rect().contains(e->position().toPoint());
    emit released(inside);
    if (inside)
        emit clicked();
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transport button made of stacked pictures: normal, pressed ("On"),
// disabled ("DI") and active ("Now"); exactly one is visible. The look is
// set from outside (the engine decides it); while the left button is held
// on a usable button its pressed picture shows. The disabled picture
// swallows clicks: no signal leaves a disabled button.
#include "player/engine/player_display.h"
#include "player/ui/art/glyphs.h"

#include <QPixmap>
#include <QWidget>

#include <array>

namespace dm {

class ImageButton : public QWidget {
    Q_OBJECT
public:
    ImageButton(art::Glyph glyph, QSize size, QWidget* parent = nullptr);

    void SetLook(ButtonLook look);
    ButtonLook Look() const { return m_look; }
    // The picture on screen: the look, or On while held.
    ButtonLook VisibleLook() const;
    bool IsHeld() const { return m_held; }

    QSize sizeHint() const override { return m_size; }

signals:
    void pressed(); // left button down
    void released(bool inside); // left button up after a press
    void clicked(); // released inside

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Render();

    art::Glyph m_glyph;
    QSize m_size;
    ButtonLook m_look = ButtonLook::Normal;
    bool m_held = false;
    std::array<QPixmap, 4> m_pictures;
    qreal m_dpr = 0;
};

} // namespace dm

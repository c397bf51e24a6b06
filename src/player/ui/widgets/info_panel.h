// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A black information panel (PnlTime, PnlCDTitle ...): plain text only,
// never markup, in the title font; reports its clicks with the button and
// the modifiers held.
#include <QLabel>

namespace dm {

class InfoPanel : public QLabel {
    Q_OBJECT
public:
    explicit InfoPanel(Qt::Alignment align, QWidget* parent = nullptr);

    // The title font and colour of the settings.
    void SetTitleFont(const QFont& font, const QColor& colour);

signals:
    void clicked(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

} // namespace dm

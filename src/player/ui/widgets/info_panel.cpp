// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/widgets/info_panel.h"

#include <QMouseEvent>

namespace dm {

// Shows literal text in a sunken one-pixel frame and passes each mouse press on as a clicked
// signal, whichever button it was. The constructor calls SetTitleFont with the widget's own font
// and red, so the panel has its colours before any settings are applied.
InfoPanel::InfoPanel(Qt::Alignment align, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(align | Qt::AlignVCenter);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setMargin(0);
    setIndent(1);
    setContextMenuPolicy(Qt::PreventContextMenu);
    SetTitleFont(font(), QColor(255, 0, 0));
}

void InfoPanel::SetTitleFont(const QFont& f, const QColor& colour) {
    setFont(f);
    QPalette pal = palette();
    // Window is what the automatic background fill paints; Dark and Light below colour the edges
    // of the sunken frame.
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Dark, QColor(0x10, 0x12, 0x18));
    pal.setColor(QPalette::Light, QColor(0x70, 0x78, 0x88));
    setPalette(pal);
}

void InfoPanel::mousePressEvent(QMouseEvent* e) {
    emit clicked(e->button(), e->modifiers());
    e->accept();
}

} // namespace dm

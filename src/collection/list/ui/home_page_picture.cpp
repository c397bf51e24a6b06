// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/list/ui/home_page_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace dm {

namespace {

// Draws a 28 by 24 globe in one of three states and turns a left press and release on it into one
// clicked signal. The enumerator picks both the colours in Draw and the name in ShowPicture, so
// the enumerators and kNames must keep the same order. A press counts only while the picture is
// usable and not ignored; the release then depends on m_pressed alone.
enum Picture { kUsable, kPressed, kUnusable };

// A small globe: blue when usable, darker when pressed, grey when not.
QPixmap Draw(int which) {
    QPixmap pm(28, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face = which == kUnusable ? QColor(170, 170, 170)
        : which == kPressed                ? QColor(20, 70, 160)
                                           : QColor(40, 120, 230);
    // The pressed globe moves one pixel right and down, outline and grid lines together.
    const QPoint shift = which == kPressed ? QPoint(1, 1) : QPoint(0, 0);
    p.setPen(QPen(face.darker(150), 1.2));
    p.setBrush(face);
    p.drawEllipse(QRect(QPoint(5, 2) + shift, QSize(19, 19)));
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(QPoint(10, 2) + shift, QSize(9, 19)));
    p.drawLine(QPoint(5, 11) + shift, QPoint(24, 11) + shift);
    return pm;
}

} // namespace

HomePagePicture::HomePagePicture(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("ImgHome"));
    setFixedSize(28, 24);
    setToolTip(QString::fromUtf8("ホームページ"));
    // Draws the first picture; the member defaults alone would leave the label without a pixmap.
    SetUsable(false);
}

void HomePagePicture::SetUsable(bool usable) {
    m_usable = usable;
    ShowPicture(usable ? kUsable : kUnusable);
}

void HomePagePicture::ShowPicture(int which) {
    static const char* const kNames[] = {"ImgHomeNo", "ImgHomeOn", "ImgHomeDI"};
    m_picture = kNames[which];
    setPixmap(Draw(which));
}

void HomePagePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_ignored || !m_usable)
        return;
    m_pressed = true;
    ShowPicture(kPressed);
}

void HomePagePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    ShowPicture(kUsable);
    // Emitted last, so a slot that calls SetUsable(false) is not overdrawn by the usable picture.
    emit clicked();
}

} // namespace dm

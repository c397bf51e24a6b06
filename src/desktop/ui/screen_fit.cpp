// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace dm {
namespace {

// Keeps windows within their screen's available area as they are shown. The event filter passes
// each shown widget to Fit, which skips those that are not placed windows, works out the frame the
// window has or will probably get, fits that frame with FitIntoArea and turns the result back into
// a client size and a position. Sizes are therefore set without the frame and positions with it,
// and the same margins must be used both ways.
QMargins FrameOf(const QWidget* w) {
    const QRect g = w->geometry();
    const QRect f = w->frameGeometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// A window not yet mapped has no frame: it will get one like the windows
// already on the screen (its parent's first).
QMargins ExpectedFrame(const QWidget* w) {
    const QMargins own = FrameOf(w);
    if (!own.isNull())
        return own;
    if (const QWidget* parent = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (!FrameOf(parent).isNull())
            return FrameOf(parent);
    // Last resort: the frame of some visible top-level window stands in; if none has one, the
    // margins are zero.
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != w && other->isVisible() && !FrameOf(other).isNull())
            return FrameOf(other);
    return {};
}

bool IsPlacedWindow(const QWidget* w) {
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool: return true;
    default: return false; // menus, tool tips, the splash and the desktop place themselves
    }
}

} // namespace

QRect FitIntoArea(const QRect& frame, const QRect& area) {
    // Without a valid area there are no bounds to clamp to, so the frame stays as it is.
    if (!area.isValid())
        return frame;
    QRect r(frame.topLeft(), frame.size().boundedTo(area.size()));
    // QRect::right() is left + width - 1, hence the + 1: in an area from 0 to 1919, a frame 800
    // wide may start at 1120 at most. Bounding the size first keeps this limit from falling below
    // area.left().
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() - r.height() + 1));
    return r;
}

void ScreenFit::Fit(QWidget* w) {
    if (!w || !IsPlacedWindow(w) || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QMargins m = ExpectedFrame(w);
    const QWidget* over = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    QRect frame = w->geometry().marginsAdded(m);
    // Centring is for plain windows that nobody has moved, over a visible parent window; dialogs
    // and tools keep the position they have and are only fitted.
    if (!w->testAttribute(Qt::WA_Moved) && over && over->isVisible() && w->windowType() == Qt::Window)
        frame.moveCenter(over->frameGeometry().center());
    QScreen* screen = over && over->isVisible() ? over->screen() : w->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect fitted = FitIntoArea(frame, screen->availableGeometry());
    // The minimum size wins over the area, so such a window may still reach past the right or
    // bottom edge, with its top left corner inside.
    const QSize client = fitted.marginsRemoved(m).size().expandedTo(w->minimumSize());
    if (client != w->size())
        w->resize(client);
    if (fitted.topLeft() != w->geometry().marginsAdded(m).topLeft())
        w->move(fitted.topLeft()); // a window's position is its frame's
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    // The widget check is what makes the static_cast valid, since an application-wide filter sees
    // events of other objects too.
    if (event->type() == QEvent::Show && watched->isWidgetType())
        Fit(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

} // namespace dm

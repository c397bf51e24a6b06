// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window inside the available area of its screen. Installed on the
// application, it looks at each window as it is shown: one larger than the
// area is made smaller (never below its minimum size), one reaching past an
// edge is moved in, and a window of ours that is opened over another one
// and was never placed is centred on that one first (a window manager
// would centre it there too, partly off the screen).
#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace dm {

// `frame` moved, and shrunk where it is larger, into `area`.
QRect FitIntoArea(const QRect& frame, const QRect& area);

class ScreenFit : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Fits one window now (the filter calls it on every show).
    static void Fit(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace dm

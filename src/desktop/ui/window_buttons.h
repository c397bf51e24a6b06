// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title-bar buttons a fixed-border dialog offers. Qt asks X11 window
// managers for "everything" when a dialog lists no button at all, and some
// (openbox) then add minimise and maximise to any dialog; the Motif hints
// written here name exactly what the window allows: moving, and closing
// where it has a close box. Written again each time the window is shown,
// after Qt wrote its own. Elsewhere than X11 the window flags say it.
class QWidget;

namespace dm {

enum class TitleButtons { None, CloseOnly };

void SetTitleButtons(QWidget* dialog, TitleButtons buttons);

} // namespace dm

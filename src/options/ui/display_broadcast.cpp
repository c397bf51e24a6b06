// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/display_broadcast.h"

#include "player/display_settings_target.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace dm {

void ApplyDisplayToOpenWindows() {
    // Guarded: a window may close while another repaints.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows)
        if (auto* target = dynamic_cast<DisplaySettingsTarget*>(w.data()))
            target->ApplyDisplaySettings();
}

} // namespace dm

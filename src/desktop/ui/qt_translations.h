// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the print, colour and file dialogs, the buttons of
// standard boxes) in Japanese, like every text of the program, whatever
// the desktop's language is.
#include <QCoreApplication>

namespace dm {

// Loads Qt's Japanese catalogue from Qt's translations folder into `app`.
// False when it is not installed there: Qt's texts then stay in English.
bool InstallJapaneseQtTexts(QCoreApplication& app);

} // namespace dm

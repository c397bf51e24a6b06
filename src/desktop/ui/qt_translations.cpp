// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/qt_translations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace dm {

// Loads the catalogue into a translator owned by the application and installs it; a failed load
// deletes the translator at once, and a failed installation also gives false.
bool InstallJapaneseQtTexts(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace dm

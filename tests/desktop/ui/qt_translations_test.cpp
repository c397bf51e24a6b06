// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs speak Japanese like the rest of the program.
#include "desktop/ui/qt_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(QtTexts, StandardButtonsAreJapaneseOnceInstalled) {
    ASSERT_TRUE(dm::InstallJapaneseQtTexts(*QCoreApplication::instance()))
        << "qtbase_ja.qm missing from Qt's translations folder (package qt6-translations-l10n)";
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    QString text = box.button(QDialogButtonBox::Cancel)->text();
    // remove edits the string in place, so the check on the next line also sees the text without
    // its mnemonic ampersand. The ampersand could otherwise stand inside the word and hide a
    // match.
    EXPECT_NE(text.remove(QLatin1Char('&')), QStringLiteral("Cancel"));
    EXPECT_TRUE(text.contains(QStringLiteral("キャンセル"))) << text.toStdString();
}

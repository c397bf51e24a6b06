// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up notices keep each of their lines on one line.
#include "app/discmind/qt_startup_dialogs.h"
#include "app/discmind/startup_dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// Shows each notice in a real message box and measures every line of its text in the label's own
// font, so that a line wider than the label, which would be wrapped, fails the test.
TEST(StartupNotice, EveryLineOfTheConversionNoticeFitsTheBoxUnbroken) {
    for (const char* text : {dm::LegacyOfferText(), dm::ColourDepthWarningText()}) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QString::fromUtf8(text),
                        QMessageBox::Ok | QMessageBox::Cancel);
        box.setTextFormat(Qt::PlainText);
        dm::KeepLinesWhole(box);
        box.show();
        // Pending layout events must run first, or the label's width may not be its final one.
        QApplication::processEvents();
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        const QFontMetrics metrics(label->font());
        const int room = label->contentsRect().width();
        for (QString line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
            // Splitting at the line feed leaves a carriage return where the text has one, and it
            // must not count towards the width.
            line.remove(QLatin1Char('\r'));
            EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
        }
        box.hide();
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/qt_startup_dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace dm {
namespace {

QString Title() { return QStringLiteral("ディスクマインドプレーヤー"); }

} // namespace

// Measures each line in the label's own font and sets the widest as the label's minimum width,
// capped by the screen. It reads the label's current text, so call it after the text is set and
// before exec().
void KeepLinesWhole(QMessageBox& box) {
    // This is the object name Qt itself gives the text label. If the lookup finds nothing, the box
    // keeps its normal wrapping.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (QString line : label->text().split(QLatin1Char('\n'))) {
        // The texts end lines with CR LF, and the split at LF leaves the CR behind, which must not
        // count towards the width.
        line.remove(QLatin1Char('\r'));
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // Wider than this and the box cuts lines anywhere instead.
    const QScreen* screen = box.screen() ? box.screen() : QApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    // A 1920 pixel wide screen gives min(1440, 1000) = 1000, 1366 gives 886 and 1024 gives 904.
    // The floor of 300 below applies when the screen leaves less than that.
    const int limit = screenWidth <= 1024 ? screenWidth - 120 : std::min(screenWidth - 480, 1000);
    label->setMinimumWidth(std::min(widest + 2, std::max(limit, 300)));
}

bool QtStartupDialogs::ConfirmLegacyConversion() {
    QMessageBox box(QMessageBox::Question, Title(), QString::fromUtf8(LegacyOfferText()),
                    QMessageBox::Ok | QMessageBox::Cancel, m_parent);
    box.setTextFormat(Qt::PlainText);
    KeepLinesWhole(box);
    // Escape or closing the box counts as Cancel, so only a press of OK returns true.
    return box.exec() == QMessageBox::Ok;
}

void QtStartupDialogs::ShowStartAborted() {
    QMessageBox box(QMessageBox::Warning, Title(), QString::fromUtf8(StartAbortedText()), QMessageBox::Ok, m_parent);
    box.exec();
}

namespace {

// A warning whose text names a file (file-system bytes, shown as such).
void ShowFileWarning(QWidget* parent, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, Title(), QString::fromStdString(text), QMessageBox::Ok, parent);
    // Plain text keeps characters such as < in a file name from being read as markup.
    box.setTextFormat(Qt::PlainText);
    KeepLinesWhole(box);
    box.exec();
}

} // namespace

void QtStartupDialogs::ShowLegacyConversionRefused(const std::string& path) {
    ShowFileWarning(m_parent, LegacyRefusedText(path));
}

void QtStartupDialogs::ShowSettingsUnreadable(const std::string& path) {
    ShowFileWarning(m_parent, SettingsUnreadableText(path));
}

void QtStartupDialogs::ShowColourDepthWarning() {
    QMessageBox box(QMessageBox::Warning, Title(), QString::fromUtf8(ColourDepthWarningText()), QMessageBox::Ok,
                    m_parent);
    box.setTextFormat(Qt::PlainText);
    KeepLinesWhole(box);
    box.exec();
}

// Qt keeps override cursors on a stack, so each BeginBusy needs one EndBusy to bring the former
// cursor back.
void QtStartupDialogs::BeginBusy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void QtStartupDialogs::EndBusy() { QApplication::restoreOverrideCursor(); }

} // namespace dm

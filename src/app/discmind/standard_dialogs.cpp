/*
 * Shows the start-up questions and warnings as modal Qt message boxes over m_parent, with the
 * wording taken from the shared text functions. Each call builds its box on the stack and blocks
 * in exec() until the user answers. The busy cursor is application-wide and stacked, so BeginBusy
 * and EndBusy must be paired.
 */
#include "app/discmind/standard_dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace dm {
namespace {

QString Title() { return QStringLiteral("ディスクマインドプレーヤー"); }

} // namespace

bool StandardStartupDialogs::ConfirmLegacyConversion() {
    QMessageBox box(QMessageBox::Question, Title(), QString::fromUtf8(LegacyOfferText()),
                    QMessageBox::Ok | QMessageBox::Cancel, m_parent);
    box.setTextFormat(Qt::PlainText);
    // Cancel, Escape and closing the box all return false.
    return box.exec() == QMessageBox::Ok;
}

void StandardStartupDialogs::ShowStartAborted() {
    QMessageBox box(QMessageBox::Warning, Title(), QString::fromUtf8(StartAbortedText()), QMessageBox::Ok, m_parent);
    box.exec();
}

void StandardStartupDialogs::ShowColourDepthWarning() {
    QMessageBox box(QMessageBox::Warning, Title(), QString::fromUtf8(ColourDepthWarningText()), QMessageBox::Ok,
                    m_parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void StandardStartupDialogs::BeginBusy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void StandardStartupDialogs::EndBusy() { QApplication::restoreOverrideCursor(); }

} // namespace dm

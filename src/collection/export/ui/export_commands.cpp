// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/ui/export_commands.h"

#include "collection/export/album_writer.h"
#include "collection/export/clipboard_text.h"
#include "collection/export/csv_writer.h"
#include "collection/export/text_writer.h"
#include "collection/export/ui/export_file_dialog.h"
#include "collection/export/ui/list_printer.h"
#include "desktop/ui/qt_sjis.h"
#include "core/sjis.h"

#include <QApplication>
#include <QClipboard>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace dm {

namespace {

// Carries out the file exports, prints and row copies of the list, result and property windows.
// Every file export goes through RunFileExport, which gets a name and passes it to ExportTo; every
// print goes through RunPrintJob, which confirms, settles on a printer and paints. The text is
// handed down as a callback, so a cancelled dialog costs no formatting. Those callbacks hold
// references to the caller's arguments, so they may be called only while the command is still
// running.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. Tying the pair
    // to a scope keeps them matched even when the work throws, and a copy would restore twice.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// repaint() draws at once where update() would wait for the event loop, which does not run during
// the export. The area a closed dialog covered is therefore redrawn before the work starts.
void Repaint(QWidget* window) {
    if (window && window->isVisible())
        window->repaint();
}

} // namespace

void RunFileExport(QWidget* window, MessageBox& box, bool csv, const std::function<std::string()>& produce) {
    const auto name =
        ExportFileDialog::Ask(csv ? ExportFileDialog::Format::Csv : ExportFileDialog::Format::Text, window);
    // A cancelled dialog gives no name, and then nothing is produced or written. The outcome of
    // ExportTo is not passed on to the caller.
    if (name)
        ExportTo(window, box, *name, csv, produce);
}

ExportOutcome ExportTo(QWidget* window, MessageBox& box, const std::string& name, bool csv,
                       const std::function<std::string()>& produce) {
    Repaint(window);
    const std::string path = csv ? CsvFileName(name) : name;
    // The wait cursor is set inside the callback, so it covers the making of the text and is gone
    // again when produce returns.
    return SaveExport(box, path, [&] {
        const WaitCursor wait;
        return produce();
    });
}

void RunListTextExport(QWidget* window, MessageBox& box, const std::string& titlePanel, const ExportTable& table) {
    RunFileExport(window, box, false, [&] { return ListText(titlePanel, table); });
}

void RunListCsvExport(QWidget* window, MessageBox& box, const ExportTable& table) {
    RunFileExport(window, box, true, [&] { return ListCsv(table); });
}

void RunResultTextExport(QWidget* window, MessageBox& box, const ResultPanels& panels, const ExportTable& table) {
    RunFileExport(window, box, false, [&] { return ResultText(panels, table); });
}

void RunResultCsvExport(QWidget* window, MessageBox& box, const ExportTable& table) {
    RunFileExport(window, box, true, [&] { return ResultCsv(table); });
}

void RunAlbumTextExport(QWidget* window, MessageBox& box, const std::string& title, const std::string& artist,
                        const std::vector<TrackRow>& rows) {
    RunFileExport(window, box, false, [&] { return AlbumText(title, artist, rows); });
}

void RunAlbumCsvExport(QWidget* window, MessageBox& box, const std::string& title, const std::string& artist,
                       const std::vector<TrackRow>& rows) {
    RunFileExport(window, box, true, [&] { return AlbumCsv(title, artist, rows); });
}

std::optional<int> RunPrintJob(QWidget* window, MessageBox& box, const ListPrintJob& job, QPrinter* printer) {
    if (box.MsgBox(job.question, "", "", mkConfirm, MsgButtons::OkCancel) != MsgAnswer::Ok)
        return std::nullopt;
    Repaint(window);
    // Declared outside the block below because `printer` may point to it until PrintList is done.
    QPrinter chosen(QPrinter::HighResolution);
    if (!printer) {
        QPrintDialog dialog(&chosen, window);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        printer = &chosen;
    }
    int pages = 0;
    {
        // The inner block ends the wait cursor before the error box can open.
        const WaitCursor wait;
        pages = PrintList(*printer, job).pages;
    }
    // A printer that will not start a document (gone, or a PDF file that
    // cannot be made) is said, not taken for a print.
    if (pages == 0)
        box.MsgBox(Sjis("印刷を開始できませんでした。"), "", "", mkError, MsgButtons::OkCancel);
    return pages;
}

std::optional<int> RunListPrint(QWidget* window, MessageBox& box, const std::string& titlePanel,
                                const ExportTable& table, QPrinter* printer) {
    return RunPrintJob(window, box, MakeListPrintJob(titlePanel, table), printer);
}

std::optional<int> RunResultPrint(QWidget* window, MessageBox& box, const ResultPanels& panels,
                                  const ExportTable& table, QPrinter* printer) {
    return RunPrintJob(window, box, MakeResultPrintJob(panels, table), printer);
}

void CopyListRowToClipboard(const ExportTable& table, std::size_t row) {
    // The clipboard takes a QString, so the Shift-JIS text is converted first.
    QGuiApplication::clipboard()->setText(FromSjis(ListClipboardText(table, row)));
}

void CopyResultRowToClipboard(const ExportTable& table, std::size_t row) {
    QGuiApplication::clipboard()->setText(FromSjis(ResultClipboardText(table, row)));
}

} // namespace dm

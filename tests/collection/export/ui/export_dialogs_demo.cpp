// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: shows the export dialogs for looking at them
// (export_dialogs_demo text|csv|file|folder [PATH]), or prints a sample
// list of ROWS rows to a PDF (export_dialogs_demo print OUT.pdf ROWS).
#include "collection/export/ui/export_file_dialog.h"
#include "collection/export/ui/folder_picker_dialog.h"
#include "collection/export/ui/list_printer.h"
#include "core/sjis.h"
#include "desktop/ui/japanese_fonts.h"

#include <QApplication>
#include <QPrinter>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Picks a dialog or the PDF print by the first argument, runs it once and writes the answer to
// standard output. Each choice returns on its own, and what none of them takes falls through to
// the file-name dialog at the end.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    dm::InstallJapaneseFontSubstitutes();
    const char* what = argc > 1 ? argv[1] : "text";
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // Without a row count this branch is passed over and the text dialog opens instead.
    if (std::strcmp(what, "print") == 0 && argc > 3) {
        dm::ExportTable table;
        for (const char* h :
             {"", "タイトル", "アーティスト", "カテゴリー", "Tr", "総時間", "ありか", "リリース", "発売元"})
            table.headers.push_back(dm::Sjis(h));
        const int rows = std::atoi(argv[3]);
        // The long title is 24 full-width characters, 48 bytes, and just fills its column. On even
        // rows the leading X makes it 49, so the cut falls inside the last character and the page
        // shows how that prints.
        for (int i = 0; i < rows; ++i)
            table.rows.push_back({"",
                                  dm::Sjis(i % 2 ? "夏の歌（リマスター盤）とても長いタイトルの例です"
                                                 : "X夏の歌（リマスター盤）とても長いタイトルの例です"),
                                  dm::Sjis(i % 3 ? "ザ・サンプルズ" : "The Samples"), dm::Sjis("ﾛｯｸ"), "12", "45:07",
                                  dm::Sjis("棚A-3"), "1999", dm::Sjis("見本レコード")});
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        const auto printed = dm::PrintList(printer, dm::MakeListPrintJob(dm::Sjis("邦盤"), table));
        std::printf("%d lines a page, %d pages\n", printed.linesPerPage, printed.pages);
        return 0;
    }
    // Only the folder choice uses PATH, as the folder to start from; the file choice ignores it.
    if (std::strcmp(what, "file") == 0 || std::strcmp(what, "folder") == 0) {
        const bool file = std::strcmp(what, "file") == 0;
        const auto answer =
            file ? dm::FolderPickerDialog::PickFile(nullptr) : dm::FolderPickerDialog::PickFolder(2, path, nullptr);
        std::printf("%s\n", answer ? answer->toLocal8Bit().constData() : "(cancelled)");
        return 0;
    }
    // Every word other than csv ends up with the text format, also an unknown one.
    const auto name = dm::ExportFileDialog::Ask(std::strcmp(what, "csv") == 0 ? dm::ExportFileDialog::Format::Csv
                                                                              : dm::ExportFileDialog::Format::Text,
                                                nullptr);
    std::printf("%s\n", name ? name->c_str() : "(cancelled)");
    return 0;
}

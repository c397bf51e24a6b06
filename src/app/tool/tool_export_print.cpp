// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool/tool_export_print.h"

#include "app/tool/tool_gui_handover.h"
#include "app/tool/tool_list_rows.h"
#include "collection/export/list_table_export.h"
#include "collection/list/collection_list.h"
#include "core/sjis.h"

#include "collection/export/ui/list_printer.h"
#include "core/file_io.h"
#include "desktop/ui/japanese_fonts.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>

#include <cstdio>

#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace dmtool {

namespace {

// The tool shows no window: fonts and the printer need an application,
// never a display.
void EnsureApplication() {
    if (QCoreApplication::instance())
        return;
    // The tool says what failed in its own one line; Qt's notes (no
    // runtime folder, a painter that could not start) would add others.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "discmind-tool";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    (void)app;
    dm::InstallJapaneseFontSubstitutes();
}

// The printed file is on disk and not empty.
bool FlushWritten(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool ok = ::fstat(fd, &st) == 0 && st.st_size > 0 && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The rows and order of the list window of that kind and sort order, as
// its print.
int CmdExportPrint(Args& args) {
    if (args.Option("format") != "print")
        throw UsageError{"this program prints lists only (--format print)"};
    const std::string out = args.Option("out");
    dm::CollectionList list;
    if (const auto failed = LoadListRows(args, list))
        return *failed;
    const std::string title = dm::Sjis(dm::KindTitle(list.Kind()));
    const dm::ExportTable table = dm::ToExportTable(list, &dm::ListPrintColumns());
    PrintJobToPdf(dm::MakeListPrintJob(title, table), out);
    std::printf("%s\n", out.c_str());
    return 0;
}

} // namespace

int PrintJobToPdf(const dm::ListPrintJob& job, const std::string& path) {
    EnsureApplication();
    // The printer writes into a file of our own, created exclusively under
    // a unique name first, so a link planted beside the target never takes
    // the output.
    dm::fileio::TempFile tmp;
    if (!tmp.Write(path, "", 0))
        throw std::runtime_error("cannot write " + path);
    int pages = 0;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QFile::decodeName(tmp.Path().c_str()));
        pages = dm::PrintList(printer, job).pages;
    }
    // The destructor removes the temporary file on failure.
    if (pages == 0 || !FlushWritten(tmp.Path()) || !tmp.RenameTo(path))
        throw std::runtime_error("cannot write " + path);
    dm::fileio::SyncFolder(dm::fileio::FolderOf(path));
    return pages;
}

std::vector<Command> ExportPrintCommands() { return {{"export", kExportUsage, CmdExportPrint}}; }

} // namespace dmtool

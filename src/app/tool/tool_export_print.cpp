#include "app/tool/tool_export_print.h"

#include "collection/export/ui/list_printer.h"
#include "desktop/ui/japanese_fonts.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>

#include <cstdio>
#include <memory>
#include <stdexcept>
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

} // namespace

int PrintJobToPdf(const dm::ListPrintJob& job, const std::string& path) {
    EnsureApplication();
    const std::string tmp = path + "." + std::to_string(::getpid()) + ".part";
    int pages = 0;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QFile::decodeName(tmp.c_str()));
        pages = dm::PrintList(printer, job).pages;
    }
    if (pages == 0 || !QFile::exists(QFile::decodeName(tmp.c_str())) || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        throw std::runtime_error("cannot write " + path);
    }
    return pages;
}

} // namespace dmtool

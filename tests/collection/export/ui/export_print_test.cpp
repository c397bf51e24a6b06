// SPDX-License-Identifier: GPL-3.0-or-later
// The list print on a PDF printer: page breaks, headings, landscape, and
// nothing printed when the question is declined.
#include "collection/export/ui/export_commands.h"
#include "collection/export/ui/list_printer.h"
#include "core/sjis.h"

#include "fakes/fake_message_box.h"
#include "support/temp_dir.h"

#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using dm::Sjis;
using dmtest::TempDir;

// Prints tables of a chosen size to PDF files in a temporary folder and compares the reported page
// count with the pages found in the file. The number of lines on a page depends on font and
// resolution, so it is measured first and the expected values are worked out from it. The later
// tests go through the commands, where a fake message box answers the question that comes before
// printing.
dm::ExportTable Rows(std::size_t n) {
    dm::ExportTable t;
    t.headers = {"", Sjis("タイトル"), Sjis("アーティスト"), Sjis("備考")};
    for (std::size_t i = 0; i < n; ++i)
        t.rows.push_back({"", Sjis("タイトル") + std::to_string(i), "Artist", "not printed"});
    return t;
}

// Sending the output to a file keeps the tests independent of an installed printer.
void ToPdf(QPrinter& printer, const std::string& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
}

// Pages of a PDF as Qt writes it: one "/Type /Page" object each.
int PdfPages(const std::string& path) {
    // Latin-1 maps every byte to one character, so the binary parts of the file do no harm to the
    // search. The lookahead keeps out the /Pages node, which would add one to the count.
    const QString pdf = QString::fromLatin1(QByteArray::fromStdString(TempDir::Read(path)));
    return int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

TEST(ListPrint, ExactlyOnePageOfRowsThenTwo) {
    TempDir dir;
    QPrinter probe(QPrinter::HighResolution);
    ToPdf(probe, dir.file("probe.pdf"));
    const int lines = dm::MeasureListPrint(probe, 1).LinesPerPage();
    ASSERT_GT(lines, 10);
    // The sizes sit on both sides of a page break: a full page, one row more, and three full
    // pages.
    for (const std::size_t rows : {std::size_t(lines), std::size_t(lines) + 1, std::size_t(3 * lines)}) {
        QPrinter printer(QPrinter::HighResolution);
        const std::string path = dir.file("list" + std::to_string(rows) + ".pdf");
        ToPdf(printer, path);
        const auto table = Rows(rows);
        const auto printed = dm::PrintList(printer, dm::MakeListPrintJob(Sjis("邦盤"), table));
        // Division rounded up. With 40 lines a page, 40 rows give 79 div 40 = 1, 41 rows give 80
        // div 40 = 2, and 120 rows give 159 div 40 = 3.
        const int expected = int((rows + std::size_t(lines) - 1) / std::size_t(lines));
        EXPECT_EQ(printed.linesPerPage, lines);
        EXPECT_EQ(printed.pages, expected);
        EXPECT_EQ(PdfPages(path), expected) << rows << " rows";
        // The test never sets an orientation, so landscape must come from the print itself.
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    }
}

TEST(ListPrint, LinesFollowThePageHeight) {
    TempDir dir;
    QPrinter a4(QPrinter::HighResolution), a3(QPrinter::HighResolution);
    ToPdf(a4, dir.file("a4.pdf"));
    ToPdf(a3, dir.file("a3.pdf"));
    a4.setPageSize(QPageSize(QPageSize::A4));
    a3.setPageSize(QPageSize(QPageSize::A3));
    const auto small = dm::MeasureListPrint(a4, 100);
    const auto large = dm::MeasureListPrint(a3, 100);
    EXPECT_GT(large.LinesPerPage(), small.LinesPerPage());
    // The same formula as in the layout test, with the real page height; LineHeight() already
    // includes the gap between lines.
    EXPECT_EQ(small.LinesPerPage(), (a4.height() - 120) / small.LineHeight() - 1);
}

TEST(ListPrint, DeclinedQuestionPrintsNothing) {
    TempDir dir;
    const auto table = Rows(3);
    // -1 declines and 1 accepts. Only the accepted run may leave a file.
    for (const int answer : {-1, 1}) {
        QPrinter printer(QPrinter::HighResolution);
        const std::string path = dir.file("answer" + std::to_string(answer) + ".pdf");
        ToPdf(printer, path);
        dmtest::FakeMessageBox box;
        box.answers = {answer};
        const auto pages = dm::RunListPrint(nullptr, box, Sjis("全て"), table, &printer);
        ASSERT_EQ(box.messages.size(), 1u);
        EXPECT_EQ(box.messages[0].line1, "蔵書録、合計3行の印刷を開始します。");
        EXPECT_EQ(box.messages[0].kind, dm::mkConfirm);
        EXPECT_EQ(box.messages[0].yesNo, 0);
        if (answer == 1) {
            EXPECT_EQ(pages, 1);
            EXPECT_EQ(PdfPages(path), 1);
        } else {
            // A declined print has no page count at all, which keeps it apart from the 0 of a
            // print that could not start.
            EXPECT_FALSE(pages.has_value());
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
}

TEST(ListPrint, PrinterThatWillNotStartIsReported) {
    TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    // The folder of this path does not exist, so the printer cannot open its file. The question is
    // still asked first, which makes the error the second message.
    ToPdf(printer, dir.file("missing/list.pdf"));
    dmtest::FakeMessageBox box;
    EXPECT_EQ(dm::RunListPrint(nullptr, box, Sjis("全て"), Rows(2), &printer), 0);
    ASSERT_EQ(box.messages.size(), 2u);
    EXPECT_EQ(box.messages[1].line1, "印刷を開始できませんでした。");
    EXPECT_EQ(box.messages[1].kind, dm::mkError);
}

// Only the opening word of the question differs from the list print; the row count is filled in
// the same way.
TEST(ListPrint, ResultPrintAsksWithItsOwnWords) {
    TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    ToPdf(printer, dir.file("r.pdf"));
    dmtest::FakeMessageBox box;
    const auto pages =
        dm::RunResultPrint(nullptr, box, {Sjis("ｱ"), Sjis("蔵書録(洋盤)"), Sjis("CD名からCD")}, Rows(2), &printer);
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0].line1, "検索結果、合計2行の印刷を開始します。");
    EXPECT_EQ(pages, 1);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/list_print_layout.h"

#include "collection/export/fixed_field.h"
#include "core/sjis.h"

#include <algorithm>
#include <cstdio>

namespace dm {

namespace {

// Page and row figures as "%d": the heading's page numbers and the count.
std::string Number(long long n) { return std::to_string(n); }

std::string PageMark(int page, int pages) { return " (" + Number(page) + "/" + Number(pages) + ")"; }

// A field cut inside a double-byte character would print its first half as
// a replacement glyph two cells wide and push the later columns one cell
// right; on paper that half becomes a blank, so the columns stay in line.
void BlankSplitCharacter(std::string& out, std::size_t fieldStart) {
    std::size_t i = fieldStart;
    while (i < out.size())
        i += IsSjisLead(static_cast<unsigned char>(out[i])) ? 2 : 1;
    if (i > out.size())
        out.back() = ' ';
}

} // namespace

ListPrintLayout::ListPrintLayout(int pageHeight, int textHeight, std::size_t rows)
    : m_lineHeight(std::max(1, textHeight + 3)) {
    m_linesPerPage = std::max(1, (pageHeight - kFirstRowY) / m_lineHeight - 1);
    const std::size_t l = std::size_t(m_linesPerPage);
    m_pages = std::max(1, int((rows + l - 1) / l));
}

ListPrintJob MakeListPrintJob(std::string_view titlePanel, const ExportTable& table) {
    ListPrintJob job;
    job.table = &table;
    job.columns = PickColumns(table, ListPrintColumns());
    job.question = Sjis("蔵書録、合計") + Number((long long)table.rows.size()) + Sjis("行の印刷を開始します。");
    const std::string start = Sjis("［") + std::string(titlePanel) + Sjis("一覧］");
    job.heading = [start](int page, int pages) { return start + PageMark(page, pages); };
    return job;
}

ListPrintJob MakeResultPrintJob(const ResultPanels& panels, const ExportTable& table) {
    ListPrintJob job;
    job.table = &table;
    job.columns = PickColumns(table, ResultPrintColumns(table.HasHeader(SongTitleHeader())));
    job.question = Sjis("検索結果、合計") + Number((long long)table.rows.size()) + Sjis("行の印刷を開始します。");
    const std::string start = Sjis("［検索結果：") + panels.contents + Sjis("］");
    const std::string end = "    " + panels.scope + "    " + panels.mode;
    job.heading = [start, end](int page, int pages) { return start + PageMark(page, pages) + end; };
    return job;
}

std::string PrintRowText(const ListPrintJob& job, std::size_t r) {
    char number[24];
    const int n = std::snprintf(number, sizeof number, "%.5zu  ", r + 1);
    std::string out(number, std::size_t(n));
    for (const auto& p : job.columns) {
        const std::size_t start = out.size();
        AppendFixedField(out, job.table->Cell(r, p.column), p.width);
        BlankSplitCharacter(out, start);
        out.push_back(' ');
    }
    return out;
}

} // namespace dm

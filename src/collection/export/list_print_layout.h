// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list print without the printer: page arithmetic in the printer's
// device pixels, the headings with their page numbers and the row texts.
// The painting itself is the ui library's (ListPrinter).
#include "collection/export/export_columns.h"
#include "collection/export/export_table.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

class ListPrintLayout {
public:
    // Positions of the page, in device pixels.
    static constexpr int kHeadingX = 10;
    static constexpr int kHeadingY = 25;
    static constexpr int kFirstRowY = 120;
    static constexpr int kRowX = 20;

    // `textHeight` is the height of "Height" in the 9-point font.
    ListPrintLayout(int pageHeight, int textHeight, std::size_t rows);

    int LineHeight() const { return m_lineHeight; }
    // (page height - 120) div line height, minus 1; never below one row,
    // so a small page or a large font still prints every row.
    int LinesPerPage() const { return m_linesPerPage; }
    // (rows + L - 1) div L; a list without rows still prints its heading.
    int PageCount() const { return m_pages; }
    // Row r counts from 0.
    bool StartsPage(std::size_t r) const { return r % std::size_t(m_linesPerPage) == 0; }
    int PageOf(std::size_t r) const { return int(r / std::size_t(m_linesPerPage)) + 1; }
    int RowY(std::size_t r) const { return kFirstRowY + int(r % std::size_t(m_linesPerPage)) * m_lineHeight; }

private:
    int m_lineHeight;
    int m_linesPerPage;
    int m_pages;
};

// What the list or the result window prints.
struct ListPrintJob {
    const ExportTable* table = nullptr;
    std::vector<ColumnPick> columns;
    std::string question; // the confirmation line
    std::function<std::string(int, int)> heading; // page, page count
};

ListPrintJob MakeListPrintJob(std::string_view titlePanel, const ExportTable& table);
ListPrintJob MakeResultPrintJob(const ResultPanels& panels, const ExportTable& table);

// Row r (from 0) as printed: r + 1 as "%.5d", two blanks, then each
// printed column's fixed-width field and one blank. The first half of a
// character cut by a field's width prints as a blank.
std::string PrintRowText(const ListPrintJob& job, std::size_t r);

} // namespace dm

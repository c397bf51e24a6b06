#include "collection/export/text_writer.h"

#include "collection/export/export_columns.h"
#include "collection/export/fixed_field.h"
#include "core/sjis.h"

#include <cstdio>

namespace dm {

namespace {

constexpr std::string_view kCrLf = "\r\n";

void AppendRows(std::string& out, const ExportTable& table, const std::vector<ColumnSpec>& known) {
    const auto picks = PickColumns(table, known);
    std::size_t lineBytes = 7; // number, blank, CR LF
    for (const auto& p : picks)
        lineBytes += p.width + 1;
    out.reserve(out.size() + table.rows.size() * lineBytes);
    char number[24];
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // "%.4d": four digits, more once the rows pass 9,999.
        const int n = std::snprintf(number, sizeof number, "%.4zu ", r + 1);
        out.append(number, std::size_t(n));
        for (const auto& p : picks) {
            AppendFixedField(out, table.cell(r, p.column), p.width);
            out.push_back(' ');
        }
        out.append(kCrLf);
    }
}

} // namespace

std::string ListText(std::string_view titlePanel, const ExportTable& table) {
    std::string out = Sjis("［");
    out.append(titlePanel);
    out.append(Sjis("一覧］"));
    out.append(kCrLf).append(kCrLf);
    AppendRows(out, table, ListTextColumns());
    return out;
}

std::string ResultText(const ResultPanels& panels, const ExportTable& table) {
    std::string out = Sjis("［蔵書録検索結果：");
    out.append(panels.contents);
    out.append(Sjis("］"));
    out.append("    ").append(panels.scope).append("    ").append(panels.mode);
    out.append(kCrLf).append(kCrLf);
    AppendRows(out, table, ResultTextColumns());
    return out;
}

} // namespace dm

#include "collection/export/csv_writer.h"

#include "collection/export/export_columns.h"
#include "core/file_io.h"

namespace dm {

namespace {

std::string TableCsv(const ExportTable& table, const std::vector<ColumnSpec>& known) {
    const auto picks = PickColumns(table, known);
    std::string out;
    std::vector<std::string_view> values(picks.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t i = 0; i < picks.size(); ++i)
            values[i] = table.cell(r, picks[i].column);
        AppendCsvLine(out, values);
    }
    return out;
}

} // namespace

void AppendCsvLine(std::string& out, const std::vector<std::string_view>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0)
            out.push_back(',');
        out.push_back('"');
        out.append(values[i]);
        out.push_back('"');
    }
    out.append("\r\n");
}

std::string ListCsv(const ExportTable& table) { return TableCsv(table, ListCsvColumns()); }
std::string ResultCsv(const ExportTable& table) { return TableCsv(table, ResultCsvColumns()); }

std::string CsvFileName(const std::string& name) {
    if (fileio::IEndsWith(name, ".csv"))
        return name;
    const std::size_t slash = name.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = name.find('.', start);
    return (dot == std::string::npos ? name : name.substr(0, dot)) + ".csv";
}

} // namespace dm

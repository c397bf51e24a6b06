// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/csv_writer.h"

#include "collection/export/table_rows.h"
#include "core/file_io.h"

namespace dm {

// Writes quoted, comma-separated lines and settles the name of the file they go to. The list and
// result forms share one row loop and differ only in the columns they ask for. Neither puts out a
// header line.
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

std::string ListCsv(const ExportTable& table) {
    std::string out;
    AppendCsvRows(out, table, ListCsvColumns());
    return out;
}

std::string ResultCsv(const ExportTable& table) {
    std::string out;
    AppendCsvRows(out, table, ResultCsvColumns());
    return out;
}

std::string CsvFileName(const std::string& name) {
    // The letter case of an existing ending is kept, since the name is returned untouched.
    if (fileio::IEndsWith(name, ".csv"))
        return name;
    const std::size_t slash = name.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = name.find('.', start);
    // A leading dot counts as the first one, so dir/.list becomes dir/.csv.
    return (dot == std::string::npos ? name : name.substr(0, dot)) + ".csv";
}

} // namespace dm

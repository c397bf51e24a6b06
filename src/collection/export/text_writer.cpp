// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/text_writer.h"

#include "collection/export/table_rows.h"
#include "core/sjis.h"

namespace dm {

// Puts a bracketed heading and an empty line before the numbered rows of the shared row loop. The
// headings are functions of their own so that the writers reading a list in place start with the
// same bytes.
std::string ListTextHeading(std::string_view titlePanel) {
    return Sjis("［") + std::string(titlePanel) + Sjis("一覧］") + "\r\n\r\n";
}

std::string ResultTextHeading(const ResultPanels& panels) {
    return Sjis("［蔵書録検索結果：") + panels.contents + Sjis("］") + "    " + panels.scope + "    " + panels.mode +
        "\r\n\r\n";
}

std::string ListText(std::string_view titlePanel, const ExportTable& table) {
    std::string out = ListTextHeading(titlePanel);
    AppendTextRows(out, table, ListTextColumns());
    return out;
}

// Has the same shape as the list text, with the song columns added where the table has them.
std::string ResultText(const ResultPanels& panels, const ExportTable& table) {
    std::string out = ResultTextHeading(panels);
    AppendTextRows(out, table, ResultTextColumns());
    return out;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
// The list command: the rows of a collection list in the window's order.
#include "app/tool/tool_list.h"

#include "app/tool/tool_list_rows.h"

#include "collection/list/collection_list.h"
#include "core/sjis.h"

#include <cstdio>
#include <string>

namespace dmtool {

namespace {

// One album a line, so a tab or line break inside a stored text would
// split the columns: control bytes print as blanks. Shift-JIS never uses
// bytes below 0x40 as the second byte of a character, so this is safe
// before decoding.
void AppendField(std::string& line, const std::string& sjis) {
    const std::size_t at = line.size();
    line += sjis;
    for (std::size_t i = at; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7F)
            line[i] = ' ';
    }
}

int CmdList(Args& args) {
    dm::CollectionList list;
    if (const auto failed = LoadListRows(args, list))
        return *failed;

    static const char* const kShown[] = {"タイトル", "アーティスト", "カテゴリー", "Tr", "総時間", "FileName"};
    int columns[std::size(kShown)];
    for (std::size_t i = 0; i < std::size(kShown); ++i)
        columns[i] = list.FindColumn(kShown[i]);
    // Converted a block of lines at a time rather than line by line: the
    // text is stateless Shift-JIS, and a tab or a line break can never be
    // the second byte of a character, so the output is the same.
    std::string block;
    auto flush = [&] {
        const std::string utf8 = dm::SjisToUtf8(block);
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
        block.clear();
    };
    for (std::size_t r = 0; r < list.RowCount(); ++r) {
        for (std::size_t i = 0; i < std::size(kShown); ++i) {
            if (i != 0)
                block += '\t';
            AppendField(block, list.Cell(r, columns[i]));
        }
        block += '\n';
        if (block.size() >= 64 * 1024)
            flush();
    }
    flush();
    return 0;
}

} // namespace

std::vector<Command> ListCommands() { return {{"list", "--folder DIR --kind 1|2|3|4 [--sort 1..6]", CmdList}}; }

} // namespace dmtool

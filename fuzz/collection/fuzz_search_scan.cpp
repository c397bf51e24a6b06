// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as one album of a folder being searched: the first bytes pick
// scope, mode and whole-name matching and give the search text, the next
// 412 the header file, the rest its track file. The scan must list or skip
// the album, every cell of every row must be readable, and every order must
// sort the rows without losing one.
#include "collection/search/search_scan.h"
#include "core/file_io.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const std::string& Folder() {
    static const std::string f = [] {
        char tmpl[] = "/tmp/discmind-fuzz-search-XXXXXX";
        const char* d = ::mkdtemp(tmpl);
        return std::string(d ? d : "/tmp") + "/";
    }();
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const uint8_t pick = data[0];
    const std::size_t textLen = std::min<std::size_t>(data[1] % 8, size - 2);
    const uint8_t* rest = data + 2 + textLen;
    const std::size_t restLen = size - 2 - textLen;
    const std::size_t headerLen = std::min<std::size_t>(restLen, dm::AlbumRecord::kSize);

    dm::SearchRequest request;
    request.scope = dm::SearchScope(1 + pick % 3);
    request.mode = dm::SearchMode((pick / 3) % 4);
    request.fullName = (pick & 0x40) != 0;
    request.text.assign(reinterpret_cast<const char*>(data + 2), textLen);
    if (pick & 0x80)
        request.text = "*";
    const std::string& folder = Folder();
    if (!dm::fileio::ReplaceFile(folder + "0000ABCD.DIX", rest, headerLen) ||
        !dm::fileio::ReplaceFile(folder + "0000ABCD.DCD", rest + headerLen, restLen - headerLen))
        std::abort();

    dm::SearchResult result = dm::ScanForSearch(folder, request);
    const std::size_t rows = result.RowCount();
    for (std::size_t r = 0; r < rows; ++r)
        for (int c = 0; c < result.ColumnCount(); ++c)
            (void)result.Cell(r, c);
    (void)result.CountText();
    for (int order = 1; order <= 8; ++order) {
        result.SortBy(order);
        if (result.RowCount() != rows)
            std::abort();
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// One run of a list load and sort, or of the bare read loop, in a process
// of its own: for the cold-cache figures, where the first run is the only
// one that counts. Prints one JSON line.
//   list_once load|bare FOLDER
#include "../store/bare_headers.h"
#include "../store/bench_env.h"
#include "collection/list/collection_list.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "load") != 0 && std::strcmp(argv[1], "bare") != 0)) {
        std::fprintf(stderr, "usage: list_once load|bare FOLDER\n");
        return 2;
    }
    std::string folder = argv[2];
    if (folder.back() != '/')
        folder += '/';
    const long startRss = dmbench::MaxRssKb();
    const auto start = std::chrono::steady_clock::now();
    std::size_t rows = 0;
    if (std::strcmp(argv[1], "load") == 0) {
        dm::CollectionList list;
        if (list.Load(folder, dm::kAllList) != dm::CollectionList::LoadResult::Loaded)
            return 1;
        list.SortBy(dm::kDefaultSortOrder);
        rows = list.RowCount();
    } else {
        rows = std::size_t(dmbench::BareHeaderLoop(folder));
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("{\"rows\": %zu, \"ms\": %.1f, \"rss_growth_kb\": %ld}\n", rows, ms, dmbench::MaxRssKb() - startRss);
    return 0;
}

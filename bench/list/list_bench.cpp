// SPDX-License-Identifier: GPL-3.0-or-later
// Collection list benchmarks over a folder made by make_collection, beside
// the bare read loop of the store benchmark measured in the same run:
//   BareHeaders - readdir + open/read(412)/close of every .DIX file
//   LoadSort    - CollectionList::load (kind 3) and the default sort
//   Resort      - one re-sort of the loaded rows (orders 3 and 4 in turn)
// DISCMIND_BENCH_FOLDER names the folder (with a trailing "/").
#include "../store/bare_headers.h"
#include "../store/bench_env.h"
#include "collection/list/collection_list.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <sys/resource.h>

namespace {

std::string Folder() { return dmbench::BenchFolder("/tmp/discmind-bench-100000/"); }

using dmbench::MaxRssKb;

// Peak memory before any benchmark ran.
const long g_startRssKb = MaxRssKb();

void LoadSort(benchmark::State& state) {
    const std::string folder = Folder();
    std::size_t rows = 0;
    for (auto _ : state) {
        dm::CollectionList list;
        if (list.Load(folder, dm::kAllList) != dm::CollectionList::LoadResult::Loaded)
            state.SkipWithError("nothing loaded");
        list.SortBy(dm::kDefaultSortOrder);
        rows = list.RowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["albums"] = double(rows);
    // Peak growth over the process start: the list and its sort together.
    state.counters["rss_growth_kb"] = double(MaxRssKb() - g_startRssKb);
}
BENCHMARK(LoadSort)->Unit(benchmark::kMillisecond);

void BareHeaders(benchmark::State& state) {
    const std::string folder = Folder();
    for (auto _ : state)
        benchmark::DoNotOptimize(dmbench::BareHeaderLoop(folder));
}
BENCHMARK(BareHeaders)->Unit(benchmark::kMillisecond);

void Resort(benchmark::State& state) {
    dm::CollectionList list;
    list.Load(Folder(), dm::kAllList);
    int order = 3;
    for (auto _ : state) {
        order = order == 3 ? 4 : 3;
        list.SortBy(order);
        benchmark::DoNotOptimize(list.Album(0));
    }
    state.counters["albums"] = double(list.RowCount());
}
BENCHMARK(Resort)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// Store benchmarks over a folder made by make_collection, beside the
// physical references measured in the same run:
//   Enumerate    - readdir over the folder once, nothing else
//   BareHeaders  - readdir + open/read(412)/close of every .DIX file
// DISCMIND_BENCH_FOLDER names the folder (with a trailing "/").
#include "bare_headers.h"
#include "bench_env.h"
#include "core/collection_store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Times the store's loading of headers, its lookup of one album and its building of suggestion
// lists, beside two plain references over the same folder, so the store's own cost shows as the
// difference. Each benchmark gets the folder path ahead of its timed loop and passes a result to
// DoNotOptimize, so the work cannot be dropped. They share only the starting peak memory, taken
// before main.
std::string Folder() { return dmbench::BenchFolder("/tmp/discmind-bench-10000/"); }

using dmbench::MaxRssKb;

// Peak memory before any benchmark ran.
const long g_startRssKb = MaxRssKb();

void ReadAllHeaders(benchmark::State& state) {
    const std::string folder = Folder();
    std::size_t count = 0;
    for (auto _ : state) {
        // The whole list is freed at the end of each pass, so that cost is timed too.
        auto all = dm::ReadAllHeaders(folder);
        count = all.size();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["albums"] = double(count);
    // A peak never falls, so this would include the use of any benchmark run earlier; registering
    // this one first avoids that.
    state.counters["rss_growth_kb"] = double(MaxRssKb() - g_startRssKb);
    // Whole kilobytes, rounded down: 10000 records of 412 bytes give 4023.
    state.counters["records_kb"] = double(count * dm::AlbumRecord::kSize / 1024);
}
BENCHMARK(ReadAllHeaders)->Unit(benchmark::kMillisecond);

void Enumerate(benchmark::State& state) {
    const std::string folder = Folder();
    for (auto _ : state) {
        long n = 0;
        DIR* d = ::opendir(folder.c_str());
        while (dirent* e = ::readdir(d))
            n += e->d_name[0] != '.';
        ::closedir(d);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(Enumerate)->Unit(benchmark::kMillisecond);

void BareHeaders(benchmark::State& state) {
    const std::string folder = Folder();
    for (auto _ : state)
        benchmark::DoNotOptimize(dmbench::BareHeaderLoop(folder));
}
BENCHMARK(BareHeaders)->Unit(benchmark::kMillisecond);

void FindAlbum(benchmark::State& state) {
    const std::string folder = Folder();
    // Look up an album that exists: the first one listed.
    auto names = dm::ListAlbumFiles(folder);
    dm::AlbumRecord probe = dm::EmptyAlbum();
    // Takes the middle name, index 5000 of 10000. at() throws on an empty list, so the folder
    // needs at least one album.
    probe.FileName.Set(dm::BaseNameOf(names.at(names.size() / 2)));
    dm::ReadAlbumHeader(folder, probe);
    dm::TrackList tracks;
    dm::ReadTracks(folder, probe, tracks);
    dm::TocLengths lengths{};
    // At most ten lengths are copied; with 3 tracks, the entries from index 3 on stay zero.
    for (std::size_t i = 0; i < tracks.size() && i < 10; ++i)
        lengths[i] = tracks[i].Length;
    for (auto _ : state) {
        // A fresh record each pass, so nothing from an earlier lookup carries over.
        dm::AlbumRecord disc = dm::EmptyAlbum();
        disc.DiscID = probe.DiscID;
        disc.TrackCount = probe.TrackCount;
        disc.TotalLength = probe.TotalLength;
        if (!dm::FindAlbum(folder, disc, lengths))
            state.SkipWithError("album not found");
        benchmark::DoNotOptimize(disc);
    }
}
BENCHMARK(FindAlbum)->Unit(benchmark::kMillisecond);


void BuildSuggestionLists(benchmark::State& state) {
    const std::string folder = Folder();
    for (auto _ : state) {
        // Both lists start empty in every pass, so growing them is part of the time.
        std::vector<dm::ArtistEntry> a;
        std::vector<dm::LocationEntry> l;
        dm::BuildSuggestionLists(folder, 0, a, l);
        benchmark::DoNotOptimize(a.data());
    }
}
BENCHMARK(BuildSuggestionLists)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

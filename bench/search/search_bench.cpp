// SPDX-License-Identifier: GPL-3.0-or-later
// RunSearch in its four modes over a folder made by make_collection
// (bench/store), beside the physical references of the same run:
//   BareHeaders  - readdir + open/read(412)/close of every .DIX file
//   BareAll      - the same, and every .DCD file read whole once
// DISCMIND_BENCH_FOLDER names the folder (with a trailing "/").
#include "collection/search/search_run.h"
#include "collection/search/search_texts.h"
#include "core/sjis.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

std::string Folder() {
    const char* f = std::getenv("DISCMIND_BENCH_FOLDER");
    std::string s = f ? f : "/tmp/discmind-bench-100000/";
    if (s.back() != '/')
        s += '/';
    return s;
}

// Calls fn(dirFd, name) for every name ending in `ext`.
template <typename Fn>
void ForEachFile(int dfd, const std::string& folder, const char* ext, Fn fn) {
    DIR* d = ::opendir(folder.c_str());
    const std::size_t extLen = std::strlen(ext);
    while (dirent* e = ::readdir(d)) {
        const std::size_t len = std::strlen(e->d_name);
        if (len >= extLen && std::strcmp(e->d_name + len - extLen, ext) == 0)
            fn(dfd, e->d_name);
    }
    ::closedir(d);
}

long ReadFile(int dfd, const char* name, char* buf, std::size_t n) {
    const int fd = ::openat(dfd, name, O_RDONLY);
    if (fd < 0)
        return -1;
    long got = 0;
    for (long r; (r = ::read(fd, buf, n)) > 0;)
        got += r;
    ::close(fd);
    return got;
}

void BareHeaders(benchmark::State& state) {
    const std::string folder = Folder();
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    char buf[412];
    for (auto _ : state) {
        long n = 0;
        ForEachFile(dfd, folder, ".DIX", [&](int d, const char* name) {
            const int fd = ::openat(d, name, O_RDONLY);
            if (fd < 0)
                return;
            n += ::read(fd, buf, sizeof buf) > 0;
            ::close(fd);
        });
        benchmark::DoNotOptimize(n);
    }
    ::close(dfd);
}
BENCHMARK(BareHeaders)->Unit(benchmark::kMillisecond);

void BareAll(benchmark::State& state) {
    const std::string folder = Folder();
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    static char buf[99 * 144];
    for (auto _ : state) {
        long n = 0;
        ForEachFile(dfd, folder, ".DIX", [&](int d, const char* name) {
            n += ReadFile(d, name, buf, 412);
            std::string dcd(name);
            dcd.replace(dcd.size() - 4, 4, ".DCD");
            n += ReadFile(d, dcd.c_str(), buf, sizeof buf);
        });
        benchmark::DoNotOptimize(n);
    }
    ::close(dfd);
}
BENCHMARK(BareAll)->Unit(benchmark::kMillisecond);

// One search as the dialog runs it: sorting on, the default saved order.
void Search(benchmark::State& state, dm::SearchScope scope, dm::SearchMode mode, const char* text) {
    const std::string folder = Folder();
    dm::SearchRequest request;
    request.scope = scope;
    request.mode = mode;
    request.text = dm::Sjis(text);
    request.order = dm::SearchOrderToApply(mode, true, 3);
    std::size_t rows = 0;
    std::size_t albums = 0;
    long ticks = 0;
    for (auto _ : state) {
        ticks = 0;
        const dm::SearchResult r = dm::RunSearch(folder, request, [&](int, int) { ++ticks; });
        rows = r.RowCount();
        albums = std::size_t(r.AlbumCount());
    }
    state.counters["rows"] = double(rows);
    state.counters["albums"] = double(albums);
    state.counters["ticks"] = double(ticks);
}

BENCHMARK_CAPTURE(Search, ArtistCd, dm::SearchScope::Western, dm::SearchMode::ArtistCd, "love")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, TitleCd, dm::SearchScope::Japanese, dm::SearchMode::TitleCd, "さくら")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, SongCd, dm::SearchScope::Western, dm::SearchMode::SongCd, "river")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, ArtistSong, dm::SearchScope::Japanese, dm::SearchMode::ArtistSong, "ロック")
    ->Unit(benchmark::kMillisecond);
// The worst case of the song modes: every track file of the scope read and
// every titled track listed and sorted.
BENCHMARK_CAPTURE(Search, ArtistSongAll, dm::SearchScope::Japanese, dm::SearchMode::ArtistSong, "*")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

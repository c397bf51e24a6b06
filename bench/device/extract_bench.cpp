// SPDX-License-Identifier: GPL-3.0-or-later
// Extracting a 15-second snippet of every track of a 12-track image, in
// one process: read, mix to mono, halve the rate, write the WAVs. The
// image comes from DISCMIND_BENCH_IMAGE (bench/run-device-bench.sh makes
// one); without it a 12-track image is made in the temporary folder.
#include "media/wave_recorder.h"
#include "platform/image_range_reader.h"
#include "platform/test_image_writer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kTracks = 12;
constexpr int32_t kFromMs = 5000, kToMs = 20000;

std::string ImagePath() {
    if (const char* env = std::getenv("DISCMIND_BENCH_IMAGE"))
        return env;
    static const std::string made = [] {
        const auto dir = std::filesystem::temp_directory_path() / "discmind-bench-image";
        std::filesystem::create_directories(dir);
        const std::string cue = (dir / "bench.cue").string();
        std::string error;
        if (!std::filesystem::exists(dm::BinPathFor(cue)))
            dm::WriteTestImage(cue, dm::SecondsToFrames(std::vector<int64_t>(kTracks, 30)), error);
        return cue;
    }();
    return made;
}

std::filesystem::path OutDir() {
    auto dir = std::filesystem::temp_directory_path() / "discmind-bench-wav";
    std::filesystem::create_directories(dir);
    return dir;
}

void ExtractSnippets(benchmark::State& state) {
    const std::string image = ImagePath();
    const auto out = OutDir();
    for (auto _ : state) {
        for (int t = 1; t <= kTracks; ++t) {
            dm::WaveRecorder recorder;
            recorder.Begin();
            std::string error;
            if (!dm::ReadImageRange(
                    image, t, kFromMs, kToMs, [&](const int16_t* p, std::size_t n) { recorder.OnPcm(p, n); }, error) ||
                !recorder.Save((out / (std::to_string(t) + ".wav")).string(), error)) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
    }
    state.counters["snippets"] = kTracks;
}
BENCHMARK(ExtractSnippets)->Unit(benchmark::kMillisecond);

// The reading part alone: what the cd-paranoia comparison reads.
void ReadSnippets(benchmark::State& state) {
    const std::string image = ImagePath();
    for (auto _ : state) {
        int64_t frames = 0;
        for (int t = 1; t <= kTracks; ++t) {
            std::string error;
            dm::ReadImageRange(
                image, t, kFromMs, kToMs, [&](const int16_t*, std::size_t n) { frames += int64_t(n); }, error);
        }
        benchmark::DoNotOptimize(frames);
    }
}
BENCHMARK(ReadSnippets)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// Export benchmarks over a folder made by make_collection, beside the bare
// read loop of the store benchmark, measured in the same run:
//   BareHeaders      - readdir + open/read(412)/close of every .DIX file
//   ListTextExport   - what the list text export does: load (kind 3), the
//                      default sort, the table, the text and its file
//   ListTextStages   - the same, timed stage by stage (load and sort, text
//                      read from the rows in place, file)
//   ListText10k      - 10,000 rows written as list text (file included)
//   ListPrint10k     - the same rows printed to a PDF file
// DISCMIND_BENCH_FOLDER names the folder (with a trailing "/").
#include "../store/bare_headers.h"
#include "collection/export/export_file.h"
#include "collection/export/list_print_layout.h"
#include "collection/export/list_table_export.h"
#include "collection/export/text_writer.h"
#include "collection/export/ui/list_printer.h"
#include "collection/list/collection_list.h"
#include "core/sjis.h"
#include "desktop/ui/japanese_fonts.h"

#include <QApplication>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string Folder() { return dmbench::BenchFolder("/tmp/discmind-bench-100000/"); }

std::string OutFile(const char* name) {
    return std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/discmind-export-bench-" +
        std::to_string(::getpid()) + "-" + name;
}

void BareHeaders(benchmark::State& state) {
    const std::string folder = Folder();
    for (auto _ : state)
        benchmark::DoNotOptimize(dmbench::BareHeaderLoop(folder));
}
BENCHMARK(BareHeaders)->Unit(benchmark::kMillisecond);

void ListTextExport(benchmark::State& state) {
    const std::string folder = Folder();
    const std::string out = OutFile("list.txt");
    std::size_t bytes = 0, rows = 0;
    for (auto _ : state) {
        dm::CollectionList list;
        if (list.Load(folder, dm::kAllList) != dm::CollectionList::LoadResult::Loaded)
            state.SkipWithError("nothing loaded");
        list.SortBy(dm::kDefaultSortOrder);
        const std::string text = dm::ListTextOf(dm::Sjis("全て"), list);
        if (!dm::WriteWholeFile(out, text))
            state.SkipWithError("cannot write");
        bytes = text.size();
        rows = list.RowCount();
    }
    std::remove(out.c_str());
    state.counters["albums"] = double(rows);
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(ListTextExport)->Unit(benchmark::kMillisecond);

// ListTextExport in its stages: load and sort, table, text, file.
void ListTextStages(benchmark::State& state) {
    const std::string folder = Folder();
    const std::string out = OutFile("stages.txt");
    double tl = 0, tx = 0, tw = 0;
    auto now = [] { return std::chrono::steady_clock::now(); };
    for (auto _ : state) {
        auto a = now();
        dm::CollectionList list;
        list.Load(folder, dm::kAllList);
        list.SortBy(dm::kDefaultSortOrder);
        auto b = now();
        const std::string text = dm::ListTextOf(dm::Sjis("全て"), list);
        auto d = now();
        dm::WriteWholeFile(out, text);
        auto e = now();
        tl += std::chrono::duration<double, std::milli>(b - a).count();
        tx += std::chrono::duration<double, std::milli>(d - b).count();
        tw += std::chrono::duration<double, std::milli>(e - d).count();
    }
    std::remove(out.c_str());
    const double n = double(state.iterations());
    state.counters["load_ms"] = tl / n;
    state.counters["text_ms"] = tx / n;
    state.counters["write_ms"] = tw / n;
}
BENCHMARK(ListTextStages)->Unit(benchmark::kMillisecond);

// 10,000 list rows of typical length, the same for both outputs.
const dm::ExportTable& TenThousandRows() {
    static const dm::ExportTable table = [] {
        dm::ExportTable t;
        for (const char* h : {"", "タイトル", "アーティスト", "カテゴリー", "Tr", "総時間", "ありか", "リリース",
                              "発売元", "備考", "ホームページＵＲＬ", "DiscID", "FileName"})
            t.headers.push_back(dm::Sjis(h));
        for (int i = 0; i < 10000; ++i)
            t.rows.push_back({"", dm::Sjis(i % 2 ? "夏の恋歌　さくら物語" : "Blue Night Road"),
                              dm::Sjis(i % 3 ? "ひまわり楽団" : "The River Band"), dm::Sjis("ﾎﾟｯﾌﾟｽ"), "12", "45:07",
                              dm::Sjis("棚A-3"), "1999", dm::Sjis("見本レコード"), dm::Sjis("初回盤"), "example.jp/cd",
                              "0A0B0C0D", "0A0B0C0D"});
        return t;
    }();
    return table;
}

void ListText10k(benchmark::State& state) {
    const std::string out = OutFile("10k.txt");
    for (auto _ : state)
        if (!dm::WriteWholeFile(out, dm::ListText(dm::Sjis("全て"), TenThousandRows())))
            state.SkipWithError("cannot write");
    std::remove(out.c_str());
}
BENCHMARK(ListText10k)->Unit(benchmark::kMillisecond);

void ListPrint10k(benchmark::State& state) {
    const std::string out = OutFile("10k.pdf");
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(out));
        pages = dm::PrintList(printer, dm::MakeListPrintJob(dm::Sjis("全て"), TenThousandRows())).pages;
    }
    std::remove(out.c_str());
    state.counters["pages"] = pages;
}
BENCHMARK(ListPrint10k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dm::InstallJapaneseFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool/tool_import_dcdb.h"

#include "collection/import/dcdb_import.h"
#include "core/file_io.h"
#include "reading/reading_analyser.h"

#include <chrono>
#include <cstdio>
#include <sys/stat.h>

namespace dmtool {

namespace {

// Feeds one or more CD database dumps into a store and prints the totals. ImportDcdb passes each
// source in turn to a single DcdbImport, whose callbacks report bad records and draw the progress
// line, and calls Finish after the last source. Duration formats both the estimate and the total
// time, rounded to the nearest second: 65.2 gives 1:05 and 3725 gives 1:02:05.
std::string Duration(double seconds) {
    const long s = long(seconds + 0.5);
    char buf[32];
    if (s >= 3600)
        std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(buf, sizeof buf, "%ld:%02ld", s / 60, s % 60);
    return buf;
}

} // namespace

int ImportDcdb(Args& args) {
    const std::string folder = FolderArg(args.Option("folder"));
    const bool quiet = args.Flag("quiet");
    std::vector<std::string> sources;
    try {
        // The UsageError that Positional throws is the loop's only exit, so it marks the normal
        // end of the list here.
        for (;;)
            sources.push_back(args.Positional("SOURCE"));
    } catch (const UsageError&) {
    }
    args.Finish();
    if (sources.empty())
        throw UsageError{"give at least one dump (a folder or a tar archive)"};
    // The store's own folder is made; its parent must be there.
    if (!dm::fileio::IsDirectory(folder) && ::mkdir(folder.c_str(), 0755) != 0)
        return Fail("cannot make the folder " + folder);

    const dm::ReadingAnalyser readings;
    dm::DcdbImport import(folder, &readings);
    import.OnBadRecord([](const std::string& name, const std::string& why) { Fail(name + ": " + why);
});
const auto start = std::chrono::steady_clock::now();
// Declared ahead of the progress callback, which captures it by reference and shows the value the
// import loop below has reached.
std::size_t current = 0;
if (!quiet) {
        import.OnProgress(
            [&](const dm::DcdbImportCounts& c, const dm::DumpPosition& p) {
                const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::string left = "?";
        // Estimated for a single source only, because elapsed runs from the start of the whole
        // import. After 30 seconds with 100 of 400 done, 30 * 300 / 100 gives 90 seconds, shown as
        // 1:30. The min keeps the remainder from dropping below zero when done passes total.
        if (p.total > 0 && p.done > 0 && sources.size() == 1)
            left = Duration(elapsed * double(p.total - std::min(p.done, p.total)) / double(p.done));
        // The carriage return redraws the same line, and the trailing blanks cover the end of a
        // longer earlier one.
        std::fprintf(stderr, "\r%zu/%zu: %llu records, %.0f a second, %s left   ", current + 1, sources.size(),
                     static_cast<unsigned long long>(c.records), elapsed > 0 ? double(c.records) / elapsed : 0.0,
                     left.c_str());
},
            std::chrono::milliseconds(500));
} // namespace dmtool
bool whole = true;
for (current = 0; current < sources.size(); ++current) {
    if (!import.ImportSource(sources[current])) {
        if (!quiet)
            std::fputc('\n', stderr);
        Fail(import.Error());
        whole = false;
        // A failed store ends the run, as the other sources would go into it too; after any other
        // failure the next source is still tried.
        if (import.StoreFailed())
            break;
    }
}
if (!quiet)
    std::fputc('\n', stderr);
// Called even when a source failed; either failure makes the exit code 1.
const bool finished = import.Finish();
if (!finished)
    Fail(import.Error());
const auto& c = import.Counts();
const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
std::printf("%llu records: %llu added, %llu replaced, %llu unchanged, %llu bad (%s)\n",
            static_cast<unsigned long long>(c.records), static_cast<unsigned long long>(c.added),
            static_cast<unsigned long long>(c.replaced), static_cast<unsigned long long>(c.unchanged),
            static_cast<unsigned long long>(c.bad), Duration(elapsed).c_str());
// Bad records are the dump's; the store holds every good one.
return whole && finished ? 0 : 1;
}

} // namespace dmtool

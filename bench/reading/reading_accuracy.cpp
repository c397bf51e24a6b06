// SPDX-License-Identifier: GPL-3.0-or-later
// How many proposed readings come out exactly: each line of readings.tsv
// (kind, text, reading) against the analyser's whole reading and against
// the proposal cut to the 8-character field; in all, per kind, and per
// section (a line "## NAME" opens one). For the artists also: how often
// their reading is among the analyser's likeliest, and how often it comes
// out when a romanised sort name spelling it (long vowels left out, as
// MusicBrainz often writes them) is given, as for a MusicBrainz album.
//   reading_accuracy [readings.tsv]
#include "reading/half_width_kana.h"
#include "reading/reading_analyser.h"
#include "reading/reading_proposal.h"
#include "reading/romanised_name.h"

#include "core/sjis.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : DISCMIND_READINGS_TSV;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 1;
    }
    dm::ReadingAnalyser analyser;
    if (!analyser.Available()) {
        std::fprintf(stderr, "the IPA dictionary for MeCab is not installed\n");
        return 1;
    }
    struct Count {
        int total = 0, whole = 0, field = 0;
    };
    Count all;
    int artists = 0, amongCandidates = 0, withSortName = 0;
    std::map<std::string, Count> kinds;
    std::vector<std::pair<std::string, Count>> sections;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            sections.emplace_back(line.substr(3), Count{});
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t a = line.find('\t');
        const std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos)
            continue;
        const std::string kind = line.substr(0, a);
        const std::string text = line.substr(a + 1, b - a - 1);
        const std::string expected = dm::HalfWidthReading(line.substr(b + 1));
        const std::string got = analyser.WholeReading(text);
        const bool exact = got == expected;
        const bool fits = dm::ProposeReading(analyser, text) == dm::FitReading(expected);
        for (Count* c : {&all, &kinds[kind], sections.empty() ? nullptr : &sections.back().second}) {
            if (!c)
                continue;
            ++c->total;
            c->whole += exact;
            c->field += fits;
        }
        if (!exact)
            std::printf("miss  %s  expected %s  got %s\n", text.c_str(), expected.c_str(), got.c_str());
        if (kind == "artist") {
            ++artists;
            const auto candidates = analyser.CandidateReadings(text, 16);
            amongCandidates += std::find(candidates.begin(), candidates.end(), expected) != candidates.end();
            withSortName +=
                dm::ProposeArtistReading(analyser, text, dm::ReadingKey(expected)) == dm::FitReading(expected);
        }
    }
    if (all.total == 0)
        return 1;
    auto show = [](const std::string& name, const Count& c) {
        if (c.total > 0)
            std::printf("  %s: %d of %d whole (%.1f %%), %d in the field (%.1f %%)\n", name.c_str(), c.whole, c.total,
                        100.0 * c.whole / c.total, c.field, 100.0 * c.field / c.total);
    };
    for (const auto& [name, c] : sections)
        show(name, c);
    for (const auto& [name, c] : kinds)
        show(name + "s", c);
    if (artists > 0) {
        std::printf("  artists whose reading is among the analyser's 16 likeliest: %d of %d (%.1f %%)\n",
                    amongCandidates, artists, 100.0 * amongCandidates / artists);
        std::printf("  artists with a romanised sort name spelling their reading: %d of %d in the field (%.1f %%)\n",
                    withSortName, artists, 100.0 * withSortName / artists);
    }
    std::printf("whole readings exact: %d of %d (%.1f %%)\n", all.whole, all.total, 100.0 * all.whole / all.total);
    std::printf("8-character proposals exact: %d of %d (%.1f %%)\n", all.field, all.total,
                100.0 * all.field / all.total);
    return 0;
}

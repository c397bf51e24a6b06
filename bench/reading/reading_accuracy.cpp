// SPDX-License-Identifier: GPL-3.0-or-later
// How many proposed readings come out exactly: each line of readings.tsv
// (kind, text, reading) against the analyser's whole reading and against
// the proposal cut to the 8-character field.
//   reading_accuracy [readings.tsv]
#include "reading/half_width_kana.h"
#include "reading/reading_analyser.h"
#include "reading/reading_proposal.h"

#include "core/sjis.h"

#include <cstdio>
#include <fstream>
#include <string>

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
    int total = 0, whole = 0, field = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t a = line.find('\t');
        const std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos)
            continue;
        const std::string text = line.substr(a + 1, b - a - 1);
        const std::string expected = dm::HalfWidthReading(line.substr(b + 1));
        const std::string got = analyser.WholeReading(text);
        ++total;
        const bool exact = got == expected;
        whole += exact;
        field += dm::ProposeReading(analyser, text) == dm::FitReading(expected);
        if (!exact)
            std::printf("miss  %s  expected %s  got %s\n", text.c_str(), expected.c_str(), got.c_str());
    }
    if (total == 0)
        return 1;
    std::printf("whole readings exact: %d of %d (%.1f %%)\n", whole, total, 100.0 * whole / total);
    std::printf("8-character proposals exact: %d of %d (%.1f %%)\n", field, total, 100.0 * field / total);
    return 0;
}

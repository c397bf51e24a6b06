// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/reading_analyser.h"

#include "reading/half_width_kana.h"

#include <mecab.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace dm {

namespace {

// Debian's UTF-8 build of the IPA dictionary; the system's default
// dictionary (mecabrc) when it is elsewhere.
constexpr const char* kIpadicUtf8 = "/var/lib/mecab/dic/ipadic-utf8";

// The n-th comma-separated field of a feature string.
std::string_view FeatureField(std::string_view feature, int n) {
    std::size_t start = 0;
    for (int k = 0; k < n; ++k) {
        const std::size_t comma = feature.find(',', start);
        if (comma == std::string_view::npos)
            return {};
        start = comma + 1;
    }
    const std::size_t end = feature.find(',', start);
    return feature.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

bool IsAlnumSurface(std::string_view surface) {
    // ASCII or full-width Latin letters and digits only.
    const std::string half = HalfWidthReading(surface);
    if (half.empty())
        return false;
    for (char c : half)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    // Every character of the surface was kept: nothing was dropped.
    std::size_t chars = 0;
    for (unsigned char c : surface)
        chars += (c & 0xC0) != 0x80;
    return chars == half.size();
}

} // namespace

struct ReadingAnalyser::Tagger {
    mecab_t* mecab = nullptr;
    ~Tagger() {
        if (mecab)
            mecab_destroy(mecab);
    }
};

ReadingAnalyser::ReadingAnalyser() {
    std::error_code ec;
    const std::string args =
        std::filesystem::is_directory(kIpadicUtf8, ec) ? std::string("-d ") + kIpadicUtf8 : std::string();
    mecab_t* mecab = mecab_new2(args.c_str());
    if (!mecab)
        return;
    // The reading is the eighth field of the IPA dictionary's features;
    // a dictionary in another code or layout would give garbage.
    const mecab_dictionary_info_t* info = mecab_dictionary_info(mecab);
    if (!info || (std::string_view(info->charset) != "utf8" && std::string_view(info->charset) != "UTF-8")) {
        mecab_destroy(mecab);
        return;
    }
    m_tagger = std::make_unique<Tagger>();
    m_tagger->mecab = mecab;
}

ReadingAnalyser::~ReadingAnalyser() = default;

namespace {

// The reading of one analysis: each word's reading, in order.
std::string ReadingOfNodes(const mecab_node_t* node) {
    std::string out;
    for (; node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        const std::string_view surface(node->surface, node->length);
        const std::string_view feature = node->feature ? std::string_view(node->feature) : std::string_view();
        const std::string_view reading = FeatureField(feature, 7);
        if (IsAlnumSurface(surface) || reading.empty() || reading == "*")
            out += HalfWidthReading(surface);
        else
            out += HalfWidthReading(reading);
    }
    return out;
}

} // namespace

std::string ReadingAnalyser::WholeReading(std::string_view utf8) const {
    if (!m_tagger)
        return {};
    const std::string text(utf8.substr(0, utf8.find('\0')));
    return ReadingOfNodes(mecab_sparse_tonode2(m_tagger->mecab, text.data(), text.size()));
}

std::vector<std::string> ReadingAnalyser::CandidateReadings(std::string_view utf8, std::size_t most) const {
    std::vector<std::string> out;
    if (!m_tagger || most == 0)
        return out;
    const std::string text(utf8.substr(0, utf8.find('\0')));
    mecab_lattice_t* lattice = mecab_lattice_new();
    if (!lattice)
        return out;
    mecab_lattice_set_request_type(lattice, MECAB_NBEST);
    mecab_lattice_set_sentence2(lattice, text.data(), text.size());
    if (mecab_parse_lattice(m_tagger->mecab, lattice)) {
        // Analyses differing only in their parts of speech read alike; a
        // bound on the analyses looked at keeps a long text cheap.
        for (std::size_t seen = 0; out.size() < most && seen < most * 4; ++seen) {
            std::string reading = ReadingOfNodes(mecab_lattice_get_bos_node(lattice));
            if (std::find(out.begin(), out.end(), reading) == out.end())
                out.push_back(std::move(reading));
            if (!mecab_lattice_next(lattice))
                break;
        }
    }
    mecab_lattice_destroy(lattice);
    return out;
}

} // namespace dm

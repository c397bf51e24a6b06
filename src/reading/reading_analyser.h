// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Japanese morphological analyser (MeCab with the IPA dictionary) that
// gives the reading of a text: each word's dictionary reading, in order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

class ReadingAnalyser {
public:
    // Opens the system's IPA dictionary; Available() tells whether it could.
    ReadingAnalyser();
    ~ReadingAnalyser();
    ReadingAnalyser(const ReadingAnalyser&) = delete;
    ReadingAnalyser& operator=(const ReadingAnalyser&) = delete;

    bool Available() const { return m_tagger != nullptr; }

    // The reading of UTF-8 text in half-width katakana (UTF-8): words the
    // dictionary knows by their reading, kana as written, Latin letters
    // and digits in ASCII; other characters (unknown kanji, symbols,
    // blanks) are left out. Empty when the analyser is unavailable.
    std::string WholeReading(std::string_view utf8) const;

    // Up to `most` different whole readings of the analyser's best
    // analyses, the likeliest first (WholeReading's the first of them).
    std::vector<std::string> CandidateReadings(std::string_view utf8, std::size_t most) const;

private:
    struct Tagger;
    std::unique_ptr<Tagger> m_tagger;
};

} // namespace dm

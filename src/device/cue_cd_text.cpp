// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/cue_cd_text.h"

#include "core/sjis.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace dm {

namespace {

// Gets CD-Text out of a CUE sheet, either from its own text lines or as the name of a separate
// pack file. The sheet is split into lines, and each line into an upper-case keyword and the rest.
// For the text lines, the whole sheet is first tested as UTF-8 and otherwise taken as Shift-JIS; a
// TRACK line then redirects the fields after it from the disc to that track. The two CDTEXTFILE
// searches scan the sheet on their own and keep no state between calls.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        if (c < 0x80)
            n = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            n = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            n = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            n = 3;
        else
            return false;
        for (std::size_t k = 1; k <= n; ++k)
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n + 1;
    }
    return true;
}

// The views point into the given text, which must outlive them. A CR LF pair produces an extra
// empty line, which matches no keyword.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        out.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return out;
}

std::string_view SkipBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

// The keyword in upper case and the rest of the line.
std::pair<std::string, std::string_view> Keyword(std::string_view line) {
    line = SkipBlanks(line);
    std::size_t n = 0;
    while (n < line.size() && line[n] != ' ' && line[n] != '\t')
        ++n;
    std::string key(line.substr(0, n));
    // The cast matters: toupper is undefined for negative values, which bytes above 7F can be as
    // plain char.
    for (char& c : key)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return {key, SkipBlanks(line.substr(n))};
}

// A quoted value up to its closing quote, else the first word.
std::string Value(std::string_view rest) {
    if (!rest.empty() && rest.front() == '"') {
        rest.remove_prefix(1);
        const std::size_t end = rest.find('"');
        // With no closing quote, find gives npos and the whole remainder is the value. Quoted "A
        // B" keeps its blank; unquoted, only A is taken.
        return std::string(rest.substr(0, end));
    }
    std::size_t n = rest.find_first_of(" \t");
    std::string v(rest.substr(0, n));
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t'))
        v.pop_back();
    return v;
}

// Scans bytes without decoding; continuation bytes end at BF and cannot match. Chinese ideographs
// count too, while Hangul syllables, starting with EA..ED, do not.
bool HasJapanese(std::string_view utf8) {
    // Kana, CJK ideographs and full-width forms all start with E3..E9 or EF.
    for (unsigned char c : utf8)
        if ((c >= 0xE3 && c <= 0xE9) || c == 0xEF)
            return true;
    return false;
}

} // namespace

CdText CueSheetCdText(std::string_view sheet) {
    // A byte order mark left in place would become part of the first line's keyword, which would
    // then not be recognised.
    if (sheet.size() >= 3 && sheet.substr(0, 3) == "\xEF\xBB\xBF")
        sheet.remove_prefix(3);
    // Decided once for the whole sheet, so all its values are read in the same encoding. Plain
    // ASCII passes as UTF-8.
    const bool utf8 = IsValidUtf8(sheet);
    CdTextBlock block;
    block.charset = kCdTextMsJis;
    block.language = kCdTextEnglish;
    int track = 0;
    bool japanese = false;
    for (auto line : Lines(sheet)) {
        auto [key, rest] = Keyword(line);
        if (key == "TRACK") {
            const int n = std::atoi(std::string(rest.substr(0, rest.find_first_of(" \t"))).c_str());
            // "02 AUDIO" gives 2. A number outside 1..99, or none, gives -1, and fields are then
            // ignored until the next valid TRACK line instead of landing on the disc or the
            // previous track.
            track = n >= 1 && n <= 99 ? n : -1;
            continue;
        }
        std::string CdTextEntry::*field = nullptr;
        if (key == "TITLE")
            field = &CdTextEntry::title;
        else if (key == "PERFORMER")
            field = &CdTextEntry::performer;
        else if (key == "SONGWRITER")
            field = &CdTextEntry::songwriter;
        if (!field || track < 0)
            continue;
        const std::string raw = Value(rest);
        std::string value = utf8 ? raw : SjisToUtf8(raw);
        // Must come before value is moved into the block.
        japanese = japanese || HasJapanese(value);
        if (track == 0) {
            block.disc.*field = std::move(value);
        } else {
            // Tracks may appear in any order or with gaps: text for track 3 alone leaves 1 and 2
            // as empty entries. A repeated field overwrites the earlier one.
            if (block.tracks.size() < std::size_t(track))
                block.tracks.resize(std::size_t(track));
            block.tracks[std::size_t(track - 1)].*field = std::move(value);
        }
    }
    if (japanese)
        block.language = kCdTextJapanese;
    CdText text;
    if (!block.Empty())
        text.blocks.push_back(std::move(block));
    return text;
}

// Tells only that the line exists; it is true even where CueCdTextFileName rejects the name.
bool CueNamesCdTextFile(std::string_view sheet) {
    for (auto line : Lines(sheet))
        if (Keyword(line).first == "CDTEXTFILE")
            return true;
    return false;
}

std::optional<std::string> CueCdTextFileName(std::string_view sheet) {
    for (auto line : Lines(sheet)) {
        line = SkipBlanks(line);
        if (Keyword(line).first != "CDTEXTFILE")
            continue;
        // The name exactly as the image library reads it: after one blank,
        // quotes and tabs skipped, up to the next quote, tab or line end.
        std::string_view rest = line.substr(std::min(line.size(), std::string_view("CDTEXTFILE").size() + 1));
        while (!rest.empty() && (rest.front() == '"' || rest.front() == '\t'))
            rest.remove_prefix(1);
        // Blanks do not end the name, unlike in Value, so an unquoted name may contain them.
        const std::string name(rest.substr(0, rest.find_first_of("\"\t")));
        // Only a bare file name passes, with no directory part. The first CDTEXTFILE line settles
        // the result: after a rejected name, later lines are not tried.
        if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
            name.find('\0') != std::string::npos)
            return std::nullopt;
        return name;
    }
    return std::nullopt;
}

} // namespace dm

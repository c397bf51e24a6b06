// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/xmcd_text.h"

#include "core/text_rules.h"
#include "online/format/wire_encoding.h"

#include <vector>

namespace dm {

// Fits Shift-JIS text to the conventions of record lines, by shortening a line to a byte budget
// and by tidying the spaces in an artist name. FitLine keeps two sizes per character, EUC bytes to
// measure against the limit and Shift-JIS bytes to cut the input, and drops characters from the
// end until the measure fits. The two functions share no state.
std::string FitLine(std::string_view line, std::size_t limit) {
    std::vector<WireChar> chars;
    std::size_t wire = 0;
    for (std::size_t i = 0; i < line.size();) {
        WireChar ch = NextWireChar(line, i);
        // A line break, tab or backslash goes out as a two-byte escape.
        if (line[i] == '\n' || line[i] == '\t' || line[i] == '\\')
            ch.eucBytes = 2;
        chars.push_back(ch);
        wire += ch.eucBytes;
        i += ch.sjisBytes;
    }
    std::size_t keep = line.size();
    while (wire > limit && !chars.empty()) {
        // Dropping a half-width katakana takes 2 from wire but only 1 from keep.
        wire -= chars.back().eucBytes;
        keep -= chars.back().sjisBytes;
        chars.pop_back();
    }
    return std::string(line.substr(0, keep));
}

namespace {

bool IsTwoByteStart(unsigned char c) { return (c >= 0x80 && c <= 0x9F) || c >= 0xE0; }

// Length in bytes of the character at `pos`.
std::size_t CharLen(std::string_view s, std::size_t pos) {
    // A lead byte at the very end counts as one byte, so callers never step past the string.
    return IsTwoByteStart(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size() ? 2 : 1;
}

} // namespace

std::string NormalizeArtist(std::string_view sjis) {
    const std::string folded = FoldToAscii(sjis);
    const std::string_view in = folded;
    std::string out;
    // Describes the last character written, not read, so it survives a dropped space: after a
    // two-byte character, two spaces and "B" come out as one space and "B".
    bool lastOutTwoByte = false;
    for (std::size_t i = 0; i < in.size();) {
        const std::size_t len = CharLen(in, i);
        if (in[i] == ' ') {
            const std::size_t next = i + 1;
            bool drop = out.empty() || next >= in.size();
            if (!drop && lastOutTwoByte) {
                const bool nextIsSpace = in[next] == ' ';
                const bool nextIsTwoByte = CharLen(in, next) == 2;
                drop = nextIsSpace || nextIsTwoByte;
            }
            if (!drop) {
                out.push_back(' ');
                lastOutTwoByte = false;
            }
        } else {
            out.append(in.substr(i, len));
            lastOutTwoByte = len == 2;
        }
        i += len;
    }
    return out;
}

} // namespace dm

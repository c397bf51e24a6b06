// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/import/xmcd_record_import.h"

#include "core/outside_text.h"
#include "core/sjis.h"
#include "online/format/category_codes.h"
#include "online/format/utf8_reply.h"
#include "online/format/wire_encoding.h"
#include "online/format/xmcd_parser.h"

#include <charconv>
#include <vector>

namespace dm {

namespace {

// Turns the bytes of one xmcd record file into an album with its tracks and lengths. The frame
// offsets and disc length are read from the leading comment lines first, checked, and scaled to
// milliseconds; the disc ID is computed from the resulting table of contents. Only then are the
// texts converted to Shift-JIS and wrapped as a server's reply, so that the parser for online
// answers can read them. The category code, which can be taken from the record's folder, decides
// how undeclared bytes are read. A failed check gives no album at all.
constexpr int kMaxTracks = 99;

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The whole text must be the number: "150" passes, "150x" and a value too large for the type do
// not. `out` may have been changed even when the result is false.
bool ParseNumber(std::string_view s, long long& out) {
    s = TrimBlanks(s);
    if (s.empty())
        return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The lines are views into `text`, which must outlive them. Empty lines are kept, but a newline at
// the very end adds none.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos)
            break;
        text.remove_prefix(nl + 1);
    }
    return lines;
}

struct Geometry {
    std::vector<long long> offsets; // frames
    // -1 means that no usable length was found.
    long long seconds = -1;
};

// The "# Track frame offsets:" block and the "# Disc length: N seconds" line.
Geometry ReadGeometry(const std::vector<std::string_view>& lines) {
    Geometry g;
    bool inOffsets = false;
    for (std::string_view line : lines) {
        if (line.empty() || line.front() != '#')
            break; // the comment block is over
        const std::string_view body = TrimBlanks(line.substr(1));
        if (body.rfind("Track frame offsets:", 0) == 0) {
            inOffsets = true;
            continue;
        }
        long long n = 0;
        // The first line that is not a number ends the block, so a number standing alone in a
        // later comment is not taken for an offset.
        if (inOffsets && ParseNumber(body, n)) {
            g.offsets.push_back(n);
            continue;
        }
        inOffsets = false;
        constexpr std::string_view kLength = "Disc length:";
        if (body.rfind(kLength, 0) == 0) {
            std::string_view v = TrimBlanks(body.substr(kLength.size()));
            const std::size_t sp = v.find(' ');
            // For "3600 seconds" the part before the space, "3600", is parsed; without a space the
            // whole rest is. The reset matters for text like "3600x", where parsing fails after
            // 3600 was already stored.
            if (!ParseNumber(v.substr(0, sp), g.seconds))
                g.seconds = -1;
        }
    }
    return g;
}

bool IsUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot begin
        // one. C0 and C1 are refused below because they could only encode ASCII in two bytes.
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size() || (n == 2 && c < 0xC2))
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

std::string Latin1ToUtf8(std::string_view s) {
    std::string out;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // The top two bits go into the lead byte and the low six into the next: E9 becomes C3
            // A9.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The record's lines in Shift-JIS, each ended by CR LF as a reply's are.
// Bytes that are not UTF-8 are EUC-JP for a Japanese album, and also for a
// Western one when they form whole EUC-JP characters: dumps of the public
// databases hold Japanese records filed under "misc" and the like.
std::string ToSjisLines(std::string_view bytes, bool japanese) {
    // UTF-8 has to be ruled out first, since its bytes can look like EUC-JP as well: C3 A9 is one
    // letter in UTF-8 and also a well-formed EUC-JP pair. Plain ASCII counts as UTF-8.
    if (!IsUtf8(bytes) && (japanese || IsMultiByteEucJp(bytes)))
        return EucToSjis(bytes);
    const std::string utf8 = IsUtf8(bytes) ? std::string(bytes) : Latin1ToUtf8(bytes);
    std::string out;
    for (std::string_view line : Lines(utf8)) {
        out += OutsideTextToSjis(line);
        out += "\r\n";
    }
    return out;
}

} // namespace

bool IsRecordCategoryCode(std::string_view code) {
    static constexpr std::string_view western[] = {"blues", "classical", "country", "data", "folk",      "jazz",
                                                   "misc",  "newage",    "reggae",  "rock", "soundtrack"};
    if (code.empty())
        return false;
    // The Western answer alone is not enough, so such a code must also be in the list, spelled
    // exactly as there.
    if (!CodeToCategory(code).western)
        return true;
    for (std::string_view w : western)
        if (code == w)
            return true;
    return false;
}

std::string CategoryCodeOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // A slash at position 0 has no folder before it, and slash - 1 below would wrap around.
    if (slash == std::string::npos || slash == 0)
        return "misc";
    // Only the innermost folder counts: in "dump/rock/0a0b0c0d" the slashes are at 4 and 9, which
    // gives "rock".
    const std::size_t start = path.rfind('/', slash - 1);
    const std::string folder =
        path.substr(start == std::string::npos ? 0 : start + 1, slash - (start == std::string::npos ? 0 : start + 1));
    return IsRecordCategoryCode(folder) ? folder : "misc";
}

std::optional<ImportedAlbum> ImportXmcdRecord(std::string_view bytes, std::string_view code, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<ImportedAlbum> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const Geometry g = ReadGeometry(Lines(bytes));
    if (g.offsets.empty())
        return fail("no track frame offsets");
    if (g.offsets.size() > std::size_t(kMaxTracks))
        return fail("more than 99 tracks");
    if (g.seconds < 0)
        return fail("no disc length");
    // Equal offsets are refused too, as they would make a track of no length. The first may be 0.
    for (std::size_t i = 0; i < g.offsets.size(); ++i)
        if (g.offsets[i] < 0 || (i > 0 && g.offsets[i] <= g.offsets[i - 1]))
            return fail("track offsets do not increase");
    // Frames and seconds on the device's millisecond scale; a disc past a
    // day is refused before the scaling could overflow.
    constexpr long long kMaxMs = 24LL * 3600 * 1000;
    // The offsets increase, so checking the last covers them all. A day is 86400 seconds or
    // 6480000 frames; its 86400000 ms also fit the int32_t casts below.
    if (g.seconds > kMaxMs / 1000 || g.offsets.back() > kMaxMs / 1000 * 75)
        return fail("disc length does not follow the last track");
    const long long leadOut = g.seconds * 1000;
    std::vector<long long> starts;
    for (long long f : g.offsets)
        starts.push_back((f * 1000 + 37) / 75);
    if (leadOut <= starts.back() || leadOut > kMaxMs)
        return fail("disc length does not follow the last track");

    Toc toc;
    // Measured from the first track, not from the start of the disc. Offsets 150 and 15000 with
    // 400 seconds give starts 2000 and 200000, track lengths 198000 and 200000, and their sum
    // 398000 here.
    toc.discLength = int32_t(leadOut - starts.front());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        toc.starts.push_back(int32_t(starts[i]));
        const long long end = i + 1 < starts.size() ? starts[i + 1] : leadOut;
        toc.lengths.push_back(int32_t(end - starts[i]));
    }
    // The ID comes from the table of contents alone; an ID written in the record or in its file
    // name is not consulted.
    const auto id = CurrentDiscID(toc);
    if (!id)
        return fail("track count out of range");

    ImportedAlbum out;
    AlbumRecord& a = out.album;
    a = EmptyAlbum();
    a.DiscID = *id;
    a.TrackCount = int8_t(toc.TrackCount());
    a.TotalLength = toc.discLength;
    FillTrackGeometry(toc, out.tracks);
    FillTocLengths(toc, out.lengths);

    const bool japanese = !CodeToCategory(code).western;
    // The parser expects a whole reply, so the record gets a status line such as "210 rock
    // 0a0b0c0d" in front and the closing line with a single dot.
    const std::string reply =
        "210 " + std::string(code) + " " + DiscIdText(*id) + "\r\n" + ToSjisLines(bytes, japanese) + ".\r\n";
    XmcdExtras extras;
    if (!ParseXmcdRecord(reply, a, out.tracks, &extras))
        return fail("not an xmcd record");
    // Must follow the parsing, which supplies the genre and the texts.
    CompleteAlbumFromCategory(a, out.tracks, code, extras.genre);
    // A record from a database is known there, as a server's answer is.
    a.Sending = ssSent;
    // The album belongs to no store yet. DcdbStoreWriter::Store sets both fields itself when it
    // files the record.
    a.DcdbEntry = 0;
    a.FileName.Set("");
    return out;
}

} // namespace dm

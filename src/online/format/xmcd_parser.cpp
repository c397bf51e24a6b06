// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/xmcd_parser.h"

#include "core/categories.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "online/format/category_codes.h"
#include "online/format/reply_code.h"

#include <charconv>
#include <vector>
#include <limits>

namespace dm {

namespace {

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

std::string WithoutLineBreaks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (const char c : s)
        if (c != '\r' && c != '\n')
            out.push_back(c);
    return out;
}

// Field values are cut at a character boundary, so a cut never leaves half
// a two-byte character behind.
std::string Cut(std::string_view s, std::size_t n) { return std::string(CutSjis(s, n)); }

std::string CleanValue(std::string_view s, std::size_t n) { return Cut(Trim(WithoutLineBreaks(s)), n); }

// The number in "TTITLEn=": an optional sign and digits; anything else is 0.
long TrackNumber(std::string_view digits) {
    std::size_t start = 0;
    // std::from_chars accepts a minus sign but no plus sign, so the plus is stepped over by hand.
    if (!digits.empty() && digits[0] == '+')
        start = 1;
    long n = 0;
    const auto* first = digits.data() + start;
    const auto* last = digits.data() + digits.size();
    if (first == last)
        return 0;
    const auto res = std::from_chars(first, last, n);
    // Digits followed by anything else, such as "3x", count as no number.
    if (res.ec != std::errc() || res.ptr != last)
        return 0;
    if (n > std::numeric_limits<int32_t>::max() || n < std::numeric_limits<int32_t>::min())
        return 0;
    return n;
}

// The track a TTITLE or EXTT line names (0-based), or -1 when the line has
// no "=" or names no track of the album.
long TrackIndex(std::string_view line, std::size_t keywordLen, const TrackList& tracks, int trackCount) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq < keywordLen)
        return -1;
    const long index = TrackNumber(line.substr(keywordLen, eq - keywordLen)); // track n + 1
    // The album's track count and the size of the list are separate limits, and the index must
    // satisfy both before it is used on the vectors. "TTITLE0=" names track 1, so with 12 tracks
    // 11 is the highest index accepted.
    if (index < 0 || index + 1 > trackCount || std::size_t(index) >= tracks.size())
        return -1;
    return index;
}

// A field's value over all its lines: the pieces of a continued field are
// one text, joined before it is trimmed, cut or split.
struct JoinedField {
    bool seen = false;
    std::string text;
    void Add(std::string_view piece) {
        seen = true;
        text += WithoutLineBreaks(piece);
    }
};

void ApplyDiscExtra(std::string_view line, AlbumRecord& album, JoinedField& remarks) {
    const std::string value = WithoutLineBreaks(line.size() > 5 ? line.substr(5) : std::string_view());
    const std::string_view v = value;
    const std::size_t r1 = v.find("@$@");
    const std::size_t r2 = r1 == std::string_view::npos ? r1 : v.find("@$@", r1 + 3);
    if (r2 != std::string_view::npos) {
        album.TitleReading = Cut(v.substr(r1 + 3, r2 - r1 - 3), 10);
        const std::size_t r3 = v.find("@$@", r2 + 3);
        album.ArtistReading = r3 == std::string_view::npos ? std::string() : Cut(v.substr(r2 + 3, r3 - r2 - 3), 10);
        return;
    }
    if (r1 == std::string_view::npos) {
        const std::size_t u1 = v.find("$$");
        const std::size_t u2 = u1 == std::string_view::npos ? u1 : v.find("$$", u1 + 2);
        if (u2 != std::string_view::npos) {
            album.Url = Cut(v.substr(u1 + 2, u2 - u1 - 2), 64);
            return;
        }
    }
    remarks.Add(value);
}

// The value of a "KEYWORD=value" line, trimmed.
std::string KeywordValue(std::string_view line) {
    const std::size_t eq = line.find('=');
    return eq == std::string_view::npos ? std::string() : std::string(Trim(WithoutLineBreaks(line.substr(eq + 1))));
}

} // namespace

XmcdLineKind ClassifyXmcdLine(std::string_view line) {
    if (StartsWith(line, "#"))
        return XmcdLineKind::Comment;
    if (StartsWith(line, "DTITLE"))
        return XmcdLineKind::Title;
    if (StartsWith(line, "TTITLE"))
        return XmcdLineKind::TrackTitle;
    if (StartsWith(line, "EXTT"))
        return XmcdLineKind::TrackExtra;
    // "EXTD" is looked for anywhere in the line, so this test must follow the prefix tests;
    // otherwise a track title containing that word would be taken for a disc extra.
    if (line.find("EXTD") != std::string_view::npos)
        return XmcdLineKind::DiscExtra;
    return XmcdLineKind::Ignored;
}

DtitleParts SplitDtitle(std::string_view value) {
    DtitleParts p;
    if (Trim(value) == "/") {
        // Tells ParseXmcdRecord to keep the artist and title the album already has.
        p.ignored = true;
        return p;
    }
    // Only a "/" with a blank on both sides separates: "AC/DC" is one name.
    const std::size_t sep = value.find(" / ");
    // Without a separator the whole value lands here first and is moved to the title below. "A / B
    // / C" gives the artist "A" and the title "B / C".
    p.artist = CleanValue(value.substr(0, sep), 64);
    if (sep != std::string_view::npos)
        p.title = CleanValue(value.substr(sep + 3), 64);
    if (p.title.empty()) {
        p.title = std::move(p.artist);
        p.artist.clear();
    }
    return p;
}

std::string DecodeXmcdEscapes(std::string_view sjis, bool oneLine) {
    std::string out;
    out.reserve(sjis.size());
    for (std::size_t i = 0; i < sjis.size(); ++i) {
        const auto c = static_cast<unsigned char>(sjis[i]);
        if (IsSjisLead(c) && i + 1 < sjis.size()) {
            out.push_back(sjis[i]);
            out.push_back(sjis[++i]);
            continue;
        }
        if (c != '\\' || i + 1 >= sjis.size()) {
            out.push_back(char(c));
            continue;
        }
        const char next = sjis[i + 1];
        if (next == 'n' || next == 't') {
            out.push_back(oneLine ? ' ' : next == 'n' ? '\n' : '\t');
            ++i;
        } else if (next == '\\') {
            out.push_back('\\');
            ++i;
        } else {
            out.push_back('\\'); // not an escape: kept as it is
        }
    }
    return out;
}

bool ParseXmcdRecord(std::string_view reply, AlbumRecord& album, TrackList& tracks, XmcdExtras* extras) {
    if (ReplyCode(reply) != 210)
        return false;
    const int trackCount = TrackCountOf(album);
    JoinedField dtitle;
    JoinedField remarks;
    std::vector<JoinedField> titles(tracks.size());
    std::vector<JoinedField> trackExtras(tracks.size());
    std::string year;
    std::string genre;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t end = reply.find("\r\n", pos);
        if (end == std::string_view::npos)
            break;
        const std::string_view line = reply.substr(pos, end - pos);
        pos = end + 2;
        if (StartsWith(line, "."))
            break;
        switch (ClassifyXmcdLine(line)) {
        case XmcdLineKind::Title: dtitle.Add(line.size() > 7 ? line.substr(7) : std::string_view()); break;
        case XmcdLineKind::TrackTitle:
        case XmcdLineKind::TrackExtra: {
            const bool extra = ClassifyXmcdLine(line) == XmcdLineKind::TrackExtra;
            const long index = TrackIndex(line, extra ? 4 : 6, tracks, trackCount);
            if (index >= 0)
                (extra ? trackExtras : titles)[std::size_t(index)].Add(line.substr(line.find('=') + 1));
            break;
        }
        case XmcdLineKind::DiscExtra: ApplyDiscExtra(line, album, remarks); break;
        case XmcdLineKind::Comment: break;
        case XmcdLineKind::Ignored:
            if (StartsWith(line, "DYEAR="))
                year = KeywordValue(line);
            else if (StartsWith(line, "DGENRE="))
                genre = DecodeXmcdEscapes(KeywordValue(line), true);
            break;
        }
    }
    if (dtitle.seen) {
        const DtitleParts parts = SplitDtitle(DecodeXmcdEscapes(dtitle.text, true));
        if (!parts.ignored) {
            album.Artist = parts.artist;
            album.Title = parts.title;
        }
    }
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (titles[i].seen)
            tracks[i].Title = CleanValue(DecodeXmcdEscapes(titles[i].text, true), 64);
        if (trackExtras[i].seen)
            tracks[i].SubArtist = CleanValue(DecodeXmcdEscapes(trackExtras[i].text, true), 64);
    }
    // The remarks keep their line breaks; they are not trimmed.
    album.Remarks = Cut(DecodeXmcdEscapes(remarks.text, false), 64);
    if (!year.empty())
        album.ReleaseYear = Cut(year, 6);
    if (extras != nullptr)
        *extras = {Cut(genre, 64), Cut(year, 6)};
    return true;
}

void CompleteAlbumFromCategory(AlbumRecord& album, const TrackList& tracks, std::string_view code,
                               std::string_view genre) {
    const CategoryMapping m = CodeToCategory(code);
    bool western = m.western;
    std::string category = m.text;
    if (western) {
        bool japaneseText = HasJapaneseCharacters(album.Title.View()) || HasJapaneseCharacters(album.Artist.View());
        for (std::size_t i = 0; i < tracks.size() && i < std::size_t(TrackCountOf(album)) && !japaneseText; ++i)
            japaneseText = HasJapaneseCharacters(tracks[i].Title.View());
        if (japaneseText && IsStandardCategory(code)) {
            // Servers of today file Japanese albums under the eleven
            // categories: the album stays Japanese, and can be sent again.
            western = false;
            category = CategoryFromGenre(genre, false);
            if (category.empty())
                category = JapaneseCategories().back().name; // その他
        } else if (const std::string fromGenre = CategoryFromGenre(genre, true); !fromGenre.empty()) {
            category = fromGenre;
        }
    }
    album.Category = std::string_view(category).substr(0, std::min<std::size_t>(category.size(), 20));
    album.Foreign = western ? 1 : 0;
    if (western) {
        // Never half a two-byte character at the end of a reading.
        album.TitleReading = CutSjis(album.Title.View(), 8);
        album.ArtistReading = CutSjis(album.Artist.View(), 8);
        album.Url.Set("");
        return;
    }
    // A Japanese album keeps the readings its record carried (the packed
    // EXTD line), when they are readings at all; the rest are proposed by
    // the caller, never taken from the first bytes of the title.
    if (!IsReadingText(album.TitleReading.View()))
        album.TitleReading.Set("");
    if (!IsReadingText(album.ArtistReading.View()))
        album.ArtistReading.Set("");
}

} // namespace dm

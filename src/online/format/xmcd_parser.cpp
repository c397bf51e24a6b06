#include "online/format/xmcd_parser.h"

#include "core/sjis.h"
#include "core/text_rules.h"
#include "online/format/category_codes.h"

#include <charconv>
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

std::string CleanValue(std::string_view s, std::size_t n) {
    return Cut(Trim(WithoutLineBreaks(s)), n);
}

// The number in "TTITLEn=": an optional sign and digits; anything else is 0.
long TrackNumber(std::string_view digits) {
    std::size_t start = 0;
    if (!digits.empty() && digits[0] == '+')
        start = 1;
    long n = 0;
    const auto* first = digits.data() + start;
    const auto* last = digits.data() + digits.size();
    if (first == last)
        return 0;
    const auto res = std::from_chars(first, last, n);
    if (res.ec != std::errc() || res.ptr != last)
        return 0;
    if (n > std::numeric_limits<int32_t>::max() || n < std::numeric_limits<int32_t>::min())
        return 0;
    return n;
}

// Applies a TTITLE or EXTT line to the track it names.
void ApplyTrackLine(std::string_view line, std::size_t keywordLen, TrackList& tracks, int trackCount,
                    bool extra) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq < keywordLen)
        return;
    const long n = TrackNumber(line.substr(keywordLen, eq - keywordLen));
    const long index = n; // track n + 1 is tracks[n]
    if (index < 0 || index + 1 > trackCount || std::size_t(index) >= tracks.size())
        return;
    const std::string value = CleanValue(line.substr(eq + 1), 64);
    if (extra)
        tracks[std::size_t(index)].SubArtist = value;
    else
        tracks[std::size_t(index)].Title = value;
}

void ApplyDiscExtra(std::string_view line, AlbumRecord& album) {
    const std::string value = WithoutLineBreaks(line.size() > 5 ? line.substr(5) : std::string_view());
    const std::string_view v = value;
    const std::size_t r1 = v.find("@$@");
    const std::size_t r2 = r1 == std::string_view::npos ? r1 : v.find("@$@", r1 + 3);
    if (r2 != std::string_view::npos) {
        album.TitleReading = Cut(v.substr(r1 + 3, r2 - r1 - 3), 10);
        const std::size_t r3 = v.find("@$@", r2 + 3);
        album.ArtistReading =
            r3 == std::string_view::npos ? std::string() : Cut(v.substr(r2 + 3, r3 - r2 - 3), 10);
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
    album.Remarks = Cut(album.Remarks.str() + value, 64);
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
    if (line.find("EXTD") != std::string_view::npos)
        return XmcdLineKind::DiscExtra;
    return XmcdLineKind::Ignored;
}

DtitleParts SplitDtitle(std::string_view value) {
    DtitleParts p;
    if (value == "/") {
        p.ignored = true;
        return p;
    }
    const std::size_t slash = value.find('/');
    p.artist = CleanValue(value.substr(0, slash), 64);
    if (slash != std::string_view::npos)
        p.title = CleanValue(value.substr(slash + 1), 64);
    if (p.title.empty()) {
        p.title = std::move(p.artist);
        p.artist.clear();
    }
    return p;
}

int ReplyCode(std::string_view reply) {
    if (reply.size() < 3)
        return 0;
    int code = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (reply[i] < '0' || reply[i] > '9')
            return 0;
        code = code * 10 + (reply[i] - '0');
    }
    return code;
}

bool ParseXmcdRecord(std::string_view reply, AlbumRecord& album, TrackList& tracks) {
    if (ReplyCode(reply) != 210)
        return false;
    album.Remarks.set("");
    bool titleSeen = false;
    const int trackCount = TrackCountOf(album);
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
        case XmcdLineKind::Title: {
            const DtitleParts parts = SplitDtitle(line.size() > 7 ? line.substr(7) : std::string_view());
            if (parts.ignored)
                break;
            if (!titleSeen) {
                album.Artist = parts.artist;
                album.Title = parts.title;
                titleSeen = true;
            } else {
                const std::string oldArtist = album.Artist.str();
                const std::string oldTitle = album.Title.str();
                const std::string artist =
                    Trim(oldArtist).empty() ? oldTitle : oldArtist + "/" + oldTitle;
                const std::string title =
                    parts.artist.empty() ? parts.title : parts.artist + "/" + parts.title;
                album.Artist = Cut(artist, 64);
                album.Title = Cut(title, 64);
            }
            break;
        }
        case XmcdLineKind::TrackTitle:
            ApplyTrackLine(line, 6, tracks, trackCount, false);
            break;
        case XmcdLineKind::TrackExtra:
            ApplyTrackLine(line, 4, tracks, trackCount, true);
            break;
        case XmcdLineKind::DiscExtra:
            ApplyDiscExtra(line, album);
            break;
        case XmcdLineKind::Comment:
        case XmcdLineKind::Ignored:
            break;
        }
    }
    return true;
}

void CompleteAlbumFromCategory(AlbumRecord& album, std::string_view code) {
    const CategoryMapping m = CodeToCategory(code);
    album.Category = std::string_view(m.text).substr(0, std::min<std::size_t>(m.text.size(), 20));
    album.Foreign = m.western ? 1 : 0;
    if (m.western) {
        album.TitleReading = album.Title.view().substr(0, std::min<std::size_t>(album.Title.view().size(), 8));
        album.ArtistReading = album.Artist.view().substr(0, std::min<std::size_t>(album.Artist.view().size(), 8));
        album.Url.set("");
    }
}

} // namespace dm

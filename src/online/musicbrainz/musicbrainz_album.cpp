// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/musicbrainz/musicbrainz_album.h"

#include "core/categories.h"
#include "core/outside_text.h"
#include "core/sjis.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

namespace dm {

namespace {

// The service's own tolerance for a fuzzy match by TOC.
constexpr int32_t kTrackToleranceMs = 10000;

// The parameter is unsigned char because std::tolower is undefined for negative values, which
// UTF-8 bytes can be where char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool Contains(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

// Track lengths of the TOC in milliseconds.
std::vector<int32_t> TocTrackLengths(const MusicBrainzToc& toc) {
    std::vector<int32_t> out;
    for (std::size_t i = 0; i < toc.offsets.size(); ++i) {
        const int32_t end = i + 1 < toc.offsets.size() ? toc.offsets[i + 1] : toc.leadOut;
        // Widened to 64 bits before multiplying. A track of 15000 frames gives 200000 ms.
        out.push_back(int32_t(int64_t(end - toc.offsets[i]) * 1000 / 75));
    }
    return out;
}

// Our category (Japanese table index 0..11, Western name) of a genre name.
struct GenreRule {
    std::string_view word; // found anywhere in the lower-cased genre
    int japanese; // index into JapaneseCategories()
    std::string_view western;
};

// Most specific first: "j-rock" before "rock", "jazz fusion" before "jazz".
constexpr GenreRule kGenreRules[] = {
    {"enka", 8, ""},
    {"kayōkyoku", 8, ""},
    {"kayokyoku", 8, ""},
    {"children", 9, ""},
    {"nursery", 9, ""},
    {"min'yō", 10, "folk"},
    {"traditional", 10, "folk"},
    {"soundtrack", 7, "soundtrack"},
    {"film score", 7, "soundtrack"},
    {"anime", 7, "soundtrack"},
    {"video game", 7, "soundtrack"},
    {"musical", 7, "soundtrack"},
    {"fusion", 4, "jazz"},
    {"jazz", 5, "jazz"},
    {"classical", 6, "classical"},
    {"opera", 6, "classical"},
    {"baroque", 6, "classical"},
    {"blues", 3, "blues"},
    {"reggae", 11, "reggae"},
    {"new age", 11, "newage"},
    {"country", 11, "country"},
    {"folk", 2, "folk"},
    {"rock", 0, "rock"},
    {"metal", 0, "rock"},
    {"punk", 0, "rock"},
    {"pop", 1, ""},
    {"idol", 1, ""},
};

} // namespace

bool IsCdFormat(const std::string& format) {
    // An unknown format counts as a CD, so such a medium can still be chosen.
    if (format.empty())
        return true;
    // Must come before the SACD exclusion below: the CD layer of a hybrid disc names both.
    if (Contains(format, "CD layer"))
        return true;
    // "SACD" and "VCD" contain "CD" themselves and have to be excluded by name. "CD-R" passes,
    // "CD-ROM" does not.
    return Contains(format, "CD") && !Contains(format, "DVD") && !Contains(format, "SACD") &&
        !Contains(format, "VCD") && !Contains(format, "CD-ROM");
}

std::optional<std::size_t> ChooseMedium(const MbRelease& release, const std::string& discId,
                                        const MusicBrainzToc& toc) {
    // A listed disc ID settles it, whatever the medium's format or track count. All media are
    // searched for it before any lengths are compared.
    for (std::size_t i = 0; i < release.media.size(); ++i) {
        const auto& ids = release.media[i].discIds;
        if (!discId.empty() && std::find(ids.begin(), ids.end(), discId) != ids.end())
            return i;
    }
    const std::vector<int32_t> lengths = TocTrackLengths(toc);
    std::optional<std::size_t> best;
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (std::size_t i = 0; i < release.media.size(); ++i) {
        const MbMedium& m = release.media[i];
        // Without an ID match, only CDs with exactly as many tracks as the TOC are compared.
        if (!IsCdFormat(m.format) || m.tracks.size() != lengths.size())
            continue;
        int64_t distance = 0;
        bool fits = true;
        for (std::size_t t = 0; t < lengths.size() && fits; ++t) {
            // A track the service has no length for fits by its count alone.
            if (m.tracks[t].lengthMs < 0)
                continue;
            const int64_t d = std::llabs(int64_t(m.tracks[t].lengthMs) - lengths[t]);
            // A single track more than ten seconds off rules the medium out, however well the
            // others fit; exactly 10000 ms still passes.
            fits = d <= kTrackToleranceMs;
            distance += d;
        }
        // The smallest total difference wins. Differences of 1000 and 500 ms add up to 1500, and
        // on a tie the earlier medium stays.
        if (fits && distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

std::string CategoryFromGenres(const std::vector<std::string>& genres, bool japanese) {
    // The order of the genres counts before the order of the rules: the first genre that yields a
    // category decides. For "pop" followed by "jazz", a Japanese album takes the pop entry, while
    // a Western one passes over "pop" and becomes "jazz".
    for (const std::string& g : genres) {
        const std::string lower = Lower(g);
        // Within one genre the table order decides: "pop rock" meets "rock" before "pop".
        for (const GenreRule& rule : kGenreRules) {
            if (!Contains(lower, rule.word))
                continue;
            if (japanese)
                return JapaneseCategories()[std::size_t(rule.japanese)].name;
            if (!rule.western.empty())
                return std::string(rule.western);
            break; // a genre we know but Western albums have no place for
        }
    }
    // No genre matched: the last entry of the Japanese table, or "misc" for a Western album.
    return japanese ? JapaneseCategories().back().name : std::string("misc");
}

// Decodes just enough UTF-8 to compare code points: the bytes E3 81 82 give 0x3042, which is
// hiragana.
bool HasJapaneseText(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        uint32_t cp = c;
        // A sequence cut off at the end of the text is taken as single bytes. Their values stay
        // below 0x100 and match no range, and i still advances, so the loop ends.
        std::size_t n = 1;
        if (c >= 0xF0 && i + 3 < utf8.size()) {
            cp = (c & 0x07u) << 18 | (utf8[i + 1] & 0x3Fu) << 12 | (utf8[i + 2] & 0x3Fu) << 6 | (utf8[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < utf8.size()) {
            cp = (c & 0x0Fu) << 12 | (utf8[i + 1] & 0x3Fu) << 6 | (utf8[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < utf8.size()) {
            cp = (c & 0x1Fu) << 6 | (utf8[i + 1] & 0x3Fu);
            n = 2;
        }
        i += n;
        // Hiragana, katakana (and its phonetic extensions), CJK ideographs,
        // half-width katakana.
        if ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
            (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF66 && cp <= 0xFF9F) ||
            (cp >= 0x20000 && cp <= 0x2FFFF))
            return true;
    }
    return false;
}

void FillAlbumFromRelease(const MbRelease& release, std::size_t medium, AlbumRecord& album, TrackList& tracks) {
    // An index out of range leaves m null: the album fields are still filled from the release, but
    // every track title is blanked.
    const MbMedium* m = medium < release.media.size() ? &release.media[medium] : nullptr;
    // One Japanese text in the title, the artist or a track of this medium makes the whole album
    // Japanese.
    bool japanese = HasJapaneseText(release.title) || HasJapaneseText(release.artistCredit);
    if (m)
        for (const MbTrack& t : m->tracks)
            japanese = japanese || HasJapaneseText(t.title);

    std::string title = release.title;
    // Each CD of a set is an album of its own here: say which one it is.
    const auto cds = std::count_if(release.media.begin(), release.media.end(),
                                   [](const MbMedium& x) { return IsCdFormat(x.format); });
    // Only CDs are counted, so a CD with a bonus DVD gets no suffix. The number is the medium's
    // position in the release.
    if (m && cds > 1)
        title += " (Disc " + std::to_string(m->position) + ")";
    const auto put = [](auto& field, std::string_view utf8) {
        field.Set(CutSjis(OutsideTextToSjis(utf8), field.capacity));
    };
    put(album.Title, title);
    put(album.Artist, release.artistCredit);
    // Just the year is kept: "1998-05-21" gives "1998". A date without four leading digits clears
    // the field, so no old year remains.
    const bool year = release.date.size() >= 4 &&
        std::all_of(release.date.begin(), release.date.begin() + 4,
                    [](unsigned char c) { return std::isdigit(c) != 0; });
    put(album.ReleaseYear, year ? release.date.substr(0, 4) : std::string());
    put(album.Label, release.label);
    // BreaksWesternRule later tests only albums whose Foreign is not 0, so this choice also
    // decides which rules apply when sending.
    album.Foreign = japanese ? 0 : 1;
    album.Category.Set(CutSjis(CategoryFromGenres(release.genres, japanese), album.Category.capacity));
    album.TitleReading.Set("");
    album.ArtistReading.Set("");
    // Western readings are the first 8 bytes of the title and artist already converted and stored
    // above, so this must follow them. Japanese readings stay empty.
    if (!japanese) {
        album.TitleReading.Set(CutSjis(album.Title.View(), 8));
        album.ArtistReading.Set(CutSjis(album.Artist.View(), 8));
    }
    album.DcdbEntry = 0;

    // The caller's list sets the track count and is never resized. With 12 records and 10 tracks
    // on the medium, the last two end up blank; tracks beyond the list are dropped.
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        TrackRecord& t = tracks[i];
        t.Title.Set("");
        t.SubArtist.Set("");
        if (!m || i >= m->tracks.size())
            continue;
        const MbTrack& mt = m->tracks[i];
        put(t.Title, mt.title);
        // Set only where the track's credit differs from the album's, as on a compilation;
        // repeating the album artist would add nothing.
        if (!mt.artistCredit.empty() && mt.artistCredit != release.artistCredit)
            put(t.SubArtist, mt.artistCredit);
    }
}

MbReleaseRow ReleaseRow(const MbRelease& release, std::optional<std::size_t> medium) {
    MbReleaseRow row;
    // Track titles are not looked at here, unlike in FillAlbumFromRelease: an album with Japanese
    // text only in its tracks is listed under a Western category.
    const bool japanese = HasJapaneseText(release.title) || HasJapaneseText(release.artistCredit);
    row.title = OutsideTextToSjis(release.title);
    row.artist = OutsideTextToSjis(release.artistCredit);
    row.category = CategoryFromGenres(release.genres, japanese);
    row.country = OutsideTextToSjis(release.country);
    row.date = OutsideTextToSjis(release.date);
    if (medium && *medium < release.media.size()) {
        const MbMedium& m = release.media[*medium];
        row.format = OutsideTextToSjis(m.format);
        // The second of three media reads "CD 2/3". All media are counted here, not just the CDs.
        if (release.media.size() > 1)
            row.format += " " + std::to_string(m.position) + "/" + std::to_string(release.media.size());
    }
    return row;
}

} // namespace dm

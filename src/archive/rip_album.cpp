// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/rip_album.h"

#include "archive/jpeg_size.h"
#include "core/album_origin.h"
#include "core/collection_store.h"
#include "core/file_io.h"
#include "core/sjis.h"
#include "device/cd_time.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace dm {
namespace {

// Gathers the texts, ids and cover that a rip writes for a disc. LoadRipAlbum turns the disc
// layout into a Toc, looks the disc up in the collection and builds the album from the stored
// records, adding MusicBrainz ids and a cover where they are found; without a match it gives
// placeholders. CdTextRipAlbum starts from the same placeholders and lays the disc's own CD-Text
// over them. TrackTags finally turns an album into the fields of one FLAC file, with TrackTitle
// and TrackArtist filling the blanks.
constexpr std::size_t kMaxPictureBytes = 16u << 20;

std::string Utf8(std::string_view sjis) { return SjisToUtf8(sjis); }

} // namespace

// A number outside the list or an empty entry gives a made-up name, such as "Track 07", so the
// result is never empty.
std::string RipAlbum::TrackTitle(int n) const {
    if (n >= 1 && std::size_t(n) <= trackTitles.size() && !trackTitles[std::size_t(n - 1)].empty())
        return trackTitles[std::size_t(n - 1)];
    char buf[16];
    std::snprintf(buf, sizeof buf, "Track %02d", n);
    return buf;
}

// A blank entry means the album's artist, which is why the builders below may leave it empty.
std::string RipAlbum::TrackArtist(int n) const {
    if (n >= 1 && std::size_t(n) <= trackArtists.size() && !trackArtists[std::size_t(n - 1)].empty())
        return trackArtists[std::size_t(n - 1)];
    return artist;
}

Toc TocFromLayout(const DiscLayout& layout) {
    Toc toc;
    if (layout.tracks.empty())
        return toc;
    // Positions are converted first and then subtracted. Converting each length by itself could
    // round differently; this way each start plus its length is exactly the next start, and the
    // lengths add up to discLength.
    const auto ms = [](int64_t frame) { return int32_t(FrameToMs(frame)); };
    toc.discLength = ms(layout.leadOut) - ms(layout.tracks.front().frame);
    for (int i = 0; i < layout.TrackCount(); ++i) {
        const int64_t start = layout.tracks[std::size_t(i)].frame;
        // The last track has no successor and runs to the lead-out.
        const int64_t end = i + 1 < layout.TrackCount() ? layout.tracks[std::size_t(i + 1)].frame : layout.leadOut;
        toc.starts.push_back(ms(start));
        toc.lengths.push_back(ms(end) - ms(start));
        if (!layout.tracks[std::size_t(i)].audio)
            toc.dataTracks.push_back(i + 1);
    }
    toc.audioEnd = ms(layout.AudioEnd());
    return toc;
}

RipAlbum UnknownRipAlbum(const Toc& toc) {
    RipAlbum a;
    a.title = "New CD";
    a.artist = "UnKnown";
    // Without an id discId stays empty, and the cue sheet then has no REM DISCID line.
    if (const auto id = CurrentDiscID(toc))
        a.discId = DiscIdText(*id);
    return a;
}

RipAlbum CdTextRipAlbum(const Toc& toc, const CdText& text) {
    // Starting from the placeholders keeps their title or artist wherever the CD-Text has none.
    RipAlbum a = UnknownRipAlbum(toc);
    const CdTextBlock* block = PickCdTextBlock(text);
    if (!block)
        return a;
    a.fromCdText = true;
    if (!block->disc.title.empty())
        a.title = block->disc.title;
    if (!block->disc.performer.empty())
        a.artist = block->disc.performer;
    // A CD has at most 99 tracks, so further entries are dropped.
    const std::size_t count = std::min(block->tracks.size(), std::size_t(99));
    a.trackTitles.resize(count);
    a.trackArtists.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const CdTextEntry& e = block->tracks[i];
        a.trackTitles[i] = e.title;
        // A performer equal to the disc's is left blank, and TrackArtist then gives the album's
        // artist.
        if (e.performer != block->disc.performer)
            a.trackArtists[i] = e.performer;
    }
    return a;
}

RipAlbum RipAlbumFromRecords(const AlbumRecord& album, const TrackList& tracks) {
    RipAlbum a;
    a.known = true;
    a.title = Utf8(album.Title.View());
    a.artist = Utf8(album.Artist.View());
    a.year = Utf8(album.ReleaseYear.View());
    a.genre = Utf8(album.Category.View());
    a.discId = DiscIdText(uint32_t(album.DiscID));
    for (const TrackRecord& t : tracks) {
        const int n = t.TrackNo;
        // The number is used as an index below, so a record outside 1 to 99 is passed over.
        if (n < 1 || n > 99)
            continue;
        // Records may come in any order or with gaps: if track 5 comes first, both lists grow to
        // five entries and the first four stay blank until their records arrive. Both lists are
        // resized together and keep the same length.
        if (a.trackTitles.size() < std::size_t(n)) {
            a.trackTitles.resize(std::size_t(n));
            a.trackArtists.resize(std::size_t(n));
        }
        a.trackTitles[std::size_t(n - 1)] = Utf8(t.Title.View());
        a.trackArtists[std::size_t(n - 1)] = Utf8(t.SubArtist.View());
    }
    return a;
}

RipAlbum LoadRipAlbum(const IdentificationFolders& folders, const DiscLayout& layout) {
    const Toc toc = TocFromLayout(layout);
    const auto id = CurrentDiscID(toc);
    const auto oldId = OldDiscID(toc);
    if (folders.collection.empty() || !id || !oldId)
        return UnknownRipAlbum(toc);
    // The record starts with what the disc itself tells: its id, track count and length. After a
    // match it is read as the stored album, file name included.
    AlbumRecord album = EmptyAlbum();
    album.DiscID = *id;
    album.TrackCount = int8_t(toc.TrackCount());
    album.TotalLength = toc.discLength;
    TocLengths lengths{};
    FillTocLengths(toc, lengths);
    // The player's own identification, so that a disc it shows with stored
    // titles rips with the same ones.
    TrackList tracks;
    if (!IdentifyAlbum(toc, lengths, *oldId, folders, album, tracks).known)
        return UnknownRipAlbum(toc);
    const std::string collectionFolder = folders.collection;
    RipAlbum a = RipAlbumFromRecords(album, tracks);
    const std::string base = album.FileName.Str();
    if (const auto origin = ReadAlbumOrigin(collectionFolder, base)) {
        a.musicBrainzAlbumId = origin->releaseId;
        a.musicBrainzDiscId = origin->discId;
    }
    // The name comes from a stored record and becomes part of a path, so it must pass this check
    // first. If no cover is read or its size cannot be found, the album simply has no picture.
    if (IsSafeBaseName(base)) {
        if (auto jpeg = fileio::ReadWholeFile(collectionFolder + base + ".JPG", kMaxPictureBytes)) {
            if (const auto size = ReadJpegSize(*jpeg)) {
                FlacPicture p;
                p.mime = "image/jpeg";
                p.width = size->width;
                p.height = size->height;
                p.depth = size->depth;
                // The size was read out as plain numbers, so the bytes can be moved rather than
                // copied.
                p.data = std::move(*jpeg);
                a.picture = std::move(p);
            }
        }
    }
    return a;
}

VorbisFields TrackTags(const RipAlbum& album, int n, int trackTotal, const std::string& isrc) {
    VorbisFields f;
    // An empty value leaves its field out altogether, so an unknown year gives no DATE. Fields
    // keep the order of these calls.
    const auto add = [&f](const char* name, const std::string& value) {
        if (!value.empty())
            f.emplace_back(name, value);
    };
    add("TITLE", album.TrackTitle(n));
    add("ARTIST", album.TrackArtist(n));
    add("ALBUM", album.title);
    add("ALBUMARTIST", album.artist);
    add("TRACKNUMBER", std::to_string(n));
    add("TRACKTOTAL", std::to_string(trackTotal));
    add("DATE", album.year);
    add("GENRE", album.genre);
    // An ISRC is 12 letters and digits; a drive's garbage is left out.
    if (isrc.size() == 12 && std::all_of(isrc.begin(), isrc.end(), [](unsigned char c) { return std::isalnum(c); }))
        add("ISRC", isrc);
    add("MUSICBRAINZ_ALBUMID", album.musicBrainzAlbumId);
    add("MUSICBRAINZ_DISCID", album.musicBrainzDiscId);
    return f;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a rip tags its files with: the album the collection holds for the
// disc, in UTF-8 (through the one Shift-JIS conversion), with its picture
// and, for an album that came from MusicBrainz, its release and disc ids.
// A disc the collection does not know rips under its CD-Text titles, or
// as "New CD" with "Track NN" when it carries none.
#include "archive/flac_writer.h"
#include "core/album_identification.h"
#include "core/disc_id.h"
#include "core/records.h"
#include "device/cd_text.h"
#include "device/disc_layout.h"

#include <optional>
#include <string>
#include <vector>

namespace dm {

struct RipAlbum {
    bool known = false; // false: the disc is not in the collection
    bool fromCdText = false; // an unknown disc named by its CD-Text
    std::string title;
    std::string artist;
    std::string year;
    std::string genre; // the category
    std::string discId; // DiscMind's eight digits
    std::string musicBrainzAlbumId;
    std::string musicBrainzDiscId;
    // Per disc track (1-based n at n-1): title and sub-artist.
    std::vector<std::string> trackTitles;
    std::vector<std::string> trackArtists;
    std::optional<FlacPicture> picture;

    // The track's title; "Track NN" when it has none.
    std::string TrackTitle(int n) const;
    // The track's sub-artist, else the album artist.
    std::string TrackArtist(int n) const;
};

// The player's table of contents (absolute milliseconds) of a layout.
Toc TocFromLayout(const DiscLayout& layout);

// The unknown disc's album: "New CD" by "UnKnown", no track titles.
RipAlbum UnknownRipAlbum(const Toc& toc);

// An unknown disc's album from its CD-Text (the block the player shows):
// the disc's title and performer, each track's title, and its performer as
// sub-artist where it differs from the disc's. UnknownRipAlbum's where the
// disc has no CD-Text; what the CD-Text lacks keeps that album's names.
RipAlbum CdTextRipAlbum(const Toc& toc, const CdText& text);

// The album from its records (Shift-JIS) as stored.
RipAlbum RipAlbumFromRecords(const AlbumRecord& album, const TrackList& tracks);

// Identifies the disc as the player does (the collection by identifier and
// track lengths, an album stored under the old identifier, the DCDB local
// store when `folders.dcdbAuto`; folders end in "/", an empty collection:
// none) and reads its album, tracks, picture (collection + FileName +
// ".JPG") and MusicBrainz origin.
RipAlbum LoadRipAlbum(const IdentificationFolders& folders, const DiscLayout& layout);

// The Vorbis comments of track `n` of `trackTotal` audio tracks.
VorbisFields TrackTags(const RipAlbum& album, int n, int trackTotal, const std::string& isrc);

} // namespace dm

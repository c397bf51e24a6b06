// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A MusicBrainz release as an album of the collection: which medium of the
// release is the disc in the drive, and the album and track records made
// from it (text through core's UTF-8 to Shift-JIS conversion).
#include "core/records.h"
#include "online/musicbrainz/id/musicbrainz_toc.h"
#include "online/musicbrainz/ws2_answer.h"

#include <optional>
#include <string>

namespace dm {

// The medium holding `discId`; else the CD medium whose track count and
// track lengths fit the TOC (each within the service's own 10 s, the
// closest fit first). nullopt when no medium fits.
std::optional<std::size_t> ChooseMedium(const MbRelease& release, const std::string& discId, const MusicBrainzToc& toc);

// A format a CD drive reads as audio ("CD", "Enhanced CD", "SHM-CD", a
// hybrid SACD's CD layer, …); an unnamed format counts too.
bool IsCdFormat(const std::string& format);

// The Japanese (`japanese`) or Western category of the first genre that
// maps to one of ours; "その他" or "misc" otherwise (Shift-JIS).
std::string CategoryFromGenres(const std::vector<std::string>& genres, bool japanese);

// Kana or kanji in a UTF-8 text.
bool HasJapaneseText(std::string_view utf8);

// Fills the album's texts (title, artist, year, label, category, Foreign,
// Western readings) and the tracks' titles and sub-artists from the
// release's medium. `album` keeps its DiscID and TotalLength and `tracks`
// their geometry; a track the medium lacks keeps an empty title.
void FillAlbumFromRelease(const MbRelease& release, std::size_t medium, AlbumRecord& album, TrackList& tracks);

// One chooser row's details: "JP", "2007-03-21", "CD" (ASCII as given).
struct MbReleaseRow {
    std::string title, artist, category, country, date, format;
};
MbReleaseRow ReleaseRow(const MbRelease& release, std::optional<std::size_t> medium);

} // namespace dm

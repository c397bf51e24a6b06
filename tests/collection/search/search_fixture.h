// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small folders of albums for the search tests, written through the store.
#include "core/collection_store.h"
#include "core/sjis.h"
#include "support/temp_dir.h"

#include <string>
#include <vector>

namespace dmtest {

// One album; texts are UTF-8 and stored as Shift-JIS.
struct AlbumSpec {
    std::string title;
    std::string artist;
    std::string category = "rock";
    int foreign = 1;
    int dcdb = 0;
    std::vector<std::string> tracks;
    std::string titleReading;
    std::string artistReading;
    std::string url;
    int totalLength = 0;
};

// Writes the album under a free name (its DiscID from `id`) and returns
// the base name used.
inline std::string AddAlbum(const std::string& folder, uint32_t id, const AlbumSpec& s) {
    dm::AlbumRecord a = dm::EmptyAlbum();
    a.DiscID = id;
    a.TrackCount = int8_t(s.tracks.size());
    a.Foreign = uint8_t(s.foreign);
    a.DcdbEntry = s.dcdb;
    a.Title.Set(dm::Sjis(s.title));
    a.Artist.Set(dm::Sjis(s.artist));
    a.Category.Set(dm::Sjis(s.category));
    a.TitleReading.Set(dm::Sjis(s.titleReading));
    a.ArtistReading.Set(dm::Sjis(s.artistReading));
    a.Url.Set(s.url);
    a.TotalLength = s.totalLength;
    dm::TrackList tracks;
    for (std::size_t i = 0; i < s.tracks.size(); ++i) {
        dm::TrackRecord t = dm::EmptyTrack();
        t.TrackNo = uint8_t(i + 1);
        t.Length = int32_t(60000 + 1000 * i);
        t.Title.Set(dm::Sjis(s.tracks[i]));
        tracks.push_back(t);
    }
    dm::WriteAlbum(folder, a, tracks, true, true);
    return a.FileName.Str();
}

} // namespace dmtest

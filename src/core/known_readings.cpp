// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/known_readings.h"

#include "core/album_index.h"
#include "core/text_rules.h"

#include <new>

namespace dm {

// Walks the folder's index once and gathers artist readings from readable albums whose Foreign
// field is 0. Add and Find trim the artist the same way, so blanks around a name never cause a
// miss, and pairs with an empty side are dropped.
KnownArtistReadings KnownArtistReadings::Of(const std::string& folder) {
    KnownArtistReadings known;
    try {
        const auto index = OpenAlbumIndex(folder);
        FolderIndex::Pass pass(*index);
        for (std::size_t i = 0; i < index->Size(); ++i) {
            pass.Step(i);
            if (const AlbumRecord* r = IndexedAlbum(*index, i); r && r->Foreign == 0)
                known.Add(r->Artist.View(), r->ArtistReading.View());
        }
    } catch (const std::bad_alloc&) {
        return {}; // proposals fall back to the analyser
    }
    return known;
}

void KnownArtistReadings::Add(std::string_view artistSjis, std::string_view readingSjis) {
    const std::string_view artist = Trim(artistSjis);
    const std::string_view reading = Trim(readingSjis);
    if (artist.empty() || reading.empty())
        return;
    // try_emplace leaves an existing entry alone, so the reading added first wins over later ones.
    m_readings.try_emplace(std::string(artist), reading);
}

std::string_view KnownArtistReadings::Find(std::string_view artistSjis) const {
    const auto it = m_readings.find(std::string(Trim(artistSjis)));
    // The view points into the map, so it must not outlive this object.
    return it == m_readings.end() ? std::string_view() : std::string_view(it->second);
}

} // namespace dm

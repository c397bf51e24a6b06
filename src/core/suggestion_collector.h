// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The album editor's artist and location suggestions, gathered one album at
// a time from wherever the albums come from (the collection's files, a list
// window's rows).
#include "core/sjis_field.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace dm {

struct ArtistEntry {
    SjisField<64> artist;
    SjisField<10> reading;
    SjisField<20> category;
};

struct LocationEntry {
    SjisField<32> location;
};

inline constexpr int kMaxArtistEntries = 2000;
inline constexpr int kMaxLocationEntries = 100;

// Keeps the first spelling of each artist (of albums of the wanted kind,
// "Various Artists" left out) and of each location, compared with ASCII
// letters folded, up to kMaxArtistEntries and kMaxLocationEntries; hands
// them out in ascending byte order of the folded text. May throw
// std::bad_alloc; the callers turn that into their -2.
class SuggestionCollector {
public:
    explicit SuggestionCollector(int foreign) : m_foreign(foreign) {
        m_artists.reserve(kMaxArtistEntries);
        m_locations.reserve(kMaxLocationEntries);
    }

    // One album's fields, Shift-JIS as stored.
    void Add(int albumForeign, std::string_view artist, std::string_view reading, std::string_view category,
             std::string_view location);
    void Finish(std::vector<ArtistEntry>& artists, std::vector<LocationEntry>& locations);

private:
    int m_foreign;
    std::vector<std::pair<std::string, ArtistEntry>> m_artists;
    std::vector<std::pair<std::string, LocationEntry>> m_locations;
    std::unordered_set<std::string> m_seenArtists;
    std::unordered_set<std::string> m_seenLocations;
};

} // namespace dm

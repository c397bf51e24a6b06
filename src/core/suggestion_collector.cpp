// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/suggestion_collector.h"

#include "core/categories.h"
#include "core/text_rules.h"

#include <algorithm>

namespace dm {

// Add trims and de-duplicates one album's artist and location, and Finish sorts what was kept and
// hands out the entries. Each kept entry travels with its lower-cased key, which serves both the
// seen check and the later sort. The artist needs a matching albumForeign, the location does not.
// The first album to bring a key fixes the spelling, reading and category, so the order of the Add
// calls matters.
void SuggestionCollector::Add(int albumForeign, std::string_view artistText, std::string_view readingText,
                              std::string_view category, std::string_view locationText) {
    if (albumForeign == m_foreign) {
        const std::string_view artist = Trim(artistText);
        if (!artist.empty() && artist != kVariousArtists) {
            std::string key = AsciiLower(artist);
            // A full list turns new artists away, so the result is the first 2000 met, not the
            // first 2000 in sort order.
            if (!m_seenArtists.count(key) && m_artists.size() < std::size_t(kMaxArtistEntries)) {
                ArtistEntry e{};
                e.artist.Set(artist);
                const std::string_view reading = Trim(readingText);
                // An unsuitable reading is stored empty; the artist is still kept.
                e.reading.Set(IsReadingText(reading) ? reading : std::string_view{});
                e.category.Set(category);
                // The set takes a copy of the key, so this must precede the move below.
                m_seenArtists.insert(key);
                m_artists.emplace_back(std::move(key), e);
            }
        }
    }
    const std::string_view location = Trim(locationText);
    if (!location.empty()) {
        std::string key = AsciiLower(location);
        if (!m_seenLocations.count(key) && m_locations.size() < std::size_t(kMaxLocationEntries)) {
            LocationEntry e{};
            e.location.Set(location);
            m_seenLocations.insert(key);
            m_locations.emplace_back(std::move(key), e);
        }
    }
}

void SuggestionCollector::Finish(std::vector<ArtistEntry>& artists, std::vector<LocationEntry>& locations) {
    // Keys are unique, so any correct sort gives the one ascending order
    // (byte-wise, unsigned).
    const auto byKey = [](const auto& x, const auto& y) { return x.first < y.first; };
    std::sort(m_artists.begin(), m_artists.end(), byKey);
    std::sort(m_locations.begin(), m_locations.end(), byKey);
    artists.reserve(m_artists.size());
    // Appended: entries already in the caller's vector stay in front.
    for (auto& p : m_artists)
        artists.push_back(p.second);
    locations.reserve(m_locations.size());
    for (auto& p : m_locations)
        locations.push_back(p.second);
    m_artists.clear();
    m_locations.clear();
    // Left filled, the sets would make a later round refuse these keys.
    m_seenArtists.clear();
    m_seenLocations.clear();
}

} // namespace dm

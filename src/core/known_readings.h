// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readings the user gave artists in the collection: an album arriving
// without readings (a server answer, an import) is read as the user read
// the same artist before, which beats any guess for a given name.
#include <string>
#include <string_view>
#include <unordered_map>

namespace dm {

class KnownArtistReadings {
public:
    KnownArtistReadings() = default;
    // The Japanese albums of `folder`, through its header index: per
    // artist (blanks around it ignored), the reading of the first album in
    // name order that has one. Empty when the folder cannot be read.
    static KnownArtistReadings Of(const std::string& folder);

    void Add(std::string_view artistSjis, std::string_view readingSjis);
    // The stored reading bytes; empty when the artist has none.
    std::string_view Find(std::string_view artistSjis) const;
    std::size_t Size() const { return m_readings.size(); }

private:
    std::unordered_map<std::string, std::string> m_readings;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a ws/2 disc-ID lookup answers, as plain values (text in UTF-8): a
// `disc` whose releases hold this disc ID, or a `releases` list of fuzzy
// matches by table of contents. Only what an album of the collection takes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

struct MbTrack {
    int position = 0;
    std::string title;
    std::string artistCredit; // names joined with their join phrases
    int32_t lengthMs = -1; // -1 when the service does not know it
};

struct MbMedium {
    int position = 0;
    std::string format; // "CD", "Enhanced CD", "DVD-Video", … or empty
    std::string title;
    std::vector<std::string> discIds;
    std::vector<MbTrack> tracks; // audio tracks in order
};

struct MbRelease {
    std::string id;
    std::string title;
    std::string artistCredit;
    std::string artistSortName; // of the first credited artist
    std::string date; // "2007", "2007-03", "2007-03-21" or empty
    std::string country;
    std::string label; // the first label's name
    std::vector<std::string> genres; // most votes first (release, then its group)
    std::vector<MbMedium> media;
};

struct MbAnswer {
    bool byDiscId = false; // a `disc` object (the ID is known) rather than fuzzy
    std::vector<MbRelease> releases;
};

// Reads the JSON body of GET /ws/2/discid/…; nullopt with `error` set when
// it is not JSON or not an answer of that shape. Unknown fields are
// ignored; a release without an id or a track without a title is dropped
// or left empty, never a failure.
std::optional<MbAnswer> ReadDiscIdAnswer(std::string_view json, std::string* error = nullptr);

} // namespace dm

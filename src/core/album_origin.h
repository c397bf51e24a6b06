// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where an album of the collection came from on MusicBrainz: its release
// and the disc ID of the medium, kept in a small text file beside the
// album's other files (folder + FileName + ".MBZ") so that the album's
// own records keep their format. Two lines, as the tags that carry them:
//   MUSICBRAINZ_ALBUMID=<release id>
//   MUSICBRAINZ_DISCID=<disc id>
// No Qt here: anything that writes or tags files can read it.
#include <optional>
#include <string>
#include <string_view>

namespace dm {

struct AlbumOrigin {
    std::string releaseId; // 36 characters, lower-case hex and "-"
    std::string discId; // 28 characters of [A-Za-z0-9._-]; may be empty
    bool operator==(const AlbumOrigin&) const = default;
};

inline constexpr const char* kAlbumOriginExtension = ".MBZ";

// A disc ID's form: 28 characters of [A-Za-z0-9._-].
bool IsMusicBrainzDiscId(std::string_view id);

// folder (ending in "/") + fileName + ".MBZ".
std::string AlbumOriginPath(const std::string& folder, const std::string& fileName);

// The album's origin; nullopt when the file is missing, too large, or holds
// no valid release id (a damaged file reads as no origin at all).
std::optional<AlbumOrigin> ReadAlbumOrigin(const std::string& folder, const std::string& fileName);

// Replaces the file through an exclusive temporary and a rename; false when
// an id has the wrong form or the file cannot be written.
bool WriteAlbumOrigin(const std::string& folder, const std::string& fileName, const AlbumOrigin& origin);

bool IsMusicBrainzId(const std::string& id); // a release (or other entity) id

} // namespace dm

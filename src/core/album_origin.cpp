// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/album_origin.h"

#include "core/file_io.h"

#include <string_view>

namespace dm {

namespace {

// Reads and writes the small key=value text file that ties an album to its MusicBrainz release.
// Both directions go through the same two ID checks, but with different strictness: reading drops
// a malformed disc ID and keeps the release, while writing refuses the whole origin. A valid
// release ID is required either way.
constexpr std::size_t kMaxOriginBytes = 4096;
constexpr std::string_view kReleaseKey = "MUSICBRAINZ_ALBUMID=";
constexpr std::string_view kDiscKey = "MUSICBRAINZ_DISCID=";

} // namespace

bool IsMusicBrainzDiscId(std::string_view id) {
    if (id.size() != 28)
        return false;
    for (const char c : id)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
              c == '-'))
            return false;
    return true;
}

bool IsMusicBrainzId(const std::string& id) {
    if (id.size() != 36)
        return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        // The dashes split the ID into groups of 8, 4, 4, 4 and 12 characters; upper-case hex is
        // refused.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

std::string AlbumOriginPath(const std::string& folder, const std::string& fileName) {
    return folder + fileName + kAlbumOriginExtension;
}

std::optional<AlbumOrigin> ReadAlbumOrigin(const std::string& folder, const std::string& fileName) {
    if (fileName.empty())
        return std::nullopt;
    const auto bytes = fileio::ReadWholeFile(AlbumOriginPath(folder, fileName), kMaxOriginBytes);
    if (!bytes)
        return std::nullopt;
    AlbumOrigin origin;
    std::string_view rest(*bytes);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        // Without a final newline, end is npos and substr takes all that remains, so the last line
        // still counts.
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // Lines ending in CR LF are accepted; a CR left in place would make the ID one character
        // too long and fail its check.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Unknown lines are skipped, and a repeated key overrides the earlier value.
        if (line.starts_with(kReleaseKey))
            origin.releaseId = std::string(line.substr(kReleaseKey.size()));
        else if (line.starts_with(kDiscKey))
            origin.discId = std::string(line.substr(kDiscKey.size()));
    }
    if (!IsMusicBrainzId(origin.releaseId))
        return std::nullopt;
    if (!IsMusicBrainzDiscId(origin.discId))
        origin.discId.clear();
    return origin;
}

bool WriteAlbumOrigin(const std::string& folder, const std::string& fileName, const AlbumOrigin& origin) {
    if (fileName.empty() || !IsMusicBrainzId(origin.releaseId) ||
        (!origin.discId.empty() && !IsMusicBrainzDiscId(origin.discId)))
        return false;
    // An empty disc ID gets no line at all, which ReadAlbumOrigin returns as an empty discId.
    std::string text = std::string(kReleaseKey) + origin.releaseId + "\n";
    if (!origin.discId.empty())
        text += std::string(kDiscKey) + origin.discId + "\n";
    return fileio::ReplaceFile(AlbumOriginPath(folder, fileName), text.data(), text.size());
}

} // namespace dm

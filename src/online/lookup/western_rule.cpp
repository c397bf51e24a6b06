// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/lookup/western_rule.h"

#include "core/text_rules.h"

namespace dm {

namespace {
// Tests a Western album field by field through one helper, which rejects a text with a non-ASCII
// byte, or a blank one where the field must be filled.
bool Bad(std::string_view text, bool mustBeFilled) { return (mustBeFilled && Trim(text).empty()) || HasNonAscii(text); }
} // namespace

bool BreaksWesternRule(const AlbumRecord& album, const TrackList& tracks) {
    if (album.Foreign == 0)
        return false;
    if (Bad(album.Category.View(), true) || Bad(album.Title.View(), true) || Bad(album.Artist.View(), true))
        return true;
    // A track without its record has no title either.
    const std::size_t n = std::size_t(TrackCountOf(album));
    if (tracks.size() < n)
        return true;
    // Records beyond the album's track count are ignored, and a sub-artist may be empty.
    for (std::size_t i = 0; i < n; ++i)
        if (Bad(tracks[i].Title.View(), true) || Bad(tracks[i].SubArtist.View(), false))
            return true;
    return false;
}

} // namespace dm

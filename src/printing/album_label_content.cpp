// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/album_label_content.h"

#include "core/text_rules.h"
#include "core/track_row.h"

#include <algorithm>

namespace dm {

// Copies an album's trimmed title and artist and makes a row of each track, then hands the rows
// whole to the MD list or splits them between the cassette sides; the date stays empty.
LabelContent AlbumLabelContent(const AlbumRecord& album, const TrackList& tracks, LabelKind kind, int sideB) {
    LabelContent c;
    c.title = std::string(Trim(album.Title.Str()));
    c.artist = std::string(Trim(album.Artist.Str()));
    std::vector<TrackRow> rows;
    for (const auto& t : tracks)
        rows.push_back(MakeTrackRow(t));
    if (kind == LabelKind::Md) {
        c.md = std::move(rows);
        return c;
    }
    // Clamping keeps the split within the rows: of 10 rows, sideB 3 leaves 7 on side A, 15 leaves
    // none, and a negative value leaves all.
    const auto split = rows.end() - std::clamp<std::ptrdiff_t>(sideB, 0, std::ptrdiff_t(rows.size()));
    c.sideA.assign(rows.begin(), split);
    c.sideB.assign(split, rows.end());
    return c;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The titles an unknown disc carries as CD-Text, put into the player's
// album and tracks so that the player shows them at once. They are not
// stored: only the editor's save or a server answer writes the album.
#include "core/records.h"
#include "device/cd_text.h"

#include <string>

namespace dm {

// Album title and artist of the CD-Text, Shift-JIS (the editor opens with
// them); `found` false when the disc has no CD-Text.
struct CdTextTitles {
    bool found = false;
    std::string title;
    std::string artist;
    // The disc's performer as another language block writes it (UTF-8),
    // where it differs: an English block's "Tatsuro Yamashita" tells how
    // the Japanese block's 山下達郎 reads.
    std::string artistElsewhere;
};

// Fills Title and Artist of `album` where the CD-Text has them (else they
// stay as they were), each track's Title, and its SubArtist when the
// track's performer differs from the disc's. Returns what was taken for
// the album.
CdTextTitles ApplyCdTextTitles(const CdText& text, AlbumRecord& album, TrackList& tracks);

} // namespace dm

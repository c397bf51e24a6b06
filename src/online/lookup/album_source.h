// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A source of albums the server lookup asks besides the CDDB servers (the
// MusicBrainz lookup): it finds the disc in the drive, stores a found album
// in the collection and fills the drive's album, showing nothing itself.
#include "online/server_lookup.h"

#include <string>

namespace dm {

enum class SourceEnd {
    Found, // the album is in disc.CurrentAlbum/CurrentTracks and stored
    NotFound, // the source answered and knows no such disc (or the user chose none)
    Unreachable, // no answer, or an answer the source cannot read
    Cancelled, // the program is closing: nothing more is said
};

class AlbumSource {
public:
    virtual ~AlbumSource() = default;
    // Whether the settings ask for it at all, and whether before the CDDB servers.
    virtual bool Enabled() const = 0;
    virtual bool AskedFirst() const = 0;
    virtual SourceEnd Find(DriveDisc disc) = 0;
    // The source's name as messages show it (Shift-JIS).
    virtual std::string Name() const = 0;
};

} // namespace dm

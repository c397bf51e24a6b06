// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lookup of the disc in the drive on the CD database servers. It reads
// the disc's CurrentAlbum and CurrentTracks (DiscID, TrackCount,
// StartFrame, TotalLength), sets AlbumKnown once a server was asked, and on
// a find overwrites the album's other fields, stores it in the collection
// under a new name and returns true. It shows its own messages.
#include "core/disc_id.h"
#include "core/records.h"

namespace dm {

// The three fields of the player's state a lookup reads and changes.
struct DriveDisc {
    AlbumRecord& CurrentAlbum;
    TrackList& CurrentTracks;
    bool& AlbumKnown;
    // The drive's table of contents, when the holder has one: sources that
    // key discs by frames (MusicBrainz) need its data tracks.
    const Toc* toc = nullptr;

    // From any holder of the three (the player's state), so that the layer
    // below the player needs no player type.
    template <class State>
    DriveDisc(State& s) : CurrentAlbum(s.CurrentAlbum), CurrentTracks(s.CurrentTracks), AlbumKnown(s.AlbumKnown) {
        if constexpr (requires { s.toc; })
            toc = TocOf(s.toc);
    }

private:
    static const Toc* TocOf(const Toc& t) { return &t; }
    static const Toc* TocOf(const Toc* t) { return t; }
};

class ServerLookup {
public:
    virtual ~ServerLookup() = default;
    virtual bool Lookup(DriveDisc disc) = 0;
};

// Finds nothing and asks nobody: for a program or test without servers.
class NoServerLookup final : public ServerLookup {
public:
    bool Lookup(DriveDisc) override { return false; }
};

} // namespace dm

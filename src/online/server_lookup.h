#pragma once
// The lookup of the disc in the drive on the CD database servers. It reads
// the player's CurrentAlbum and CurrentTracks (DiscID, TrackCount,
// StartFrame, TotalLength), sets AlbumKnown once a server was asked, and on
// a find overwrites the album's other fields, stores it in the collection
// under a new name and returns true. It shows its own messages.
#include "player/engine/player_state.h"

namespace dm {

class ServerLookup {
public:
    virtual ~ServerLookup() = default;
    virtual bool Lookup(PlayerState& state) = 0;
};

// Until the online lookup exists: finds nothing, asks nobody.
class NoServerLookup final : public ServerLookup {
public:
    bool Lookup(PlayerState&) override { return false; }
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The server lookup of the disc in the drive, as the editor's "look it up
// first?" question starts it.
namespace dm {

class DiscLookup {
public:
    virtual ~DiscLookup() = default;
    // Leaves Random or Program mode, holds the player timer, looks the disc
    // up and stores a found album in the collection and in CurrentAlbum.
    // Shows its own messages. True when an album was found.
    virtual bool LookUpCurrentDisc() = 0;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows that hold albums of the collection and must hear when the player
// changes the collection behind them: the album editor, the collection
// list window, the album property windows. Each decides for itself whether
// it is open, visible and concerned.
#include <cstdint>

namespace dm {

class AlbumObserver {
public:
    virtual ~AlbumObserver() = default;
    // A converted album was moved from its old identifier to the new one.
    // An editor open on `oldId` takes the new identifier and send state;
    // an open, visible collection list refreshes.
    virtual void AlbumRekeyed(uint32_t oldId, uint32_t newId, int32_t sending) = 0;
    // An album was copied from the DCDB local store into the collection: a
    // collection list that is open, visible and showing the collection
    // (not the store) refreshes.
    virtual void AlbumCopiedFromDcdb() = 0;
    // A sound thumbnail of `track` of the album `discId` was saved: property
    // windows showing that album give the row its thumbnail icon.
    virtual void ThumbnailSaved(uint32_t discId, int track) = 0;
};

} // namespace dm

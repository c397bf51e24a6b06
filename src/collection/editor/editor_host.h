// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the album editor needs of the player: the disc in the drive and the
// player's display of it. The player window implements it; tests use a
// recording fake.
#include "core/records.h"

#include <string>

namespace dm {

class EditorHost {
public:
    virtual ~EditorHost() = default;

    // The album and tracks of the disc in the drive (DiscID 0: no disc).
    // The editor writes into them after saving that disc.
    virtual AlbumRecord& CurrentAlbum() = 0;
    virtual TrackList& CurrentTracks() = 0;

    // The disc was found in the collection or a server has answered for it.
    virtual bool AlbumKnown() const = 0;

    // The album title and artist the disc in the drive carries itself
    // (CD-Text), Shift-JIS; empty when it carries none. Its track titles
    // are in CurrentTracks. `artistElsewhere` is the artist as another
    // language block of the disc writes it (UTF-8), or empty.
    struct DiscTitles {
        std::string title;
        std::string artist;
        std::string artistElsewhere;
    };
    virtual DiscTitles TitlesOnDisc() const { return {}; }

    // The server lookup found the disc's album (now in CurrentAlbum): show
    // it in the player, select the current track's row, disable "邦盤" and
    // "洋盤", enable "修正" and "このCDのﾌﾟﾛﾊﾟﾃｨを開く".
    virtual void ShowKnownAlbum() = 0;

    // The editor saved the disc in the drive into CurrentAlbum and
    // CurrentTracks: copy each track-list row's title and sub-artist from
    // CurrentTracks by the row's track number (the play order stays); show
    // title and artist panels, tray tip and mini-mode title; redraw the
    // current track's display; disable "邦盤" and "洋盤", enable "修正" and
    // "このCDのﾌﾟﾛﾊﾟﾃｨを開く"; show the known-disc picture.
    virtual void AlbumSaved() = 0;

    // Refreshes the collection list window if it is open and visible.
    virtual void RefreshCollectionList() = 0;
};

} // namespace dm

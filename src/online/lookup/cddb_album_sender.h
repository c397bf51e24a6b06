// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sending the album held by the album editor to the Japanese-album server
// ("送信＆登録"). The editor has stored the album and passed its own checks;
// on true it marks the album sent and stores it again. The editor reaches
// it through its own AlbumSender interface.
#include "core/records.h"
#include "online/lookup/net_action_view.h"
#include "online/lookup/online_action.h"

namespace dm {

class CddbAlbumSender {
public:
    explicit CddbAlbumSender(OnlineContext context);

    // `view` disables the player and editor windows and plays the
    // animations in the editor's area. Shows every message itself; the
    // line is hung up after every send, whatever Phone says.
    bool SendAlbum(const AlbumRecord& album, const TrackList& tracks, NetActionView& view);

private:
    OnlineContext m_ctx;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The submission of one saved album to the Japanese-album server.
#include "core/records.h"

namespace dm {

class AlbumSender {
public:
    virtual ~AlbumSender() = default;
    // `album` is saved (FileName set); `tracks` carry the rows' titles and
    // sub-artists. Shows its own progress and messages. 1 on success,
    // anything else on failure.
    virtual int SendAlbum(const AlbumRecord& album, const TrackList& tracks) = 0;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the server accepts of a Western album: category, title, artist and
// every track title filled, and none of them nor a track's sub-artist with
// a byte of 0x80 or above (two-byte characters, half-width katakana).
// Readings, URL and remarks are not looked at; Japanese albums always pass.
#include "core/records.h"

namespace dm {

bool BreaksWesternRule(const AlbumRecord& album, const TrackList& tracks);

} // namespace dm

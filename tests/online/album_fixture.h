// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small albums for the online tests, built from UTF-8 literals.
#include "core/records.h"
#include "core/sjis.h"

#include <string>
#include <vector>

namespace dmtest {

// Builds track lists and albums in memory from the empty records, so fields not set here keep
// their empty values.
inline dm::TrackList MakeTracks(const std::vector<int>& startFrames) {
    dm::TrackList tracks;
    for (std::size_t i = 0; i < startFrames.size(); ++i) {
        dm::TrackRecord t = dm::EmptyTrack();
        t.TrackNo = uint8_t(i + 1);
        t.StartFrame = startFrames[i];
        tracks.push_back(t);
    }
    return tracks;
}

// The length is in milliseconds, while MakeTracks takes CD frames. The count is narrowed to
// int8_t, so keep it within 127.
inline dm::AlbumRecord MakeAlbum(uint32_t discId, int trackCount, int totalLengthMs, bool western = false) {
    dm::AlbumRecord a = dm::EmptyAlbum();
    a.DiscID = discId;
    a.TrackCount = int8_t(trackCount);
    a.TotalLength = totalLengthMs;
    a.Foreign = western ? 1 : 0;
    return a;
}

} // namespace dmtest

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop's media controls are told about the player: the values
// of the MPRIS Player interface, taken from the player state as the window
// shows it. Comparing two snapshots names the properties that changed.
#include <cstdint>
#include <string>
#include <vector>

namespace dm {

class PlayerEngine;
struct PlayerState;

struct MprisSnapshot {
    std::string playbackStatus = "Stopped"; // "Playing", "Paused", "Stopped"
    std::string loopStatus = "None"; // "None", "Track" (Once + repeat), "Playlist"
    bool shuffle = false; // Random mode
    // The shown track (0: none) and its metadata, in UTF-8.
    int track = 0;
    int64_t lengthUs = 0;
    std::string title;
    std::string artist; // the track's sub-artist when it has one, else the album's
    std::string album;
    std::string albumArtist;
    std::string artPath; // the album picture, when there is one
    std::string artUrl; // file:// of it
    uint32_t discId = 0;
    bool canPlay = false;
    bool canPause = false;
    bool canGoNext = false;
    bool canGoPrevious = false;
    bool canSeek = false;
    bool canControl = false;

    // "/org/mpris/MediaPlayer2/Track/<n>", or ".../TrackList/NoTrack".
    std::string TrackId() const;
    bool SameMetadata(const MprisSnapshot& other) const;
};

// `collectionFolder` holds the album pictures; `controllable`: the player
// takes commands now (its window is enabled, the timer not held busy).
MprisSnapshot TakeMprisSnapshot(const PlayerState& state, const std::string& collectionFolder,
                                const PlayerEngine& engine, bool controllable);

// The Player properties whose values differ ("Metadata", "PlaybackStatus", ...).
std::vector<std::string> ChangedPlayerProperties(const MprisSnapshot& before, const MprisSnapshot& after);

// "file://" + the path, each byte outside the unreserved set and "/"
// percent-encoded.
std::string FileUrl(const std::string& path);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpris/mpris_snapshot.h"

#include "core/sjis.h"
#include "core/text_rules.h"
#include "player/engine/player_engine.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <tuple>

namespace dm {
namespace {

// Turns the player's state into the UTF-8 values MPRIS clients see, and names the properties that
// differ between two such snapshots. TakeMprisSnapshot fills in playback, repeat and shuffle first
// and stops there without a disc, leaving track, album and most abilities at their defaults. With
// a disc it adds the shown track, the album and its picture, then asks the engine which buttons
// are usable. Nothing is kept between calls; the caller holds the earlier snapshot to compare
// with.
std::string Text(std::string_view sjis) { return SjisToUtf8(Trim(sjis)); }

// One playable track is enough. With a track count of 0 the loop does not run and the controls
// stay off.
bool HasAudio(const PlayerState& s) {
    for (int t = 1; t <= s.TrackCount(); ++t)
        if (s.Playable(t))
            return true;
    return false;
}

std::string PicturePath(const AlbumRecord& a, const std::string& folder) {
    if (a.DiscID == 0 || a.FileName.View().empty() || folder.empty())
        return {};
    // No separator is added, so the folder must end with one: "/cds/" and "0001" give
    // "/cds/0001.JPG". The capital extension matters on a case-sensitive file system.
    const std::string path = folder + a.FileName.Str() + ".JPG";
    std::error_code ec;
    // With the error code passed in, a file system error counts as "no picture" instead of
    // throwing.
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

} // namespace

std::string MprisSnapshot::TrackId() const {
    if (track == 0)
        return "/org/mpris/MediaPlayer2/TrackList/NoTrack";
    return "/org/mpris/MediaPlayer2/Track/" + std::to_string(track);
}

// artPath is left out because artUrl is made from it.
bool MprisSnapshot::SameMetadata(const MprisSnapshot& o) const {
    return std::tie(track, lengthUs, title, artist, album, albumArtist, artUrl, discId) ==
        std::tie(o.track, o.lengthUs, o.title, o.artist, o.album, o.albumArtist, o.artUrl, o.discId);
}

std::string FileUrl(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // The bytes must be unsigned: a negative char is not valid for std::isalnum and would give a
    // wrong index into kHex. The UTF-8 bytes C3 A9 become "%C3%A9", and a space becomes "%20".
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += char(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

MprisSnapshot TakeMprisSnapshot(const PlayerState& s, const std::string& collectionFolder, const PlayerEngine& engine,
                                bool controllable) {
    MprisSnapshot m;
    // Being busy shows only in the other abilities; this one stays true whatever `controllable`
    // says.
    m.canControl = true;
    if (s.transportState == TransportState::Playing)
        m.playbackStatus = "Playing";
    else if (s.transportState == TransportState::Paused)
        m.playbackStatus = "Paused";
    if (s.RepeatOn)
        m.loopStatus = s.playMode == PlayMode::Once ? "Track" : "Playlist";
    m.shuffle = s.playMode == PlayMode::Random;
    if (!s.HasDisc())
        return m;

    // CurrentTrack is a row of the list, not a track number. If the row holds track 7, t is 7 and
    // its record is at index 6. An empty list or a t out of range leaves m.track at 0, which
    // MetadataMap takes as no track.
    const int t = s.rows.empty() ? 0 : s.TrackOfRow(s.CurrentTrack);
    if (t >= 1 && t <= int(s.CurrentTracks.size())) {
        const TrackRecord& r = s.CurrentTracks[std::size_t(t - 1)];
        m.track = t;
        m.lengthUs = int64_t(s.Stored(t)) * 1000;
        m.title = Text(r.Title.View());
        // An unknown disc's tracks have no titles: the number, as the
        // track-number panel shows it.
        if (m.title.empty()) {
            char number[16];
            // Pads to two digits: track 5 gives "Tr.05", track 12 "Tr.12".
            std::snprintf(number, sizeof number, "Tr.%.2d", t);
            m.title = number;
        }
        m.artist = Text(r.SubArtist.View());
    }
    const AlbumRecord& a = s.CurrentAlbum;
    m.discId = a.DiscID;
    if (a.DiscID != 0) {
        m.album = Text(a.Title.View());
        m.albumArtist = Text(a.Artist.View());
        if (m.artist.empty())
            m.artist = m.albumArtist;
        m.artPath = PicturePath(a, collectionFolder);
        if (!m.artPath.empty())
            m.artUrl = FileUrl(m.artPath);
    }

    const bool audio = HasAudio(s) && !s.rows.empty();
    const bool playing = s.transportState == TransportState::Playing;
    const bool paused = s.transportState == TransportState::Paused;
    // The buttons' own looks decide, as a click on them would.
    m.canPlay = controllable && audio && (paused || engine.ButtonUsable(PlayerButton::Play));
    // Stays true while paused, whatever the Pause button shows, but is false throughout Thumb
    // mode.
    m.canPause = controllable && audio && s.playMode != PlayMode::Thumb &&
        (paused || (playing && engine.ButtonUsable(PlayerButton::Pause)));
    // Bounded by rows, not disc tracks: with 10 rows, row 10 has no next and row 1 no previous.
    // Seek relies on this when a target lies past the end.
    m.canGoNext = controllable && audio && engine.ButtonUsable(PlayerButton::Next) && s.CurrentTrack < s.RowCount();
    m.canGoPrevious = controllable && audio && engine.ButtonUsable(PlayerButton::Prev) && s.CurrentTrack > 1;
    m.canSeek = controllable && audio && engine.Seekable();
    return m;
}

std::vector<std::string> ChangedPlayerProperties(const MprisSnapshot& a, const MprisSnapshot& b) {
    std::vector<std::string> changed;
    auto check = [&](bool differs, const char* name) {
        if (differs)
            changed.emplace_back(name);
    };
    // Position is not compared, as MPRIS announces its jumps through Seeked.
    check(a.playbackStatus != b.playbackStatus, "PlaybackStatus");
    check(a.loopStatus != b.loopStatus, "LoopStatus");
    check(a.shuffle != b.shuffle, "Shuffle");
    check(!a.SameMetadata(b), "Metadata");
    check(a.canPlay != b.canPlay, "CanPlay");
    check(a.canPause != b.canPause, "CanPause");
    check(a.canGoNext != b.canGoNext, "CanGoNext");
    check(a.canGoPrevious != b.canGoPrevious, "CanGoPrevious");
    check(a.canSeek != b.canSeek, "CanSeek");
    check(a.canControl != b.canControl, "CanControl");
    return changed;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player-wide state: one instance, owned by the application and handed
// to the engine and to the windows that read it (the album editor, the
// playlist editor, the server lookup, the list windows). Only the engine
// changes the playback fields; other owners change what their comment says.
#include "core/disc_id.h"
#include "core/records.h"
#include "core/track_row.h"
#include "player/engine/cd_text_titles.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dm {

enum class DiscState : uint8_t {
    NoDisc = 1,
    Present = 2,
    Unavailable = 3, // the device could not be opened at start-up
};

enum class TransportState : uint8_t {
    Initial = 1, // no disc seen since start, or the player closed the door itself
    NoDisc = 2, // the disc went away, or the player opened the door
    Stopped = 3,
    Playing = 4,
    Paused = 5,
};

enum class PlayMode : uint8_t {
    Random = 1,
    Intro = 2,
    Point = 3,
    Once = 4,
    Normal = 5,
    Program = 6,
    Thumb = 7,
};

// "Random", "Intro", ... as the mode panel shows them.
const char* PlayModeCaption(PlayMode mode);

// One row of the player's track list, in play order.
struct PlayRow {
    int track = 0; // disc track number, the "Tr" column (1-based)
    TrackRow text; // caption, "Tr", "長さ", "ｻﾌﾞｱｰﾃｨｽﾄ/備考" (Shift-JIS)
    int icon = 0; // 3 when the track has a sound thumbnail, else 0
};

// The 100-byte program playlist of the loaded album: a count byte, then
// that many track numbers. Bytes past the count are kept, never read.
struct ProgramBlock {
    std::array<uint8_t, 100> bytes{};
    int Count() const { return bytes[0] > 99 ? 99 : bytes[0]; }
    int Entry(int k) const { return bytes[std::size_t(k)]; } // k = 1..count()
};

// What the list windows set to have the player's tick play thumbnails one
// after the other.
struct ThumbSequence {
    int source = 0; // 0 collection list, 1 search results, 2 property window
    int slot = 0; // property window's slot number (source 2)
    std::string prefix; // RecordFolder + FileName + "/"
    int current = 0; // track playing; 0 = no playback running
    int last = 0; // last track to play; -1 = stop requested
};

struct PlayerState {
    DiscState discState = DiscState::NoDisc;
    TransportState transportState = TransportState::Initial;
    PlayMode playMode = PlayMode::Normal;
    bool RepeatOn = false;
    int TimeMode = 1; // 1..5; read from and written back to the settings by the shell

    // The disc in the drive. DiscID 0 while there is none. The track array
    // belongs to the player; other holders take copies.
    AlbumRecord CurrentAlbum = EmptyAlbum();
    TrackList CurrentTracks;

    // This drive's table of contents of the disc and what follows from it.
    Toc toc;
    TocLengths tocLengths{};
    int32_t FirstTrackStart = 0;
    int32_t LeadOutPosition = 0;
    bool LengthsToEnd = false;

    // Play order and position.
    std::vector<PlayRow> rows;
    int CurrentTrack = 1; // 1-based row of `rows`
    int selectedRow = 0; // 1-based; 0 = no row selected
    int32_t ResumeOffset = 0;
    int32_t WatchPosition = 0;
    int32_t RestLength = 0;
    int markerLeft = 0; // position marker, pixels from the left end of the bar

    bool AlbumKnown = false;
    bool TimerBusy = false;
    // The titles of an unknown disc's CD-Text, shown but not stored.
    CdTextTitles cdTextTitles;

    // In/Out marks: absolute ms; 0 / -1 = none.
    int InTrack = 0;
    int32_t InPosition = -1;
    int OutTrack = 0;
    int32_t OutPosition = -1;

    ProgramBlock program;
    ThumbSequence thumbSequence;

    bool HasDisc() const { return discState == DiscState::Present; }
    bool HasOutMark() const { return OutTrack != 0 && OutPosition != -1; }
    int RowCount() const { return int(rows.size()); }
    // Track number of row r (1-based), 0 when out of range.
    int TrackOfRow(int r) const { return r >= 1 && r <= RowCount() ? rows[std::size_t(r - 1)].track : 0; }
    int TrackCount() const { return toc.TrackCount(); }

    // Geometry of disc track t (1-based) from this drive; 0 outside the disc.
    int32_t Start(int t) const; // start(t), absolute ms
    int32_t TL(int t) const; // the length the drive reports
    int32_t Len(int t) const; // len(t): corrected when LengthsToEnd
    int32_t Stored(int t) const; // the track record's Length (what the list shows)
    // Music only: a data track, or one past the end of audio, is never played.
    bool Playable(int t) const { return IsAudioTrack(toc, t); }
    // Without a table of contents read here, the lead-out as it was set.
    int32_t AudioEnd() const { return toc.TrackCount() > 0 ? AudioEndPosition(toc) : LeadOutPosition; }
    // Where playing track t stops: its end, or the end of audio before it.
    int32_t PlayEnd(int t) const;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Disc identity from a table of contents in the device's milliseconds.
#include "core/records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dm {

// Table of contents as the device reports it in its millisecond format.
struct Toc {
    int32_t discLength = 0; // DL
    std::vector<int32_t> starts; // P(1..N)
    std::vector<int32_t> lengths; // TL(1..N) as reported
    // Tracks that hold data, not music (1-based); they count for the
    // identifier but are never played.
    std::vector<int> dataTracks;
    // Absolute ms where the disc's audio ends (an enhanced CD's data
    // session lies beyond it); 0 when the device did not say: the lead-out.
    int32_t audioEnd = 0;
    int TrackCount() const { return int(starts.size()); }
};

// Lengths of tracks 1..10 compared by the collection store; slots past the
// disc's track count keep whatever they held.
using TocLengths = std::array<int32_t, 10>;

// Rounds x * 0.001 (resp. x * 0.01) the way an 80-bit extended product
// converted with round-to-nearest-even does, on any host.
int64_t RoundMilli(int64_t x);
int64_t RoundCenti(int64_t x);

// Set when N >= 2 and TL(1) equals DL: the drive reports lengths to the end.
bool LengthsToEnd(const Toc& toc);

// len(i), 1-based, with the lengths-to-end correction.
int32_t TrackLength(const Toc& toc, int i);

// sf(i) = round(P(i) * 75 * 0.001).
int32_t StartFrame(const Toc& toc, int i);

inline int32_t FirstTrackStart(const Toc& toc) { return toc.starts.empty() ? 0 : toc.starts[0]; }
inline int32_t LeadOutPosition(const Toc& toc) { return toc.discLength + FirstTrackStart(toc); }

// Track i (1-based) holds music: an audio track that starts before the end
// of audio.
bool IsAudioTrack(const Toc& toc, int i);
bool HasAudio(const Toc& toc);
// The last audio millisecond + 1, never past the lead-out.
int32_t AudioEndPosition(const Toc& toc);

// Identifiers; nullopt when the track count does not fit a signed byte.
std::optional<uint32_t> CurrentDiscID(const Toc& toc);
std::optional<uint32_t> OldDiscID(const Toc& toc);

// The identifier today's public servers key their records by (the freedb
// disc id): digit sums of the start seconds, lead-out seconds less the
// first track's seconds, track count, all taken from frame addresses
// (seconds truncated). For the usual 2-second lead-in its time field is 2
// more than CurrentDiscID's. nullopt without tracks or past 127 tracks.
std::optional<uint32_t> StandardDiscID(const std::vector<int32_t>& startFrames, int32_t leadOutFrame);
// The same for an album: its tracks' StartFrame and AlbumLeadOutFrame.
std::optional<uint32_t> StandardDiscID(const AlbumRecord& album, const TrackList& tracks);
// The first StartFrame plus TotalLength in frames: where the disc ends,
// lead-in included. nullopt without tracks.
std::optional<int64_t> AlbumLeadOutFrame(const AlbumRecord& album, const TrackList& tracks);

// Eight upper-case hexadecimal digits.
std::string DiscIdText(uint32_t id);
// Eight lower-case hexadecimal digits, as the public servers write them.
std::string StandardDiscIdText(uint32_t id);
// Parses eight (or fewer) hex digits; nullopt on anything else.
std::optional<uint32_t> ParseDiscIdText(std::string_view text);

// Fills slots 0..min(N,10)-1 with len(1..); the rest stay as they were.
void FillTocLengths(const Toc& toc, TocLengths& out);

// Length and StartFrame of every track from this drive's TOC. `tracks` is
// resized to N; new records get TrackNo and empty texts.
void FillTrackGeometry(const Toc& toc, TrackList& tracks);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RipJob: one disc archived. Each audio track is read through the secure
// reader with the drive's read offset applied, checked (copy CRC, the
// AccurateRip v1 and v2 checksums), encoded to FLAC with the album's tags
// and renamed into place; then the database's answer is fetched and each
// track judged; the cue sheet and the log are written beside the files.
// Runs on a worker thread; progress is reported through a callback and a
// cancel flag is honoured between sectors (the unfinished file goes, the
// finished ones stay).
#include "archive/ar_disc_ids.h"
#include "archive/ar_lookup.h"
#include "archive/dbar_file.h"
#include "archive/rip_album.h"
#include "device/secure_reader.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dm {

struct RipOptions {
    std::string musicFolder; // ends in "/"
    std::string namePattern; // see rip_naming.h
    int flacLevel = 5;
    int readOffset = 0; // samples the drive reads late (+) or early (-)
    bool hiddenTrack = false; // also rip audio before track 1 (as track 00)
};

struct RipTrackResult {
    int number = 0; // the disc's track number; 0 the hidden track
    std::string file; // full path once written
    int64_t frames = 0;
    uint32_t crc = 0; // the copy CRC of the samples
    uint32_t arV1 = 0;
    uint32_t arV2 = 0;
    int damagedSectors = 0; // sectors the reader could not mend
    bool written = false; // the file is in place
    std::string error; // why it is not
    ArVerdict verdict;

    // Read without damage and written.
    bool Good() const { return written && damagedSectors == 0 && error.empty(); }
};

struct RipProgress {
    int track = 0; // the disc's number of the track being read
    int trackIndex = 0; // 0-based among those ripped
    int trackCount = 0;
    double trackFraction = 0; // 0..1
    double totalFraction = 0;
    double speed = 0; // audio seconds per second of reading
    double secondsLeft = 0;
};

enum class RipEnd {
    Finished, // every track read and written
    Cancelled,
    ReadFailed, // a track could not be read or written
};

struct RipOutcome {
    RipEnd end = RipEnd::Finished;
    std::vector<RipTrackResult> tracks;
    std::optional<ArDiscIds> ids;
    std::string databaseText; // what the database said, for the log
    std::string albumFolder; // where the cue sheet and log went ("" if not)
    std::string cuePath;
    std::string logPath;
    std::string error; // a failure outside any one track

    // 0 every track accurate or unchecked; 1 some not accurate; 3 a read
    // or write failure (and a cancelled rip).
    int ExitCode() const;
    std::string SummaryLine() const;
};

using RipProgressFn = std::function<void(const RipProgress&)>;

class RipJob {
public:
    // `lookup` null: the database is not asked.
    RipJob(SecureReader& reader, RipAlbum album, RipOptions options, ArLookup* lookup);

    RipOutcome Run(const RipProgressFn& progress, const std::atomic<bool>& cancel);
    // Called on Run's thread with each track once it is read and written,
    // before the database has judged it.
    void SetTrackDone(std::function<void(const RipTrackResult&)> f) { m_trackDone = std::move(f); }

    // The tracks Run rips, in order (disc numbers; 0 the hidden track).
    std::vector<int> PlannedTracks() const;

private:
    struct Span {
        int number;
        int64_t from; // absolute sample (from frame 0) of the first sample
        int64_t to; // one past the last
        bool arFirst, arLast;
        int arPosition; // 0-based among the audio tracks; -1 for none
    };
    std::vector<Span> Plan() const;
    bool RipSpan(const Span& s, RipTrackResult& result, const std::function<void(int64_t)>& advanced,
                 const std::atomic<bool>& cancel);
    std::string TrackPath(int number) const;

    SecureReader& m_reader;
    RipAlbum m_album;
    RipOptions m_options;
    ArLookup* m_lookup;
    std::function<void(const RipTrackResult&)> m_trackDone;
};

} // namespace dm

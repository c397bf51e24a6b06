// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/cue_sheet.h"

#include "device/cd_time.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace dm {
namespace {

// Builds a cue sheet's text in one pass over the rip's track results. The disc lines come first,
// then a FILE line for each written track with the indexes that lie in that file. A pre-gap sits
// at the end of the file before its track, so a TRACK block may be started under one FILE and get
// its INDEX 01 under the next; `opened` carries that from one round of the loop to the next. The
// small helpers quote texts, shorten paths and format numbers.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '\'';
        else if (c == '\r' || c == '\n')
            out += ' ';
        else
            out += c;
    }
    return out + "\"";
}

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
// A path outside the folder is kept whole.
std::string Relative(const std::string& path, const std::string& folder) {
    return path.rfind(folder, 0) == 0 ? path.substr(folder.size()) : path;
}

std::string Two(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

} // namespace

// A second has 75 frames and a minute 4500; minutes do not wrap into hours. 10000 frames give
// 02:13:25.
std::string CueTime(int64_t frames) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(frames / (60 * 75)),
                  static_cast<long long>(frames / 75 % 60), static_cast<long long>(frames % 75));
    return buf;
}

std::string MakeCueSheet(const RipAlbum& album, const SecureReader& reader, const std::vector<RipTrackResult>& tracks,
                         const std::string& folder) {
    const DiscLayout& layout = reader.Layout();
    std::string s;
    if (!album.genre.empty())
        s += "REM GENRE " + Quoted(album.genre) + "\n";
    if (!album.year.empty())
        s += "REM DATE " + album.year + "\n";
    if (!album.discId.empty())
        s += "REM DISCID " + album.discId + "\n";
    s += "REM COMMENT \"DiscMind\"\n";
    s += "PERFORMER " + Quoted(album.artist) + "\n";
    s += "TITLE " + Quoted(album.title) + "\n";
    const auto header = [&](int n) {
        s += "  TRACK " + Two(n) + " AUDIO\n";
        s += "    TITLE " + Quoted(album.TrackTitle(n)) + "\n";
        s += "    PERFORMER " + Quoted(album.TrackArtist(n)) + "\n";
        const std::string isrc = reader.Isrc(n);
        if (isrc.size() == 12 && std::all_of(isrc.begin(), isrc.end(), [](unsigned char c) { return std::isalnum(c); }))
            s += "    ISRC " + isrc + "\n";
    };
    bool hiddenKept = false;
    int opened = 0; // the track whose TRACK line the previous file ended with
    bool firstAudio = true;
    for (const RipTrackResult& t : tracks) {
        if (!t.written)
            continue;
        s += "FILE " + Quoted(Relative(t.file, folder)) + " WAVE\n";
        if (t.number == 0) {
            // The hidden track is track 1's pre-gap: its INDEX 00 opens this file.
            header(1);
            s += "    INDEX 00 00:00:00\n";
            // Track 1's block is now open, so its own file adds just INDEX 01, with no second
            // TRACK line and no PREGAP.
            opened = 1;
            hiddenKept = true;
            continue;
        }
        const int i = t.number - 1;
        const DiscLayout::Track& track = layout.tracks[std::size_t(i)];
        if (opened != t.number) {
            header(t.number);
            // PREGAP describes silence that no file holds, so it is written only when the gap was
            // not ripped.
            if (firstAudio && !hiddenKept && track.frame > kLeadInFrames)
                s += "    PREGAP " + CueTime(track.frame - kLeadInFrames) + "\n";
        }
        firstAudio = false;
        s += "    INDEX 01 00:00:00\n";
        // The next track's pre-gap is the end of this file.
        if (i + 1 < layout.TrackCount()) {
            const DiscLayout::Track& next = layout.tracks[std::size_t(i + 1)];
            // The pre-gap must start inside this track's span, otherwise its offset would not fall
            // in this file. With this track at frame 1000, the next pre-gap at 5850 and the next
            // track at 6000, INDEX 00 is 4850 frames in, 01:04:50.
            if (next.audio && next.pregap > track.frame && next.pregap < next.frame) {
                header(t.number + 1);
                s += "    INDEX 00 " + CueTime(next.pregap - track.frame) + "\n";
                opened = t.number + 1;
            }
        }
    }
    return s;
}

} // namespace dm

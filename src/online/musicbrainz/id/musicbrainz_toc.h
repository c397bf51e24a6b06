// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of contents as MusicBrainz keys discs by: first and last audio
// track, the lead-out and each audio track's start, all in frames on the
// disc's absolute scale (track 1 usually at 150). Its disc ID is the one
// libdiscid computes. No Qt here.
#include "core/disc_id.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dm {

struct MusicBrainzToc {
    int first = 1;
    int last = 0;
    int32_t leadOut = 0;
    std::vector<int32_t> offsets; // tracks first..last
    bool operator==(const MusicBrainzToc&) const = default;
};

// An enhanced CD's audio session ends this many frames before its data
// track starts (the lead-out, lead-in and pre-gap between the sessions).
inline constexpr int32_t kSessionGapFrames = 11400;

// From this drive's TOC: the audio tracks only; when data tracks follow the
// music, the lead-out is the first of them less kSessionGapFrames. nullopt
// without an audio track or with an impossible layout.
std::optional<MusicBrainzToc> MusicBrainzTocOf(const Toc& toc);

// The same from frame addresses (for the command-line tool and tests).
std::optional<MusicBrainzToc> MusicBrainzTocOf(int first, int32_t leadOut, const std::vector<int32_t>& offsets);

// The 28-character disc ID: SHA-1 over the hexadecimal first, last,
// lead-out and 99 track slots (a track's offset in the slot of its
// number, 0 elsewhere), in base64 with "._-" for "+/=".
std::string MusicBrainzDiscId(const MusicBrainzToc& toc);

// The `toc` parameter of the lookup: "first last lead-out offsets…",
// joined with "+".
std::string MusicBrainzTocParam(const MusicBrainzToc& toc);

} // namespace dm

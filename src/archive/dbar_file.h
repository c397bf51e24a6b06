// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The database's answer for one disc (a "dBAR" file) and what it says of a
// ripped track. The file is one or more responses back to back, each from
// a group of pressings: a 13-byte header (track count, the disc's three
// ids, little-endian) and per track 9 bytes: the confidence (how many rips
// agreed), the track's checksum and the checksum of its sector 450 (used
// for finding offsets, not here). Nothing says whether a checksum is v1 or
// v2, so a track is matched against both.
//
//   02 1c f2 00 00  f8 7e 02 00  02 10 02 05   header of a 2-track disc
//   0c 05 c7 4f 28 ...                         conf 12, crc 284fc705, ...
#include "archive/ar_disc_ids.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

struct DbarEntry {
    uint8_t confidence = 0;
    uint32_t crc = 0;
    uint32_t crc450 = 0;
};

struct DbarResponse {
    ArDiscIds ids;
    std::vector<DbarEntry> tracks;
};

// Every response of the file, or nullopt with `error` set when the file is
// cut short, empty, or holds a response for another disc (`expect`, when
// given, must match every header).
std::optional<std::vector<DbarResponse>> ParseDbar(std::string_view bytes, const ArDiscIds* expect, std::string& error);

enum class ArStatus {
    Accurate, // a response with confidence holds v1 or v2
    NotAccurate, // the database knows the track, under other checksums
    NotInDatabase, // the database has nothing for this disc or track
    NotChecked, // the database could not be asked
};

struct ArVerdict {
    ArStatus status = ArStatus::NotChecked;
    int confidence = 0; // sum over the responses that agree
    bool matchedV2 = false; // the agreeing checksum was v2 (else v1)
};

// The verdict for the audio track at `position` (0-based among the disc's
// audio tracks, as the database counts them). `responses` null: the
// database was not reached.
ArVerdict VerifyTrack(const std::vector<DbarResponse>* responses, int position, uint32_t v1, uint32_t v2);

// "accurate (confidence 12)", "not accurate", "not in the database",
// "not checked".
std::string VerdictText(const ArVerdict& v);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/dbar_file.h"

namespace dm {
namespace {

// Reads the database's binary answer and judges a track's checksums against it. ParseDbar walks
// the bytes with a pointer and a count of what is left, testing the count before each read, and
// yields the responses. VerifyTrack goes through these for one track position and adds up the
// confidences that agree, and VerdictText puts the result into words.
uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

std::optional<std::vector<DbarResponse>> ParseDbar(std::string_view bytes, const ArDiscIds* expect,
                                                   std::string& error) {
    std::vector<DbarResponse> out;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    if (left == 0) {
        error = "the answer is empty";
        return std::nullopt;
    }
    while (left > 0) {
        if (left < 13) {
            error = "the answer is cut short";
            return std::nullopt;
        }
        DbarResponse r;
        r.ids.audioTracks = p[0];
        r.ids.id1 = Le32(p + 1);
        r.ids.id2 = Le32(p + 5);
        r.ids.cddb = Le32(p + 9);
        p += 13;
        left -= 13;
        // One foreign header rejects the whole answer, including the responses already read.
        if (expect && !(r.ids == *expect)) {
            error = "the answer is for another disc (" + r.ids.Text() + ")";
            return std::nullopt;
        }
        // A response for 2 tracks has 18 bytes after its 13-byte header, 31 in all.
        const std::size_t need = std::size_t(r.ids.audioTracks) * 9;
        if (left < need) {
            error = "the answer is cut short";
            return std::nullopt;
        }
        for (int i = 0; i < r.ids.audioTracks; ++i, p += 9)
            r.tracks.push_back({p[0], Le32(p + 1), Le32(p + 5)});
        left -= need;
        out.push_back(std::move(r));
    }
    return out;
}

ArVerdict VerifyTrack(const std::vector<DbarResponse>* responses, int position, uint32_t v1, uint32_t v2) {
    ArVerdict v;
    if (!responses)
        return v;
    bool known = false;
    int v1Confidence = 0, v2Confidence = 0;
    for (const DbarResponse& r : *responses) {
        if (position < 0 || std::size_t(position) >= r.tracks.size())
            continue;
        const DbarEntry& e = r.tracks[std::size_t(position)];
        // An entry without confidence stands for nothing submitted.
        if (e.confidence == 0)
            continue;
        known = true;
        // v2 is tried first, so an entry counts once even when both checksums are equal.
        if (e.crc == v2)
            v2Confidence += e.confidence;
        else if (e.crc == v1)
            v1Confidence += e.confidence;
    }
    if (v1Confidence + v2Confidence > 0) {
        v.status = ArStatus::Accurate;
        // The two sums are not added together: 12 for v2 and 5 for v1 give confidence 12. A tie
        // counts as v2.
        v.matchedV2 = v2Confidence >= v1Confidence;
        v.confidence = v.matchedV2 ? v2Confidence : v1Confidence;
    } else {
        // An empty list, a position past each response's tracks, or entries with zero confidence
        // alone all end as NotInDatabase.
        v.status = known ? ArStatus::NotAccurate : ArStatus::NotInDatabase;
    }
    return v;
}

std::string VerdictText(const ArVerdict& v) {
    switch (v.status) {
    case ArStatus::Accurate: return "accurate (confidence " + std::to_string(v.confidence) + ")";
    case ArStatus::NotAccurate: return "not accurate";
    case ArStatus::NotInDatabase: return "not in the database";
    case ArStatus::NotChecked: break;
    }
    return "not checked";
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/musicbrainz/id/musicbrainz_toc.h"

#include "online/musicbrainz/id/sha1.h"

#include <cstdio>

namespace dm {

namespace {

// Frames of an absolute millisecond position, rounded as StartFrame does.
int32_t FramesOf(int64_t ms) { return int32_t(RoundMilli(ms * 75)); }

// Twenty bytes make six full groups and one of two bytes: 24 characters, then three more and a "-"
// as padding, 28 in all.
std::string Base64Mb(const std::array<uint8_t, 20>& d) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._";
    std::string out;
    for (std::size_t i = 0; i < d.size(); i += 3) {
        const uint32_t b0 = d[i];
        const uint32_t b1 = i + 1 < d.size() ? d[i + 1] : 0;
        const uint32_t b2 = i + 2 < d.size() ? d[i + 2] : 0;
        const uint32_t v = b0 << 16 | b1 << 8 | b2;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < d.size() ? kAlphabet[(v >> 6) & 63] : '-';
        out += i + 2 < d.size() ? kAlphabet[v & 63] : '-';
    }
    return out;
}

} // namespace

std::optional<MusicBrainzToc> MusicBrainzTocOf(int first, int32_t leadOut, const std::vector<int32_t>& offsets) {
    // Track numbers end at 99: first = 3 allows 97 offsets, and a 98th would be track 100.
    if (first < 1 || offsets.empty() || first + int(offsets.size()) - 1 > 99)
        return std::nullopt;
    // Starting at -1 lets an offset of 0 pass and rejects negative ones. Offsets must rise
    // strictly, so equal neighbours fail too.
    int32_t previous = -1;
    for (const int32_t o : offsets) {
        if (o <= previous)
            return std::nullopt;
        previous = o;
    }
    if (leadOut <= previous)
        return std::nullopt;
    MusicBrainzToc t;
    t.first = first;
    t.last = first + int(offsets.size()) - 1;
    t.leadOut = leadOut;
    t.offsets = offsets;
    return t;
}

std::optional<MusicBrainzToc> MusicBrainzTocOf(const Toc& toc) {
    const int n = toc.TrackCount();
    int first = 0;
    int last = 0;
    // Finds the outer audio tracks only: data on track 1 with music on 2 to 10 gives first = 2 and
    // last = 10. A data track between two audio tracks stays in the range.
    for (int i = 1; i <= n; ++i)
        if (IsAudioTrack(toc, i)) {
            if (first == 0)
                first = i;
            last = i;
        }
    if (first == 0)
        return std::nullopt;
    std::vector<int32_t> offsets;
    for (int i = first; i <= last; ++i)
        offsets.push_back(StartFrame(toc, i));
    // Holds when the music runs to the end of the disc. With data behind it starting at frame
    // 250000, the lead-out becomes 238600.
    int32_t leadOut = FramesOf(LeadOutPosition(toc));
    // Data after the music: the audio session ends well before it.
    if (last < n)
        leadOut = StartFrame(toc, last + 1) - kSessionGapFrames;
    // The other overload checks the result: if taking off the gap puts the lead-out at or before
    // the last start, the answer is nullopt.
    return MusicBrainzTocOf(first, leadOut, offsets);
}

std::string MusicBrainzDiscId(const MusicBrainzToc& toc) {
    // Eight hexadecimal digits and the terminator fit easily.
    char buf[16];
    std::string text;
    std::snprintf(buf, sizeof buf, "%02X", unsigned(toc.first) & 0xFFu);
    text += buf;
    std::snprintf(buf, sizeof buf, "%02X", unsigned(toc.last) & 0xFFu);
    text += buf;
    std::snprintf(buf, sizeof buf, "%08X", unsigned(toc.leadOut));
    text += buf;
    // All 99 slots are written whatever the track count, so the hashed text has 2 + 2 + 8 + 99 * 8
    // = 804 characters. With first = 2, slot 1 has index -1 and is written as zeros.
    for (int slot = 1; slot <= 99; ++slot) {
        const int index = slot - toc.first;
        const bool used = index >= 0 && index < int(toc.offsets.size());
        std::snprintf(buf, sizeof buf, "%08X", used ? unsigned(toc.offsets[std::size_t(index)]) : 0u);
        text += buf;
    }
    return Base64Mb(Sha1(text));
}

std::string MusicBrainzTocParam(const MusicBrainzToc& toc) {
    // Tracks 1 and 2 at 150 and 20000 with lead-out 40000 give "1+2+40000+150+20000".
    std::string s = std::to_string(toc.first) + "+" + std::to_string(toc.last) + "+" + std::to_string(toc.leadOut);
    for (const int32_t o : toc.offsets)
        s += "+" + std::to_string(o);
    return s;
}

} // namespace dm

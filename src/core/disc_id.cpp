// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/disc_id.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace dm {

namespace {

// Derives track lengths, frame positions and disc identifiers from a table of contents in
// milliseconds, and converts identifiers to and from hexadecimal text. Millisecond values are
// rounded by RoundMilli and RoundCenti in pure integer arithmetic, and Assemble packs digit
// checksum, time and track count into 32 bits. The StandardDiscID pair starts from frame addresses
// instead and truncates. Track numbers are 1-based while the vectors are 0-based, so a range check
// comes before the index is formed.
__extension__ typedef unsigned __int128 u128;

// 0.001 and 0.01 as 64-bit-mantissa values (both just below the decimal):
// value = mantissa * 2^-exp.
constexpr uint64_t kMilliMantissa = 0x83126E978D4FDF3BULL;
constexpr int kMilliExp = 73;
constexpr uint64_t kCentiMantissa = 0xA3D70A3D70A3D70AULL;
constexpr int kCentiExp = 70;

int BitLength(u128 v) {
    int n = 0;
    while (v) {
        v >>= 1;
        ++n;
    }
    return n;
}

// v / 2^shift rounded to nearest, ties to even.
u128 ShiftRoundEven(u128 v, int shift) {
    // With shift 2, the value 10 is 2.5 and gives the even 2, while 14 is 3.5 and gives 4. Shifts
    // of 128 or more are answered early because shifting a 128-bit value that far is undefined.
    if (shift <= 0)
        return v;
    if (shift >= 128)
        return 0;
    const u128 q = v >> shift;
    const u128 rem = v - (q << shift);
    const u128 half = u128(1) << (shift - 1);
    if (rem > half || (rem == half && (q & 1)))
        return q + 1;
    return q;
}

// round(x * c) where the product is first rounded to a 64-bit mantissa (as
// an x87 extended multiply does) and then to an integer, both with ties to
// even. Emulated with integers so the result does not depend on the host.
int64_t RoundExtendedProduct(int64_t x, uint64_t mantissa, int exp) {
    const bool negative = x < 0;
    const uint64_t ax = negative ? uint64_t(0) - uint64_t(x) : uint64_t(x);
    u128 p = u128(ax) * mantissa; // exact product, value p * 2^-exp
    int e = exp;
    const int len = BitLength(p);
    if (len > 64) {
        // This first rounding can decide the result: 1500 times the milli mantissa lies just under
        // 1.5 * 2^73, the 64-bit step keeps it below the tie, and the answer is 1, where an exact
        // 1.5 would go to the even 2.
        const int drop = len - 64;
        p = ShiftRoundEven(p, drop);
        e -= drop;
    }
    // p * 2^-e, p fits 65 bits at most after a carry.
    int64_t r;
    if (e <= 0)
        r = int64_t(p << -e);
    else
        r = int64_t(ShiftRoundEven(p, e));
    return negative ? -r : r;
}

} // namespace

int64_t RoundMilli(int64_t x) { return RoundExtendedProduct(x, kMilliMantissa, kMilliExp); }
int64_t RoundCenti(int64_t x) { return RoundExtendedProduct(x, kCentiMantissa, kCentiExp); }

bool LengthsToEnd(const Toc& toc) {
    // A single track spans the whole disc anyway, so the equality says something only from two
    // tracks on.
    return toc.TrackCount() >= 2 && !toc.lengths.empty() && toc.lengths[0] == toc.discLength;
}

int32_t TrackLength(const Toc& toc, int i) {
    const int n = toc.TrackCount();
    if (i < 1 || i > n || std::size_t(i) > toc.lengths.size())
        return 0;
    // With lengths to the end, a track's own length is its value less the next one's: 200000,
    // 120000, 50000 give 80000, 70000 and, unchanged for the last track, 50000.
    if (LengthsToEnd(toc) && i < n && std::size_t(i) < toc.lengths.size())
        return toc.lengths[std::size_t(i - 1)] - toc.lengths[std::size_t(i)];
    return toc.lengths[std::size_t(i - 1)];
}

namespace {

bool IsDataTrack(const Toc& toc, int i) {
    return std::find(toc.dataTracks.begin(), toc.dataTracks.end(), i) != toc.dataTracks.end();
}

} // namespace

int32_t AudioEndPosition(const Toc& toc) {
    const int32_t leadOut = LeadOutPosition(toc);
    if (toc.audioEnd > 0)
        return toc.audioEnd < leadOut ? toc.audioEnd : leadOut;
    // Without the device's word: the first data track after music.
    bool audio = false;
    // A data track ahead of the music does not end it: with data track 1 of 5 the result is the
    // lead-out, with data track 5 it is that track's start.
    for (int i = 1; i <= toc.TrackCount(); ++i) {
        if (!IsDataTrack(toc, i))
            audio = true;
        else if (audio)
            return toc.starts[std::size_t(i - 1)];
    }
    return leadOut;
}

bool IsAudioTrack(const Toc& toc, int i) {
    if (i < 1 || i > toc.TrackCount() || IsDataTrack(toc, i))
        return false;
    return toc.starts[std::size_t(i - 1)] < AudioEndPosition(toc);
}

bool HasAudio(const Toc& toc) {
    for (int i = 1; i <= toc.TrackCount(); ++i)
        if (IsAudioTrack(toc, i))
            return true;
    return false;
}

int32_t StartFrame(const Toc& toc, int i) {
    if (i < 1 || i > toc.TrackCount())
        return 0;
    // Widened before the multiplication, as 75 times a large millisecond value exceeds 32 bits.
    // 2000 ms becomes frame 150.
    return int32_t(RoundMilli(int64_t(toc.starts[std::size_t(i - 1)]) * 75));
}

namespace {

// 187 seconds give 1 + 8 + 7 = 16; a negative time counts by its magnitude.
uint32_t DigitSum(int64_t secs) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(secs < 0 ? -secs : secs));
    uint32_t s = 0;
    for (int k = 0; digits[k] != '\0' && k < 16; ++k)
        s += uint32_t(digits[k] - '0');
    return s;
}

uint32_t DigitChecksum(const Toc& toc) {
    uint32_t s = 0;
    for (int32_t p : toc.starts)
        s += DigitSum(int64_t(p) / 1000);
    return s % 255;
}

std::optional<uint32_t> Assemble(const Toc& toc, int64_t t) {
    const int n = toc.TrackCount();
    if (n < -128 || n > 127)
        return std::nullopt;
    // Checksum 0x10, time 3000 (0x0BB8) and 12 tracks give 0x100BB80C. The mask keeps the time's
    // low 16 bits, so a negative time cannot spill into the checksum.
    return (DigitChecksum(toc) << 24) | ((uint32_t(t) & 0xFFFFu) << 8) | (uint32_t(n) & 0xFFu);
}

} // namespace

std::optional<uint32_t> CurrentDiscID(const Toc& toc) {
    // A first track at 2000 ms is frame 150; RoundCenti(150) meets the tie at 1.5 and gives 2, so
    // a 3000-second disc gets the time field 2998.
    const int64_t frames = RoundMilli(int64_t(FirstTrackStart(toc)) * 75);
    return Assemble(toc, RoundMilli(toc.discLength) - RoundCenti(frames));
}

std::optional<uint32_t> OldDiscID(const Toc& toc) { return Assemble(toc, RoundMilli(toc.discLength)); }

std::optional<uint32_t> StandardDiscID(const std::vector<int32_t>& startFrames, int32_t leadOutFrame) {
    const std::size_t n = startFrames.size();
    if (n == 0 || n > 127)
        return std::nullopt;
    uint32_t s = 0;
    for (const int32_t f : startFrames)
        s += DigitSum(int64_t(f) / 75);
    // Both ends are truncated before subtracting: lead-out 15000 and start 224 give 200 - 2 = 198,
    // while truncating the difference would give 197.
    const int64_t t = int64_t(leadOutFrame) / 75 - int64_t(startFrames.front()) / 75;
    return ((s % 255) << 24) | ((uint32_t(t) & 0xFFFFu) << 8) | uint32_t(n);
}

std::optional<uint32_t> StandardDiscID(const AlbumRecord& album, const TrackList& tracks) {
    const int n = TrackCountOf(album);
    if (n <= 0 || tracks.size() < std::size_t(n))
        return std::nullopt;
    std::vector<int32_t> frames;
    frames.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i)
        frames.push_back(tracks[std::size_t(i)].StartFrame);
    return StandardDiscID(frames, int32_t(*AlbumLeadOutFrame(album, tracks)));
}

std::optional<int64_t> AlbumLeadOutFrame(const AlbumRecord& album, const TrackList& tracks) {
    if (TrackCountOf(album) <= 0 || tracks.empty())
        return std::nullopt;
    return int64_t(int32_t(tracks.front().StartFrame)) + RoundMilli(int64_t(album.TotalLength) * 75);
}

std::string DiscIdText(uint32_t id) {
    // "%08X" by hand: list texts format one for every row.
    static const char hex[] = "0123456789ABCDEF";
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i, id >>= 4)
        out[std::size_t(i)] = hex[id & 15];
    return out;
}

std::string StandardDiscIdText(uint32_t id) {
    std::string out = DiscIdText(id);
    for (char& c : out)
        if (c >= 'A' && c <= 'F')
            c = char(c - 'A' + 'a');
    return out;
}

std::optional<uint32_t> ParseDiscIdText(std::string_view text) {
    // Eight digits fill 32 bits exactly, so no accepted text overflows; shorter text reads as if
    // zero-padded on the left, 1F giving 31.
    if (text.empty() || text.size() > 8)
        return std::nullopt;
    uint32_t v = 0;
    for (char c : text) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else
            return std::nullopt;
        v = v << 4 | uint32_t(d);
    }
    return v;
}

void FillTocLengths(const Toc& toc, TocLengths& out) {
    const int n = toc.TrackCount() < 10 ? toc.TrackCount() : 10;
    for (int i = 1; i <= n; ++i)
        out[std::size_t(i - 1)] = TrackLength(toc, i);
}

void FillTrackGeometry(const Toc& toc, TrackList& tracks) {
    const int n = toc.TrackCount() > 0 ? toc.TrackCount() : 0;
    const std::size_t old = tracks.size();
    // Records that survive the resize keep their texts; the last loop still overwrites their
    // number, length and start.
    tracks.resize(std::size_t(n), EmptyTrack());
    for (std::size_t k = old; k < tracks.size(); ++k)
        tracks[k] = EmptyTrack();
    for (int i = 1; i <= n; ++i) {
        TrackRecord& t = tracks[std::size_t(i - 1)];
        t.TrackNo = uint8_t(i);
        t.Length = TrackLength(toc, i);
        t.StartFrame = StartFrame(toc, i);
    }
}

} // namespace dm

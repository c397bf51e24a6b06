// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/cd_text_packs.h"

#include "core/sjis.h"

#include <algorithm>
#include <array>
#include <map>

namespace dm {

namespace {

// Converts between raw 18-byte CD-Text packs and blocks of UTF-8 text. Decoding drops damaged
// packs, groups the rest by block, reads each block's size information for its character code,
// language and last track, then joins the packs of each text type and deals the strings out to
// disc and tracks by counting. Encoding runs the other way: it lays out one stream per type, cuts
// it into packs, and adds the size information last because that holds the pack counts. Both
// directions share the checksum and the mapping from type to entry field.
constexpr uint8_t kTitle = 0x80;
constexpr uint8_t kPerformer = 0x81;
constexpr uint8_t kSongwriter = 0x82;
constexpr uint8_t kSizeInfo = 0x8F;
constexpr std::size_t kPayload = 12;
constexpr int kMaxTrack = 99;

struct Pack {
    uint8_t type;
    uint8_t track;
    uint8_t seq;
    uint8_t block;
    bool doubleByte;
    std::array<uint8_t, kPayload> text;
};

// Control characters (C0, DEL, C1) carry no text: they go.
std::string Latin1ToUtf8(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    for (unsigned char c : in) {
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            continue;
        if (c < 0x80) {
            out += char(c);
        } else {
            // Codes A0..FF become two bytes: E9 gives C0 | 3 = C3 and 80 | 29 = A9, in
            // hexadecimal.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The strings of one type's text, in order; a double-byte text ends each
// with two NULs and may hold single-byte characters too.
std::vector<std::string> SplitStrings(const std::vector<uint8_t>& text, bool doubleByte) {
    std::vector<std::string> out;
    std::string cur;
    std::size_t i = 0;
    while (i < text.size()) {
        const uint8_t c = text[i];
        if (c == 0) {
            // An empty string is kept, since FillType counts strings to find the track. Zero
            // padding therefore yields empty strings as well, which DecodeCdTextPacks trims
            // afterwards.
            out.push_back(std::move(cur));
            cur.clear();
            // A double-byte text with only one NUL here still ends its string and moves on by one
            // byte.
            i += doubleByte && i + 1 < text.size() && text[i + 1] == 0 ? 2 : 1;
            continue;
        }
        // The pair is taken whole, so its second byte is never examined as a lead byte or a
        // terminator of its own.
        if (doubleByte && IsSjisLead(c) && i + 1 < text.size()) {
            cur += char(c);
            cur += char(text[i + 1]);
            i += 2;
            continue;
        }
        cur += char(c);
        ++i;
    }
    // An unterminated tail at the end of the last pack still names a track.
    if (!cur.empty())
        out.push_back(std::move(cur));
    return out;
}

// Shift-JIS text; the user-defined codes (private use once decoded) stand
// for characters only their maker knew and show as the geta mark, control
// characters go.
std::string MsJisToUtf8(const std::string& raw) {
    const std::string utf8 = SjisToUtf8(raw);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x20 || c == 0x7F)
            continue;
        // U+E000..U+F8FF: EE 80 80 .. EF A3 BF.
        if (i + 2 < utf8.size() && (c == 0xEE || (c == 0xEF && static_cast<unsigned char>(utf8[i + 1]) <= 0xA3))) {
            out += "\xE3\x80\x93"; // 〓
            // Two here and one from the loop step over the three-byte character. Continuation
            // bytes lie in 80..BF, so the test above can match only at a character's first byte.
            i += 2;
            continue;
        }
        out += char(c);
    }
    return out;
}

// DecodeCdTextPacks has turned down other character codes before this runs, so whatever is not
// MS-JIS is Latin-1 or ASCII.
std::string Decode(const std::string& raw, int charset) {
    if (charset == kCdTextMsJis)
        return MsJisToUtf8(raw);
    return Latin1ToUtf8(raw);
}

// Gives a pointer to member, so one loop can serve all three texts. The default branch stands for
// the songwriter; callers pass only the three text types.
std::string CdTextEntry::*FieldOf(uint8_t type) {
    switch (type) {
    case kTitle: return &CdTextEntry::title;
    case kPerformer: return &CdTextEntry::performer;
    default: return &CdTextEntry::songwriter;
    }
}

// Joins one type's packs into a stream and assigns its strings to consecutive tracks. With a first
// pack naming track 0 and the strings "Album", "One" and TAB, the disc gets "Album" and tracks 1
// and 2 both get "One".
void FillType(CdTextBlock& block, std::vector<const Pack*> packs, uint8_t type, bool doubleByte) {
    // Strings run across pack borders, so the packs must be in sequence before joining. The stable
    // sort also makes the first copy received the one kept among repeats.
    std::stable_sort(packs.begin(), packs.end(), [](const Pack* a, const Pack* b) { return a->seq < b->seq; });
    std::vector<uint8_t> text;
    int lastSeq = -1;
    for (const Pack* p : packs) {
        if (p->seq == lastSeq)
            continue; // a repeated pack
        lastSeq = p->seq;
        text.insert(text.end(), p->text.begin(), p->text.end());
    }
    if (packs.empty())
        return;
    const auto field = FieldOf(type);
    int track = packs.front()->track & 0x7F;
    std::string previous;
    for (auto& raw : SplitStrings(text, doubleByte)) {
        if (track > kMaxTrack)
            break;
        // Compared before decoding, because Decode drops control characters and would turn the TAB
        // into an empty string. Both forms are accepted whatever the block's character code.
        const bool same = raw == "\t" || raw == "\t\t";
        const std::string value = same ? previous : Decode(raw, block.charset);
        if (track == 0) {
            block.disc.*field = value;
        } else {
            if (block.tracks.size() < std::size_t(track))
                block.tracks.resize(std::size_t(track));
            block.tracks[std::size_t(track - 1)].*field = value;
        }
        // Holds the resolved text, not the TAB, so a run of TABs keeps repeating the same value. A
        // TAB in the first string gives an empty one.
        previous = value;
        ++track;
    }
}

std::span<const uint8_t> StripHeader(std::span<const uint8_t> bytes) {
    // A READ TOC reply starts with its length (never a pack type) and two
    // reserved bytes.
    if (bytes.size() >= 4 + kCdTextPackSize && bytes[0] < 0x80 && bytes[4] >= 0x80 && bytes[4] <= 0x8F)
        return bytes.subspan(4);
    return bytes;
}

} // namespace

// Works bit by bit from the top with a start value of 0. Sixteen zero bytes leave the register at
// 0, so their stored checksum is FFFF; a zeroed pack thus fails the check once checking is on.
uint16_t CdTextPackCrc(std::span<const uint8_t> pack16) {
    uint16_t crc = 0;
    for (std::size_t i = 0; i < 16 && i < pack16.size(); ++i) {
        crc ^= uint16_t(pack16[i]) << 8;
        for (int b = 0; b < 8; ++b)
            crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return uint16_t(~crc);
}

CdText DecodeCdTextPacks(std::span<const uint8_t> input) {
    CdText result;
    if (input.size() > kCdTextMaxBytes)
        input = input.first(kCdTextMaxBytes);
    const auto bytes = StripHeader(input);
    // Whole packs only: 37 bytes give 2 packs and the last byte is ignored.
    const std::size_t count = bytes.size() / kCdTextPackSize;

    bool anyCrc = false;
    for (std::size_t i = 0; i < count; ++i) {
        const auto p = bytes.subspan(i * kCdTextPackSize, kCdTextPackSize);
        // A single nonzero checksum field in the input turns checking on for every pack.
        anyCrc = anyCrc || p[16] != 0 || p[17] != 0;
    }
    std::vector<Pack> packs;
    for (std::size_t i = 0; i < count; ++i) {
        const auto p = bytes.subspan(i * kCdTextPackSize, kCdTextPackSize);
        if (p[0] < 0x80 || p[0] > 0x8F)
            continue;
        if (anyCrc && CdTextPackCrc(p.first(16)) != uint16_t(p[16] << 8 | p[17]))
            continue;
        // The fourth byte holds the double-byte flag in bit 7, the block number in bits 4 to 6 and
        // the character position below, which is not kept. For example, 93 hexadecimal means
        // double-byte, block 1, position 3.
        Pack pack{p[0], p[1], p[2], uint8_t((p[3] >> 4) & 0x07), (p[3] & 0x80) != 0, {}};
        std::copy(p.begin() + 4, p.begin() + 16, pack.text.begin());
        packs.push_back(pack);
    }

    std::map<int, std::vector<const Pack*>> byBlock;
    // The groups point into packs, so that vector must not grow from here on. The map is ordered,
    // so result.blocks follows ascending block numbers, the order in which PickCdTextBlock
    // searches.
    for (const auto& p : packs)
        byBlock[p.block].push_back(&p);

    for (const auto& [number, blockPacks] : byBlock) {
        // Size information: three packs of 12 bytes, numbered 0..2 in their
        // track byte.
        std::array<uint8_t, 36> info{};
        bool haveInfo = false;
        bool doubleByte = false;
        for (const Pack* p : blockPacks) {
            doubleByte = doubleByte || p->doubleByte;
            if (p->type == kSizeInfo && p->track < 3) {
                std::copy(p->text.begin(), p->text.end(), info.begin() + p->track * kPayload);
                haveInfo = haveInfo || p->track == 0;
            }
        }
        CdTextBlock block;
        // Without the first size pack, the double-byte flag of any pack in the block decides the
        // character code.
        block.charset = haveInfo ? info[0] : (doubleByte ? kCdTextMsJis : kCdTextAscii);
        // Languages start at byte 28, in the third size pack. The block number is 0..7, so the
        // index ends at 35, within info; if only that third pack is lost, the language reads as 0.
        block.language = haveInfo ? info[28 + std::size_t(number)] : 0;
        if (block.charset != kCdTextLatin1 && block.charset != kCdTextAscii && block.charset != kCdTextMsJis)
            continue;
        const bool dbcs = block.charset == kCdTextMsJis;
        for (uint8_t type : {kTitle, kPerformer, kSongwriter}) {
            std::vector<const Pack*> ofType;
            for (const Pack* p : blockPacks)
                if (p->type == type && (p->track & 0x80) == 0)
                    ofType.push_back(p);
            FillType(block, std::move(ofType), type, dbcs);
        }
        // Padding after the last string names tracks the disc does not have.
        const int last = haveInfo ? info[2] : 0;
        if (last >= 1 && last <= kMaxTrack && block.tracks.size() > std::size_t(last))
            block.tracks.resize(std::size_t(last));
        while (!block.tracks.empty() && block.tracks.back() == CdTextEntry{})
            block.tracks.pop_back();
        result.blocks.push_back(std::move(block));
    }
    return result;
}

namespace {

// Latin-1's upper half has the lead bytes C2 and C3: C3 A9 becomes E9. Any other multi-byte
// character gives a single '?', because its continuation bytes are skipped with it.
std::string Utf8ToLatin1(std::string_view in) {
    std::string out;
    for (std::size_t i = 0; i < in.size();) {
        const auto c = static_cast<unsigned char>(in[i]);
        if (c < 0x80) {
            out += char(c);
            ++i;
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < in.size()) {
            out += char(((c & 0x03) << 6) | (static_cast<unsigned char>(in[i + 1]) & 0x3F));
            i += 2;
        } else {
            out += '?';
            ++i;
            while (i < in.size() && (static_cast<unsigned char>(in[i]) & 0xC0) == 0x80)
                ++i;
        }
    }
    return out;
}

} // namespace

std::vector<uint8_t> EncodeCdTextPacks(const CdTextBlock& block) {
    const bool dbcs = block.charset == kCdTextMsJis;
    const int trackCount = std::min<int>(int(block.tracks.size()), kMaxTrack);
    std::vector<uint8_t> out;
    std::array<int, 16> perType{};
    int seq = 0;
    // Appends one finished pack. The sequence number runs on across all types, and the position is
    // capped at 15 to fit its four bits.
    auto addPack = [&](uint8_t type, uint8_t track, uint8_t charPos, const uint8_t* text) {
        std::array<uint8_t, kCdTextPackSize> p{};
        p[0] = type;
        p[1] = track;
        p[2] = uint8_t(seq++);
        p[3] = uint8_t((dbcs ? 0x80 : 0) | std::min<int>(charPos, 15));
        std::copy(text, text + kPayload, p.begin() + 4);
        const uint16_t crc = CdTextPackCrc(std::span<const uint8_t>(p.data(), 16));
        p[16] = uint8_t(crc >> 8);
        p[17] = uint8_t(crc & 0xFF);
        out.insert(out.end(), p.begin(), p.end());
        ++perType[type & 0x0F];
    };
    for (uint8_t type : {kTitle, kPerformer, kSongwriter}) {
        const auto field = FieldOf(type);
        bool any = !(block.disc.*field).empty();
        for (int t = 0; t < trackCount; ++t)
            any = any || !(block.tracks[std::size_t(t)].*field).empty();
        if (!any)
            continue;
        // The text stream, remembering where each track's string starts.
        std::vector<uint8_t> text;
        std::vector<std::size_t> starts;
        for (int t = 0; t <= trackCount; ++t) {
            const std::string& value = t == 0 ? block.disc.*field : block.tracks[std::size_t(t - 1)].*field;
            const std::string stored = dbcs ? Utf8ToSjis(value) : Utf8ToLatin1(value);
            // An empty value still gets a start and a terminator; leaving it out would shift every
            // later string to the wrong track when decoded.
            starts.push_back(text.size());
            text.insert(text.end(), stored.begin(), stored.end());
            text.push_back(0);
            if (dbcs)
                text.push_back(0);
        }
        // Rounds up to whole payloads: 13 bytes become 24, while 12 stay 12.
        text.resize((text.size() + kPayload - 1) / kPayload * kPayload, 0);
        for (std::size_t off = 0; off < text.size(); off += kPayload) {
            // The track whose string holds the pack's first byte, and how far
            // into that string it is.
            std::size_t t = 0;
            // With the disc title "Album" and track 1 "First Song", the strings start at 0 and 6.
            // The pack at offset 12 therefore names track 1 at position 6.
            while (t + 1 < starts.size() && starts[t + 1] <= off)
                ++t;
            addPack(type, uint8_t(t), uint8_t(off - starts[t]), text.data() + off);
        }
    }
    // Size information.
    std::array<uint8_t, 36> info{};
    info[0] = uint8_t(block.charset);
    info[1] = 1;
    info[2] = uint8_t(std::max(trackCount, 1));
    // Counted in advance, since these three packs carry the counts themselves and are added only
    // after info is filled.
    perType[0x0F] += 3;
    for (int i = 0; i < 16; ++i)
        info[4 + std::size_t(i)] = uint8_t(perType[std::size_t(i)]);
    // The three size packs take seq, seq + 1 and seq + 2. After one text pack seq is 1, so the
    // last number is 3.
    info[20] = uint8_t(seq + 2); // last sequence number of block 0
    info[28] = uint8_t(block.language);
    for (uint8_t n = 0; n < 3; ++n)
        addPack(kSizeInfo, n, 0, info.data() + n * kPayload);
    return out;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CD-Text packs, the 18-byte units a drive returns from the lead-in (and
// a CUE sheet's CDTEXTFILE holds): decoding into blocks and, for test and
// demo images, encoding one block.
//
// A pack: type (0x80 title, 0x81 performer, 0x82 songwriter, ... 0x8F size
// information), track number, sequence number, block number with the
// double-byte flag and character position, 12 bytes of text, CRC-16.
// A type's text runs across its packs as NUL-terminated strings, the
// first for the track the first pack names (0: the disc); a string of one
// TAB (two in a double-byte block) means "same as the previous track".
#include "device/cd_text.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dm {

inline constexpr std::size_t kCdTextPackSize = 18;
// 8 blocks of at most 256 packs.
inline constexpr std::size_t kCdTextMaxBytes = 8 * 256 * kCdTextPackSize + 4;

// CRC-16 of a pack's first 16 bytes as stored in its last two (CCITT
// polynomial, stored inverted).
uint16_t CdTextPackCrc(std::span<const uint8_t> pack16);

// Decodes what a drive or a file hands up: packs with or without the
// 4-byte header of the READ TOC reply, a trailing byte tolerated. Packs
// whose CRC fails are dropped, unless no pack carries a CRC at all (some
// drives return zeros there). Blocks in character codes other than
// ISO-8859-1, ASCII and MS-JIS are left out. A block declared ASCII is read
// as ISO-8859-1, as real discs need. Never throws on bad input.
CdText DecodeCdTextPacks(std::span<const uint8_t> bytes);

// One block as packs with a valid CRC and size information. Texts are
// UTF-8; an MS-JIS block stores them as Shift-JIS, an ISO-8859-1 block as
// Latin-1 (characters outside it become '?'). Block number 0.
std::vector<uint8_t> EncodeCdTextPacks(const CdTextBlock& block);

} // namespace dm

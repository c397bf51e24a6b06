// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-time conversion of the old single-file collection "MyAlbum.DCD"
// (428-byte album records back to back) into per-album files. Converted
// albums keep their old disc identifier as base name, carry a .DXC marker
// and stay ssBlocked until their disc is next inserted.
#include "core/records.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dm {

inline constexpr std::size_t kLegacyAlbumSize = 428;
inline constexpr const char* kLegacyCollectionName = "MyAlbum.DCD";
inline constexpr const char* kLegacyDoneName = "__Album.$$$";

// True when collectionFolder + "MyAlbum.DCD" exists (letter case aside).
bool LegacyCollectionExists(const std::string& collectionFolder);

// The name of an existing "__Album.$$$" in the folder (letter case aside),
// or empty. It holds the only copy of the headers of albums an earlier
// conversion skipped, so a conversion never replaces it.
std::string ExistingLegacyDoneName(const std::string& collectionFolder);

// The category of a converted album: "ｱｲﾄﾞﾙ" and "ﾚｹﾞｴ" become "ﾎﾟｯﾌﾟｽ",
// "民謡" becomes "民族･伝統" (exact Shift-JIS bytes); others stay.
std::string RenameLegacyCategory(std::string_view sjis);

// The new header of one legacy record (a short input reads as zeros).
// FileName stays empty: the name on disk is authoritative.
AlbumRecord AlbumFromLegacy(std::span<const uint8_t> record);

struct LegacyConversionResult {
    bool refused = false; // "__Album.$$$" exists: nothing was done
    bool opened = false; // the legacy file could be read
    int converted = 0; // albums written as .DIX + .DXC
    int skipped = 0; // albums without a readable track file
};

// Converts every album whose track file H.DCD is readable, turns its H.DCP
// into H.DPT when an Out mark is set (else deletes it), and renames the
// legacy file to "__Album.$$$". Files that cannot be written are skipped.
// Refuses, changing nothing, when "__Album.$$$" already exists.
LegacyConversionResult ConvertLegacyCollection(const std::string& collectionFolder);

} // namespace dm

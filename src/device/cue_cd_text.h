// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CD-Text written into a CUE sheet: the TITLE, PERFORMER and SONGWRITER
// lines before the first TRACK (the disc) and after each TRACK line, and
// the CDTEXTFILE line that names a file of binary packs.
#include "device/cd_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace dm {

// The sheet's text lines as one block. A sheet in valid UTF-8 is read as
// UTF-8, any other as Shift-JIS (CP932), the code page Japanese ripping
// programs write; a block with Japanese text counts as Japanese.
CdText CueSheetCdText(std::string_view sheet);

// Whether the sheet has a CDTEXTFILE line at all.
bool CueNamesCdTextFile(std::string_view sheet);

// The file the CDTEXTFILE line names (read as the image library reads it),
// as a plain file name in the sheet's folder: nullopt when there is no such
// line, or when it names a path (folders, "..") rather than a file beside
// the sheet.
std::optional<std::string> CueCdTextFileName(std::string_view sheet);

} // namespace dm

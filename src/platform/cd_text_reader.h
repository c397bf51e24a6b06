// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The raw CD-Text of a drive (libcdio's MMC READ TOC/PMA/ATIP format 5)
// and of a CUE image (its CDTEXTFILE and its sheet), for CdDevice to decode.
#include "device/cd_device.h"

#include <cdio/cdio.h>

#include <string>

namespace dm {

// The packs with their 4-byte header; empty when the drive has none.
CdTextSource ReadDriveCdText(CdIo_t* cdio);

// libcdio opens whatever file a sheet's CDTEXTFILE line names, wherever it
// points and whatever it is (a FIFO would stall it): true when the sheet
// has no such line or it names a regular file beside the sheet.
bool CueCdTextFileIsSafe(const std::string& cuePath);

// The sheet (at most 1 MiB) and the packs of the file its CDTEXTFILE line
// names: a regular file beside the sheet, never a path elsewhere.
CdTextSource ReadCueCdText(const std::string& cuePath);

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a disc layout and sectors through libcdio.
#include "device/disc_layout.h"
#include "platform/sector_reader.h"

#include <cdio/cdio.h>

#include <optional>
#include <string>

namespace dm {

// Tracks and lead-out of an open handle; nullopt when it has no tracks.
std::optional<DiscLayout> ReadCdioLayout(CdIo_t* cdio);

// Track n's ISRC as the handle reports it; empty for a track outside
// 1..trackCount or without one.
std::string ReadCdioIsrc(CdIo_t* cdio, int n, int trackCount);

// Plain sector reads; owns the handle and destroys it (never ejects it:
// on an image that would free the handle's data).
class CdioSectorReader final : public SectorReader {
public:
    explicit CdioSectorReader(CdIo_t* cdio) : m_cdio(cdio) {}
    ~CdioSectorReader() override;
    CdioSectorReader(const CdioSectorReader&) = delete;
    CdioSectorReader& operator=(const CdioSectorReader&) = delete;
    ReadResult Read(int32_t lsn, int count, uint8_t* out) override;

private:
    CdIo_t* m_cdio;
};

// Opens a CUE sheet with libcdio; nullptr when it cannot be read, or when
// the sheet or the BIN libcdio reads for it is not a regular file.
CdIo_t* OpenCueImage(const std::string& cuePath);

// What libcdio lets through in a CUE sheet and a player cannot play: track
// starts that do not increase, lie before the disc's first sector, or past
// the end of the BIN (`binFrames` sectors). Empty when the layout is sound.
std::string ImageLayoutFault(const DiscLayout& layout, int64_t binFrames);

// An opened image with its checked layout; the caller owns the handle.
struct CueImage {
    CdIo_t* cdio = nullptr;
    DiscLayout layout;
};
// nullopt with `fault` saying why (in the user's words) when the image
// cannot be opened or its layout is unsound.
std::optional<CueImage> OpenCheckedCueImage(const std::string& cuePath, std::string& fault);

// Keeps libcdio from writing its warnings on stderr.
void QuietCdioLog();

} // namespace dm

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

// Opens a CUE sheet with libcdio; nullptr when it cannot be read.
CdIo_t* OpenCueImage(const std::string& cuePath);

// Keeps libcdio from writing its warnings on stderr.
void QuietCdioLog();

} // namespace dm

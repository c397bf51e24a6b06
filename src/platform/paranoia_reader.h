// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sector reads from a physical drive through libcdio-paranoia, which
// verifies overlapping reads and repairs jitter and scratches. Policy:
// full checking, a bounded number of retries per sector, then skip (the
// gap is filled by paranoia) rather than stall playback; a read that fails
// outright means the disc has gone.
#include "platform/sector_reader.h"

#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

#include <memory>

namespace dm {

class ParanoiaReader final : public SectorReader {
public:
    // Takes ownership of `cdio`; nullptr when paranoia cannot drive it.
    static std::unique_ptr<ParanoiaReader> Create(CdIo_t* cdio);
    ~ParanoiaReader() override;
    ParanoiaReader(const ParanoiaReader&) = delete;
    ParanoiaReader& operator=(const ParanoiaReader&) = delete;

    ReadResult Read(int32_t lsn, int count, uint8_t* out) override;

    static constexpr int kRetries = 5;

private:
    ParanoiaReader(CdIo_t* cdio, cdrom_drive_t* drive, cdrom_paranoia_t* paranoia)
        : m_cdio(cdio), m_drive(drive), m_paranoia(paranoia) {}

    CdIo_t* m_cdio;
    cdrom_drive_t* m_drive;
    cdrom_paranoia_t* m_paranoia;
    int32_t m_next = -1;
};

} // namespace dm

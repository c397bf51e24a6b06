// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ParanoiaSecureReader: a physical drive read for archiving through
// libcdio-paranoia in its full checking mode (verified overlapping reads,
// jitter and scratch repair) with kRetries retries per sector; a sector
// paranoia still cannot mend is skipped and counted as damaged, so the
// rip goes on and reports it. Unlike playback's reader it is never
// quiet about damage.
#include "device/secure_reader.h"

#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

#include <memory>
#include <string>

namespace dm {

class ParanoiaSecureReader final : public SecureReader {
public:
    // `device` empty: the system's default drive. nullptr with `error`
    // set when there is no drive, no disc, or paranoia cannot drive it.
    static std::unique_ptr<ParanoiaSecureReader> Open(const std::string& device, std::string& error);
    ~ParanoiaSecureReader() override;

    const DiscLayout& Layout() const override { return m_layout; }
    std::string SourceText() const override;
    std::string ModeText() const override;
    std::string Isrc(int n) const override;
    SecureRead Read(int32_t lsn, int count, uint8_t* out) override;

    static constexpr int kRetries = 20;

private:
    ParanoiaSecureReader() = default;

    std::string m_path;
    std::string m_model;
    CdIo_t* m_cdio = nullptr;
    cdrom_drive_t* m_drive = nullptr;
    cdrom_paranoia_t* m_paranoia = nullptr;
    DiscLayout m_layout;
    int32_t m_next = -1;
};

} // namespace dm

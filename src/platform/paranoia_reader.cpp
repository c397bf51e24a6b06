// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paranoia_reader.h"

#include <cstring>

namespace dm {

namespace {
// Feeds playback with sectors that paranoia has verified, converted to little-endian bytes. Create
// stacks a drive and a paranoia state on the caller's handle, and Read follows paranoia's own
// cursor through m_next, seeking only when a request is not contiguous.
void NoProgress(long, paranoia_cb_mode_t) {}
} // namespace

// The handle changes owner only on success. The failure paths close the drive without freeing the
// handle, so the caller can still use it for another reader.
std::unique_ptr<ParanoiaReader> ParanoiaReader::Create(CdIo_t* cdio) {
    if (!cdio)
        return nullptr;
    cdrom_drive_t* drive = cdio_cddap_identify_cdio(cdio, CDDA_MESSAGE_FORGETIT, nullptr);
    if (!drive)
        return nullptr;
    if (cdio_cddap_open(drive) != 0) {
        cdio_cddap_close_no_free_cdio(drive);
        return nullptr;
    }
    cdrom_paranoia_t* paranoia = cdio_paranoia_init(drive);
    if (!paranoia) {
        cdio_cddap_close_no_free_cdio(drive);
        return nullptr;
    }
    // The full mode includes the never-skip bit, so the XOR clears it and leaves the other checks
    // on.
    cdio_paranoia_modeset(paranoia, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
    return std::unique_ptr<ParanoiaReader>(new ParanoiaReader(cdio, drive, paranoia));
}

ParanoiaReader::~ParanoiaReader() {
    // Torn down in reverse order of creation, as each layer uses the one below it.
    cdio_paranoia_free(m_paranoia);
    cdio_cddap_close_no_free_cdio(m_drive);
    cdio_destroy(m_cdio);
}

ReadResult ParanoiaReader::Read(int32_t lsn, int count, uint8_t* out) {
    if (lsn != m_next) {
        cdio_paranoia_seek(m_paranoia, lsn, SEEK_SET);
        m_next = lsn;
    }
    for (int i = 0; i < count; ++i) {
        const int16_t* sector = cdio_paranoia_read_limited(m_paranoia, NoProgress, kRetries);
        if (!sector) {
            // No sector from 0 up equals -1, so the next such read seeks instead of trusting a
            // cursor left by the failure.
            m_next = -1;
            return ReadResult::Gone;
        }
        // Paranoia hands out host-order samples; the ring expects little-endian.
        for (int k = 0; k < CDIO_CD_FRAMESIZE_RAW / 2; ++k) {
            const auto v = uint16_t(sector[k]);
            out[size_t(i) * CDIO_CD_FRAMESIZE_RAW + size_t(k) * 2] = uint8_t(v & 0xFF);
            out[size_t(i) * CDIO_CD_FRAMESIZE_RAW + size_t(k) * 2 + 1] = uint8_t(v >> 8);
        }
        ++m_next;
    }
    return ReadResult::Ok;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paranoia_secure_reader.h"

#include "platform/cdio_layout.h"
#include "platform/physical_drive.h"


#include <cstring>

namespace dm {
namespace {

// Paranoia's callback takes no context: the reading thread's own flag.
thread_local bool t_damaged = false;

// Reads a physical disc for archiving and reports which reads suffered. Open fills an empty reader
// step by step, and the destructor releases whatever stages were reached. During Read, paranoia
// calls back here on the reading thread; the flag is cleared before each sector and checked after
// it, which ties the damage to that sector.
void NoteDamage(long, paranoia_cb_mode_t mode) {
    if (mode == PARANOIA_CB_SKIP || mode == PARANOIA_CB_READERR)
        t_damaged = true;
}

} // namespace

std::unique_ptr<ParanoiaSecureReader> ParanoiaSecureReader::Open(const std::string& device, std::string& error) {
    QuietCdioLog();
    std::unique_ptr<ParanoiaSecureReader> r(new ParanoiaSecureReader());
    r->m_path = device.empty() ? DefaultCdDrive() : device;
    if (r->m_path.empty()) {
        // From here on a plain return is enough on failure: the unique_ptr destroys the reader,
        // whose handles start as null.
        error = "no CD drive found";
        return nullptr;
    }
    r->m_cdio = cdio_open(r->m_path.c_str(), DRIVER_LINUX);
    if (!r->m_cdio) {
        error = r->m_path + ": the drive cannot be opened";
        return nullptr;
    }
    auto layout = ReadCdioLayout(r->m_cdio);
    if (!layout) {
        error = r->m_path + ": no disc with tracks";
        return nullptr;
    }
    r->m_layout = std::move(*layout);
    lsn_t lastSession = 0;
    // The session start is an LSN, while the layout counts frames from 150 earlier: LSN 200000 is
    // passed as 200150. A start of 0 means there is no later session to apply.
    if (cdio_get_last_session(r->m_cdio, &lastSession) == DRIVER_OP_SUCCESS && lastSession > 0)
        r->m_layout.ApplyLastSession(int64_t(lastSession) + CDIO_PREGAP_SECTORS);
    r->m_drive = cdio_cddap_identify_cdio(r->m_cdio, CDDA_MESSAGE_FORGETIT, nullptr);
    // A drive that was identified but would not open stays in m_drive, so the destructor closes
    // it.
    if (!r->m_drive || cdio_cddap_open(r->m_drive) != 0) {
        error = r->m_path + ": the drive cannot read audio sectors";
        return nullptr;
    }
    if (r->m_drive->drive_model)
        r->m_model = r->m_drive->drive_model;
    r->m_paranoia = cdio_paranoia_init(r->m_drive);
    if (!r->m_paranoia) {
        error = r->m_path + ": paranoia cannot start";
        return nullptr;
    }
    // Clears the never-skip bit contained in the full mode; without this a bad sector could hold
    // up the rip without end.
    cdio_paranoia_modeset(r->m_paranoia, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
    return r;
}

// Needs the null checks because Open can give up after any stage. The order matters: paranoia uses
// the drive, and the drive uses the handle.
ParanoiaSecureReader::~ParanoiaSecureReader() {
    if (m_paranoia)
        cdio_paranoia_free(m_paranoia);
    if (m_drive)
        cdio_cddap_close_no_free_cdio(m_drive);
    if (m_cdio)
        cdio_destroy(m_cdio);
}

std::string ParanoiaSecureReader::SourceText() const {
    return "drive " + m_path + (m_model.empty() ? "" : " (" + m_model + ")");
}

std::string ParanoiaSecureReader::ModeText() const {
    return "libcdio-paranoia full mode (verify, overlap, repair), " + std::to_string(kRetries) +
        " retries per sector, then skip and report";
}

std::string ParanoiaSecureReader::Isrc(int n) const { return ReadCdioIsrc(m_cdio, n, m_layout.TrackCount()); }

SecureRead ParanoiaSecureReader::Read(int32_t lsn, int count, uint8_t* out) {
    SecureRead r;
    // Contiguous requests carry on without a seek, so paranoia keeps the overlap it has already
    // gathered.
    if (lsn != m_next) {
        cdio_paranoia_seek(m_paranoia, lsn, SEEK_SET);
        m_next = lsn;
    }
    for (int i = 0; i < count; ++i) {
        t_damaged = false;
        const int16_t* sector = cdio_paranoia_read_limited(m_paranoia, NoteDamage, kRetries);
        uint8_t* to = out + std::size_t(i) * CDIO_CD_FRAMESIZE_RAW;
        if (!sector) {
            // Sectors read before the failure stay valid and the rest become zeros: failing at i =
            // 3 of 10 keeps three sectors and clears seven.
            std::memset(to, 0, std::size_t(count - i) * CDIO_CD_FRAMESIZE_RAW);
            m_next = -1;
            r.ok = false;
            return r;
        }
        // Counts sectors, not events: several skip or read-error callbacks for one sector add one.
        if (t_damaged)
            ++r.damagedSectors;
        // Paranoia hands out host-order samples; the rip wants little-endian.
        for (int k = 0; k < CDIO_CD_FRAMESIZE_RAW / 2; ++k) {
            const auto v = uint16_t(sector[k]);
            to[k * 2] = uint8_t(v & 0xFF);
            to[k * 2 + 1] = uint8_t(v >> 8);
        }
        ++m_next;
    }
    return r;
}

} // namespace dm

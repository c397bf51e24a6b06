// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image_secure_reader.h"

#include "platform/cdio_layout.h"


#include <cstring>

namespace dm {

// Reads a checked cue image for archiving. Open passes the image's handle and layout to the new
// reader, which keeps the handle for sector and ISRC reads and destroys it at the end.
std::unique_ptr<ImageSecureReader> ImageSecureReader::Open(const std::string& cuePath, std::string& error) {
    QuietCdioLog();
    auto image = OpenCheckedCueImage(cuePath, error);
    if (!image)
        return nullptr;
    return std::unique_ptr<ImageSecureReader>(new ImageSecureReader(cuePath, image->cdio, std::move(image->layout)));
}

ImageSecureReader::~ImageSecureReader() { cdio_destroy(m_cdio); }

std::string ImageSecureReader::Isrc(int n) const { return ReadCdioIsrc(m_cdio, n, m_layout.TrackCount()); }

SecureRead ImageSecureReader::Read(int32_t lsn, int count, uint8_t* out) {
    SecureRead r;
    if (cdio_read_audio_sectors(m_cdio, out, lsn, uint32_t(count)) != DRIVER_OP_SUCCESS) {
        // One failure blanks the whole request, even sectors that could have been read; ok tells
        // this apart from real silence.
        std::memset(out, 0, std::size_t(count) * CDIO_CD_FRAMESIZE_RAW);
        r.ok = false;
    }
    return r;
}

} // namespace dm

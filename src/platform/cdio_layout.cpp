#include "platform/cdio_layout.h"

#include <cdio/logging.h>

#include <filesystem>

namespace dm {

std::optional<DiscLayout> ReadCdioLayout(CdIo_t* cdio) {
    if (!cdio) return std::nullopt;
    const track_t first = cdio_get_first_track_num(cdio);
    const track_t count = cdio_get_num_tracks(cdio);
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) return std::nullopt;
    DiscLayout layout;
    for (track_t t = first; t < first + count; ++t) {
        const lba_t lba = cdio_get_track_lba(cdio, t); // LSN + 150
        if (lba == CDIO_INVALID_LBA) return std::nullopt;
        const lba_t pregap = cdio_get_track_pregap_lba(cdio, t);
        layout.tracks.push_back({lba, cdio_get_track_format(cdio, t) == TRACK_FORMAT_AUDIO,
                                 pregap == CDIO_INVALID_LBA || pregap >= lba ? 0 : pregap});
    }
    const lba_t leadOut = cdio_get_track_lba(cdio, CDIO_CDROM_LEADOUT_TRACK);
    if (leadOut == CDIO_INVALID_LBA || leadOut <= layout.tracks.back().frame) return std::nullopt;
    layout.leadOut = leadOut;
    return layout;
}

CdioSectorReader::~CdioSectorReader() { cdio_destroy(m_cdio); }

ReadResult CdioSectorReader::Read(int32_t lsn, int count, uint8_t* out) {
    return cdio_read_audio_sectors(m_cdio, out, lsn, uint32_t(count)) == DRIVER_OP_SUCCESS ? ReadResult::Ok
                                                                                          : ReadResult::Failed;
}

CdIo_t* OpenCueImage(const std::string& cuePath) {
    QuietCdioLog();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(cuePath, ec)) return nullptr;
    return cdio_open_cue(cuePath.c_str());
}

void QuietCdioLog() {
    cdio_log_set_handler([](cdio_log_level_t, const char*) {});
}

} // namespace dm

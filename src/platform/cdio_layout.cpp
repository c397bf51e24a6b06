// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cdio_layout.h"

#include <cdio/logging.h>
#include <cdio/memory.h>

#include "device/cd_time.h"
#include "platform/cd_text_reader.h"
#include "platform/cue_sessions.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace dm {

namespace {

// Tracks and lead-out as libcdio reports them, unchecked.
std::optional<DiscLayout> ReadCdioTracks(CdIo_t* cdio) {
    if (!cdio)
        return std::nullopt;
    const track_t first = cdio_get_first_track_num(cdio);
    const track_t count = cdio_get_num_tracks(cdio);
    // The loop below and callers using tracks.back() rely on at least one track.
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0)
        return std::nullopt;
    DiscLayout layout;
    for (track_t t = first; t < first + count; ++t) {
        const lba_t lba = cdio_get_track_lba(cdio, t); // LSN + 150
        // One unreadable start drops the whole layout, since a skipped track would shift the
        // numbers of those after it.
        if (lba == CDIO_INVALID_LBA)
            return std::nullopt;
        const lba_t pregap = cdio_get_track_pregap_lba(cdio, t);
        // A pregap is kept only when it begins before the track; 0 stands for none.
        layout.tracks.push_back({lba, cdio_get_track_format(cdio, t) == TRACK_FORMAT_AUDIO,
                                 pregap == CDIO_INVALID_LBA || pregap >= lba ? 0 : pregap});
    }
    const lba_t leadOut = cdio_get_track_lba(cdio, CDIO_CDROM_LEADOUT_TRACK);
    if (leadOut == CDIO_INVALID_LBA)
        return std::nullopt;
    layout.leadOut = leadOut;
    return layout;
}

} // namespace

std::string ReadCdioIsrc(CdIo_t* cdio, int n, int trackCount) {
    // Checked before the cast, because track_t is a single byte and 257 would turn into track 1.
    if (n < 1 || n > trackCount)
        return {};
    char* isrc = cdio_get_track_isrc(cdio, track_t(n));
    if (!isrc)
        return {};
    std::string out = isrc;
    cdio_free(isrc);
    return out;
}

std::optional<DiscLayout> ReadCdioLayout(CdIo_t* cdio) {
    auto layout = ReadCdioTracks(cdio);
    // ReadCdioTracks never returns an empty list, so back() is valid here.
    if (!layout || layout->leadOut <= layout->tracks.back().frame)
        return std::nullopt;
    return layout;
}

CdioSectorReader::~CdioSectorReader() { cdio_destroy(m_cdio); }

ReadResult CdioSectorReader::Read(int32_t lsn, int count, uint8_t* out) {
    return cdio_read_audio_sectors(m_cdio, out, lsn, uint32_t(count)) == DRIVER_OP_SUCCESS ? ReadResult::Ok
                                                                                           : ReadResult::Failed;
}

namespace {

// The BIN libcdio reads for a sheet, when it is a regular file: its size in
// sectors, or -1.
int64_t BinFrames(const std::string& cuePath) {
    // Returns the name of the BIN belonging to the sheet in memory the caller must free, or null
    // when libcdio rejects the sheet.
    char* bin = cdio_is_cuefile(cuePath.c_str());
    if (!bin)
        return -1;
    struct stat st;
    const bool regular = ::stat(bin, &st) == 0 && S_ISREG(st.st_mode);
    std::free(bin);
    // The division drops an incomplete last sector: 23620 bytes at 2352 a sector count as 10.
    return regular ? int64_t(st.st_size) / kBytesPerFrame : -1;
}

} // namespace

CdIo_t* OpenCueImage(const std::string& cuePath) {
    QuietCdioLog();
    std::error_code ec;
    // A FIFO in place of either file would stall the reader for good.
    if (!std::filesystem::is_regular_file(cuePath, ec) || BinFrames(cuePath) < 0 || !CueCdTextFileIsSafe(cuePath))
        return nullptr;
    return cdio_open_cue(cuePath.c_str());
}

std::string ImageLayoutFault(const DiscLayout& layout, int64_t binFrames) {
    if (layout.tracks.empty())
        return "トラックがありません";
    for (std::size_t i = 0; i < layout.tracks.size(); ++i) {
        const int64_t f = layout.tracks[i].frame;
        const std::string n = std::to_string(i + 1);
        if (f < kLeadInFrames)
            return "トラック" + n + "の開始位置が負です";
        if (i > 0 && f <= layout.tracks[i - 1].frame)
            return "トラック" + n + "の開始位置が前のトラックより前にあります";
        // Track positions include the lead-in of 150 frames, the BIN does not: with 1000 sectors
        // the last valid start is 1149.
        if (f >= kLeadInFrames + binFrames)
            return "トラック" + n + "がBINファイルの外にあります";
    }
    // The lead-out is the first frame after the disc, so it may equal the limit that a track start
    // must stay below (1150 in that example).
    if (layout.leadOut <= layout.tracks.back().frame || layout.leadOut > kLeadInFrames + binFrames)
        return "ディスクの終わりがBINファイルの外にあります";
    return {};
}

std::optional<CueImage> OpenCheckedCueImage(const std::string& cuePath, std::string& fault) {
    CdIo_t* cdio = OpenCueImage(cuePath);
    if (!cdio) {
        fault = "ディスクイメージを開けません: " + cuePath;
        return std::nullopt;
    }
    // Takes the unchecked tracks, so that ImageLayoutFault can name the exact reason where
    // ReadCdioLayout would only return nullopt.
    auto layout = ReadCdioTracks(cdio);
    const std::string why = layout ? ImageLayoutFault(*layout, BinFrames(cuePath)) : "トラックがありません";
    if (!why.empty()) {
        // On failure no handle reaches the caller, so it has to be destroyed here.
        cdio_destroy(cdio);
        fault = "ディスクイメージを読めません（" + why + "）: " + cuePath;
        return std::nullopt;
    }
    // Comes after the check, which thus judges the layout just as libcdio gave it.
    layout->ApplyTrackSessions(CueTrackSessions(cuePath));
    return CueImage{cdio, std::move(*layout)};
}

void QuietCdioLog() {
    // The handler is global to libcdio: it silences every handle in the process, not just the next
    // one opened.
    cdio_log_set_handler([](cdio_log_level_t, const char*) {});
}

} // namespace dm

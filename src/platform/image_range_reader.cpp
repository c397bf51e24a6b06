// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image_range_reader.h"

#include "device/cd_time.h"
#include "platform/cdio_layout.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace dm {

// Extracts a stretch of one track by turning the millisecond range into absolute samples, clamping
// its end and reading whole sectors in chunks. Each chunk is trimmed to the wanted samples,
// converted to host-order PCM and handed to the consumer before the next one is read. Track and
// range are checked before the first read.
bool ReadImageRange(const std::string& cuePath, int track, int32_t fromMs, int32_t toMs, const PcmConsumer& consume,
                    std::string& error) {
    auto image = OpenCheckedCueImage(cuePath, error);
    if (!image)
        return false;
    CdioSectorReader reader(image->cdio);
    const std::optional<DiscLayout> layout = std::move(image->layout);
    // Must come before the lookups below, which index the track list with track - 1.
    if (track < 1 || track > layout->TrackCount()) {
        error = "no track " + std::to_string(track) + " on the image";
        return false;
    }
    if (!layout->tracks[size_t(track - 1)].audio) {
        error = "track " + std::to_string(track) + " is not audio";
        return false;
    }
    if (fromMs < 0 || toMs <= fromMs) {
        error = "the range must satisfy 0 <= FROM < TO";
        return false;
    }
    const int64_t startMs = FrameToMs(layout->tracks[size_t(track - 1)].frame);
    const int64_t trackEnd = layout->RunEnd(track - 1) * kSamplesPerFrame;
    const int64_t nextTrack = track < layout->TrackCount() ? layout->tracks[size_t(track)].frame * kSamplesPerFrame
                                                           : layout->leadOut * kSamplesPerFrame;
    // The earliest of three limits wins: the requested end, the end of the track's run, and the
    // start of the next track or the lead-out.
    const int64_t end = std::min({MsToSample(startMs + toMs), trackEnd, nextTrack});
    int64_t at = MsToSample(startMs + fromMs);
    if (at >= end) {
        error = "the range starts past the end of the track";
        return false;
    }
    constexpr int kSectors = 75;
    std::vector<uint8_t> bytes(size_t(kSectors) * kBytesPerFrame);
    std::vector<int16_t> pcm(size_t(kSectors) * kSamplesPerFrame * 2);
    while (at < end) {
        const int64_t skip = at % kSamplesPerFrame;
        // Only the first chunk can start inside a sector. With 588 samples per frame, at = 88700
        // gives skip 500, want at most 44100 - 500 = 43600 and 75 sectors from LSN 0; the next
        // chunk then starts at 132300, exactly on LSN 75.
        const int64_t want = std::min<int64_t>(end - at, int64_t(kSectors) * kSamplesPerFrame - skip);
        const int sectors = int((skip + want + kSamplesPerFrame - 1) / kSamplesPerFrame);
        const auto lsn = int32_t(at / kSamplesPerFrame - kLeadInFrames);
        // The consumer already has the earlier chunks when this fails, so false can follow partial
        // output.
        if (reader.Read(lsn, sectors, bytes.data()) != ReadResult::Ok) {
            error = "cannot read sector " + std::to_string(lsn) + " of " + cuePath;
            return false;
        }
        const uint8_t* src = bytes.data() + skip * 4;
        // Joins low byte and high byte explicitly, so the result doesn't depend on the host's byte
        // order: 0x34, 0x12 becomes 0x1234.
        for (int64_t i = 0; i < want * 2; ++i)
            pcm[size_t(i)] = int16_t(uint16_t(src[i * 2]) | uint16_t(src[i * 2 + 1]) << 8);
        consume(pcm.data(), size_t(want));
        at += want;
    }
    return true;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a CUE sheet beside a BIN of 300 sectors: bytes that start
// like a sheet are taken as written, others describe one (tracks, their
// kinds, sessions and INDEX times, any of them out of order or past the
// BIN), so the checks meet sheets libcdio accepts. The sheet is opened and
// checked as the player does; a sheet that passes must give a
// layout inside the BIN with increasing starts, and the drive built on it
// a table of contents, disc identifiers and track geometry without fault.
#include "core/disc_id.h"
#include "device/clock.h"
#include "device/read_toc.h"
#include "platform/cdio_layout.h"
#include "platform/image_drive.h"
#include "platform/null_audio_sink.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int64_t kBinFrames = 300;

const std::string& Cue() {
    static const std::string cue = [] {
        char tmpl[] = "/tmp/discmind-fuzz-cue-XXXXXX";
        const char* d = ::mkdtemp(tmpl);
        const std::string dir = std::string(d ? d : "/tmp") + "/";
        std::ofstream(dir + "disc.bin", std::ios::binary) << std::string(std::size_t(kBinFrames) * 2352, '\x11');
        if (d) {
            static std::string made = dir;
            std::atexit([] {
                std::error_code ec;
                std::filesystem::remove_all(made, ec);
            });
        }
        return dir + "disc.cue";
    }();
    return cue;
}

std::string Msf(unsigned frames) {
    char b[16];
    std::snprintf(b, sizeof b, "%02u:%02u:%02u", frames / 4500, frames / 75 % 60, frames % 75);
    return b;
}

std::string Sheet(const uint8_t* data, std::size_t size) {
    if (size > 0 && (data[0] == 'F' || data[0] == 'R' || data[0] == 'T'))
        return std::string(reinterpret_cast<const char*>(data), size);
    std::string sheet = "FILE \"disc.bin\" BINARY\r\n";
    for (std::size_t i = 0; i + 3 <= size && i / 3 < 20; i += 3) {
        const unsigned kind = data[i], at = unsigned(data[i + 1]) | unsigned(data[i + 2]) << 8;
        char track[64];
        std::snprintf(track, sizeof track, "  TRACK %02u %s\r\n", unsigned(i / 3 + 1),
                      kind & 1 ? "MODE1/2352" : "AUDIO");
        if (kind & 2)
            sheet += "  REM SESSION 0" + std::to_string(1 + (kind >> 2 & 1)) + "\r\n";
        sheet += track;
        if (kind & 8)
            sheet += "    INDEX 00 " + Msf(at > 10 ? at - 10 : 0) + "\r\n";
        sheet += "    INDEX 01 " + Msf(at % 512) + "\r\n";
    }
    return sheet;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string& cue = Cue();
    {
        std::ofstream out(cue, std::ios::binary | std::ios::trunc);
        out << Sheet(data, size);
    }
    dm::QuietCdioLog();
    std::string fault;
    auto image = dm::OpenCheckedCueImage(cue, fault);
    if (!image) {
        if (fault.empty())
            std::abort();
        return 0;
    }
    const dm::DiscLayout& l = image->layout;
    for (std::size_t i = 0; i < l.tracks.size(); ++i) {
        if (l.tracks[i].frame < 150 || (i > 0 && l.tracks[i].frame <= l.tracks[i - 1].frame))
            std::abort();
        if (l.RunEnd(int(i)) > l.leadOut)
            std::abort();
        if (l.TrackAt(l.tracks[i].frame) != int(i))
            std::abort();
    }
    if (l.leadOut > 150 + kBinFrames || l.AudioEnd() > l.leadOut)
        std::abort();
    cdio_destroy(image->cdio);

    dm::ManualClock clock;
    dm::ImageDrive drive(cue, std::make_unique<dm::NullAudioSink>(clock), clock);
    try {
        drive.Open();
    } catch (...) {
        std::abort(); // the same sheet passed the check above
    }
    if (drive.IsReady()) {
        const dm::Toc toc = dm::ReadToc(drive);
        dm::TrackList tracks;
        if (dm::CurrentDiscID(toc) && dm::OldDiscID(toc))
            dm::FillTrackGeometry(toc, tracks);
        dm::TocLengths lengths{};
        dm::FillTocLengths(toc, lengths);
    }
    drive.Close();
    return 0;
}

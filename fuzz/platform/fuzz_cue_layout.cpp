// Any bytes as a CUE sheet beside a BIN of 300 sectors. The sheet is
// opened and checked as the player does; a sheet that passes must give a
// layout inside the BIN with increasing starts, and the drive built on it
// a table of contents, disc identifiers and track geometry without fault.
#include "core/disc_id.h"
#include "device/clock.h"
#include "device/read_toc.h"
#include "platform/cdio_layout.h"
#include "platform/image_drive.h"
#include "platform/null_audio_sink.h"

#include <cstdint>
#include <cstdlib>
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
        return dir + "disc.cue";
    }();
    return cue;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string& cue = Cue();
    {
        std::ofstream out(cue, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    dm::QuietCdioLog();
    std::string fault;
    auto image = dm::OpenCheckedCueImage(cue, fault);
    if (!image) {
        if (fault.empty()) std::abort();
        return 0;
    }
    const dm::DiscLayout& l = image->layout;
    for (std::size_t i = 0; i < l.tracks.size(); ++i) {
        if (l.tracks[i].frame < 150 || (i > 0 && l.tracks[i].frame <= l.tracks[i - 1].frame)) std::abort();
        const int64_t end = l.AudioEnd(int(i));
        if (l.tracks[i].audio && (end <= l.tracks[i].frame || end > l.leadOut)) std::abort();
        if (l.TrackAt(l.tracks[i].frame) != int(i)) std::abort();
    }
    if (l.leadOut > 150 + kBinFrames) std::abort();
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
        if (dm::CurrentDiscID(toc) && dm::OldDiscID(toc)) dm::FillTrackGeometry(toc, tracks);
        dm::TocLengths lengths{};
        dm::FillTocLengths(toc, lengths);
    }
    drive.Close();
    return 0;
}

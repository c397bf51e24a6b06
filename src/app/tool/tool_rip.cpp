// SPDX-License-Identifier: GPL-3.0-or-later
// rip DEVICE_OR_IMAGE --out DIR [--folder COLLECTION [--dcdb DCDB]] [--offset SAMPLES]
//     [--accuraterip URL] [--quiet]
// One FLAC file per audio track with a cue sheet and a log beside them.
// stdout, per track:
//   Track 01: /music/A/B/01 x.flac crc 1A2B3C4D ar v1 0F0F0F0F v2 12345678 accurate (confidence 3)
// stderr: a progress line unless --quiet. Exit 0 when every track is
// accurate or could not be checked, 1 when one is not accurate, 3 when a
// read (or write) failed, 64 on a usage error.
#include "app/tool/tool_rip.h"

#include "archive/qt_ar_lookup.h"
#include "archive/rip_job.h"
#include "archive/rip_log.h"
#include "archive/rip_settings.h"
#include "config/settings_file.h"
#include "device/clock.h"
#include "device/device_error.h"
#include "platform/drive_for_path.h"
#include "platform/null_audio_sink.h"
#include "platform/secure_reader_factory.h"

#include <QCoreApplication>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>

namespace dmtool {
namespace {

// CmdRip combines the command line with the saved settings, opens the source, settles which album
// it is and runs one RipJob, whose outcome supplies both the printed lines and the exit code. The
// album comes from the collection folders when the disc is known there, otherwise from the
// source's own CD-Text, which ReadSourceCdText fetches through a separate device. The signal
// handlers do nothing but set g_cancel, which is handed to the job, so an interrupted rip still
// comes back here to be reported.
std::atomic<bool> g_cancel{false};

void PrintProgress(const dm::RipProgress& p) {
    // Adding 0.5 before the cut to int rounds to the nearest second: 89.6 becomes 90 and prints as
    // 01:30.
    const int left = int(p.secondsLeft + 0.5);
    // The leading \r makes each report overwrite the one before. The fractions are cut, not
    // rounded, so 0.999 shows 99% and 100% appears only once the fraction reaches 1.
    std::fprintf(stderr, "\rtrack %02d (%d/%d) %3d%%  disc %3d%%  %5.1fx  left %02d:%02d ", p.track, p.trackIndex + 1,
                 p.trackCount, int(p.trackFraction * 100), int(p.totalFraction * 100), p.speed, left / 60, left % 60);
    std::fflush(stderr);
}

// The CD-Text of the source; none when it cannot be read (the rip goes on
// without titles then).
dm::CdText ReadSourceCdText(const std::string& source) {
    dm::SteadyClock clock;
    // Only the text is wanted, so the drive gets a sink that plays nothing.
    auto device = dm::MakeDriveForPath(source, std::make_unique<dm::NullAudioSink>(clock), clock);
    dm::CdText text;
    try {
        device->Open();
        if (device->IsReady())
            text = device->ReadCdText();
        device->Close();
    } catch (const dm::DeviceError&) {
        // Any DeviceError gives empty CD-Text, even one that Close throws after the text was read.
        return {};
    }
    return text;
}

int CmdRip(Args& args) {
    const std::string source = args.Positional("DEVICE_OR_IMAGE");
    const std::string out = FolderArg(args.Option("out"));
    const auto folder = args.OptionalOption("folder");
    const auto dcdb = args.OptionalOption("dcdb");
    const auto offset = args.OptionalOption("offset");
    const auto database = args.OptionalOption("accuraterip");
    const bool quiet = args.Flag("quiet");
    args.Finish();

    dm::RipSettings settings = dm::LoadRipSettings(dm::SettingsFile::DefaultPath());
    dm::RipOptions options;
    std::error_code ec;
    // The error_code overload keeps a failing lookup of the current folder from throwing.
    // lexically_normal folds dots without touching the disk: "../music/" given in /home becomes
    // /music/.
    options.musicFolder = FolderArg(std::filesystem::absolute(out, ec).lexically_normal().string());
    options.namePattern = settings.NamePattern;
    options.flacLevel = settings.FlacLevel;
    options.hiddenTrack = settings.HiddenTrack;
    // The command line wins over the saved offset, and only the typed value is range-checked here.
    options.readOffset =
        offset ? int(Args::ToInt(*offset, "--offset", -dm::kMaxReadOffset, dm::kMaxReadOffset)) : settings.ReadOffset;
    // An --accuraterip given with an empty value still replaces the saved address; the empty root
    // then means no lookup object is made below.
    const std::string root = database ? *database : settings.AccurateRip;

    std::string error;
    // A source that cannot be opened comes back as null with the reason in error, and counts as a
    // read failure (exit 3).
    auto reader = dm::OpenSecureReader(source, error);
    if (!reader)
        return Fail(error, 3);
    const dm::IdentificationFolders folders{folder ? FolderArg(*folder) : std::string(),
                                            dcdb ? FolderArg(*dcdb) : std::string(), dcdb.has_value()};
    dm::RipAlbum album = dm::LoadRipAlbum(folders, reader->Layout());
    if (!album.known)
        album = dm::CdTextRipAlbum(dm::TocFromLayout(reader->Layout()), ReadSourceCdText(source));
    if (album.fromCdText)
        std::fprintf(stderr, "discmind-tool: the disc is not in the collection: it is saved under its CD-Text\n");
    else if (!album.known)
        std::fprintf(stderr,
                     "discmind-tool: the disc is not in the collection: it is saved as \"New CD\" with "
                     "\"Track NN\" titles\n");

    // QCoreApplication keeps references to argc and argv, so both must outlive app; being declared
    // first, they are destroyed after it.
    int argc = 1;
    char name[] = "discmind-tool";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    std::unique_ptr<dm::QtArLookup> lookup;
    if (!root.empty())
        lookup = std::make_unique<dm::QtArLookup>(root);
    // Until this point a signal ends the process in the default way. From here on it only sets the
    // flag, as little else is permitted inside a handler.
    std::signal(SIGINT, [](int) { g_cancel = true; });
    std::signal(SIGTERM, [](int) { g_cancel = true; });

    // The album is moved into the job and must not be used afterwards. The reader and the lookup
    // stay owned here and are declared earlier, so they outlive the job; the lookup pointer is
    // null when there is no root.
    dm::RipJob job(*reader, std::move(album), options, lookup.get());
    const dm::RipOutcome o = job.Run(quiet ? dm::RipProgressFn() : dm::RipProgressFn(PrintProgress), g_cancel);
    // Ends the progress line, which \r had left open.
    if (!quiet)
        std::fprintf(stderr, "\n");
    for (const dm::RipTrackResult& t : o.tracks) {
        std::string result = dm::VerdictText(t.verdict);
        // Track number 0 is the hidden track; its label replaces the verdict text.
        if (t.number == 0)
            result = "hidden track";
        if (!t.Good())
            result += t.error.empty() ? ", read errors" : ", " + t.error;
        std::printf("Track %02d: %s crc %s ar v1 %s v2 %s %s\n", t.number, t.written ? t.file.c_str() : "-",
                    dm::Hex8(t.crc).c_str(), dm::Hex8(t.arV1).c_str(), dm::Hex8(t.arV2).c_str(), result.c_str());
    }
    // Pushes the track lines out before the summary goes to stderr, so the order holds when both
    // streams end up in one place.
    std::fflush(stdout);
    if (!quiet) {
        std::fprintf(stderr, "%s\n", o.SummaryLine().c_str());
        if (!o.logPath.empty())
            std::fprintf(stderr, "log: %s\n", o.logPath.c_str());
    }
    if (!o.error.empty())
        std::fprintf(stderr, "discmind-tool: %s\n", o.error.c_str());
    return o.ExitCode();
}

} // namespace

std::vector<Command> RipCommands() {
    return {
        {"rip",
         "DEVICE_OR_IMAGE --out DIR [--folder COLLECTION [--dcdb DCDB]] [--offset SAMPLES] [--accuraterip URL] "
         "[--quiet]",
         CmdRip},
    };
}

} // namespace dmtool

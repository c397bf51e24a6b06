// SPDX-License-Identifier: GPL-3.0-or-later
// Device commands: toc, cdtext, make-image, extract.
#include "app/tool/tool_device.h"

#include "app/tool/tool_cdtext.h"
#include "core/disc_id.h"
#include "device/cd_time.h"
#include "device/clock.h"
#include "device/read_toc.h"
#include "media/wave_recorder.h"
#include "platform/drive_for_path.h"
#include "platform/image_range_reader.h"
#include "platform/null_audio_sink.h"
#include "platform/test_image_writer.h"

#include <cstdio>

namespace dmtool {

namespace {

// These commands read a disc's table of contents, write test images and cut a range of an image
// into a wave file; the table at the end also lists the cdtext command. Text arguments are first
// turned into tracks, CD-Text and checked numbers, and only then is a device or file used. The
// library calls for images and waves report failure through a bool and an error string, whereas
// the drive throws DeviceError, caught here around Open.
int CmdToc(Args& args) {
    const std::string source = args.Positional("DEVICE_OR_IMAGE");
    args.Finish();
    dm::SteadyClock clock;
    // Nothing is played: the silent output keeps the tool free of Qt.
    auto device = dm::MakeDriveForPath(source, std::make_unique<dm::NullAudioSink>(clock), clock);
    try {
        device->Open();
    } catch (const dm::DeviceError& e) {
        return Fail(e.Text());
    }
    if (!device->IsReady())
        return Fail("no disc in " + source);
    const dm::Toc toc = dm::ReadToc(*device);
    // The arrays count from 0, but the printed number and IsAudioTrack count from 1, hence the i +
    // 1.
    for (int i = 0; i < toc.TrackCount(); ++i)
        std::printf("%d %d %d %s\n", i + 1, int(toc.starts[size_t(i)]), int(toc.lengths[size_t(i)]),
                    dm::IsAudioTrack(toc, i + 1) ? "audio" : "data");
    std::printf("audio-end %d\n", int(dm::AudioEndPosition(toc)));
    const auto cur = dm::CurrentDiscID(toc);
    const auto old = dm::OldDiscID(toc);
    // The track lines are already printed at this point, so a disc without identifiers still shows
    // its table before the command fails.
    if (!cur || !old)
        return Fail("track count out of range");
    std::printf("discid %s %s\n", dm::DiscIdText(*cur).c_str(), dm::DiscIdText(*old).c_str());
    device->Close();
    return 0;
}

// "5,6,d10": seconds per track, a "d" before a data track.
std::vector<dm::TestImageTrack> ImageTracks(const std::string& text) {
    std::vector<dm::TestImageTrack> tracks;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t comma = text.find(',', pos);
        std::string part = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        // The mark is cut off before the number is read: "d10" becomes 10 seconds of data. A "d"
        // alone leaves an empty part, which ToInt refuses.
        const bool data = !part.empty() && (part[0] == 'd' || part[0] == 'D');
        if (data)
            part.erase(0, 1);
        // The limit is 99 minutes, or 5940 seconds, for each track, not for the whole image.
        const int64_t seconds = Args::ToInt(part, "--tracks", 0, 99 * 60);
        tracks.push_back({seconds * dm::kFramesPerSecond, data});
        if (comma == std::string::npos)
            break;
        pos = comma + 1;
    }
    return tracks;
}

// "a|b|c": one text per track.
std::vector<std::string> SplitBars(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t bar = text.find('|', pos);
        parts.push_back(text.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos));
        if (bar == std::string::npos)
            return parts;
        pos = bar + 1;
    }
}

// --cdtext ms-jis|latin1|ascii|sheet with --title, --artist, --titles and
// --artists (texts in UTF-8, one per track separated by "|").
dm::TestImageText ImageText(Args& args, std::size_t trackCount) {
    dm::TestImageText text;
    // All five options are taken out of the arguments before any check, so the caller's Finish
    // does not see them as leftovers.
    const auto form = args.OptionalOption("cdtext");
    const auto title = args.OptionalOption("title");
    const auto artist = args.OptionalOption("artist");
    const auto titles = args.OptionalOption("titles");
    const auto artists = args.OptionalOption("artists");
    if (!form) {
        // Without a form there is nowhere to write the texts, so they are refused instead of being
        // dropped silently.
        if (title || artist || titles || artists)
            throw UsageError{"CD-Text texts need --cdtext"};
        return text;
    }
    text.form = dm::TestImageText::Form::PackFile;
    if (*form == "ms-jis")
        text.block.charset = dm::kCdTextMsJis;
    else if (*form == "latin1")
        text.block.charset = dm::kCdTextLatin1;
    else if (*form == "ascii")
        text.block.charset = dm::kCdTextAscii;
    else if (*form == "sheet")
        text.form = dm::TestImageText::Form::SheetLines;
    else
        throw UsageError{"--cdtext is ms-jis, latin1, ascii or sheet"};
    // The language follows from the character set: ms-jis is marked Japanese, the others English.
    // The sheet form sets no character set, so its language depends on the block's default.
    text.block.language = text.block.charset == dm::kCdTextMsJis ? dm::kCdTextJapanese : dm::kCdTextEnglish;
    text.block.disc.title = title.value_or("");
    text.block.disc.performer = artist.value_or("");
    text.block.tracks.resize(trackCount);
    const auto titleList = titles ? SplitBars(*titles) : std::vector<std::string>{};
    const auto artistList = artists ? SplitBars(*artists) : std::vector<std::string>{};
    // Keeps the two loops below inside the resized track list. Fewer texts than tracks are
    // accepted, and the remaining tracks keep empty ones.
    if (titleList.size() > trackCount || artistList.size() > trackCount)
        throw UsageError{"more CD-Text titles or artists than tracks"};
    for (std::size_t i = 0; i < titleList.size(); ++i)
        text.block.tracks[i].title = titleList[i];
    for (std::size_t i = 0; i < artistList.size(); ++i)
        text.block.tracks[i].performer = artistList[i];
    return text;
}

int CmdMakeImage(Args& args) {
    const std::string cue = args.Positional("OUT.cue");
    const auto tracks = ImageTracks(args.Option("tracks"));
    const bool sessions = args.Flag("sessions");
    // Needs the track count, so --tracks is parsed first; it must also run before Finish because
    // it takes its own options out of the arguments.
    const dm::TestImageText text = ImageText(args, tracks.size());
    args.Finish();
    if (!dm::IsCueImagePath(cue))
        throw UsageError{"the image name must end in .cue"};
    std::string error;
    if (!dm::WriteTestImage(cue, tracks, sessions, text, error))
        return Fail(error);
    return 0;
}

// The five words are positional and each call takes the next one, so the order of these reads is
// the order on the command line.
int CmdExtract(Args& args) {
    const std::string image = args.Positional("IMAGE");
    const int64_t track = Args::ToInt(args.Positional("TRACK"), "TRACK", 1, 99);
    const int64_t from = Args::ToInt(args.Positional("FROM_MS"), "FROM_MS");
    const int64_t to = Args::ToInt(args.Positional("TO_MS"), "TO_MS");
    const std::string out = args.Positional("OUT.wav");
    args.Finish();
    // ToInt has already limited each number alone; what is new here is that the range must not be
    // empty or reversed. FROM_MS 500 with TO_MS 500 is refused.
    if (track < 1 || track > 99 || from < 0 || to > INT32_MAX || from >= to)
        throw UsageError{"TRACK must be 1..99 and 0 <= FROM_MS < TO_MS"};
    dm::WaveRecorder recorder;
    recorder.Begin();
    std::string error;
    // The reader hands over the samples in pieces through the callback, and the recorder collects
    // them between Begin and End.
    const bool read = dm::ReadImageRange(
        image, int(track), int32_t(from), int32_t(to),
        [&](const int16_t* pcm, std::size_t frames) { recorder.OnPcm(pcm, frames); }, error);
    recorder.End();
    // Save runs only after a successful read, so a failed read writes no output file, and error
    // holds the message of whichever step failed.
    if (!read || !recorder.Save(out, error))
        return Fail(error);
    return 0;
}

} // namespace

std::vector<Command> DeviceCommands() {
    return {
        {"toc", "DEVICE_OR_IMAGE", CmdToc},
        {"cdtext", "DEVICE_OR_IMAGE [--language ja|en|...]", CmdCdText},
        {"make-image",
         "OUT.cue --tracks SECONDS,dSECONDS,... [--sessions] [--cdtext ms-jis|latin1|ascii|sheet --title T "
         "--artist A --titles T1|T2|... --artists A1|A2|...]",
         CmdMakeImage},
        {"extract", "IMAGE TRACK FROM_MS TO_MS OUT.wav", CmdExtract},
    };
}

} // namespace dmtool

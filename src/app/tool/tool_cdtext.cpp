// SPDX-License-Identifier: GPL-3.0-or-later
// The cdtext command: the CD-Text of a drive or a CUE image.
#include "app/tool/tool_cdtext.h"

#include "device/cd_text.h"
#include "device/clock.h"
#include "platform/drive_for_path.h"
#include "platform/null_audio_sink.h"

#include <cstdio>

namespace dmtool {

// Checks the arguments, reads the CD-Text from the drive or image, then picks one language block
// and prints its titles and artists. A bad language name is a usage error raised before the device
// is opened. Device errors and a missing disc give kExitServer, while a readable disc without a
// suitable block gives 1.
int CmdCdText(Args& args) {
    const std::string source = args.Positional("DEVICE_OR_IMAGE");
    const auto languageName = args.OptionalOption("language");
    args.Finish();
    std::optional<int> language;
    if (languageName) {
        language = dm::CdTextLanguageCode(*languageName);
        if (!language)
            throw UsageError{"unknown language: " + *languageName};
    }
    dm::SteadyClock clock;
    auto device = dm::MakeDriveForPath(source, std::make_unique<dm::NullAudioSink>(clock), clock);
    dm::CdText text;
    try {
        device->Open();
        if (!device->IsReady())
            return Fail("no disc in " + source, kExitServer);
        text = device->ReadCdText();
        device->Close();
    } catch (const dm::DeviceError& e) {
        return Fail(e.Text(), kExitServer);
    }
    // A requested language has no fallback: if its block is absent the command fails, even when
    // the disc has others. Without the option the library picks the block.
    const dm::CdTextBlock* block = language ? dm::CdTextBlockOfLanguage(text, *language) : dm::PickCdTextBlock(text);
    if (!block)
        return Fail(language ? "no CD-Text in that language on " + source : "no CD-Text on " + source);
    std::printf("Title: %s\n", block->disc.title.c_str());
    std::printf("Artist: %s\n", block->disc.performer.c_str());
    for (std::size_t i = 0; i < block->tracks.size(); ++i) {
        const dm::CdTextEntry& t = block->tracks[i];
        std::printf("Track %02d: %s\n", int(i + 1), t.title.c_str());
        // A track artist is printed only when it adds something to the disc's artist line above.
        if (!t.performer.empty() && t.performer != block->disc.performer)
            std::printf("Track %02d artist: %s\n", int(i + 1), t.performer.c_str());
    }
    return 0;
}

} // namespace dmtool

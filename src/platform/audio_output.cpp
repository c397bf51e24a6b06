// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio_output.h"

#include "platform/fallback_audio_sink.h"
#include "platform/null_audio_sink.h"
#include "platform/qt_audio_sink.h"

#include <cstdlib>
#include <cstring>

namespace dm {

// Returns the null sink alone if DISCMIND_AUDIO is exactly "null" or there is no output device;
// otherwise a FallbackAudioSink that owns the Qt sink and the null one.
std::unique_ptr<AudioSink> MakeAudioSink(const Clock& clock) {
    auto null = std::make_unique<NullAudioSink>(clock);
    const char* forced = std::getenv("DISCMIND_AUDIO");
    if ((forced && std::strcmp(forced, "null") == 0) || !QtAudioSink::HasOutputDevice())
        return null;
    return std::make_unique<FallbackAudioSink>(std::make_unique<QtAudioSink>(), std::move(null));
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picks the audio output: the desktop's sound server when there is one,
// with the null output behind it for the moment the server refuses a
// stream; the null output alone on machines without any device or
// without a QCoreApplication (command-line tool, tests). Setting the
// environment variable DISCMIND_AUDIO=null forces silence.
#include "device/clock.h"
#include "media/audio_sink.h"

#include <memory>

namespace dm {

std::unique_ptr<AudioSink> MakeAudioSink(const Clock& clock);

} // namespace dm

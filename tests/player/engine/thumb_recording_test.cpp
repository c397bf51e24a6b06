// SPDX-License-Identifier: GPL-3.0-or-later
// Thumb mode with the real wave device: the simulated drive plays its test
// tones into the recorder, and each track's snippet lands as a WAV.
#include "player/engine/engine_harness.h"

#include "media/wave_device.h"
#include "media/wave_file.h"
#include "platform/null_audio_sink.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

TEST(ThumbRecording, EveryTrackGetsItsSnippetAsAWave) {
    EngineHarness h;
    WaveDevice wave(std::make_unique<NullAudioSink>(h.clock));
    h.settings.option.ThumbTime = 0; // 5 seconds
    h.settings.option.ThumbPos = 1;
    SimDisc d = SimDisc::FromLengths({40000, 30000, 20000});
    d.audio = true;
    const std::string base = h.StoreAlbum(d);
    h.Insert(d);
    h.drive.SetPcmTap(&wave.RecordingInput());
    PlayerEngine engine(h.state, h.drive, h.settings, h.display, h.timers, h.messages, h.lookup, wave);
    engine.Tick();
    engine.EnterMode(PlayMode::Thumb);
    for (int t = 0; t < 60000 && h.state.playMode == PlayMode::Thumb; t += 500) {
        h.clock.Advance(500);
        engine.Tick();
    }
    ASSERT_EQ(h.state.playMode, PlayMode::Normal);
    for (int track = 1; track <= 3; ++track) {
        const std::string path = ThumbnailPath(h.settings.RecordFolder, base, track);
        const auto data = LoadWave(path);
        ASSERT_TRUE(data) << path;
        // The snippet and the half second until the tick saw the range end.
        const int32_t ms = wave.WaveLength(path);
        EXPECT_GE(ms, 5000) << track;
        EXPECT_LE(ms, 6000) << track;
        EXPECT_EQ(h.display.rows[std::size_t(track - 1)].icon, 3);
    }
    EXPECT_EQ(wave.DeviceId(), -1);
}

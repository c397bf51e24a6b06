// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop output on this machine, whatever it offers: a sound server,
// a device that refuses streams, or nothing. Playback must go on in every
// case. Runs in real time for a fraction of a second.
#include "platform/image_fixture.h"

#include "device/cd_time.h"
#include "platform/audio_output.h"
#include "platform/digital_playback.h"
#include "platform/image_drive.h"
#include "platform/qt_audio_sink.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class SilentSource : public dm::PcmSource {
public:
    void Pull(int16_t* out, size_t frames, int) override { std::fill(out, out + frames * 2, int16_t(0)); }
};

TEST(QtAudioSink, StartsOrRefusesWithoutCrashing) {
    dm::QtAudioSink sink;
    SilentSource source;
    const bool started = sink.Start(dm::AudioFormat{44100, 2}, &source);
    EXPECT_EQ(sink.IsRunning(), started);
    if (!dm::QtAudioSink::HasOutputDevice()) {
        EXPECT_FALSE(started);
    }
    sink.Stop();
    EXPECT_FALSE(sink.IsRunning());
}

TEST(AudioOutput, ImagePlaysInRealTimeWhateverTheOutput) {
    dmtest::TempImage image({5});
    dm::SteadyClock clock;
    dm::ImageDrive drive(image.cue(), dm::MakeAudioSink(clock), clock);
    drive.Open();
    drive.SetStart(2000);
    drive.SetEnd(2300);
    drive.Play();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (drive.Mode() == dm::DeviceMode::Playing && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(drive.Mode(), dm::DeviceMode::Stopped);
    EXPECT_EQ(drive.Position(), 2300);
}

} // namespace

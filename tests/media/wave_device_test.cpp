// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image_fixture.h"
#include "platform/dying_sink.h"

#include "device/cd_time.h"
#include "device/test_tone.h"
#include "media/wave_device.h"
#include "media/wave_file.h"
#include "platform/fallback_audio_sink.h"
#include "platform/image_drive.h"
#include "platform/null_audio_sink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Records disc playback into small mono WAV files and plays such files back, checked against a
// clock moved by hand instead of real time. PCM reaches the device through RecordingInput, counts
// between StartRecording and FinishRecording, and is then saved or discarded; PlayThumbnail,
// WavePosition and CloseWave handle playback. Both uses share one device: DeviceId is 1 while it
// is busy and -1 once it is free, and playback is refused during a recording. Time moves when a
// test calls clock.Advance, so positions can be compared exactly.
class WaveDeviceTest : public ::testing::Test {
protected:
    WaveDeviceTest() : wave(std::make_unique<dm::NullAudioSink>(clock)) {}
    // Declared before wave, because members are built in declaration order and the constructor
    // hands this clock to the sink.
    dm::ManualClock clock{1000};
    dm::WaveDevice wave;
};

// A trailing slash on the root makes no difference, and track 7 is padded to 07.
TEST(ThumbnailPath, FolderNameAndTwoDigitTrack) {
    EXPECT_EQ(dm::ThumbnailPath("/data/Record/", "0A1B2C3D", 7), "/data/Record/0A1B2C3D/07.WAV");
    EXPECT_EQ(dm::ThumbnailPath("/data/Record", "0A1B2C3D_2", 12), "/data/Record/0A1B2C3D_2/12.WAV");
    EXPECT_EQ(dm::ThumbnailFolder("/r/", "X"), "/r/X");
}

TEST_F(WaveDeviceTest, RecordsTheRangeThePlayerPlays) {
    dmtest::TempImage image({5, 6});
    dm::ImageDrive drive(image.cue(), std::make_unique<dm::NullAudioSink>(clock), clock);
    drive.Open();
    // The tap is in place for both plays, so the device itself must drop the 500 ms played first
    // for the length check below to hold.
    drive.SetPcmTap(&wave.RecordingInput());
    // Audio before the recording starts is not part of it.
    drive.SetStart(2000);
    drive.SetEnd(2500);
    drive.Play();
    clock.Advance(1000);
    ASSERT_EQ(drive.Position(), 2500);

    ASSERT_TRUE(wave.StartRecording());
    EXPECT_EQ(wave.DeviceId(), 1);
    // Track 1 lasts 5 s after a 2000 ms lead-in, so track 2 begins at 2000 + 5000 = 7000; the
    // range runs from 1.5 s to 3.5 s inside it.
    const int32_t from = 7000 + 1500, to = 7000 + 3500;
    drive.SetStart(from);
    drive.SetEnd(to);
    drive.Play();
    // Six steps of 500 ms make 3000 ms, past the 2000 ms range, so the position must stop at the
    // range's end.
    for (int tick = 0; tick < 6; ++tick) {
        clock.Advance(500);
        drive.Position();
    }
    ASSERT_EQ(drive.Position(), to);
    const std::string folder = (image.dir() / "0A1B2C3D").string();
    // FinishRecording needs an existing folder; a later test shows the save failing without one.
    std::filesystem::create_directories(folder);
    wave.FinishRecording(true, folder, "02");
    ASSERT_TRUE(wave.LastSaveSucceeded());
    EXPECT_EQ(wave.DeviceId(), -1);

    const auto data = dm::LoadWave(folder + "/02.WAV");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->info.sampleRate, 22050);
    EXPECT_EQ(data->info.channels, 1);
    // 2000 ms are 88200 frames at 44100 Hz, and about half as many at the file's 22050 Hz.
    const int64_t cdFrames = dm::MsToSample(to) - dm::MsToSample(from);
    EXPECT_EQ(data->info.frames, dm::ThumbnailFramesFor(cdFrames));
    EXPECT_EQ(dm::WaveDevice(std::make_unique<dm::NullAudioSink>(clock)).WaveLength(folder + "/02.WAV"), 2000);

    // The content is track 2's tone mixed to mono, at half the rate.
    const int64_t offset = dm::MsToSample(from) - dm::MsToSample(7000);
    double worst = 0;
    // One wave frame covers two CD frames, hence 2 * m. The first and last 100 frames are left
    // out, so the bound applies to the inner part of the recording.
    for (int64_t m = 100; m + 100 < data->info.frames; ++m) {
        int16_t l, r;
        dm::TestToneSample(2, offset + 2 * m, 6 * 44100, l, r);
        const double expected = (l + r) / 2.0;
        worst = std::max(worst, std::fabs(expected - data->samples[size_t(m)]));
    }
    // One percent of full scale, about 328 steps.
    EXPECT_LT(worst, 0.01 * 32768);
}

TEST_F(WaveDeviceTest, DiscardedRecordingLeavesNoFile) {
    ASSERT_TRUE(wave.StartRecording());
    EXPECT_FALSE(wave.StartRecording()); // one device at a time
    int16_t pcm[200] = {};
    wave.RecordingInput().OnPcm(pcm, 100);
    // The process id keeps simultaneous runs out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("dm-wave-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // A deliberate discard reports false as well, so LastSaveSucceeded alone cannot tell it from a
    // failed save.
    wave.FinishRecording(false, dir.string(), "01");
    EXPECT_FALSE(wave.LastSaveSucceeded());
    EXPECT_FALSE(std::filesystem::exists(dir / "01.WAV"));
    // A track text that is not a number never names a file elsewhere.
    ASSERT_TRUE(wave.StartRecording());
    wave.FinishRecording(true, dir.string(), "../01");
    EXPECT_FALSE(wave.LastSaveSucceeded());
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    // A folder that does not exist: the save fails, the device is closed.
    ASSERT_TRUE(wave.StartRecording());
    wave.FinishRecording(true, (dir / "missing").string(), "01");
    EXPECT_FALSE(wave.LastSaveSucceeded());
    EXPECT_EQ(wave.DeviceId(), -1);
    std::filesystem::remove_all(dir);
}

// Adds a temporary folder with 01.WAV, a 3 s recording of a constant level, for the playback
// tests.
class WavePlaybackTest : public WaveDeviceTest {
protected:
    WavePlaybackTest() {
        dir = std::filesystem::temp_directory_path() / ("dm-wplay-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        dm::WaveRecorder recorder;
        recorder.Begin();
        // 3 s of stereo take 264600 values, while OnPcm is given the frame count, 132300.
        std::vector<int16_t> pcm(44100 * 3 * 2, 1000);
        recorder.OnPcm(pcm.data(), 44100 * 3);
        recorder.End();
        std::string error;
        // EXPECT is used because gtest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(recorder.Save(path(), error)) << error;
    }
    ~WavePlaybackTest() override { std::filesystem::remove_all(dir); }
    std::string path() const { return (dir / "01.WAV").string(); }
    std::filesystem::path dir;
};

TEST_F(WavePlaybackTest, PlaysAWaveToItsEnd) {
    EXPECT_EQ(wave.WaveLength(path()), 3000);
    EXPECT_EQ(wave.WavePosition(), 0);
    // An end of -1 plays to the end of the file.
    ASSERT_TRUE(wave.PlayThumbnail(path(), 0, -1));
    EXPECT_EQ(wave.DeviceId(), 1);
    clock.Advance(1200);
    EXPECT_EQ(wave.WavePosition(), 1200);
    clock.Advance(2500);
    // 1200 + 2500 = 3700 ms is past the end, so the position holds at 3000 until CloseWave sets it
    // back to 0.
    EXPECT_EQ(wave.WavePosition(), 3000);
    EXPECT_EQ(wave.WavePosition(), wave.WaveLength(path()));
    clock.Advance(500);
    EXPECT_EQ(wave.WavePosition(), 3000);
    wave.CloseWave();
    EXPECT_EQ(wave.DeviceId(), -1);
    EXPECT_EQ(wave.WavePosition(), 0);
}

TEST_F(WavePlaybackTest, PlaysFromAndTo) {
    ASSERT_TRUE(wave.PlayThumbnail(path(), 1000, 2000));
    // Positions count from the start of the file, not of the range: 1000 + 400 = 1400.
    clock.Advance(400);
    EXPECT_EQ(wave.WavePosition(), 1400);
    clock.Advance(5000);
    EXPECT_EQ(wave.WavePosition(), 2000);
}

using dmtest::DyingSink;

// As the CD's playback does: a fallback output takes over from what was
// heard; with none the snippet counts as played, so the sequencer goes on.
TEST_F(WavePlaybackTest, AnOutputThatDiesMidwayHandsOverOrEndsThePlayback) {
    for (const bool fallback : {true, false}) {
        SCOPED_TRACE(fallback ? "with a fallback output" : "without one");
        auto dying = std::make_unique<DyingSink>(clock);
        // Ownership moves into the device below, so this raw pointer may be used only while the
        // device lives.
        DyingSink* primary = dying.get();
        std::unique_ptr<dm::AudioSink> sink = std::move(dying);
        if (fallback)
            sink = std::make_unique<dm::FallbackAudioSink>(std::move(sink), std::make_unique<dm::NullAudioSink>(clock));
        dm::WaveDevice device(std::move(sink));
        ASSERT_TRUE(device.PlayThumbnail(path(), 0, -1));
        clock.Advance(1000);
        ASSERT_EQ(device.WavePosition(), 1000);
        primary->dead = true;
        // The fallback resumes at the 1000 ms already heard and reaches 2000 a second later;
        // without it the position jumps straight to the end.
        EXPECT_EQ(device.WavePosition(), fallback ? 1000 : 3000);
        clock.Advance(1000);
        EXPECT_EQ(device.WavePosition(), fallback ? 2000 : 3000);
        clock.Advance(5000);
        EXPECT_EQ(device.WavePosition(), device.WaveLength(path()));
    }
}

TEST_F(WavePlaybackTest, MissingOrBrokenFilesDoNotPlay) {
    {
        // The block closes the stream, so its bytes are written out before the file is read.
        std::ofstream broken(dir / "02.WAV", std::ios::binary);
        broken << "RIFF\x10\0\0\0WAVEfmt garbage";
    }
    { std::ofstream empty(dir / "03.WAV", std::ios::binary); }
    // This test creates no 04.WAV, which makes it the missing file.
    for (const char* name : {"02.WAV", "03.WAV", "04.WAV"}) {
        const std::string p = (dir / name).string();
        EXPECT_FALSE(wave.PlayThumbnail(p, 0, -1)) << name;
        EXPECT_EQ(wave.DeviceId(), -1) << name;
        EXPECT_EQ(wave.WaveLength(p), 0) << name;
        EXPECT_EQ(wave.WavePosition(), 0) << name;
    }
    // Playback is refused while a recording runs, and the recording survives.
    ASSERT_TRUE(wave.StartRecording());
    EXPECT_FALSE(wave.PlayThumbnail(path(), 0, -1));
    EXPECT_TRUE(wave.IsRecording());
    wave.CloseWave();
}

// What is planted at a thumbnail's name: a FIFO is never waited on (the
// alarm ends a test that would), a link is replaced rather than written
// through, and a file too large for a thumbnail is not read.
TEST_F(WavePlaybackTest, FifosLinksAndHugeFilesAtAThumbnailsName) {
    const std::string fifo = (dir / "02.WAV").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    ::alarm(20);
    // Opening a FIFO for reading normally blocks until a writer appears, so the readers must
    // refuse it instead.
    EXPECT_FALSE(dm::LoadWave(fifo));
    EXPECT_FALSE(dm::ReadWaveInfo(fifo));
    EXPECT_FALSE(wave.PlayThumbnail(fifo, 0, -1));
    dm::WaveRecorder recorder;
    recorder.Begin();
    std::vector<int16_t> pcm(44100 * 2, 500);
    recorder.OnPcm(pcm.data(), 44100);
    recorder.End();
    std::string error;
    // The same recorder saves again below, so a failed Save must keep its audio.
    EXPECT_FALSE(recorder.Save(fifo, error));
    EXPECT_FALSE(error.empty());
    ::alarm(0);

    const std::string other = (dir / "other.WAV").string();
    std::filesystem::copy_file(path(), other);
    const std::string link = (dir / "03.WAV").string();
    std::filesystem::create_symlink(other, link);
    ASSERT_TRUE(recorder.Save(link, error)) << error;
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    // The link's name now holds the new 1 s recording.
    EXPECT_EQ(dm::ReadWaveInfo(link)->LengthMs(), 1000);
    EXPECT_EQ(dm::ReadWaveInfo(other)->LengthMs(), 3000) << "the link's target is left alone";

    // A valid header before more bytes than any thumbnail holds.
    const std::string huge = (dir / "04.WAV").string();
    std::filesystem::copy_file(path(), huge);
    // Growing the file leaves its header and samples intact, so the size alone, one byte over the
    // limit, must cause the refusal.
    std::filesystem::resize_file(huge, dm::kMaxWaveBytes + 1);
    EXPECT_FALSE(dm::LoadWave(huge));
    EXPECT_FALSE(dm::ReadWaveInfo(huge));
    EXPECT_TRUE(dm::LoadWave(path()));
    // Neither the refused save nor the good ones may leave a temporary file behind.
    for (const auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

} // namespace

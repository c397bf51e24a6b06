// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/cd_time.h"
#include "device/disc_layout.h"
#include "platform/cd_device_factory.h"
#include "platform/digital_playback.h"
#include "platform/dying_sink.h"
#include "platform/fallback_audio_sink.h"
#include "platform/null_audio_sink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <cstring>

namespace {

// Checks which samples a played range delivers and what position it reports, with scripted readers
// and sinks in place of a drive and a sound card. DigitalPlayback fetches sectors from a reader
// and feeds a sink, and a tap records what is heard. Time moves only through ManualClock, so
// positions can be worked out exactly: 1000 ms are 44100 samples. Each sample's value comes from
// its absolute number, which lets a tap reveal gaps, repeats and shifts. The last tests cover the
// disc layout rules and the choice between image and drive.
constexpr int64_t kFrame = dm::kSamplesPerFrame;

// Sectors whose samples count up from their absolute sample number, with
// scripted failures.
class ScriptedReader : public dm::SectorReader {
public:
    dm::ReadResult Read(int32_t lsn, int count, uint8_t* out) override {
        for (int i = 0; i < count; ++i) {
            const int64_t sector = lsn + i;
            // Failures are decided sector by sector, so a read that runs into a bad sector fails
            // as a whole, though the sectors before it are already in the buffer.
            if (sector >= goneFrom)
                return dm::ReadResult::Gone;
            if (sector == failing)
                return dm::ReadResult::Failed;
            for (int k = 0; k < kFrame; ++k) {
                // lsn 0 is absolute frame kLeadInFrames. Keeping 15 bits makes each value
                // non-negative as int16_t, so a test can expect s & 0x7FFF for sample s.
                const auto v = uint16_t(((sector + dm::kLeadInFrames) * kFrame + k) & 0x7FFF);
                uint8_t* p = out + (size_t(i) * kFrame + size_t(k)) * 4;
                // Left and right get the same 16-bit value, low byte first.
                p[0] = p[2] = uint8_t(v & 0xFF);
                p[1] = p[3] = uint8_t(v >> 8);
            }
        }
        return dm::ReadResult::Ok;
    }
    int64_t goneFrom = INT64_MAX;
    int64_t failing = -1;
};

class CollectingTap : public dm::PcmTap {
public:
    // A frame is two samples, so frame s of the recording begins at index s * 2.
    void OnPcm(const int16_t* pcm, size_t frames) override { samples.insert(samples.end(), pcm, pcm + frames * 2); }
    std::vector<int16_t> samples;
};

class DigitalPlaybackTest : public ::testing::Test {
protected:
    DigitalPlaybackTest() : playback(std::make_unique<dm::NullAudioSink>(clock), clock) {
        playback.SetReader(reader);
        playback.SetTap(&tap);
    }
    // The clock, reader and tap are declared before the playback that uses them: they are built
    // first and destroyed after it.
    dm::ManualClock clock{5000};
    std::shared_ptr<ScriptedReader> reader = std::make_shared<ScriptedReader>();
    CollectingTap tap;
    dm::DigitalPlayback playback;
};

TEST_F(DigitalPlaybackTest, PositionFollowsWhatWasPlayedAndStopsAtTheEnd) {
    // Starts 100 samples into a frame and ends inside another one, so both edges need a sector cut
    // in two.
    const int64_t from = 200 * kFrame + 100, to = from + 3 * 44100 + 17;
    playback.Play(from, to);
    clock.Advance(1000);
    EXPECT_EQ(playback.Position(), from + 44100);
    EXPECT_EQ(playback.GetState(), dm::DigitalPlayback::State::Playing);
    clock.Advance(10000); // far past the end in one step: the ring refills as needed
    EXPECT_EQ(playback.Position(), to);
    EXPECT_EQ(playback.GetState(), dm::DigitalPlayback::State::Stopped);
    // The tap must hold the range to the sample, with neither the rest of the last sector nor
    // silence after it.
    ASSERT_EQ(int64_t(tap.samples.size()), (to - from) * 2);
    for (int64_t s = from; s < to; s += 1001)
        ASSERT_EQ(tap.samples[size_t(s - from) * 2], int16_t(s & 0x7FFF)) << s;
}

TEST_F(DigitalPlaybackTest, UnreadableSectorsPlayAsSilenceAndPlaybackGoesOn) {
    reader->failing = 300;
    // Absolute frame 449 is sector 299, so the three frames are a good one, the failing 300 and
    // another good one.
    const int64_t from = (300 + dm::kLeadInFrames - 1) * kFrame, to = from + 3 * kFrame;
    playback.Play(from, to);
    clock.Advance(1000);
    EXPECT_EQ(playback.Position(), to);
    ASSERT_EQ(int64_t(tap.samples.size()), 3 * kFrame * 2);
    EXPECT_EQ(tap.samples[0], int16_t(from & 0x7FFF));
    // Five samples into the second frame, which belongs to the sector that failed.
    EXPECT_EQ(tap.samples[size_t(kFrame + 5) * 2], 0);
    EXPECT_EQ(tap.samples[size_t(2 * kFrame) * 2], int16_t((from + 2 * kFrame) & 0x7FFF));
}

TEST_F(DigitalPlaybackTest, ADiscThatGoesAwayEndsTheRangeWhereReadingStopped) {
    reader->goneFrom = 1000;
    const int64_t from = (900 + dm::kLeadInFrames) * kFrame;
    // Asks for 500 frames, of which 100 can be read: sectors 900 to 999. A read reaching past 999
    // returns Gone as a whole, yet the sectors before that must still be heard.
    playback.Play(from, from + 500 * kFrame);
    clock.Advance(5000);
    EXPECT_EQ(playback.Position(), from + 100 * kFrame);
    EXPECT_EQ(playback.GetState(), dm::DigitalPlayback::State::Stopped);
}

TEST_F(DigitalPlaybackTest, StopAndPauseHoldThePosition) {
    const int64_t from = 300 * kFrame;
    playback.Play(from, from + 10 * 44100);
    clock.Advance(500);
    playback.Pause();
    EXPECT_EQ(playback.GetState(), dm::DigitalPlayback::State::Paused);
    // Time spent paused doesn't count: 500 ms before and 500 ms after add up to 44100 samples.
    clock.Advance(3000);
    EXPECT_EQ(playback.Position(), from + 22050);
    ASSERT_TRUE(playback.Resume());
    clock.Advance(500);
    EXPECT_EQ(playback.Position(), from + 44100);
    playback.Stop();
    clock.Advance(500);
    EXPECT_EQ(playback.Position(), from + 44100);
    // Stop ends the range for good, so there is nothing left to resume.
    EXPECT_FALSE(playback.Resume());
    // Heard audio is contiguous across the pause.
    for (int64_t s = 0; s < 44100; s += 999)
        ASSERT_EQ(tap.samples[size_t(s) * 2], int16_t((from + s) & 0x7FFF));
}

// Refuses each start and counts the attempts, which shows whether it was tried again.
class RefusingSink : public dm::AudioSink {
public:
    bool Start(const dm::AudioFormat&, dm::PcmSource*) override {
        ++starts;
        return false;
    }
    void Stop() override {}
    bool IsRunning() const override { return false; }
    int64_t PlayedFrames() override { return 0; }
    int starts = 0;
};

TEST(FallbackAudioSink, ARefusedOutputFallsBackAndStaysThere) {
    dm::ManualClock clock;
    auto refusing = std::make_unique<RefusingSink>();
    // Ownership moves into the fallback sink; the raw pointer stays valid as long as the playback
    // holds that sink.
    RefusingSink* primary = refusing.get();
    auto sink =
        std::make_unique<dm::FallbackAudioSink>(std::move(refusing), std::make_unique<dm::NullAudioSink>(clock));
    dm::FallbackAudioSink* fallback = sink.get();
    dm::DigitalPlayback playback(std::move(sink), clock);
    playback.SetReader(std::make_shared<ScriptedReader>());
    playback.Play(200 * kFrame, 300 * kFrame);
    EXPECT_TRUE(fallback->UsingFallback());
    clock.Advance(100);
    EXPECT_EQ(playback.Position(), 200 * kFrame + 4410);
    playback.Play(200 * kFrame, 300 * kFrame);
    // The second Play goes straight to the fallback, so the count stays at one.
    EXPECT_EQ(primary->starts, 1);
}

using dmtest::DyingSink;

TEST(FallbackAudioSink, PlaybackGoesOnWhenTheOutputDiesMidway) {
    dm::ManualClock clock;
    auto dying = std::make_unique<DyingSink>(clock);
    DyingSink* primary = dying.get();
    dm::DigitalPlayback playback(
        std::make_unique<dm::FallbackAudioSink>(std::move(dying), std::make_unique<dm::NullAudioSink>(clock)), clock);
    playback.SetReader(std::make_shared<ScriptedReader>());
    const int64_t from = 200 * kFrame;
    playback.Play(from, from + 44100 * 3);
    clock.Advance(1000);
    ASSERT_EQ(playback.Position(), from + 44100);
    // From here the sink says it isn't running, while its frame count can still be read.
    primary->dead = true;
    // The switch must neither lose nor repeat time: the position stays at one second until the
    // clock moves on.
    EXPECT_EQ(playback.Position(), from + 44100);
    clock.Advance(1000);
    EXPECT_EQ(playback.Position(), from + 2 * 44100);
    clock.Advance(5000);
    EXPECT_EQ(playback.Position(), from + 3 * 44100);
    EXPECT_EQ(playback.GetState(), dm::DigitalPlayback::State::Stopped);
}

// The desktop's output pulls from its own thread and never waits (as
// QAudioSink does); here at the pace of the test's clock.
class PullingSink : public dm::AudioSink {
public:
    explicit PullingSink(const dm::Clock& clock) : m_clock(clock) {}
    bool Start(const dm::AudioFormat&, dm::PcmSource* source) override {
        m_source = source;
        m_start = m_clock.NowMs();
        m_pulled = 0;
        return true;
    }
    void Stop() override { m_source = nullptr; }
    bool IsRunning() const override { return m_source != nullptr; }
    int64_t PlayedFrames() override {
        // Frames due since Start at 44100 a second: 100 ms give 4410.
        const int64_t due = (m_clock.NowMs() - m_start) * 44100 / 1000;
        if (m_source && due > m_pulled) {
            std::vector<int16_t> pcm(size_t(due - m_pulled) * 2);
            m_source->Pull(pcm.data(), size_t(due - m_pulled), 0);
            // Due frames count as played whatever Pull delivered, so during a stall this sink's
            // count runs ahead of the sound that really arrived.
            m_pulled = due;
        }
        return m_pulled;
    }

private:
    const dm::Clock& m_clock;
    dm::PcmSource* m_source = nullptr;
    int64_t m_start = 0;
    int64_t m_pulled = 0;
};

// Blocks its first read until released, as a drive spinning up does.
class StallingReader : public ScriptedReader {
public:
    // The test releases the stall only after its Position() calls have returned, so the reads have
    // to come from another thread; hence the atomics.
    dm::ReadResult Read(int32_t lsn, int count, uint8_t* out) override {
        while (stalled.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const dm::ReadResult r = ScriptedReader::Read(lsn, count, out);
        // Stored after the sectors are in the buffer, so a waiting test doesn't move the clock
        // ahead of the data.
        readTo.store(lsn + count + dm::kLeadInFrames);
        return r;
    }
    std::atomic<bool> stalled{true};
    std::atomic<int64_t> readTo{0}; // absolute frame after the last read
};

TEST(DigitalPlaybackStall, APlayingRangeWaitsForItsSectorsAndThenPlaysWhole) {
    dm::ManualClock clock;
    auto reader = std::make_shared<StallingReader>();
    CollectingTap tap;
    dm::DigitalPlayback playback(std::make_unique<PullingSink>(clock), clock);
    playback.SetReader(reader);
    playback.SetTap(&tap);
    const int64_t from = 200 * kFrame, to = from + 3 * 44100;
    playback.Play(from, to);
    // A second and a half passes without a sector. The position must stay at the start, and the
    // range must not be taken for finished.
    for (int i = 0; i < 3; ++i) {
        clock.Advance(500);
        EXPECT_EQ(playback.Position(), from);
        EXPECT_EQ(playback.GetState(), dm::DigitalPlayback::State::Playing);
    }
    reader->stalled = false;
    // Small steps, each after the reader is a second ahead of what is heard.
    for (int step = 0; step < 100 && playback.GetState() == dm::DigitalPlayback::State::Playing; ++step) {
        // 75 frames are one second. The target is capped at the end of the range, frame 425, since
        // waiting for sectors beyond it could go on in vain.
        const int64_t need = std::min(to / kFrame, playback.Position() / kFrame + 75);
        // Gives up after about two seconds, so a reader that got stuck fails the test and doesn't
        // hang it.
        for (int wait = 0; wait < 2000 && reader->readTo.load() < need; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        clock.Advance(100);
    }
    EXPECT_EQ(playback.GetState(), dm::DigitalPlayback::State::Stopped);
    EXPECT_EQ(playback.Position(), to);
    // Every sample of the range was heard, in order.
    ASSERT_EQ(int64_t(tap.samples.size()), (to - from) * 2);
    for (int64_t s = from; s < to; s += 997)
        ASSERT_EQ(tap.samples[size_t(s - from) * 2], int16_t(s & 0x7FFF)) << s;
}

TEST(DiscLayout, TheAudioEndsWhereTheSessionOrTheFirstDataTrackSays) {
    struct Case {
        const char* what;
        std::vector<dm::DiscLayout::Track> tracks;
        int64_t lastSession; // a drive's last-session frame, 0: none
        std::vector<int> sessions; // an image's sessions per track
        int64_t audioEnd;
        std::vector<int64_t> runEnds;
    };
    // A track is its start frame, whether it is audio and, in one case, the frame of its INDEX 00.
    // The 11400 frames are 152 s at 75 frames a second: a session at 60000 puts the end of the
    // audio at 48600. That is past a last song at 20000 but before one at 55000, so the second
    // address is ignored.
    const std::vector<Case> cases = {
        {"audio only", {{150, true}, {20000, true}}, 0, {}, 90000, {90000, 90000}},
        // A drive without session information: up to the data track.
        {"enhanced, no sessions", {{150, true}, {20000, true}, {60000, false}}, 0, {}, 60000, {60000, 60000, 60000}},
        // A drive's second session: its lead-out, lead-in and pre-gap are not audio.
        {"enhanced on a drive",
         {{150, true}, {20000, true}, {60000, false}},
         60000,
         {},
         60000 - 11400,
         {60000 - 11400, 60000 - 11400, 60000}},
        // An image holds no gap between its sessions.
        {"enhanced image", {{150, true}, {20000, true}, {60000, false}}, 0, {1, 1, 2}, 60000, {60000, 60000, 60000}},
        {"data track with INDEX 00",
         {{150, true}, {20000, true}, {60000, false, 59850}},
         0,
         {},
         59850,
         {59850, 59850, 60000}},
        // A session address that leaves no room for the last audio track is not believed.
        {"implausible session", {{150, true}, {55000, true}, {60000, false}}, 60000, {}, 60000, {60000, 60000, 60000}},
        {"mixed mode (data first)", {{150, false}, {30000, true}, {50000, true}}, 0, {}, 90000, {150, 90000, 90000}},
        {"data only", {{150, false}}, 0, {}, 150, {150}},
    };
    for (const Case& c : cases) {
        dm::DiscLayout layout;
        layout.tracks = c.tracks;
        layout.leadOut = 90000;
        // 0 stands for a drive that reports no session, so the rule isn't applied at all.
        if (c.lastSession)
            layout.ApplyLastSession(c.lastSession);
        layout.ApplyTrackSessions(c.sessions);
        EXPECT_EQ(layout.AudioEnd(), c.audioEnd) << c.what;
        // RunEnd is asked per track index: a song runs to the end of its audio stretch, a data
        // track to its own start.
        for (size_t i = 0; i < c.runEnds.size(); ++i)
            EXPECT_EQ(layout.RunEnd(int(i)), c.runEnds[i]) << c.what << i;
    }
    dm::DiscLayout layout;
    layout.tracks = {{150, true}, {20000, true}};
    // Frame 100 lies before the first track. The result is an index from 0, so 1 is the second
    // track, found at its very first frame.
    EXPECT_EQ(layout.TrackAt(100), -1);
    EXPECT_EQ(layout.TrackAt(20000), 1);
}

TEST(CdDeviceFactory, CueSheetsAreImagesAnythingElseADrive) {
    EXPECT_TRUE(dm::IsCueImagePath("demo.cue"));
    // The extension counts in either case, but "cue" without a dot is no image.
    EXPECT_TRUE(dm::IsCueImagePath("/x/Demo.CUE"));
    EXPECT_FALSE(dm::IsCueImagePath("/dev/sr0"));
    EXPECT_FALSE(dm::IsCueImagePath(""));
    EXPECT_FALSE(dm::IsCueImagePath("cue"));
    dm::ManualClock clock;
    // Making the device doesn't touch the path; the failure comes with Open.
    auto drive = dm::MakeCdDevice("/nonexistent/sr9", clock);
    EXPECT_THROW(drive->Open(), dm::DeviceError);
}

} // namespace

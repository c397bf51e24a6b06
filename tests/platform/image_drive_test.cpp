// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image_fixture.h"

#include "device/cd_time.h"
#include "device/read_toc.h"
#include "device/test_tone.h"
#include "platform/cdio_layout.h"
#include "platform/image_drive.h"
#include "platform/image_range_reader.h"
#include "device/cd_text.h"
#include "platform/null_audio_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sys/stat.h>

namespace {

using dm::DeviceMode;

// Runs ImageDrive and ReadImageRange on small cue/BIN images written to disk for each test. The
// clock is moved by hand, and a tap collects what goes to the output for comparison with the test
// tone the image was made from. Positions are milliseconds on the device scale, where the first
// track starts at 2000, and Open has to come before anything else is asked of a drive. Hand-made
// sheets cover unsound images, and the last tests read CD-Text from pack files and sheet lines.
class CollectingTap : public dm::PcmTap {
public:
    void OnPcm(const int16_t* pcm, size_t frames) override {
        std::lock_guard lock(mutex);
        samples.insert(samples.end(), pcm, pcm + frames * 2);
    }
    std::mutex mutex;
    std::vector<int16_t> samples;
};

// Expected sample pair at an absolute sample of an image written with
// these track lengths (seconds), track 1 at frame 150.
void Expected(const std::vector<int64_t>& seconds, int64_t sample, int16_t& l, int16_t& r) {
    // Track 1 begins behind the lead-in: 150 frames of 588 samples are 88200 samples.
    int64_t start = dm::kLeadInFrames * dm::kSamplesPerFrame;
    for (size_t t = 0; t < seconds.size(); ++t) {
        const int64_t len = seconds[t] * dm::kCdSampleRate;
        if (sample < start + len) {
            // The tone depends on the track's number, counted from 1, and on the offset within it,
            // so a sample from the wrong track or place doesn't match.
            dm::TestToneSample(int(t + 1), sample - start, len, l, r);
            return;
        }
        start += len;
    }
    // Past the last track silence is expected.
    l = r = 0;
}

class ImageDriveTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so clock and image exist before the
    // drive takes them.
    ImageDriveTest() : image(kSeconds), drive(image.cue(), std::make_unique<dm::NullAudioSink>(clock), clock) {
        drive.Open();
    }
    static inline const std::vector<int64_t> kSeconds = {5, 6, 4};
    dm::ManualClock clock{10000};
    dmtest::TempImage image;
    dm::ImageDrive drive;
};

TEST_F(ImageDriveTest, TableOfContentsInTheDeviceScale) {
    ASSERT_TRUE(drive.IsReady());
    const dm::Toc toc = dm::ReadToc(drive);
    // 150 frames of lead-in are 2000 ms, then each start adds the track before it: 2000 + 5000 =
    // 7000, and 7000 + 6000 = 13000.
    EXPECT_EQ(toc.starts, (std::vector<int32_t>{2000, 7000, 13000}));
    EXPECT_EQ(toc.lengths, (std::vector<int32_t>{5000, 6000, 4000}));
    // The sum of the tracks without the lead-in; on the position scale the disc ends at 17000.
    EXPECT_EQ(toc.discLength, 15000);
    EXPECT_EQ(drive.Mode(), DeviceMode::Stopped);
    EXPECT_EQ(drive.Position(), 2000);
}

TEST_F(ImageDriveTest, RangeStopsAtItsEndAndStaysThere) {
    CollectingTap tap;
    drive.SetPcmTap(&tap);
    // The range lasts 1111 ms and lies inside track 2, with edges that aren't on whole seconds.
    drive.SetStart(7000 + 1234);
    drive.SetEnd(7000 + 2345);
    drive.Play();
    EXPECT_EQ(drive.Mode(), DeviceMode::Playing);
    clock.Advance(500);
    EXPECT_EQ(drive.Position(), 8734);
    EXPECT_EQ(drive.QueryCurrentTrack(), 2);
    // 1200 ms have passed by now, more than the range holds, so the position stops at its end.
    clock.Advance(700);
    EXPECT_EQ(drive.Position(), 9345);
    EXPECT_EQ(drive.Mode(), DeviceMode::Stopped);
    clock.Advance(500);
    EXPECT_EQ(drive.Position(), 9345);
    clock.Advance(500);
    EXPECT_EQ(drive.Position(), 9345);

    // What went to the output is exactly the range.
    const int64_t from = dm::MsToSample(8234), to = dm::MsToSample(9345);
    ASSERT_EQ(int64_t(tap.samples.size()), (to - from) * 2);
    for (int64_t s = from; s < to; s += 37) {
        int16_t l, r;
        Expected(kSeconds, s, l, r);
        ASSERT_EQ(tap.samples[size_t(s - from) * 2], l) << s;
        ASSERT_EQ(tap.samples[size_t(s - from) * 2 + 1], r) << s;
    }
}

TEST_F(ImageDriveTest, ConsecutiveRangesPlayWithoutAGap) {
    CollectingTap tap;
    drive.SetPcmTap(&tap);
    drive.SetStart(3000);
    drive.SetEnd(4000);
    drive.Play();
    clock.Advance(1000);
    // The second Play sets no start and depends on the drive standing exactly here.
    ASSERT_EQ(drive.Position(), 4000);
    // The next range begins where the first ended: the output carries one
    // unbroken stretch of the disc.
    drive.SetEnd(5000);
    drive.Play();
    clock.Advance(1000);
    EXPECT_EQ(drive.Position(), 5000);
    const int64_t from = dm::MsToSample(3000), to = dm::MsToSample(5000);
    // One tap records both ranges; a gap or a repeat at 4000 would change the count or shift the
    // tone.
    ASSERT_EQ(int64_t(tap.samples.size()), (to - from) * 2);
    for (int64_t s = from; s < to; s += 41) {
        int16_t l, r;
        Expected(kSeconds, s, l, r);
        ASSERT_EQ(tap.samples[size_t(s - from) * 2], l) << s;
    }
}

TEST_F(ImageDriveTest, PlayWithoutAnEndRunsToTheEndOfTheDisc) {
    // 16000 lies in track 3, one second before the end of the disc.
    drive.SetStart(16000);
    drive.Play();
    clock.Advance(900);
    // Within a frame the scale rounds to the frame's milliseconds.
    EXPECT_NEAR(drive.Position(), 16900, 1);
    EXPECT_EQ(drive.QueryCurrentTrack(), 3);
    // 2400 ms in all, for a range with 1000 ms left: the end of the disc acts as the end position.
    clock.Advance(1500);
    EXPECT_EQ(drive.Position(), 17000);
    EXPECT_EQ(drive.Mode(), DeviceMode::Stopped);
}

TEST_F(ImageDriveTest, PauseHoldsAndResumeContinuesToTheSameEnd) {
    drive.SetStart(2000);
    drive.SetEnd(4000);
    drive.Play();
    clock.Advance(600);
    drive.PauseToggle();
    EXPECT_EQ(drive.Mode(), DeviceMode::Paused);
    clock.Advance(3000);
    // 600 ms were played; the three seconds of the pause don't count.
    EXPECT_EQ(drive.Position(), 2600);
    drive.PauseToggle();
    EXPECT_TRUE(drive.QueryModeIsPlaying());
    clock.Advance(1000);
    EXPECT_EQ(drive.Position(), 3600);
    // Only 400 ms remain to the end set before the pause, so it must have outlived the pause.
    clock.Advance(1000);
    EXPECT_EQ(drive.Position(), 4000);
    drive.Stop();
    // Stopping a finished range doesn't send the position back to its start.
    EXPECT_EQ(drive.Position(), 4000);
}

TEST_F(ImageDriveTest, EjectWhilePlayingThenCloseTheDoorAgain) {
    drive.SetStart(2000);
    drive.Play();
    clock.Advance(300);
    drive.OpenDoor();
    EXPECT_FALSE(drive.IsReady());
    EXPECT_EQ(drive.Mode(), DeviceMode::Open);
    // With the door open there is no disc, so position and track count fall to 0.
    EXPECT_EQ(drive.Position(), 0);
    EXPECT_EQ(drive.TrackCountOf(), 0);
    drive.CloseDoor();
    EXPECT_TRUE(drive.IsReady());
    EXPECT_EQ(drive.TrackCountOf(), 3);
    // Closing the door loads the image again but doesn't take up the interrupted playback.
    EXPECT_EQ(drive.Mode(), DeviceMode::Stopped);
}

TEST_F(ImageDriveTest, RemovingAndInsertingImages) {
    dmtest::TempImage other({8});
    drive.Play();
    clock.Advance(200);
    // Unlike OpenDoor this takes the image away for good, so CloseDoor finds nothing to load.
    drive.RemoveImage();
    EXPECT_FALSE(drive.IsReady());
    drive.CloseDoor(); // an empty tray stays empty
    EXPECT_FALSE(drive.IsReady());
    EXPECT_EQ(drive.Mode(), DeviceMode::NotReady);
    drive.InsertImage(other.cue());
    // Inserting makes the drive ready by itself; no CloseDoor or Open is needed.
    EXPECT_TRUE(drive.IsReady());
    EXPECT_EQ(drive.TrackCountOf(), 1);
    EXPECT_EQ(drive.DiscLength(), 8000);
}

TEST(ImageDrive, OpeningAMissingImageFailsWithItsName) {
    dm::ManualClock clock;
    dm::ImageDrive drive("/nonexistent/x.cue", std::make_unique<dm::NullAudioSink>(clock), clock);
    try {
        drive.Open();
        FAIL();
    } catch (const dm::DeviceError& e) {
        // The message has to carry the path, which is what a user needs to find the wrong setting.
        EXPECT_NE(e.Text().find("/nonexistent/x.cue"), std::string::npos);
    }
    // A failed Open leaves the drive closed, not half set up.
    EXPECT_FALSE(drive.IsOpen());
}

// An enhanced CD's image: the second song is longer than the 152 s an
// enhanced CD on a drive keeps between its sessions, so none of it may be
// taken for that gap.
TEST(ImageDrive, AnEnhancedImagePlaysAllItsAudioAndNoneOfItsData) {
    // The image is tried with and without a session mark in its sheet; the audio has to end at the
    // same place.
    for (const bool sessions : {true, false}) {
        SCOPED_TRACE(sessions ? "REM SESSION" : "one session");
        const std::vector<dm::TestImageTrack> tracks = {
            dm::TestImageTrack{5 * 75, false}, dm::TestImageTrack{160 * 75, false}, dm::TestImageTrack{4 * 75, true}};
        dmtest::TempImage image(sessions, tracks);
        dm::ManualClock clock;
        dm::ImageDrive drive(image.cue(), std::make_unique<dm::NullAudioSink>(clock), clock);
        drive.Open();
        const dm::Toc toc = dm::ReadToc(drive);
        EXPECT_EQ(toc.dataTracks, (std::vector<int>{3}));
        // 2000 + 5000 + 160000. Taking off 152 s would give 15000, which still lies inside the
        // second song, so such a mistake would cut it short without looking implausible.
        EXPECT_EQ(dm::AudioEndPosition(toc), 167000);
        CollectingTap tap;
        drive.SetPcmTap(&tap);
        drive.SetStart(165000);
        drive.Play(); // to the end of the disc: the drive stops where the audio does
        clock.Advance(5000);
        EXPECT_EQ(drive.Mode(), DeviceMode::Stopped);
        EXPECT_EQ(drive.Position(), 167000);
        // Two seconds of sound and nothing after it, though the clock ran for five.
        EXPECT_EQ(int64_t(tap.samples.size()), (dm::MsToSample(167000) - dm::MsToSample(165000)) * 2);
        // One second into the data track, which runs from 167000 to 171000.
        drive.SetStart(168000);
        drive.Play(); // the data track
        clock.Advance(1000);
        EXPECT_EQ(drive.Mode(), DeviceMode::Stopped);
        // A sample made of two filler bytes is what the tap would hold if the data track had been
        // played.
        const auto data = int16_t(dm::kDataTrackByte | dm::kDataTrackByte << 8);
        EXPECT_EQ(std::count(tap.samples.begin(), tap.samples.end(), data), 0);
    }
}

TEST(ImageDrive, BinNamedAfterTheSheetIsWhatIsRead) {
    dmtest::TempImage image({5}, "named");
    // With the file at this path gone Open fails, which shows that it is the one the drive reads.
    std::filesystem::remove(dm::BinPathFor(image.cue()));
    dm::ManualClock clock;
    dm::ImageDrive drive(image.cue(), std::make_unique<dm::NullAudioSink>(clock), clock);
    EXPECT_THROW(drive.Open(), dm::DeviceError);
}

TEST(ImageRangeReader, ReturnsExactlyTheRangesSamples) {
    const std::vector<int64_t> seconds = {4, 5};
    dmtest::TempImage image(seconds);
    std::vector<int16_t> got;
    std::string error;
    ASSERT_TRUE(dm::ReadImageRange(
        image.cue(), 2, 1001, 2999, [&](const int16_t* p, size_t n) { got.insert(got.end(), p, p + n * 2); }, error))
        << error;
    // Track 2 starts at 2000 + 4000 on the device scale, while the reader takes milliseconds from
    // the start of the track.
    const int64_t t2 = dm::MsToSample(6000);
    // Each end is rounded as an absolute position; rounding the length of 1998 ms by itself could
    // come out a sample off.
    const int64_t from = dm::MsToSample(6000 + 1001), to = dm::MsToSample(6000 + 2999);
    ASSERT_EQ(int64_t(got.size()), (to - from) * 2);
    for (int64_t s = from; s < to; ++s) {
        int16_t l, r;
        dm::TestToneSample(2, s - t2, 5 * 44100, l, r);
        ASSERT_EQ(got[size_t(s - from) * 2], l);
        ASSERT_EQ(got[size_t(s - from) * 2 + 1], r);
    }
    // A range running past the track stops at its end.
    got.clear();
    ASSERT_TRUE(dm::ReadImageRange(
        image.cue(), 1, 3000, 60000, [&](const int16_t* p, size_t n) { got.insert(got.end(), p, p + n * 2); }, error));
    // Track 1 lasts 4 s, so from 3000 on one second is left of the 57 asked for.
    EXPECT_EQ(int64_t(got.size()), 44100 * 2);
}

TEST(ImageRangeReader, BadRequestsAreErrors) {
    dmtest::TempImage image({4});
    const auto ignore = [](const int16_t*, size_t) {};
    std::string error;
    // In turn: a track the image doesn't have, an empty range, a range that starts behind the
    // track's 4 s, and a sheet that doesn't exist.
    EXPECT_FALSE(dm::ReadImageRange(image.cue(), 2, 0, 1000, ignore, error));
    EXPECT_FALSE(dm::ReadImageRange(image.cue(), 1, 1000, 1000, ignore, error));
    EXPECT_FALSE(dm::ReadImageRange(image.cue(), 1, 5000, 6000, ignore, error));
    EXPECT_FALSE(dm::ReadImageRange("/nonexistent.cue", 1, 0, 1000, ignore, error));
    EXPECT_FALSE(error.empty());
}

} // namespace

namespace {

// A sheet with the given INDEX 01 times over a BIN of `binSeconds`.
struct HandMadeImage {
    HandMadeImage(const std::vector<std::string>& indexes, int binSeconds, bool fifoBin = false) {
        // The process ID keeps test programs that run side by side apart, the counter the images
        // within one of them.
        dir = std::filesystem::temp_directory_path() /
            ("dm-cue-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir);
        cue = (dir / "hand.cue").string();
        std::string sheet = "FILE \"hand.bin\" BINARY\r\n";
        // The fixed "0" gives the two-digit track number for up to nine indexes.
        for (std::size_t i = 0; i < indexes.size(); ++i)
            sheet += "  TRACK 0" + std::to_string(i + 1) + " AUDIO\r\n    INDEX 01 " + indexes[i] + "\r\n";
        // The temporary stream is closed at the end of this statement, so the sheet is complete
        // before a drive opens it.
        std::ofstream(cue, std::ios::binary) << sheet;
        const std::string bin = (dir / "hand.bin").string();
        if (fifoBin) {
            ::mkfifo(bin.c_str(), 0644);
        } else {
            std::ofstream out(bin, std::ios::binary);
            // One second of silence: 75 frames of zero bytes.
            const std::string second(std::size_t(dm::kBytesPerFrame) * 75, '\0');
            for (int s = 0; s < binSeconds; ++s)
                out << second;
        }
    }
    ~HandMadeImage() {
        std::error_code ec;
        // The error_code form doesn't throw, which a destructor must not do.
        std::filesystem::remove_all(dir, ec);
    }
    static inline int counter = 0;
    std::filesystem::path dir;
    std::string cue;
};

} // namespace

TEST(ImageDrive, UnsoundTrackStartsMakeAnUnreadableDiscWithTheReason) {
    struct Case {
        const char* name;
        std::vector<std::string> indexes;
        const char* reason; // nullptr: a sound image
    };
    // Index times are minutes, seconds and frames, and each BIN is 10 s long: a start at 00:30:00
    // lies outside it. Two equal starts are refused as well, since the first of the two tracks
    // would be empty.
    const Case cases[] = {
        {"sound", {"00:00:00", "00:04:00"}, nullptr},
        {"backwards", {"00:00:00", "00:06:00", "00:03:00"}, "トラック3の開始位置が前のトラックより前にあります"},
        {"twice the same start",
         {"00:00:00", "00:04:00", "00:04:00"},
         "トラック3の開始位置が前のトラックより前にあります"},
        {"past the BIN", {"00:00:00", "00:30:00"}, "トラック2がBINファイルの外にあります"},
    };
    for (const Case& c : cases) {
        HandMadeImage image(c.indexes, 10);
        dm::ManualClock clock;
        dm::ImageDrive drive(image.cue, std::make_unique<dm::NullAudioSink>(clock), clock);
        if (!c.reason) {
            EXPECT_NO_THROW(drive.Open()) << c.name;
            EXPECT_TRUE(drive.IsReady()) << c.name;
            continue;
        }
        try {
            drive.Open();
            // Doesn't end the test, so the remaining cases still run.
            ADD_FAILURE() << c.name << " opened";
        } catch (const dm::DeviceError& e) {
            EXPECT_NE(e.Text().find(c.reason), std::string::npos) << c.name << ": " << e.Text();
            // Reason and sheet both have to be in the text.
            EXPECT_NE(e.Text().find(image.cue), std::string::npos) << e.Text();
        }
        std::string error;
        // The range reader applies the same rules: even track 1, which is in order itself, can't
        // be read from an unsound sheet.
        EXPECT_FALSE(dm::ReadImageRange(
            image.cue, 1, 0, 1000, [](const int16_t*, size_t) {}, error))
            << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(ImageDrive, LayoutRulesIncludeTheFirstSectorAndTheLeadOut) {
    dm::DiscLayout layout;
    layout.tracks = {{150, true}, {450, true}};
    layout.leadOut = 900;
    // Frames count from 150 on the disc and from 0 in the BIN, so a lead-out at 900 needs exactly
    // 750 frames: 750 fits and 700 doesn't.
    EXPECT_EQ(dm::ImageLayoutFault(layout, 750), "");
    EXPECT_NE(dm::ImageLayoutFault(layout, 700), "") << "the disc ends past the BIN";
    // One frame before the lead-in's end would be sector -1 of the BIN.
    layout.tracks[0].frame = 149;
    EXPECT_EQ(dm::ImageLayoutFault(layout, 750), "トラック1の開始位置が負です");
    // A layout without tracks is a fault too.
    EXPECT_NE(dm::ImageLayoutFault(dm::DiscLayout{}, 750), "");
}

TEST(ImageDrive, AFifoInPlaceOfTheBinIsNotWaitedFor) {
    HandMadeImage image({"00:00:00"}, 0, /*fifoBin=*/true);
    dm::ManualClock clock;
    dm::ImageDrive drive(image.cue, std::make_unique<dm::NullAudioSink>(clock), clock);
    // Opening a FIFO for reading normally blocks until somebody writes to it, so a drive that
    // didn't look at the file type first would hang here.
    EXPECT_THROW(drive.Open(), dm::DeviceError);
}

// --- CD-Text of images ------------------------------------------------------

namespace {

struct CdTextImage {
    CdTextImage(dm::TestImageText::Form form, int charset) {
        dir = std::filesystem::temp_directory_path() /
            ("dm-cdtext-" + std::to_string(::getpid()) + "-" + std::to_string(s_counter++));
        std::filesystem::create_directories(dir);
        cue = (dir / "disc.cue").string();
        dm::TestImageText text;
        text.form = form;
        text.block.charset = charset;
        // The language follows the character set: Japanese for MS-JIS, English otherwise.
        text.block.language = charset == dm::kCdTextMsJis ? dm::kCdTextJapanese : dm::kCdTextEnglish;
        // The second title is "Café" in UTF-8; its last letter exists in Latin-1 but not in plain
        // ASCII, so the conversion is really put to work.
        text.block.disc = {charset == dm::kCdTextMsJis ? "夏の記憶" : "Caf\xC3\xA9", "Artist", ""};
        text.block.tracks = {{"One", "", ""}, {"Two", "Guest", ""}};
        std::string error;
        // A constructor can't use ASSERT_TRUE, which returns from the function, so a failed write
        // is reported and the test goes on.
        EXPECT_TRUE(dm::WriteTestImage(cue, {{5 * 75, false}, {5 * 75, false}}, false, text, error)) << error;
    }
    ~CdTextImage() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Rewrites the sheet's CDTEXTFILE line to name `name`.
    void NameTextFile(const std::string& name) {
        std::ifstream in(cue, std::ios::binary);
        // The whole sheet is in memory before the same path is truncated below.
        std::string sheet((std::istreambuf_iterator<char>(in)), {});
        // The CDTEXTFILE line is the sheet's first. The rest is kept from its line feed on, which
        // is why the new line ends in a bare "\r". The call can be repeated, as it replaces that
        // one line each time.
        const std::size_t end = sheet.find('\n');
        std::ofstream(cue, std::ios::binary | std::ios::trunc)
            << "CDTEXTFILE \"" << name << "\"\r" << sheet.substr(end);
    }
    static inline int s_counter = 0;
    std::filesystem::path dir;
    std::string cue;
};

// Returns the text by value, so it outlives the drive it was read from.
dm::CdText ReadImageCdText(const std::string& cue) {
    dm::ManualClock clock;
    dm::ImageDrive drive(cue, std::make_unique<dm::NullAudioSink>(clock), clock);
    drive.Open();
    EXPECT_TRUE(drive.IsReady());
    return drive.ReadCdText();
}

} // namespace

TEST(ImageDriveCdText, PackFilesInMsJisAndLatin1AndSheetLines) {
    struct Case {
        dm::TestImageText::Form form;
        int charset;
        const char* title;
    };
    const Case cases[] = {
        {dm::TestImageText::Form::PackFile, dm::kCdTextMsJis, "夏の記憶"},
        {dm::TestImageText::Form::PackFile, dm::kCdTextLatin1, "Caf\xC3\xA9"},
        {dm::TestImageText::Form::SheetLines, dm::kCdTextMsJis, "夏の記憶"},
    };
    for (const Case& c : cases) {
        CdTextImage image(c.form, c.charset);
        // Kept in a variable because the block picked from it is used through a pointer.
        const dm::CdText text = ReadImageCdText(image.cue);
        const dm::CdTextBlock* b = dm::PickCdTextBlock(text);
        ASSERT_NE(b, nullptr) << c.title;
        EXPECT_EQ(b->disc.title, c.title);
        EXPECT_EQ(b->disc.performer, "Artist");
        // Tracks count from 1 here, so this is the second entry.
        EXPECT_EQ(b->Track(2).title, "Two");
        EXPECT_EQ(b->Track(2).performer, "Guest");
    }
    dmtest::TempImage plain({5});
    // An image without any CD-Text opens as usual and gives an empty result, not an error.
    EXPECT_TRUE(ReadImageCdText(plain.cue()).Empty());
}

TEST(ImageDriveCdText, ATextFileOutsideTheSheetsFolderOrNotAFileIsRefused) {
    CdTextImage image(dm::TestImageText::Form::PackFile, dm::kCdTextLatin1);
    const auto outside = image.dir.parent_path() / ("dm-outside-" + std::to_string(::getpid()) + ".cdt");
    // A copy of a valid pack file, so it is refused for where it lies and not for what it holds.
    std::filesystem::copy_file(image.dir / "disc.cdt", outside, std::filesystem::copy_options::overwrite_existing);
    ::mkfifo((image.dir / "fifo.cdt").c_str(), 0644);
    // A relative path that climbs out, an absolute path, a FIFO inside the folder and a name with
    // no file behind it.
    for (const std::string& name :
         {"../" + outside.filename().string(), outside.string(), std::string("fifo.cdt"), std::string("missing.cdt")}) {
        image.NameTextFile(name);
        dm::ManualClock clock;
        dm::ImageDrive drive(image.cue, std::make_unique<dm::NullAudioSink>(clock), clock);
        EXPECT_THROW(drive.Open(), dm::DeviceError) << name;
    }
    // Lies beside the image's folder, so the image's destructor doesn't remove it.
    std::filesystem::remove(outside);
    // The proper name works again, so the refusals above came from the names and not from a
    // damaged sheet.
    image.NameTextFile("disc.cdt");
    EXPECT_EQ(dm::PickCdTextBlock(ReadImageCdText(image.cue))->disc.title, "Caf\xC3\xA9");
}

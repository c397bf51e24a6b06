// SPDX-License-Identifier: GPL-3.0-or-later
// Rips of made-up disc images: the FLAC files decode to exactly the
// image's samples (with the read offset applied), the database's verdicts,
// damaged and failed reads, a cancelled rip, and the album's tags.
#include "flac_decode.h"
#include "rip_fixture.h"

#include "archive/ar_checksum.h"
#include "archive/crc32.h"
#include "archive/rip_job.h"
#include "archive/rip_naming.h"
#include "core/album_origin.h"
#include "core/collection_store.h"
#include "core/sjis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace dm {
namespace {

namespace fs = std::filesystem;
using dmtest::DecodeFlac;
using dmtest::RipImage;

// 4 s, 4 s and 5 s plus a few frames: the end of a track is no whole second.
const std::vector<int64_t> kFrames = {4 * 75 + 7, 4 * 75, 5 * 75 + 31};

// Options that write below the image's own temporary folder, so a test's files stay apart from
// those of other images. The offset is in samples.
RipOptions Options(const RipImage& image, int offset = 0) {
    RipOptions o;
    o.musicFolder = image.Music();
    o.namePattern = kDefaultNamePattern;
    o.readOffset = offset;
    return o;
}

// Returns bare file names without their folders, sorted because a directory is walked in no fixed
// order.
std::vector<std::string> FilesUnder(const std::string& folder) {
    std::vector<std::string> out;
    // A rip that wrote nothing may not have made the folder, and iterating over a missing one
    // would throw.
    if (!fs::exists(folder))
        return out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Runs one rip to its end without progress reports. An album with an empty title stands for "none
// given" and is replaced by the unknown album of this disc; a null lookup means the database is
// not asked.
RipOutcome Rip(SecureReader& reader, const RipOptions& options, ArLookup* lookup, RipAlbum album = {}) {
    if (album.title.empty())
        album = UnknownRipAlbum(TocFromLayout(reader.Layout()));
    std::atomic<bool> cancel{false};
    return RipJob(reader, album, options, lookup).Run({}, cancel);
}

class ReadOffsets : public ::testing::TestWithParam<int> {};

TEST_P(ReadOffsets, FilesDecodeToTheDiscsSamples) {
    RipImage image(kFrames);
    auto reader = image.Open();
    const int offset = GetParam();
    dmtest::FakeLookup lookup;
    // The lookup replies that the disc is not held, so the request itself can be checked below
    // while the tracks are left unjudged.
    lookup.m_answer.kind = ArAnswer::Kind::Missing;
    const RipOutcome o = Rip(*reader, Options(image, offset), &lookup);
    ASSERT_EQ(o.end, RipEnd::Finished) << o.SummaryLine();
    ASSERT_EQ(o.tracks.size(), 3u);
    for (int n = 1; n <= 3; ++n) {
        const RipTrackResult& t = o.tracks[std::size_t(n - 1)];
        EXPECT_TRUE(t.Good());
        const dmtest::DecodedFlac f = DecodeFlac(t.file);
        ASSERT_TRUE(f.ok) << t.file;
        // The expected bytes come from the image, not from the rip. With offset 6 track 3 ends in
        // 6 zero samples (24 bytes); with -30 track 1 begins with 30 of them (120 bytes).
        const std::string expected = image.TrackBytes(n, offset);
        ASSERT_EQ(f.pcm.size(), expected.size()) << n;
        // Compared inside EXPECT_TRUE so that a difference does not print hundreds of kilobytes of
        // samples.
        EXPECT_TRUE(f.pcm == expected) << "track " << n << " differs";
        EXPECT_EQ(t.crc, Crc32Update(0, reinterpret_cast<const uint8_t*>(expected.data()), expected.size()));
        // The checksums are taken over the shifted samples, the same ones the file holds, with
        // track 1 flagged as the first and track 3 as the last.
        ArChecksum ar(int64_t(expected.size() / 4), n == 1, n == 3);
        ar.Add(reinterpret_cast<const uint8_t*>(expected.data()), expected.size() / 4);
        EXPECT_EQ(t.arV1, ar.V1());
        EXPECT_EQ(t.arV2, ar.V2());
        EXPECT_EQ(t.verdict.status, ArStatus::NotInDatabase);
    }
    // A disc the database does not hold is no failure.
    EXPECT_EQ(o.ExitCode(), 0);
    ASSERT_EQ(lookup.m_paths.size(), 1u);
    EXPECT_EQ(lookup.m_paths[0], o.ids->Path());
    // Nothing but the files, the cue sheet and the log: no temporaries.
    EXPECT_EQ(FilesUnder(image.Music()),
              (std::vector<std::string>{"01 Track 01.flac", "02 Track 02.flac", "03 Track 03.flac", "New CD.cue",
                                        "New CD.log"}));
}

// A CD frame has 588 samples. 6 and -30 stay within one frame, 667 reaches past a whole one, and
// -1164 goes back almost two (1176).
INSTANTIATE_TEST_SUITE_P(RipJob, ReadOffsets, ::testing::Values(0, 6, -30, 667, -1164));

// A database answer holding these checksums.
std::string DbarFor(const ArDiscIds& ids, const std::vector<std::pair<uint8_t, uint32_t>>& entries) {
    // Same layout as a real answer: a 13-byte header and 9 bytes per entry, 40 bytes for the three
    // tracks here. Entries belong to the tracks by their order, so there has to be one for each
    // audio track.
    std::string s;
    const auto le = [&s](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s += char((v >> (8 * i)) & 0xFF);
    };
    s += char(ids.audioTracks);
    le(ids.id1);
    le(ids.id2);
    le(ids.cddb);
    for (const auto& [confidence, crc] : entries) {
        s += char(confidence);
        le(crc);
        le(0);
    }
    return s;
}

TEST(RipJob, VerdictsFromTheDatabase) {
    RipImage image(kFrames);
    auto reader = image.Open();
    // Ripped without a database to learn the disc's ids and sums; the answer for the second rip is
    // made from them.
    const RipOutcome first = Rip(*reader, Options(image), nullptr);
    ASSERT_EQ(first.end, RipEnd::Finished);
    EXPECT_EQ(first.databaseText, "not checked (no database address)");
    EXPECT_EQ(first.tracks[0].verdict.status, ArStatus::NotChecked);

    dmtest::FakeLookup lookup;
    lookup.m_answer.kind = ArAnswer::Kind::Found;
    // Track 1 is entered with its v2, track 2 with its v1, and track 3 with a value one too high,
    // which must not match.
    lookup.m_answer.bytes =
        DbarFor(*first.ids, {{5, first.tracks[0].arV2}, {3, first.tracks[1].arV1}, {9, first.tracks[2].arV2 + 1}});
    const RipOutcome o = Rip(*reader, Options(image), &lookup);
    EXPECT_EQ(VerdictText(o.tracks[0].verdict), "accurate (confidence 5)");
    EXPECT_EQ(VerdictText(o.tracks[1].verdict), "accurate (confidence 3)");
    EXPECT_EQ(VerdictText(o.tracks[2].verdict), "not accurate");
    // Code 1 says that the copy was made but a track differs from the database; damaged or
    // unfinished rips give 3 in the tests below.
    EXPECT_EQ(o.ExitCode(), 1);
    const std::string log = dmtest::TempDir::Read(o.logPath);
    EXPECT_NE(log.find("AccurateRip: not accurate"), std::string::npos);
    EXPECT_NE(log.find("Summary: 3 tracks: 2 accurate, 1 not accurate"), std::string::npos);

    // An answer for another disc is not believed: nothing is judged by it.
    ArDiscIds other = *first.ids;
    // One changed id is enough for the header not to fit this disc. The tracks then count as not
    // checked, not as inaccurate, and the exit code stays 0.
    other.id1 += 1;
    lookup.m_answer.bytes = DbarFor(other, {{5, 1}, {5, 2}, {5, 3}});
    const RipOutcome foreign = Rip(*reader, Options(image), &lookup);
    EXPECT_EQ(foreign.tracks[0].verdict.status, ArStatus::NotChecked);
    EXPECT_EQ(foreign.ExitCode(), 0);
}

TEST(RipJob, NoNetworkIsNotCheckedNeverAnError) {
    RipImage image(kFrames);
    auto reader = image.Open();
    dmtest::FakeLookup lookup; // Unreachable
    lookup.m_answer.reason = "Host not found";
    const RipOutcome o = Rip(*reader, Options(image), &lookup);
    EXPECT_EQ(o.end, RipEnd::Finished);
    for (const RipTrackResult& t : o.tracks)
        EXPECT_EQ(VerdictText(t.verdict), "not checked");
    EXPECT_EQ(o.ExitCode(), 0);
    // The reason given by the lookup is passed on to the user in the outcome's text.
    EXPECT_EQ(o.databaseText, "not checked (Host not found)");
}

TEST(RipJob, DamagedSectorsMakeTheCopyBad) {
    RipImage image(kFrames);
    dmtest::TamperingReader reader(image.Open());
    // Track 1 has 307 frames, so this is sector 317, and track 2 covers 307 to 606.
    reader.m_damageAt = int32_t(kFrames[0] + 10); // inside track 2
    const RipOutcome o = Rip(reader, Options(image), nullptr);
    // Damage does not stop the rip: the remaining track is still read. It shows in the track's
    // result, the log and exit code 3.
    EXPECT_EQ(o.end, RipEnd::Finished);
    EXPECT_TRUE(o.tracks[0].Good());
    EXPECT_FALSE(o.tracks[1].Good());
    EXPECT_EQ(o.tracks[1].damagedSectors, 1);
    EXPECT_EQ(o.ExitCode(), 3);
    const std::string log = dmtest::TempDir::Read(o.logPath);
    EXPECT_NE(log.find("1 sectors not mended"), std::string::npos);
    EXPECT_NE(log.find("not a good copy"), std::string::npos);
}

TEST(RipJob, AReadFailureStopsAndLeavesNoHalfFile) {
    RipImage image(kFrames);
    dmtest::TamperingReader reader(image.Open());
    // The same sector as in the damage test, but here the read itself fails, and that ends the
    // rip.
    reader.m_failAt = int32_t(kFrames[0] + 10);
    const RipOutcome o = Rip(reader, Options(image), nullptr);
    EXPECT_EQ(o.end, RipEnd::ReadFailed);
    // Results exist for the finished track and the failed one; track 3 was not begun.
    ASSERT_EQ(o.tracks.size(), 2u);
    EXPECT_TRUE(o.tracks[0].written);
    EXPECT_FALSE(o.tracks[1].written);
    EXPECT_NE(o.tracks[1].error.find("cannot be read"), std::string::npos);
    EXPECT_EQ(o.ExitCode(), 3);
    // The cue sheet and log are still written for what was saved, unlike after a cancel.
    EXPECT_EQ(FilesUnder(image.Music()), (std::vector<std::string>{"01 Track 01.flac", "New CD.cue", "New CD.log"}));
}

TEST(RipJob, CancelKeepsFinishedFilesAndRemovesTheUnfinished) {
    RipImage image(kFrames);
    dmtest::TamperingReader reader(image.Open());
    reader.m_delayMs = 40; // so that progress is reported inside track 2
    std::atomic<bool> cancel{false};
    RipJob job(reader, UnknownRipAlbum(TocFromLayout(reader.Layout())), Options(image), nullptr);
    // The progress callback sets the flag once track 2 has advanced, so track 1 is complete by
    // then. Run has to look at the flag between reads for the cancel to fall inside track 2.
    const RipOutcome o = job.Run(
        [&cancel](const RipProgress& p) {
            if (p.track == 2 && p.trackFraction > 0)
                cancel = true;
        },
        cancel);
    EXPECT_EQ(o.end, RipEnd::Cancelled);
    EXPECT_EQ(o.ExitCode(), 3);
    // Track 2's partial file is gone, and no cue sheet or log was written.
    EXPECT_EQ(FilesUnder(image.Music()), (std::vector<std::string>{"01 Track 01.flac"}));
    EXPECT_TRUE(DecodeFlac(o.tracks[0].file).ok);
}

TEST(RipJob, ProgressReportsEveryTrackAndASpeed) {
    RipImage image(kFrames);
    auto reader = image.Open();
    std::vector<RipProgress> seen;
    std::atomic<bool> cancel{false};
    RipJob job(*reader, UnknownRipAlbum(TocFromLayout(reader->Layout())), Options(image), nullptr);
    // The reports are copied, as they are looked at after the run has ended.
    job.Run([&seen](const RipProgress& p) { seen.push_back(p); }, cancel);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().track, 1);
    EXPECT_EQ(seen.back().track, 3);
    EXPECT_EQ(seen.back().trackCount, 3);
    EXPECT_GT(seen.back().speed, 0);
    // Tracks 1 and 2 make up 607 of 1013 frames, about 0.6, so the bound is a loose one for a last
    // report from track 3.
    EXPECT_GT(seen.back().totalFraction, 0.4);
}

// A collection album: Shift-JIS texts, a sub-artist on track 2, a picture.
TEST(RipJob, TagsComeFromTheCollectionAlbum) {
    RipImage image(kFrames);
    auto reader = image.Open();
    const Toc toc = TocFromLayout(reader->Layout());
    // The closing slash matters: file names are appended to the folder as they are.
    const std::string collection = image.dir().str() + "Data/";
    fs::create_directories(collection);
    AlbumRecord album{};
    // The record must carry the id computed from this image's own table of contents, or
    // LoadRipAlbum would not find it for the disc.
    album.DiscID = *CurrentDiscID(toc);
    album.TrackCount = int8_t(toc.TrackCount());
    album.TotalLength = toc.discLength;
    album.Title = Sjis("夏のアルバム");
    album.Artist = Sjis("サザン");
    album.ReleaseYear = Sjis("1998");
    album.Category = Sjis("ﾛｯｸ");
    TrackList tracks;
    FillTrackGeometry(toc, tracks);
    tracks[0].Title = Sjis("海へ");
    // The slash is there on purpose: the tag and the cue title must keep it, while the file name
    // cannot. Track 3 gets no title, to test the fallback.
    tracks[1].Title = Sjis("雨/風");
    tracks[1].SubArtist = Sjis("ゲスト");
    // Keep this ahead of the next two writes: the picture and the origin are stored under
    // album.FileName, which is not set before this call.
    ASSERT_TRUE(WriteAlbum(collection, album, tracks, true, true));
    // The smallest JPEG our reader takes: SOI and a frame header (64×48, 3 components).
    const std::string jpeg =
        std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x30\x00\x40\x03", 12) + std::string(20, '\1');
    dmtest::TempDir::Write(collection + album.FileName.Str() + ".JPG", jpeg);

    // It came from MusicBrainz.
    const AlbumOrigin origin{"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d", "lwHl8fGzJyLXQR33ug60E8jhf4k-"};
    ASSERT_TRUE(WriteAlbumOrigin(collection, album.FileName.Str(), origin));

    const RipAlbum loaded = LoadRipAlbum({collection, "", false}, reader->Layout());
    // Stops here if the album was not found, since the checks that follow would then look at the
    // fallback names.
    ASSERT_TRUE(loaded.known);
    const RipOutcome o = Rip(*reader, Options(image), nullptr, loaded);
    ASSERT_EQ(o.end, RipEnd::Finished);
    // The folders come from the album's artist and title, not from the guest on this track. The
    // slash in the track title becomes an underscore.
    EXPECT_EQ(o.tracks[1].file, image.Music() + "サザン/夏のアルバム/02 雨_風.flac");
    const dmtest::DecodedFlac two = DecodeFlac(o.tracks[1].file);
    ASSERT_TRUE(two.ok);
    EXPECT_EQ(two.Tag("TITLE"), "雨/風");
    // The sub-artist takes the place of the album's artist for this track, while ALBUMARTIST keeps
    // the latter and so holds the album together.
    EXPECT_EQ(two.Tag("ARTIST"), "ゲスト");
    EXPECT_EQ(two.Tag("ALBUMARTIST"), "サザン");
    EXPECT_EQ(two.Tag("ALBUM"), "夏のアルバム");
    EXPECT_EQ(two.Tag("TRACKNUMBER"), "2");
    EXPECT_EQ(two.Tag("TRACKTOTAL"), "3");
    EXPECT_EQ(two.Tag("DATE"), "1998");
    // The half-width characters come out as half-width ones, converted to UTF-8 but not widened.
    EXPECT_EQ(two.Tag("GENRE"), "ﾛｯｸ");
    EXPECT_EQ(two.Tag("MUSICBRAINZ_ALBUMID"), origin.releaseId);
    EXPECT_EQ(two.Tag("MUSICBRAINZ_DISCID"), origin.discId);
    EXPECT_EQ(two.pictureMime, "image/jpeg");
    EXPECT_EQ(two.pictureBytes, jpeg.size());
    EXPECT_EQ(two.pictureWidth, 64u);
    // Without a sub-artist the album's artist is used, and an empty title becomes "Track" and the
    // two-digit number.
    EXPECT_EQ(DecodeFlac(o.tracks[0].file).Tag("ARTIST"), "サザン");
    EXPECT_EQ(DecodeFlac(o.tracks[2].file).Tag("TITLE"), "Track 03");
    // An album of no MusicBrainz origin has no such tags.
    RipImage plain(kFrames);
    auto plainReader = plain.Open();
    const RipOutcome unknown = Rip(*plainReader, Options(plain), nullptr);
    EXPECT_EQ(DecodeFlac(unknown.tracks[0].file).Tag("MUSICBRAINZ_ALBUMID"), "");

    const std::string cue = dmtest::TempDir::Read(o.cuePath);
    EXPECT_NE(cue.find("TITLE \"夏のアルバム\""), std::string::npos);
    EXPECT_NE(cue.find("REM DATE 1998"), std::string::npos);
    // FILE has to name the file as it is on disk, with the underscore, while TITLE shows the
    // stored text with its slash.
    EXPECT_NE(cue.find("FILE \"02 雨_風.flac\" WAVE\n  TRACK 02 AUDIO\n    TITLE \"雨/風\"\n    PERFORMER \"ゲスト\""),
              std::string::npos);
}

// A disc the player shows with stored titles rips with them, however the
// player found them: an album converted under the old identifier (its .DXC
// marker beside it) or one only in the DCDB local store.
TEST(RipJob, AlbumsThePlayerFindsOtherwiseRipWithTheirTitles) {
    enum class Where { OldIdentifier, DcdbStore };
    for (const Where where : {Where::OldIdentifier, Where::DcdbStore}) {
        RipImage image(kFrames);
        auto reader = image.Open();
        const Toc toc = TocFromLayout(reader->Layout());
        const std::string collection = image.dir().str() + "Data/";
        const std::string dcdb = image.dir().str() + "Dcdb/";
        fs::create_directories(collection);
        fs::create_directories(dcdb);
        AlbumRecord album{};
        // In the first case the record is filed under the old identifier alone, so a search by the
        // current one cannot find it.
        album.DiscID = where == Where::OldIdentifier ? *OldDiscID(toc) : *CurrentDiscID(toc);
        album.TrackCount = int8_t(toc.TrackCount());
        album.TotalLength = toc.discLength;
        album.Title = Sjis("冬のアルバム");
        album.Artist = Sjis("北の歌手");
        TrackList tracks;
        FillTrackGeometry(toc, tracks);
        tracks[0].Title = Sjis("雪");
        // The album goes into one of the two folders and the other stays empty, so a hit shows
        // which way it was found.
        const std::string store = where == Where::OldIdentifier ? collection : dcdb;
        ASSERT_TRUE(WriteAlbum(store, album, tracks, true, true));
        if (where == Where::OldIdentifier)
            dmtest::TempDir::Write(collection + DiscIdText(*OldDiscID(toc)) + ".DXC", "");

        // Both folders are passed in both rounds; the loader gets no hint where the album is.
        const RipAlbum loaded = LoadRipAlbum({collection, dcdb, true}, reader->Layout());
        ASSERT_TRUE(loaded.known) << int(where);
        EXPECT_EQ(loaded.title, "冬のアルバム");
        // The album carries the disc's current identifier even if it was stored under the old one.
        EXPECT_EQ(loaded.discId, DiscIdText(*CurrentDiscID(toc))) << int(where);
        const RipOutcome o = Rip(*reader, Options(image), nullptr, loaded);
        ASSERT_EQ(o.end, RipEnd::Finished);
        const dmtest::DecodedFlac one = DecodeFlac(o.tracks[0].file);
        EXPECT_EQ(one.Tag("TITLE"), "雪") << int(where);
        EXPECT_EQ(one.Tag("ALBUM"), "冬のアルバム");
        EXPECT_EQ(one.Tag("ALBUMARTIST"), "北の歌手");
    }
}

TEST(RipJob, UnknownDiscIsNewCd) {
    RipImage image(kFrames);
    auto reader = image.Open();
    // The folder does not exist. That counts as "not found" and yields the fallback names instead
    // of an error.
    const RipAlbum a = LoadRipAlbum({image.dir().str() + "none/", "", false}, reader->Layout());
    EXPECT_FALSE(a.known);
    EXPECT_EQ(a.title, "New CD");
    // Track numbers start at 1 and are padded to two digits. A number beyond the disc's three
    // tracks gets a name as well.
    EXPECT_EQ(a.TrackTitle(7), "Track 07");
}

// An unknown disc's CD-Text names it: the Japanese block when there are
// two, the track performer as sub-artist only where it differs.
TEST(RipJob, UnknownDiscTakesItsCdText) {
    RipImage image(kFrames);
    auto reader = image.Open();
    const Toc toc = TocFromLayout(reader->Layout());
    CdText text;
    CdTextBlock english;
    // The first two texts are title and performer, as the checks on the Japanese block show.
    english.disc = {"Summer", "Blue", ""};
    english.tracks = {{"Dawn", "Blue", ""}};
    CdTextBlock japanese;
    japanese.language = kCdTextJapanese;
    japanese.charset = kCdTextMsJis;
    japanese.disc = {"夏の記憶", "青空", ""};
    // Track 1 repeats the disc's performer and track 2 has a different one but no title, so the
    // two fallbacks are tested separately.
    japanese.tracks = {{"朝焼け", "青空", ""}, {"", "ゲスト", ""}};
    // English stands first, so the choice must go by language and not by position.
    text.blocks = {english, japanese};

    const RipAlbum a = CdTextRipAlbum(toc, text);
    // Known is kept for albums found in storage; names from CD-Text are marked by fromCdText
    // instead.
    EXPECT_FALSE(a.known);
    EXPECT_TRUE(a.fromCdText);
    EXPECT_EQ(a.title, "夏の記憶");
    EXPECT_EQ(a.artist, "青空");
    EXPECT_EQ(a.TrackTitle(1), "朝焼け");
    EXPECT_EQ(a.TrackArtist(1), "青空");
    EXPECT_EQ(a.TrackTitle(2), "Track 02");
    EXPECT_EQ(a.TrackArtist(2), "ゲスト");
    // The identifier comes from the table of contents, so the texts do not change it.
    EXPECT_EQ(a.discId, UnknownRipAlbum(toc).discId);

    // Without CD-Text, or with a block that names only tracks: New CD.
    const RipAlbum none = CdTextRipAlbum(toc, CdText{});
    EXPECT_FALSE(none.fromCdText);
    EXPECT_EQ(none.title, "New CD");
    CdTextBlock tracksOnly;
    tracksOnly.tracks = {{"Dawn", "", ""}};
    const RipAlbum partial = CdTextRipAlbum(toc, CdText{{tracksOnly}});
    // Each text falls back by itself: the disc gets the default title and artist while track 1
    // keeps its own name.
    EXPECT_EQ(partial.title, "New CD");
    EXPECT_EQ(partial.artist, "UnKnown");
    EXPECT_EQ(partial.TrackTitle(1), "Dawn");
}

} // namespace
} // namespace dm

namespace dm {
namespace {

// A disc whose track 1 starts 4 s after the lead-in, with sound (or
// silence) in that pre-gap, and a pre-gap of 2 s before track 2.
class PregapDisc final : public SecureReader {
public:
    // Positions are absolute frames, 150 ahead of the LSN. Track 1 starts at 450, which is LSN 300
    // or 4 s; track 2 starts at 1050 with its pre-gap from 900, 150 frames or 2 s. The third value
    // is the start of the pre-gap, 0 where none is given.
    explicit PregapDisc(bool soundBeforeTrack1) : m_sound(soundBeforeTrack1) {
        m_layout.tracks = {{150 + 300, true, 0}, {150 + 300 + 600, true, 150 + 300 + 450}};
        m_layout.leadOut = 150 + 300 + 600 + 400;
    }
    const DiscLayout& Layout() const override { return m_layout; }
    std::string SourceText() const override { return "test disc"; }
    std::string ModeText() const override { return "made up"; }
    // Bytes are computed from their position, so repeated reads agree. The silent disc differs
    // from the other only below LSN 300, where it returns zeros.
    SecureRead Read(int32_t lsn, int count, uint8_t* out) override {
        for (int i = 0; i < count; ++i)
            for (int b = 0; b < kBytesPerFrame; ++b)
                out[std::size_t(i) * kBytesPerFrame + std::size_t(b)] =
                    (lsn + i < 300 && !m_sound) ? 0 : uint8_t((lsn + i) * 7 + b);
        return {};
    }

private:
    DiscLayout m_layout;
    bool m_sound;
};

TEST(RipJob, HiddenTrackOnlyWhenAskedAndWhenItHoldsSound) {
    dmtest::TempDir dir;
    RipOptions options;
    // The three rips get folders of their own, so none meets the files of another.
    options.musicFolder = dir.str() + "m/";
    PregapDisc sound(true);
    RipOutcome plain = Rip(sound, options, nullptr);
    ASSERT_EQ(plain.tracks.size(), 2u);
    EXPECT_EQ(plain.tracks[0].number, 1);
    std::string cue = dmtest::TempDir::Read(plain.cuePath);
    // The 300 frames before track 1 are in no file, so the sheet can only state their length: 300
    // / 75 = 4 s.
    EXPECT_NE(cue.find("    PREGAP 00:04:00\n    INDEX 01 00:00:00"), std::string::npos) << cue;
    // Track 2's pre-gap is the end of track 1's file.
    EXPECT_NE(cue.find("  TRACK 02 AUDIO\n    TITLE \"Track 02\"\n    PERFORMER \"UnKnown\"\n    INDEX 00 00:06:00\n"
                       "FILE \"02 Track 02.flac\" WAVE\n    INDEX 01 00:00:00"),
              std::string::npos)
        << cue;

    options.hiddenTrack = true;
    options.musicFolder = dir.str() + "h/";
    const RipOutcome hidden = Rip(sound, options, nullptr);
    // The hidden track comes first in the results with number 0, which moves track 1 to index 1 in
    // the checks below.
    ASSERT_EQ(hidden.tracks.size(), 3u);
    EXPECT_EQ(hidden.tracks[0].number, 0);
    EXPECT_EQ(hidden.tracks[0].file, options.musicFolder + "UnKnown/New CD/00 Hidden Track.flac");
    // The file holds the whole stretch before track 1: 300 frames of 2352 bytes, 705600 in all.
    EXPECT_EQ(DecodeFlac(hidden.tracks[0].file).pcm.size(), 300u * kBytesPerFrame);
    EXPECT_EQ(DecodeFlac(hidden.tracks[0].file).Tag("TRACKNUMBER"), "0");
    cue = dmtest::TempDir::Read(hidden.cuePath);
    // Now that the sound has a file, track 1's INDEX 00 points to it. A PREGAP line as well would
    // count the same 4 s twice.
    EXPECT_NE(cue.find("FILE \"00 Hidden Track.flac\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"Track 01\"\n"
                       "    PERFORMER \"UnKnown\"\n    INDEX 00 00:00:00\nFILE \"01 Track 01.flac\" WAVE\n"
                       "    INDEX 01 00:00:00\n"),
              std::string::npos)
        << cue;
    EXPECT_EQ(cue.find("PREGAP"), std::string::npos);
    // The checksums do not see the hidden track.
    EXPECT_EQ(hidden.tracks[1].arV2, plain.tracks[0].arV2);

    // The option is still set; the silence alone keeps the file from being written.
    PregapDisc silent(false);
    options.musicFolder = dir.str() + "s/";
    const RipOutcome none = Rip(silent, options, nullptr);
    ASSERT_EQ(none.tracks.size(), 2u);
    EXPECT_EQ(none.tracks[0].number, 1);
}

} // namespace
} // namespace dm

namespace dm {
namespace {

// An enhanced CD (two music tracks, data in a second session) whose sheet
// gives track 1 an ISRC and track 2 a broken one.
TEST(RipJob, EnhancedCdTotalsAndIsrcs) {
    dmtest::TempDir dir;
    const std::string cue = dir.file("disc.cue");
    std::string error;
    // The flag in each entry marks a data track, so the third one is the data.
    ASSERT_TRUE(WriteTestImage(cue, {{300, false}, {320, false}, {300, true}}, true, error)) << error;
    std::string sheet = dmtest::TempDir::Read(cue);
    const auto insertAfter = [&sheet](const std::string& line, const std::string& add) {
        // The sheet may end its lines in CR LF.
        const std::size_t at = sheet.find(line);
        // Inside a lambda an ASSERT leaves the lambda and not the test, which goes on with the
        // sheet unchanged.
        ASSERT_NE(at, std::string::npos) << sheet;
        sheet.insert(sheet.find('\n', at) + 1, add);
    };
    // A well-formed ISRC has 12 characters without hyphens. The one for track 2 has hyphens and
    // too few characters.
    insertAfter("TRACK 01 AUDIO", "    ISRC JPABC9912345\r\n");
    insertAfter("TRACK 02 AUDIO", "    ISRC JP-BC-99-12\r\n");
    dmtest::TempDir::Write(cue, sheet);
    // Opened after the sheet has been rewritten, as the added ISRC lines would otherwise come too
    // late for the reader.
    auto reader = ImageSecureReader::Open(cue, error);
    ASSERT_TRUE(reader) << error;
    RipOptions options;
    options.musicFolder = dir.str() + "m/";
    const RipOutcome o = Rip(*reader, options, nullptr);
    ASSERT_EQ(o.end, RipEnd::Finished) << o.SummaryLine();
    ASSERT_EQ(o.tracks.size(), 2u); // the data track is skipped
    const dmtest::DecodedFlac one = DecodeFlac(o.tracks[0].file);
    // Counts the music tracks, not the three on the disc.
    EXPECT_EQ(one.Tag("TRACKTOTAL"), "2");
    EXPECT_EQ(one.Tag("ISRC"), "JPABC9912345");
    // The broken code is left out of the tags, and below out of the cue sheet, rather than copied;
    // the rip still finishes.
    EXPECT_EQ(DecodeFlac(o.tracks[1].file).Tag("ISRC"), "");
    const std::string sheetOut = dmtest::TempDir::Read(o.cuePath);
    EXPECT_NE(sheetOut.find("    ISRC JPABC9912345\n"), std::string::npos) << sheetOut;
    EXPECT_EQ(sheetOut.find("JP-BC"), std::string::npos);
    EXPECT_EQ(o.ids->audioTracks, 2);
}

} // namespace
} // namespace dm

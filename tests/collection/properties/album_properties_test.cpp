// SPDX-License-Identifier: GPL-3.0-or-later
// What a property window shows of its album.
#include "collection/properties/album_properties.h"
#include "collection/properties/picture_association.h"

#include "core/sjis.h"
#include "core/store_fixture.h"
#include "fakes/fake_message_box.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace dm;
using namespace dmtest;

namespace {

// Checks the texts, sizes and paths AlbumProperties derives from one album record, then the
// picture copy of PictureAssociation. The fixture holds a five-track album and a temporary
// directory. A test changes the album or adds files first and then calls Props(), which builds a
// new AlbumProperties from the state at that moment. The PictureAssociation tests use no fixture:
// they drive Apply with real files and a fake message box, and read both the returned step and the
// files left behind.
struct PropertiesFixture : ::testing::Test {
    PropertiesFixture() {
        album = MakeAlbum(0x0A1B2C03, 754321, {60000, 70000, 80000, 90000, 100000}, Sjis("題名"));
        album.Artist = Sjis("歌手");
        album.FileName = "0A1B2C03";
        // The blanks on both sides are deliberate: Place() has to come back without them.
        album.Location = Sjis("  棚の上 ");
        album.Category = Sjis("ロック");
        tracks = MakeTracks({60000, 70000, 80000, 90000, 100000});
    }
    // The content is only a marker, as these tests ask whether the file exists. Tests create the
    // album's folder before calling this.
    void Thumb(const char* name) { WriteBytes(dir.sub("rec") + "0A1B2C03/" + name, "RIFF"); }
    AlbumProperties Props() { return AlbumProperties(album, tracks, dir.path() + "rec/", dir.sub("col")); }

    TempDir dir;
    AlbumRecord album;
    TrackList tracks;
};

} // namespace

TEST_F(PropertiesFixture, TextsOfCaptionPanelsAndStatus) {
    const AlbumProperties p = Props();
    EXPECT_EQ(SjisToUtf8(p.Caption()), "[題名 / 歌手]");
    EXPECT_EQ(SjisToUtf8(p.Place()), "棚の上");
    // The time comes from the album's total length: 754321 ms is 754 s, or 12:34. The five tracks
    // add up to 400000 ms, which would read 06:40.
    EXPECT_EQ(SjisToUtf8(p.TrackStatus()), "5ﾄﾗｯｸ (12：34)");
    EXPECT_EQ(SjisToUtf8(p.CategoryStatus()), "ロック");
    EXPECT_EQ(SjisToUtf8(p.IdStatus()), "DiscID：0A1B2C03");
    EXPECT_EQ(p.Rows().size(), 5u);
    // Rows count from 0 and track numbers from 1, so row 3 is track "04".
    EXPECT_EQ(p.Rows()[3].number, "04");
    EXPECT_EQ(p.ClientHeight(60), 330);
}

TEST_F(PropertiesFixture, ThumbnailRowsAndTheFirstOne) {
    EXPECT_FALSE(Props().HasThumbnailFolder());
    EXPECT_EQ(Props().FirstThumbnailRow(), -1);
    std::filesystem::create_directories(dir.path() + "rec/0A1B2C03");
    Thumb("04.WAV");
    Thumb("05.WAV");
    const AlbumProperties p = Props();
    EXPECT_TRUE(p.HasThumbnailFolder());
    EXPECT_EQ(p.FirstThumbnailRow(), 3);
    EXPECT_FALSE(p.HasThumbnail(0));
    EXPECT_TRUE(p.HasThumbnail(4));
    // Row 5 is one past the last track and has to answer false.
    EXPECT_FALSE(p.HasThumbnail(5));
    EXPECT_EQ(p.ThumbnailPrefix(), dir.path() + "rec/0A1B2C03/");
}

TEST_F(PropertiesFixture, DcdbEntryHasNoThumbnailsAndIsShorter) {
    // The folder and a file exist, so the missing thumbnails below can only come from the DCDB
    // flag.
    std::filesystem::create_directories(dir.path() + "rec/0A1B2C03");
    Thumb("01.WAV");
    album.DcdbEntry = 1;
    const AlbumProperties p = Props();
    EXPECT_TRUE(p.IsDcdbEntry());
    EXPECT_FALSE(p.AnyThumbnail());
    EXPECT_EQ(p.ThumbnailPrefix(), "");
    // 60 less than the 330 of a collection album: the height passed in is left out for a DCDB
    // entry.
    EXPECT_EQ(p.ClientHeight(60), 270);
}

TEST_F(PropertiesFixture, FileNamesThatAreNotBaseNamesReachNoFile) {
    // Joined to a folder, these names would lead out of it, into a subfolder, or to the folder
    // itself, so both paths must come back empty.
    for (const char* name : {"../x", "a/b", ""}) {
        album.FileName = name;
        const AlbumProperties p = Props();
        EXPECT_EQ(p.ThumbnailPrefix(), "") << name;
        EXPECT_EQ(p.PictureTarget(), "") << name;
    }
    album.FileName = "0A1B2C03";
    EXPECT_EQ(Props().PictureTarget(), dir.path() + "col/0A1B2C03.JPG");
    // The target is where a picture would go; the file stays empty because no picture is there
    // yet.
    EXPECT_EQ(Props().PictureFile(), "");
}

TEST(PictureAssociation, JpgPathsByTheirLastFourCharacters) {
    // The edges are ".jpg", exactly four characters and accepted, "jpg", too short, and "b.jpeg",
    // whose last four characters are "jpeg".
    const struct {
        const char* path;
        bool jpg;
    } cases[] = {{"/a/b.jpg", true},  {"/a/b.JPG", true}, {"/a/b.Jpg", true}, {"/a/b.jpeg", false},
                 {"/a/b.png", false}, {"jpg", false},     {"", false},        {".jpg", true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsJpgPath(c.path), c.jpg) << c.path;
}

TEST(PictureAssociation, RefusalOverwriteQuestionAndCopy) {
    TempDir dir;
    const std::string chosen = dir.path() + "new.jpg", target = dir.path() + "0A1B2C03.JPG";
    WriteBytes(chosen, "NEW");
    FakeMessageBox box;
    PictureAssociation assoc(box);

    EXPECT_EQ(assoc.Apply("", target), PictureStep::Refused);
    EXPECT_EQ(assoc.Apply(dir.path() + "x.png", target), PictureStep::Refused);
    ASSERT_EQ(box.messages.size(), 2u);
    EXPECT_EQ(box.messages[0].line1, "関連付けるＪｐｇファイルを選択して下さい。");

    EXPECT_EQ(assoc.Apply(chosen, target), PictureStep::Copied);
    EXPECT_EQ(ReadBytes(target), "NEW");
    EXPECT_EQ(box.messages.size(), 2u); // no question for a new picture

    // The new content differs from the first copy, so the target shows which answer took effect.
    WriteBytes(chosen, "NEWER");
    box.answers = {-1}; // いいえ
    EXPECT_EQ(assoc.Apply(chosen, target), PictureStep::KeptOld);
    EXPECT_EQ(box.messages.back().line1, "ファイルは既に存在します。上書きしますか？");
    EXPECT_EQ(box.messages.back().yesNo, uint8_t(MsgButtons::YesNo));
    EXPECT_EQ(ReadBytes(target), "NEW");
    box.answers = {1};
    EXPECT_EQ(assoc.Apply(chosen, target), PictureStep::Copied);
    EXPECT_EQ(ReadBytes(target), "NEWER");
}

TEST(PictureAssociation, AFailedCopyKeepsTheOldPicture) {
    TempDir dir;
    const std::string chosen = dir.path() + "new.jpg";
    WriteBytes(chosen, "NEW");
    FakeMessageBox box;
    PictureAssociation assoc(box);
    // The target's folder does not exist: nothing can be written there.
    EXPECT_EQ(assoc.Apply(chosen, dir.path() + "missing/0A1B2C03.JPG"), PictureStep::CopyFailed);
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0].kind, mkError);
    // No temporary file may be left beside the target when the copy fails.
    EXPECT_FALSE(FileExists(dir.path() + "missing/0A1B2C03.JPG.tmp"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Titles a disc carries (CD-Text) and proposed readings in the editor.
#include "collection/editor/editor_fixture.h"

namespace dm {
namespace {

using dmtest::EditorTest;
using dmtest::S;

class ReadingEditorTest : public EditorTest {
protected:
    // A stand-in analyser: "ﾖ" and the text's byte count, so a test sees
    // which text a proposal came from.
    EditorEnv ProposingEnv() {
        EditorEnv env = Env();
        env.proposeReading = [this](std::string_view sjis) {
            asked.emplace_back(sjis);
            return S("ﾖ") + std::to_string(sjis.size());
        };
        return env;
    }
    // And for an artist with its Latin name: "ﾛ" and that name's length.
    EditorEnv LatinProposingEnv() {
        EditorEnv env = ProposingEnv();
        env.proposeArtistReading = [this](std::string_view sjis, std::string_view latin) {
            asked.emplace_back(sjis);
            return S("ﾛ") + std::to_string(latin.size());
        };
        return env;
    }
    AlbumEditor& OpenProposing(EditorMode mode) {
        editor = std::make_unique<AlbumEditor>(ProposingEnv());
        editor->LoadFromPlayer(mode);
        editor->Shown();
        return *editor;
    }
    // A one-track Japanese album stored in the collection.
    void Store(uint32_t id, const char* title, const char* artist, const char* artistReading) {
        AlbumRecord a = EmptyAlbum();
        a.DiscID = id;
        a.TrackCount = 1;
        a.Title = S(title);
        a.Artist = S(artist);
        a.ArtistReading = S(artistReading);
        TrackList t(1, EmptyTrack());
        t[0].TrackNo = 1;
        ASSERT_TRUE(WriteAlbum(dir.str(), a, t, true, true));
    }
    std::vector<std::string> asked;
};

TEST_F(ReadingEditorTest, AddingADiscWithCdTextOpensFilledWithReadingsProposed) {
    InsertDisc(2);
    host.onDisc = {S("夏の記憶"), S("青空ストリングス")};
    host.tracks[0].Title = S("朝焼けの海");
    host.tracks[1].SubArtist = S("ゲスト");
    AlbumEditor& e = OpenProposing(EditorMode::AddJapanese);
    EXPECT_EQ(e.Text(Field::Title), S("夏の記憶"));
    EXPECT_EQ(e.Text(Field::Artist), S("青空ストリングス"));
    EXPECT_EQ(e.Text(Field::TitleReading), S("ﾖ8"));
    EXPECT_EQ(e.Text(Field::ArtistReading), S("ﾖ16"));
    EXPECT_EQ(e.Rows()[0].title, S("朝焼けの海"));
    EXPECT_EQ(e.Rows()[1].subArtist, S("ゲスト"));
    EXPECT_FALSE(e.Modified());

    // A Western album takes the titles but has no readings to propose.
    asked.clear();
    AlbumEditor& w = OpenProposing(EditorMode::AddWestern);
    EXPECT_EQ(w.Text(Field::Title), S("夏の記憶"));
    EXPECT_TRUE(asked.empty());
}

TEST_F(ReadingEditorTest, WithoutCdTextTheAddModesStayEmpty) {
    InsertDisc(1);
    host.album.Title = "New CD";
    host.album.Artist = "UnKnown";
    AlbumEditor& e = OpenProposing(EditorMode::AddJapanese);
    EXPECT_EQ(e.Text(Field::Title), "");
    EXPECT_EQ(e.Text(Field::TitleReading), "");
    EXPECT_TRUE(asked.empty());
}

TEST_F(ReadingEditorTest, TheProposalFollowsTypingUntilTheUserEditsTheReading) {
    InsertDisc(1);
    AlbumEditor& e = OpenProposing(EditorMode::AddJapanese);
    e.SetText(Field::Title, S("青"));
    EXPECT_EQ(e.Text(Field::TitleReading), S("ﾖ2"));
    e.SetText(Field::Title, S("青い空"));
    EXPECT_EQ(e.Text(Field::TitleReading), S("ﾖ6"));
    e.SetText(Field::Title, "");
    EXPECT_EQ(e.Text(Field::TitleReading), ""); // an emptied title takes its proposal along

    e.SetText(Field::Artist, S("空色楽団"));
    e.SetText(Field::ArtistReading, S("ｿﾗｲﾛ"));
    e.SetText(Field::Artist, S("空色楽団2"));
    EXPECT_EQ(e.Text(Field::ArtistReading), S("ｿﾗｲﾛ")); // the user's reading stays
    e.SetText(Field::TitleReading, S("ｱｵ"));
    e.SetText(Field::Title, S("青い海"));
    EXPECT_EQ(e.Text(Field::TitleReading), S("ｱｵ"));
}

TEST_F(ReadingEditorTest, PickingAnArtistTakesItsListedReadingElseAProposal) {
    InsertDisc(1);
    AlbumEditor& e = OpenProposing(EditorMode::AddJapanese);
    ASSERT_GE(e.ArtistItems().size(), 1u); // "Various Artists" with "ﾊﾞﾘｱｽｱｰﾃ"
    e.PickArtist(0);
    EXPECT_EQ(e.Text(Field::ArtistReading), S("ﾊﾞﾘｱｽｱｰﾃ"));
    // The listed reading is the user's choice: typing on does not replace it.
    e.SetText(Field::Artist, "Various Artists 2");
    EXPECT_EQ(e.Text(Field::ArtistReading), S("ﾊﾞﾘｱｽｱｰﾃ"));
}

TEST_F(ReadingEditorTest, AnArtistAlreadyInTheCollectionGetsItsReadingFromThere) {
    // Another album of the same artist, read by the user as the analyser
    // would not (a given name with several readings).
    Store(0x0a0b0c0d, "別の盤", "山下達郎", "ﾔﾏｼﾀﾀﾂﾛ");

    InsertDisc(1);
    host.onDisc = {S("夏の記憶"), S("山下達郎")};
    AlbumEditor& e = OpenProposing(EditorMode::AddJapanese);
    EXPECT_EQ(e.Text(Field::ArtistReading), S("ﾔﾏｼﾀﾀﾂﾛ")); // from CD-Text
    EXPECT_EQ(asked, std::vector<std::string>{S("夏の記憶")});

    // Typed: an unknown artist gets the analyser's proposal, the known one
    // its reading again; a reading the user typed stays either way.
    e.SetText(Field::Artist, S("空色楽団"));
    EXPECT_EQ(e.Text(Field::ArtistReading), S("ﾖ8"));
    e.SetText(Field::Artist, S("山下達郎"));
    EXPECT_EQ(e.Text(Field::ArtistReading), S("ﾔﾏｼﾀﾀﾂﾛ"));
    e.SetText(Field::ArtistReading, S("ﾀﾂﾛｰ"));
    e.SetText(Field::Artist, S("空色楽団"));
    e.SetText(Field::Artist, S("山下達郎"));
    EXPECT_EQ(e.Text(Field::ArtistReading), S("ﾀﾂﾛｰ"));

    // Without an analyser the collection's reading is still there.
    AlbumEditor& plain = Open(EditorMode::AddJapanese);
    EXPECT_EQ(plain.Text(Field::ArtistReading), S("ﾔﾏｼﾀﾀﾂﾛ"));
    plain.SetText(Field::Artist, S("空色楽団"));
    EXPECT_EQ(plain.Text(Field::ArtistReading), ""); // not left behind for another artist
}

TEST_F(ReadingEditorTest, TheDiscsArtistIsReadWithItsNameFromAnotherCdTextBlock) {
    InsertDisc(1);
    host.onDisc = {S("夏の記憶"), S("山下達郎"), "Tatsuro Yamashita"};
    editor = std::make_unique<AlbumEditor>(LatinProposingEnv());
    editor->LoadFromPlayer(EditorMode::AddJapanese);
    editor->Shown();
    AlbumEditor& e = *editor;
    EXPECT_EQ(e.Text(Field::ArtistReading), S("ﾛ17"));
    EXPECT_EQ(e.Text(Field::TitleReading), S("ﾖ8")); // titles as before
    // Another artist typed has no Latin name; back to the disc's, it has.
    e.SetText(Field::Artist, S("空色楽団"));
    EXPECT_EQ(e.Text(Field::ArtistReading), S("ﾖ8"));
    e.SetText(Field::Artist, S("山下達郎"));
    EXPECT_EQ(e.Text(Field::ArtistReading), S("ﾛ17"));
    // A stored album opened afterwards is not that disc.
    Store(0x01020304, "地上の星", "山下達郎", "");
    ASSERT_TRUE(e.LoadStored(0x01020304, "01020304", {}));
    EXPECT_EQ(e.Text(Field::ArtistReading), S("ﾖ8"));
}

TEST_F(ReadingEditorTest, StoredAlbumsWithoutReadingsGetProposalsOthersKeepTheirs) {
    Store(0x01020304, "地上の星", "中島みゆき", "ﾅｶｼﾞﾏﾐ");
    AlbumEditor e(ProposingEnv());
    ASSERT_TRUE(e.LoadStored(0x01020304, "01020304", {}));
    e.Shown();
    EXPECT_EQ(e.Text(Field::TitleReading), S("ﾖ8"));
    EXPECT_EQ(e.Text(Field::ArtistReading), S("ﾅｶｼﾞﾏﾐ"));
    EXPECT_EQ(asked, std::vector<std::string>{S("地上の星")});
    // Saving stores the proposal as the user left it.
    e.SelectCategory(0);
    ASSERT_EQ(e.Save(false), SaveOutcome::Close);
    AlbumRecord back = EmptyAlbum();
    back.DiscID = 0x01020304;
    back.FileName = "01020304";
    ASSERT_TRUE(ReadAlbumHeader(dir.str(), back));
    EXPECT_EQ(back.TitleReading.Str(), S("ﾖ8"));
}

TEST_F(ReadingEditorTest, WithoutAnAnalyserNothingIsProposed) {
    InsertDisc(1);
    host.onDisc = {S("夏の記憶"), ""};
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    EXPECT_EQ(e.Text(Field::Title), S("夏の記憶"));
    EXPECT_EQ(e.Text(Field::TitleReading), "");
}

} // namespace
} // namespace dm

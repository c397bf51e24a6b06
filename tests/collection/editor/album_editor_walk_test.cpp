// The keyboard walk, track editing, the list's mouse press and moving titles.
#include "collection/editor/editor_fixture.h"

using namespace dm;
using namespace dmtest;

namespace {

struct WalkCase {
    Ctl from;
    EditorKey key;
    bool western;
    Ctl to;
};

} // namespace

TEST_F(EditorTest, FieldWalkFollowsTheLayout) {
    const WalkCase cases[] = {
        {Ctl::EdtAlbum, EditorKey::Enter, false, Ctl::EdtAlbumY},
        {Ctl::EdtAlbum, EditorKey::Enter, true, Ctl::CboArtist},
        {Ctl::EdtAlbum, EditorKey::Up, false, Ctl::EdtAlbum},
        {Ctl::EdtAlbumY, EditorKey::Down, false, Ctl::CboArtist},
        {Ctl::EdtAlbumY, EditorKey::Up, false, Ctl::EdtAlbum},
        {Ctl::CboArtist, EditorKey::Enter, false, Ctl::EdtArtistY},
        {Ctl::CboArtist, EditorKey::Enter, true, Ctl::CboCategory},
        {Ctl::CboArtist, EditorKey::Up, false, Ctl::EdtAlbumY},
        {Ctl::CboArtist, EditorKey::Up, true, Ctl::EdtAlbum},
        {Ctl::EdtArtistY, EditorKey::Enter, false, Ctl::CboCategory},
        {Ctl::EdtArtistY, EditorKey::Up, false, Ctl::CboArtist},
        {Ctl::CboCategory, EditorKey::Down, true, Ctl::EdtYear},
        {Ctl::CboCategory, EditorKey::Up, false, Ctl::EdtArtistY},
        {Ctl::CboCategory, EditorKey::Up, true, Ctl::CboArtist},
        {Ctl::EdtYear, EditorKey::Enter, false, Ctl::CboKeep},
        {Ctl::EdtYear, EditorKey::Up, false, Ctl::CboCategory},
        {Ctl::CboKeep, EditorKey::Enter, false, Ctl::EdtProduct},
        {Ctl::CboKeep, EditorKey::Up, false, Ctl::EdtYear},
        {Ctl::EdtProduct, EditorKey::Enter, false, Ctl::EdtComment},
        {Ctl::EdtProduct, EditorKey::Up, false, Ctl::CboKeep},
        {Ctl::EdtComment, EditorKey::Enter, false, Ctl::EdtUrl},
        {Ctl::EdtComment, EditorKey::Up, false, Ctl::EdtProduct},
        {Ctl::EdtUrl, EditorKey::Enter, true, Ctl::EdtTitle},
        {Ctl::EdtUrl, EditorKey::Up, false, Ctl::EdtComment},
    };
    InsertDisc(2);
    for (const WalkCase& c : cases) {
        AlbumEditor& e = Open(c.western ? EditorMode::AddWestern : EditorMode::AddJapanese);
        EXPECT_TRUE(e.KeyDown(c.from, c.key));
        EXPECT_EQ(e.Focus(), c.to) << "from " << int(c.from) << " key " << int(c.key);
        EXPECT_FALSE(e.Modified());
    }
}

TEST_F(EditorTest, EnterWalksTwelveTracksAndStopsOnTheLastSubArtist) {
    InsertDisc(12);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    e.KeyDown(Ctl::EdtUrl, EditorKey::Enter);
    ASSERT_EQ(e.Focus(), Ctl::EdtTitle);
    Ctl at = Ctl::EdtTitle;
    std::vector<std::pair<Ctl, int>> visited;
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(e.KeyDown(at, EditorKey::Enter));
        at = e.Focus();
        visited.emplace_back(at, e.CurrentTrackNo());
    }
    // title 1 -> sub 1 -> title 2 ... -> sub 12, then stays.
    for (int step = 0; step < 23; ++step) {
        const int track = step / 2 + 1 + (step % 2 == 1 ? 1 : 0);
        const Ctl ctl = step % 2 == 0 ? Ctl::EdtSubArtist : Ctl::EdtTitle;
        EXPECT_EQ(visited[std::size_t(step)], std::make_pair(ctl, track)) << "step " << step;
    }
    for (std::size_t step = 23; step < visited.size(); ++step)
        EXPECT_EQ(visited[step], std::make_pair(Ctl::EdtSubArtist, 12));
    EXPECT_EQ(e.SelectedRow(), 11);
}

TEST_F(EditorTest, UpWalksBackThroughTracksAndLeavesTrackOneForTheAddress) {
    InsertDisc(3);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    e.ListPressed(2, true);
    ASSERT_EQ(e.CurrentTrackNo(), 3);
    e.KeyDown(Ctl::EdtTitle, EditorKey::Up);
    EXPECT_EQ(e.Focus(), Ctl::EdtSubArtist);
    EXPECT_EQ(e.CurrentTrackNo(), 2);
    e.KeyDown(Ctl::EdtSubArtist, EditorKey::Up);
    EXPECT_EQ(e.Focus(), Ctl::EdtTitle);
    EXPECT_EQ(e.CurrentTrackNo(), 2);
    e.KeyDown(Ctl::EdtTitle, EditorKey::Up);
    e.KeyDown(Ctl::EdtSubArtist, EditorKey::Up);
    EXPECT_EQ(e.CurrentTrackNo(), 1);
    e.KeyDown(Ctl::EdtTitle, EditorKey::Up);
    EXPECT_EQ(e.Focus(), Ctl::EdtUrl);
}

TEST_F(EditorTest, LeavingTrackEditsCommitsIntoTheRows) {
    InsertDisc(2);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    e.SetText(Ctl::EdtTitle, S("一曲目"));
    e.KeyDown(Ctl::EdtTitle, EditorKey::Down);
    e.SetText(Ctl::EdtSubArtist, "feat. X");
    e.KeyDown(Ctl::EdtSubArtist, EditorKey::Enter);
    EXPECT_EQ(e.Rows()[0].title, S("一曲目"));
    EXPECT_EQ(e.Rows()[0].subArtist, "feat. X");
    EXPECT_EQ(e.CurrentTrackNo(), 2);
    EXPECT_TRUE(e.Text(Ctl::EdtTitle).empty());
    // Typing without leaving does not touch the row yet.
    e.SetText(Ctl::EdtTitle, "pending");
    EXPECT_TRUE(e.Rows()[1].title.empty());
}

TEST_F(EditorTest, KeysInTrackEditsSetTheModifiedFlagButTheWalkKeysDoNot) {
    InsertDisc(2);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    EXPECT_FALSE(e.KeyDown(Ctl::EdtAlbum, EditorKey::Other));
    EXPECT_FALSE(e.Modified());
    e.KeyDown(Ctl::EdtTitle, EditorKey::Enter);
    e.KeyDown(Ctl::EdtSubArtist, EditorKey::Up);
    EXPECT_FALSE(e.Modified());
    EXPECT_FALSE(e.KeyDown(Ctl::EdtTitle, EditorKey::Other));
    EXPECT_TRUE(e.Modified());
}

TEST_F(EditorTest, MousePressStoresEditsThenLoadsThePressedRow) {
    InsertDisc(3);
    host.tracks[2].Title = "Third";
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    e.SetText(Ctl::EdtTitle, "typed");
    e.SetText(Ctl::EdtSubArtist, "sub");
    e.ListPressed(2, false);
    EXPECT_EQ(e.Rows()[0].title, "typed");
    EXPECT_EQ(e.Rows()[0].subArtist, "sub");
    EXPECT_EQ(e.CurrentTrackNo(), 3);
    EXPECT_EQ(e.Text(Ctl::EdtTitle), "Third");
    EXPECT_EQ(e.Focus(), Ctl::EdtAlbum); // right button: focus stays
    e.ListPressed(1, true);
    EXPECT_EQ(e.Focus(), Ctl::EdtTitle);
    e.ListPressed(-1, true); // empty space: the current row again
    EXPECT_EQ(e.SelectedRow(), 1);
    EXPECT_EQ(e.CurrentTrackNo(), 2);
}

TEST_F(EditorTest, MovingATitleUpExchangesTitlesAndSubArtistsButNotLengths) {
    InsertDisc(4);
    for (int i = 0; i < 4; ++i) {
        host.tracks[std::size_t(i)].Title = "T" + std::to_string(i + 1);
        host.tracks[std::size_t(i)].SubArtist = "S" + std::to_string(i + 1);
        host.tracks[std::size_t(i)].Length = 60000 * (i + 1);
    }
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    e.ListPressed(2, false);
    e.MoveTitle(-1);
    EXPECT_EQ(e.Rows()[1].title, "T3");
    EXPECT_EQ(e.Rows()[1].subArtist, "S3");
    EXPECT_EQ(e.Rows()[2].title, "T2");
    EXPECT_EQ(e.Rows()[2].subArtist, "S2");
    EXPECT_EQ(SjisToUtf8(e.Rows()[1].length), "02：00");
    EXPECT_EQ(SjisToUtf8(e.Rows()[2].length), "03：00");
    EXPECT_EQ(e.Rows()[1].number, "02");
    EXPECT_EQ(e.SelectedRow(), 1);
    EXPECT_EQ(e.Text(Ctl::EdtTitle), "T3");
    EXPECT_EQ(e.Focus(), Ctl::EdtTitle);
    EXPECT_TRUE(e.Modified());

    // Saved rows land in the tracks with their own lengths.
    e.SetText(Ctl::EdtAlbum, "A");
    e.SetText(Ctl::CboArtist, "B");
    e.SetText(Ctl::EdtAlbumY, S("ｱ"));
    e.SetText(Ctl::EdtArtistY, S("ﾋﾞ"));
    e.SelectCategory(0);
    ASSERT_EQ(e.Save(false), SaveOutcome::Close);
    TrackList stored;
    ASSERT_EQ(ReadTracks(dir.str(), e.Album(), stored), 4);
    EXPECT_EQ(stored[1].Title.str(), "T3");
    EXPECT_EQ(int32_t(stored[1].Length), 120000);
    EXPECT_EQ(stored[1].TrackNo, 2);
}

TEST_F(EditorTest, MovingAtTheEdgesDoesNothing) {
    InsertDisc(2);
    host.tracks[0].Title = "A";
    host.tracks[1].Title = "B";
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    e.MoveTitle(-1);
    e.ListPressed(1, false);
    e.MoveTitle(+1);
    EXPECT_EQ(e.Rows()[0].title, "A");
    EXPECT_EQ(e.Rows()[1].title, "B");
    EXPECT_FALSE(e.Modified());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard walk, track editing, the list's mouse press and moving titles.
#include "collection/editor/editor_fixture.h"

using namespace dm;
using namespace dmtest;

namespace {

// One key press in one field and the field that must have the focus afterwards. The mode is part
// of the case because a Western album leaves out the two readings.
struct WalkCase {
    Field from;
    EditorKey key;
    bool western;
    Field to;
};

} // namespace

// Enter and Down lead forward, Up leads back. In Western mode the walk goes from title to artist
// to category and back the same way, skipping the readings. Up in the title has nowhere to go and
// stays.
TEST_F(EditorTest, FieldWalkFollowsTheLayout) {
    const WalkCase cases[] = {
        {Field::Title, EditorKey::Enter, false, Field::TitleReading},
        {Field::Title, EditorKey::Enter, true, Field::Artist},
        {Field::Title, EditorKey::Up, false, Field::Title},
        {Field::TitleReading, EditorKey::Down, false, Field::Artist},
        {Field::TitleReading, EditorKey::Up, false, Field::Title},
        {Field::Artist, EditorKey::Enter, false, Field::ArtistReading},
        {Field::Artist, EditorKey::Enter, true, Field::Category},
        {Field::Artist, EditorKey::Up, false, Field::TitleReading},
        {Field::Artist, EditorKey::Up, true, Field::Title},
        {Field::ArtistReading, EditorKey::Enter, false, Field::Category},
        {Field::ArtistReading, EditorKey::Up, false, Field::Artist},
        {Field::Category, EditorKey::Down, true, Field::ReleaseYear},
        {Field::Category, EditorKey::Up, false, Field::ArtistReading},
        {Field::Category, EditorKey::Up, true, Field::Artist},
        {Field::ReleaseYear, EditorKey::Enter, false, Field::Location},
        {Field::ReleaseYear, EditorKey::Up, false, Field::Category},
        {Field::Location, EditorKey::Enter, false, Field::Label},
        {Field::Location, EditorKey::Up, false, Field::ReleaseYear},
        {Field::Label, EditorKey::Enter, false, Field::Remarks},
        {Field::Label, EditorKey::Up, false, Field::Location},
        {Field::Remarks, EditorKey::Enter, false, Field::Url},
        {Field::Remarks, EditorKey::Up, false, Field::Label},
        {Field::Url, EditorKey::Enter, true, Field::TrackTitle},
        {Field::Url, EditorKey::Up, false, Field::Remarks},
    };
    InsertDisc(2);
    for (const WalkCase& c : cases) {
        AlbumEditor& e = Open(c.western ? EditorMode::AddWestern : EditorMode::AddJapanese);
        // KeyDown is told which field the key came from, so the focus need not be moved there
        // first. It returns true even where the focus stays, as with Up in the title: the key
        // counts as handled.
        EXPECT_TRUE(e.KeyDown(c.from, c.key));
        EXPECT_EQ(e.Focus(), c.to) << "from " << int(c.from) << " key " << int(c.key);
        EXPECT_FALSE(e.Modified());
    }
}

TEST_F(EditorTest, EnterWalksTwelveTracksAndStopsOnTheLastSubArtist) {
    InsertDisc(12);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    e.KeyDown(Field::Url, EditorKey::Enter);
    ASSERT_EQ(e.Focus(), Field::TrackTitle);
    Field at = Field::TrackTitle;
    std::vector<std::pair<Field, int>> visited;
    // Twelve tracks with two fields each make 24 stops. From the first title, 23 presses reach the
    // last sub-artist, and the other 7 of the 30 must change nothing.
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(e.KeyDown(at, EditorKey::Enter));
        at = e.Focus();
        visited.emplace_back(at, e.CurrentTrackNo());
    }
    // title 1 -> sub 1 -> title 2 ... -> sub 12, then stays.
    for (int step = 0; step < 23; ++step) {
        // Even steps land on a sub-artist, odd ones on the title of the next track. Step 0 gives 0
        // + 1 = 1, step 1 gives 0 + 1 + 1 = 2, and step 22 gives 11 + 1 = 12, the last sub-artist.
        const int track = step / 2 + 1 + (step % 2 == 1 ? 1 : 0);
        const Field field = step % 2 == 0 ? Field::SubArtist : Field::TrackTitle;
        EXPECT_EQ(visited[std::size_t(step)], std::make_pair(field, track)) << "step " << step;
    }
    for (std::size_t step = 23; step < visited.size(); ++step)
        EXPECT_EQ(visited[step], std::make_pair(Field::SubArtist, 12));
    // Rows count from 0 and track numbers from 1, so track 12 is row 11.
    EXPECT_EQ(e.SelectedRow(), 11);
}

TEST_F(EditorTest, UpWalksBackThroughTracksAndLeavesTrackOneForTheAddress) {
    InsertDisc(3);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    e.ListPressed(2, true);
    ASSERT_EQ(e.CurrentTrackNo(), 3);
    // Going back, a track's title is preceded by the sub-artist of the track before it, so the
    // track number changes here and not on the step from sub-artist to title.
    e.KeyDown(Field::TrackTitle, EditorKey::Up);
    EXPECT_EQ(e.Focus(), Field::SubArtist);
    EXPECT_EQ(e.CurrentTrackNo(), 2);
    e.KeyDown(Field::SubArtist, EditorKey::Up);
    EXPECT_EQ(e.Focus(), Field::TrackTitle);
    EXPECT_EQ(e.CurrentTrackNo(), 2);
    e.KeyDown(Field::TrackTitle, EditorKey::Up);
    e.KeyDown(Field::SubArtist, EditorKey::Up);
    EXPECT_EQ(e.CurrentTrackNo(), 1);
    e.KeyDown(Field::TrackTitle, EditorKey::Up);
    EXPECT_EQ(e.Focus(), Field::Url);
}

TEST_F(EditorTest, LeavingTrackEditsCommitsIntoTheRows) {
    InsertDisc(2);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    e.SetText(Field::TrackTitle, S("一曲目"));
    e.KeyDown(Field::TrackTitle, EditorKey::Down);
    e.SetText(Field::SubArtist, "feat. X");
    // Enter in the sub-artist stores the edits in row 0 and then loads track 2 into the same two
    // fields. Its title is empty, so the title field must be empty too and not still show the
    // first track's.
    e.KeyDown(Field::SubArtist, EditorKey::Enter);
    EXPECT_EQ(e.Rows()[0].title, S("一曲目"));
    EXPECT_EQ(e.Rows()[0].subArtist, "feat. X");
    EXPECT_EQ(e.CurrentTrackNo(), 2);
    EXPECT_TRUE(e.Text(Field::TrackTitle).empty());
    // Typing without leaving does not touch the row yet.
    e.SetText(Field::TrackTitle, "pending");
    EXPECT_TRUE(e.Rows()[1].title.empty());
}

TEST_F(EditorTest, KeysInTrackEditsSetTheModifiedFlagButTheWalkKeysDoNot) {
    InsertDisc(2);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    // False means the editor did not handle the key. In an album field such a key changes nothing
    // by itself.
    EXPECT_FALSE(e.KeyDown(Field::Title, EditorKey::Other));
    EXPECT_FALSE(e.Modified());
    // Enter and Up go to the sub-artist and back. Both steps commit the track's texts, but these
    // are unchanged, so the album must not count as modified.
    e.KeyDown(Field::TrackTitle, EditorKey::Enter);
    e.KeyDown(Field::SubArtist, EditorKey::Up);
    EXPECT_FALSE(e.Modified());
    EXPECT_FALSE(e.KeyDown(Field::TrackTitle, EditorKey::Other));
    // In a track field an ordinary key is enough to set the flag, before the typed text reaches
    // its row.
    EXPECT_TRUE(e.Modified());
}

TEST_F(EditorTest, MousePressStoresEditsThenLoadsThePressedRow) {
    InsertDisc(3);
    host.tracks[2].Title = "Third";
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    e.SetText(Field::TrackTitle, "typed");
    e.SetText(Field::SubArtist, "sub");
    // The two edit fields serve every row, so what was typed for row 0 has to be stored before row
    // 2 is loaded. The other way round, the loaded texts would overwrite it.
    e.ListPressed(2, false);
    EXPECT_EQ(e.Rows()[0].title, "typed");
    EXPECT_EQ(e.Rows()[0].subArtist, "sub");
    EXPECT_EQ(e.CurrentTrackNo(), 3);
    EXPECT_EQ(e.Text(Field::TrackTitle), "Third");
    EXPECT_EQ(e.Focus(), Field::Title); // right button: focus stays
    e.ListPressed(1, true);
    EXPECT_EQ(e.Focus(), Field::TrackTitle);
    e.ListPressed(-1, true); // empty space: the current row again
    EXPECT_EQ(e.SelectedRow(), 1);
    EXPECT_EQ(e.CurrentTrackNo(), 2);
}

TEST_F(EditorTest, MovingATitleUpExchangesTitlesAndSubArtistsButNotLengths) {
    InsertDisc(4);
    for (int i = 0; i < 4; ++i) {
        host.tracks[std::size_t(i)].Title = "T" + std::to_string(i + 1);
        host.tracks[std::size_t(i)].SubArtist = "S" + std::to_string(i + 1);
        // Lengths are in milliseconds, one minute more for each track, so every row can be told by
        // its length: 120000 shows as 02：00 in row 1.
        host.tracks[std::size_t(i)].Length = 60000 * (i + 1);
    }
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    e.ListPressed(2, false);
    // Row 2 trades title and sub-artist with row 1, while number and length belong to the position
    // and stay. The selection follows the moved title, and the focus goes to its edit field
    // although the press before left it alone.
    e.MoveTitle(-1);
    EXPECT_EQ(e.Rows()[1].title, "T3");
    EXPECT_EQ(e.Rows()[1].subArtist, "S3");
    EXPECT_EQ(e.Rows()[2].title, "T2");
    EXPECT_EQ(e.Rows()[2].subArtist, "S2");
    EXPECT_EQ(SjisToUtf8(e.Rows()[1].length), "02：00");
    EXPECT_EQ(SjisToUtf8(e.Rows()[2].length), "03：00");
    EXPECT_EQ(e.Rows()[1].number, "02");
    EXPECT_EQ(e.SelectedRow(), 1);
    EXPECT_EQ(e.Text(Field::TrackTitle), "T3");
    EXPECT_EQ(e.Focus(), Field::TrackTitle);
    EXPECT_TRUE(e.Modified());

    // Saved rows land in the tracks with their own lengths.
    e.SetText(Field::Title, "A");
    e.SetText(Field::Artist, "B");
    e.SetText(Field::TitleReading, S("ｱ"));
    e.SetText(Field::ArtistReading, S("ﾋﾞ"));
    e.SelectCategory(0);
    ASSERT_EQ(e.Save(false), SaveOutcome::Close);
    TrackList stored;
    ASSERT_EQ(ReadTracks(dir.str(), e.Album(), stored), 4);
    EXPECT_EQ(stored[1].Title.Str(), "T3");
    // Two minutes is what track 2 had before the move: the title from track 3 did not bring its
    // own 180000 along.
    EXPECT_EQ(int32_t(stored[1].Length), 120000);
    EXPECT_EQ(stored[1].TrackNo, 2);
}

TEST_F(EditorTest, MovingAtTheEdgesDoesNothing) {
    InsertDisc(2);
    host.tracks[0].Title = "A";
    host.tracks[1].Title = "B";
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    // Row 0 is selected after opening, so there is no row above to trade with. Row 1 is the last
    // and has none below. A move that does nothing must not mark the album as modified either.
    e.MoveTitle(-1);
    e.ListPressed(1, false);
    e.MoveTitle(+1);
    EXPECT_EQ(e.Rows()[0].title, "A");
    EXPECT_EQ(e.Rows()[1].title, "B");
    EXPECT_FALSE(e.Modified());
}

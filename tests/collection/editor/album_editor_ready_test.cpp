// SPDX-License-Identifier: GPL-3.0-or-later
// IsEditorReady and the send button.
#include "collection/editor/editor_fixture.h"

using namespace dm;
using namespace dmtest;

// Send state is judged on the texts as they stand, with no save in between. Each step below breaks
// one condition of an album that is complete.
TEST_F(EditorTest, JapaneseAlbumBecomesReadyAndUnsentWhenComplete) {
    InsertDisc(2);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    FillJapanese(e);
    EXPECT_TRUE(e.SendEnabled());
    EXPECT_EQ(e.Album().Sending, ssUnsent);

    // Both SendEnabled and Sending follow a single SetText: the state drops to ssIncomplete at
    // once, and a plain ASCII address brings sending back.
    e.SetText(Field::Url, S("例.jp")); // a double-byte address
    EXPECT_FALSE(e.SendEnabled());
    EXPECT_EQ(e.Album().Sending, ssIncomplete);
    e.SetText(Field::Url, "example.jp");
    EXPECT_TRUE(e.SendEnabled());

    e.SetText(Field::ArtistReading, S("ソラ")); // full-width reading
    EXPECT_FALSE(e.SendEnabled());
    // The valid reading goes back in first, so that the blank track title is the only thing left
    // to stop the send.
    e.SetText(Field::ArtistReading, S("ｿﾗ"));
    e.ListPressed(1, true);
    e.SetText(Field::TrackTitle, " ");
    e.KeyDown(Field::TrackTitle, EditorKey::Enter); // a blank track title
    EXPECT_FALSE(e.SendEnabled());
}

TEST_F(EditorTest, WesternAlbumNeedsAsciiTitles) {
    InsertDisc(2);
    AlbumEditor& e = Open(EditorMode::AddWestern);
    FillWestern(e);
    EXPECT_TRUE(e.SendEnabled());
    // Each full-width letter takes two bytes in Shift-JIS, so the title is 8 bytes with none of
    // them the ASCII letter it looks like.
    e.SetText(Field::Title, S("Ｂｌｕｅ")); // folds to ASCII but is not typed as ASCII
    EXPECT_FALSE(e.SendEnabled());
    e.SetText(Field::Title, "Blue");
    e.ListPressed(0, true);
    // Half-width katakana are single bytes in Shift-JIS but lie above the ASCII range, so track
    // titles are held to the same rule as the album title.
    e.SetText(Field::TrackTitle, S("ｿﾝｸﾞ"));
    e.KeyDown(Field::TrackTitle, EditorKey::Enter);
    EXPECT_FALSE(e.SendEnabled());
}

// The album opens as ssSent with its data complete, so what decides here is whether the current
// values differ from the loaded ones in something the server keeps.
TEST_F(EditorTest, SentAlbumEnablesSendOnlyAfterAChangeTheServerHolds) {
    InsertDisc(2);
    host.known = true;
    host.album.Title = S("青い空");
    host.album.TitleReading = S("ｱｵｲｿﾗ");
    host.album.Artist = S("空色楽団");
    host.album.ArtistReading = S("ｿﾗｲﾛ");
    host.album.Category = S("ﾛｯｸ");
    host.album.FileName = "7A0C3E0C";
    host.album.Sending = ssSent;
    host.tracks[0].Title = "One";
    host.tracks[1].Title = "Two";
    AlbumEditor& e = Open(EditorMode::Correct);
    EXPECT_FALSE(e.SendEnabled());
    e.SetText(Field::ReleaseYear, "2001"); // not on the server
    e.SetText(Field::Label, "Label");
    EXPECT_FALSE(e.SendEnabled());
    EXPECT_EQ(e.Album().Sending, ssSent);

    e.SetText(Field::TrackTitle, "One!");
    e.KeyDown(Field::TrackTitle, EditorKey::Enter);
    EXPECT_TRUE(e.SendEnabled());
    // Up returns from the sub-artist to the title of the same track. Typing the old title back
    // turns sending off again, so the values themselves are compared; a flag set by the first edit
    // would stay on.
    e.KeyDown(Field::SubArtist, EditorKey::Up);
    e.SetText(Field::TrackTitle, "One");
    e.KeyDown(Field::TrackTitle, EditorKey::Enter);
    EXPECT_FALSE(e.SendEnabled());

    e.SelectCategory(1);
    EXPECT_TRUE(e.SendEnabled());
    e.SelectCategory(0);
    e.SetText(Field::ArtistReading, S("ｿﾗ"));
    EXPECT_TRUE(e.SendEnabled());
}

TEST_F(EditorTest, SendingASentAlbumSkipsTheReadinessTest) {
    InsertSentAlbum();
    AlbumEditor& e = Open(EditorMode::Correct);
    // The new title counts once Enter has committed it into its row. That one difference makes the
    // sent album sendable again, and a successful send leaves it ssSent.
    e.SetText(Field::TrackTitle, "New");
    e.KeyDown(Field::TrackTitle, EditorKey::Enter);
    ASSERT_TRUE(e.SendEnabled());
    EXPECT_EQ(e.Save(true), SaveOutcome::Close);
    EXPECT_EQ(sender.calls, 1);
    EXPECT_EQ(e.Album().Sending, ssSent);
}

TEST_F(EditorTest, BlockedAlbumNeverEnablesSend) {
    InsertDisc(1);
    host.known = true;
    host.album.Sending = ssBlocked;
    host.album.FileName = "7A0C3E0C";
    AlbumEditor& e = Open(EditorMode::Correct);
    // The same filling makes an ordinary album sendable, so ssBlocked alone keeps the button off
    // here. Neither the edits nor the save below may replace that state.
    FillJapanese(e);
    EXPECT_FALSE(e.SendEnabled());
    EXPECT_EQ(e.Album().Sending, ssBlocked);
    ASSERT_EQ(e.Save(false), SaveOutcome::Close);
    EXPECT_EQ(e.Album().Sending, ssBlocked);
}

TEST_F(EditorTest, UnsentAlbumThatNoLongerPassesGoesBackToIncomplete) {
    InsertDisc(1);
    host.known = true;
    host.album.Sending = ssUnsent; // stored as unsent, but its readings are missing
    host.album.Title = "T";
    host.album.Artist = "A";
    host.album.Category = S("ﾛｯｸ");
    host.album.FileName = "7A0C3E0C";
    host.tracks[0].Title = "x";
    // The stored state is not taken over as it is. Opening judges the album again, so it falls to
    // ssIncomplete before an edit or a save. Title, artist, category and track title are filled
    // in, which leaves the readings to decide.
    AlbumEditor& e = Open(EditorMode::Correct);
    EXPECT_FALSE(e.SendEnabled());
    EXPECT_EQ(e.Album().Sending, ssIncomplete);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the album editor from the player and for a stored album.
#include "collection/editor/editor_fixture.h"
#include "collection/editor/player_open.h"
#include "collection/editor/unavailable_services.h"
#include "core/collection_store.h"

using namespace dm;
using namespace dmtest;

namespace {

// Stores an album straight into the collection folder.
void StoreAlbum(const std::string& folder, uint32_t id, int foreign, const std::string& artist,
                const std::string& reading, const std::string& category, const std::string& location) {
    AlbumRecord a = EmptyAlbum();
    a.DiscID = id;
    // The count must agree with the one-entry track list built below.
    a.TrackCount = 1;
    a.Foreign = uint8_t(foreign);
    a.Title = "x";
    a.Artist = artist;
    a.ArtistReading = reading;
    a.Category = category;
    a.Location = location;
    TrackList t(1, EmptyTrack());
    t[0].TrackNo = 1;
    // A failed ASSERT returns from this helper only, which is why it returns void; the calling
    // test records the failure but carries on.
    ASSERT_TRUE(WriteAlbum(folder, a, t, true, true));
}

} // namespace

TEST_F(EditorTest, AddModesStartEmptyAndSetForeignInThePlayer) {
    InsertDisc(3);
    // The player starts with the opposite kind and an old title, so that both the switch of
    // Foreign and the emptied title field can be seen.
    host.album.Foreign = 1;
    host.album.Title = "Old";
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    EXPECT_EQ(SjisToUtf8(e.Caption()), "[邦盤の追加]");
    EXPECT_EQ(e.HelpTopic(), 410);
    // Opening in an add mode writes the kind into the player's own album, not just into the
    // editor's copy.
    EXPECT_EQ(host.album.Foreign, 0);
    EXPECT_EQ(e.Album().Sending, ssIncomplete);
    EXPECT_TRUE(e.Text(Field::Title).empty());
    EXPECT_EQ(uint32_t(e.Album().DiscID), kDiscId);
    EXPECT_EQ(e.CategoryItems().size(), 12u);
    EXPECT_EQ(e.NameWidth(), 228);
    EXPECT_TRUE(e.ReadingsVisible());
    EXPECT_EQ(e.InputMode(Field::Title), ImeMode::Hiragana);

    AlbumEditor& w = Open(EditorMode::AddWestern);
    EXPECT_EQ(SjisToUtf8(w.Caption()), "[洋盤の追加]");
    EXPECT_EQ(w.HelpTopic(), 415);
    EXPECT_EQ(host.album.Foreign, 1);
    EXPECT_EQ(w.CategoryItems().size(), 10u);
    EXPECT_EQ(w.CategoryItems().front(), "rock");
    EXPECT_EQ(w.NameWidth(), 336);
    EXPECT_FALSE(w.ReadingsVisible());
    // The western layout turns the input method off in all of these fields, while the Japanese one
    // sets Hiragana for the title.
    for (Field c : {Field::Title, Field::Artist, Field::Label, Field::Remarks, Field::TrackTitle, Field::SubArtist,
                    Field::ReleaseYear, Field::Url})
        EXPECT_EQ(w.InputMode(c), ImeMode::Off);
}

TEST_F(EditorTest, ShowingMakesTrackOneCurrentFocusesTheTitleAndIsUnmodified) {
    InsertDisc(4);
    host.tracks[0].Title = "First";
    host.tracks[0].SubArtist = "guest";
    // 59.499 seconds is the longest length that still rounds down to 59; one millisecond more
    // would show as 01：00.
    host.tracks[1].Length = 59499; // rounded in the player's rows
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    ASSERT_EQ(e.Rows().size(), 4u);
    EXPECT_EQ(e.SelectedRow(), 0);
    EXPECT_EQ(e.CurrentTrackNo(), 1);
    EXPECT_EQ(e.Text(Field::TrackTitle), "First");
    EXPECT_EQ(e.Text(Field::SubArtist), "guest");
    // Row texts are Shift_JIS and use the full-width colon, so they are converted before
    // comparing.
    EXPECT_EQ(SjisToUtf8(e.Rows()[0].length), "03：20");
    EXPECT_EQ(SjisToUtf8(e.Rows()[1].length), "00：59");
    EXPECT_EQ(e.Focus(), Field::Title);
    // Filling the fields from the album and from track 1 must not count as an edit by the user.
    EXPECT_FALSE(e.Modified());
    EXPECT_FALSE(e.SendEnabled());
}

TEST_F(EditorTest, CorrectModeTakesTheKnownAlbum) {
    InsertDisc(2);
    host.album.Foreign = 1;
    host.album.Title = "Known";
    host.album.Artist = "Band";
    host.album.Category = "jazz";
    host.album.Url = "example.org";
    host.album.FileName = "7A0C3E0C";
    host.album.Sending = ssSent;
    host.known = true;
    AlbumEditor& e = Open(EditorMode::Correct);
    EXPECT_EQ(SjisToUtf8(e.Caption()), "[洋盤の修正]");
    EXPECT_EQ(e.Text(Field::Title), "Known");
    EXPECT_EQ(e.Text(Field::Artist), "Band");
    EXPECT_EQ(e.Text(Field::Url), "example.org");
    // The index counts within the western list, which is used because Foreign is 1.
    EXPECT_EQ(e.CategoryIndex(), 2);
    EXPECT_EQ(e.Album().FileName.Str(), "7A0C3E0C");
    // Correcting keeps the sending state, where the add modes reset it to ssIncomplete.
    EXPECT_EQ(e.Album().Sending, ssSent);
}

TEST_F(EditorTest, UnknownCategoryLeavesNoSelection) {
    InsertDisc(1);
    host.album.Category = "polka";
    AlbumEditor& e = Open(EditorMode::Correct);
    // A category that is not in the list gives -1 and does not fall back to the first entry.
    EXPECT_EQ(e.CategoryIndex(), -1);
}

TEST_F(EditorTest, SuggestionsPutVariousArtistsFirstAndPickingFillsReadingAndCategory) {
    StoreAlbum(dir.str(), 1, 0, S("空色楽団"), S("ｿﾗｲﾛ"), S("ﾌｫｰｸ"), S("棚A"));
    StoreAlbum(dir.str(), 2, 1, "The Skies", "", "rock", "Box 2");
    InsertDisc(1);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    // One entry is the fixed Various Artists, the other the stored Japanese artist. The Skies is
    // stored as foreign and is not offered in the Japanese layout.
    ASSERT_EQ(e.ArtistItems().size(), 2u);
    EXPECT_EQ(e.ArtistItems()[0], "Various Artists");
    EXPECT_EQ(SjisToUtf8(e.ArtistReadings()[0]), "ﾊﾞﾘｱｽｱｰﾃ");
    EXPECT_EQ(e.ArtistItems()[1], S("空色楽団"));
    ASSERT_EQ(e.KeepItems().size(), 2u); // locations of both kinds

    e.PickArtist(1);
    EXPECT_EQ(e.Text(Field::Artist), S("空色楽団"));
    EXPECT_EQ(e.Text(Field::ArtistReading), S("ｿﾗｲﾛ"));
    EXPECT_EQ(SjisToUtf8(e.Text(Field::Category)), "ﾌｫｰｸ");
    EXPECT_TRUE(e.Modified());

    // Various Artists brings its own reading but no category, so the category set by the previous
    // pick is cleared and not left behind.
    e.PickArtist(0);
    EXPECT_EQ(e.Text(Field::Artist), "Various Artists");
    EXPECT_EQ(SjisToUtf8(e.Text(Field::ArtistReading)), "ﾊﾞﾘｱｽｱｰﾃ");
    EXPECT_EQ(e.CategoryIndex(), -1);
}

TEST_F(EditorTest, PickingAnArtistInTheWesternLayoutLeavesCategoryAlone) {
    StoreAlbum(dir.str(), 2, 1, "The Skies", "", "jazz", "");
    InsertDisc(1);
    AlbumEditor& e = Open(EditorMode::AddWestern);
    // The stored album of The Skies is "jazz", so a category taken over from the artist would move
    // the selection away from index 0.
    e.SelectCategory(0);
    // Index 0 is Various Artists, so the first stored artist is at 1.
    e.PickArtist(1);
    EXPECT_EQ(e.Text(Field::Artist), "The Skies");
    EXPECT_EQ(e.CategoryIndex(), 0);
}

TEST_F(EditorTest, LeavingTheLocationAddsItsTextOnce) {
    InsertDisc(1);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    // Only the growth of the list is compared, so the test does not depend on what it holds at the
    // start.
    const std::size_t before = e.KeepItems().size();
    e.SetText(Field::Location, S("二階の棚"));
    e.KeyDown(Field::Location, EditorKey::Enter);
    // Leaving a second time with the same text finds it in the list already and adds nothing.
    e.KeyDown(Field::Location, EditorKey::Up);
    EXPECT_EQ(e.KeepItems().size(), before + 1);
    EXPECT_EQ(e.KeepItems().back(), S("二階の棚"));
    // An empty location is not added either.
    e.SetText(Field::Location, "");
    e.KeyDown(Field::Location, EditorKey::Down);
    EXPECT_EQ(e.KeepItems().size(), before + 1);
}

TEST_F(EditorTest, StoredAlbumShowsTruncatedLengthsAndLeavesThePlayerAlone) {
    AlbumRecord a = EmptyAlbum();
    a.DiscID = 0x01020304;
    a.TrackCount = 2;
    a.Title = "Stored";
    // Set to 1 so that the reset to 0 on loading shows further down.
    a.DcdbEntry = 1;
    TrackList t(2, EmptyTrack());
    t[0].TrackNo = 1;
    // Rounding, as in the player's rows, would give 01：00 here, so this length tells the two ways
    // apart.
    t[0].Length = 59999; // truncated: 00：59
    t[0].Title = "One";
    t[1].TrackNo = 2;
    // 754000 ms is 754 seconds, which is 12 minutes and 34 seconds.
    t[1].Length = 754000;
    ASSERT_TRUE(WriteAlbum(dir.str(), a, t, true, true));
    InsertDisc(2);
    host.album.Title = "Player";

    // This editor is built by hand and not through Open, so the test has to call LoadStored and
    // then Shown itself.
    AlbumEditor e(Env());
    EditorSuggestions lists;
    ArtistEntry entry{};
    entry.artist = "Grid Artist";
    lists.artists.push_back(entry);
    // -1 is neither kind, so finding 0 afterwards proves that the callback ran and was given the
    // stored album's Foreign.
    int askedFor = -1;
    ASSERT_TRUE(e.LoadStored(0x01020304, "01020304", [&](int foreign) {
        askedFor = foreign;
        return lists;
    }));
    EXPECT_EQ(askedFor, 0);
    e.Shown();
    EXPECT_EQ(SjisToUtf8(e.Caption()), "[邦盤の修正]");
    EXPECT_EQ(e.Mode(), EditorMode::CorrectStored);
    EXPECT_EQ(SjisToUtf8(e.Rows()[0].length), "00：59");
    EXPECT_EQ(SjisToUtf8(e.Rows()[1].length), "12：34");
    EXPECT_EQ(e.Text(Field::TrackTitle), "One");
    EXPECT_EQ(e.Album().DcdbEntry, 0);
    // Various Artists is put in front of the list the callback returned, which moves Grid Artist
    // to index 1.
    EXPECT_EQ(e.ArtistItems().size(), 2u);
    EXPECT_EQ(e.ArtistItems()[1], "Grid Artist");
    EXPECT_EQ(host.album.Title.Str(), "Player");
    EXPECT_TRUE(msg.messages.empty());

    // Nothing is stored under this id, so loading reports false.
    AlbumEditor missing(Env());
    EXPECT_FALSE(missing.LoadStored(0x0A0B0C0D, "0A0B0C0D", {}));
}

// --- opening from the player's menu ---------------------------------------

TEST_F(EditorTest, UnknownDiscAsksAboutTheServerBeforeAdding) {
    InsertDisc(1);
    bool raised = false;
    // Returning false tells the check that no editor is open yet, so it goes on to the question
    // about the server.
    auto raise = [&] { return raised; };

    msg.answers = {-1}; // いいえ: go on and open
    EXPECT_EQ(BeforeOpenFromPlayer(EditorMode::AddJapanese, Env(), raise), PlayerOpenResult::Open);
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "このＣＤの情報はサーバーに登録されているかも知れません。");
    EXPECT_EQ(msg.messages[0].line2, "直ちにサーバーに接続して、検索を行いますか？");
    EXPECT_EQ(msg.messages[0].kind, mkConfirm);
    EXPECT_EQ(msg.messages[0].yesNo, 1);
    EXPECT_EQ(lookup.calls, 0);

    msg.answers = {1}; // はい: look up, no editor, player shows a find
    lookup.found = true;
    EXPECT_EQ(BeforeOpenFromPlayer(EditorMode::AddWestern, Env(), raise), PlayerOpenResult::LookedUp);
    EXPECT_EQ(lookup.calls, 1);
    EXPECT_EQ(host.shown, 1);

    // Yes ends in LookedUp whether or not the disc is found, so no editor opens in either case.
    // Only a find makes the player show the album, so the count stays at 1.
    lookup.found = false;
    msg.answers = {1};
    EXPECT_EQ(BeforeOpenFromPlayer(EditorMode::AddWestern, Env(), raise), PlayerOpenResult::LookedUp);
    EXPECT_EQ(host.shown, 1);

    // A known disc, or correcting, asks nothing.
    msg.messages.clear();
    // The disc is still unknown at this point, so it is the Correct mode alone that skips the
    // question. The next call uses an add mode with a known disc to check the other condition.
    EXPECT_EQ(BeforeOpenFromPlayer(EditorMode::Correct, Env(), raise), PlayerOpenResult::Open);
    host.known = true;
    EXPECT_EQ(BeforeOpenFromPlayer(EditorMode::AddJapanese, Env(), raise), PlayerOpenResult::Open);
    EXPECT_TRUE(msg.messages.empty());
}

TEST_F(EditorTest, SecondOpenRaisesTheFirstWithAWarning) {
    InsertDisc(1);
    host.known = true;
    int raises = 0;
    // Counts its calls and returns true, as if an editor were already open and had been brought to
    // the front.
    auto raise = [&] { return ++raises > 0; };
    EXPECT_EQ(BeforeOpenFromPlayer(EditorMode::Correct, Env(), raise), PlayerOpenResult::AlreadyOpen);
    EXPECT_EQ(raises, 1);
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "登録・修正画面は既に開いています。");
    EXPECT_EQ(msg.messages[0].kind, mkWarning);
}

TEST_F(EditorTest, UnavailableLookupAndSenderSayNotAvailable) {
    // Both objects report through the message service they are built with, so the two calls leave
    // one message each, in call order.
    UnavailableDiscLookup l(msg);
    EXPECT_FALSE(l.LookUpCurrentDisc());
    UnavailableAlbumSender s(msg);
    EXPECT_NE(s.SendAlbum(EmptyAlbum(), {}), 1);
    ASSERT_EQ(msg.messages.size(), 2u);
    EXPECT_NE(msg.messages[0].line1.find("利用できません"), std::string::npos);
    EXPECT_NE(msg.messages[1].line1.find("利用できません"), std::string::npos);
}

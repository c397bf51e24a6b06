// SPDX-License-Identifier: GPL-3.0-or-later
// Saving: validation order, readings, the length check, writing, the
// player's update and sending.
#include "collection/editor/editor_fixture.h"
#include "collection/editor/unavailable_services.h"
#include "core/collection_store.h"

#include <filesystem>

using namespace dm;
using namespace dmtest;

namespace {

// One faulty input with the message and focus it must lead to. The texts are UTF-8 here and pass
// through S() on their way into the editor.
struct ValidationCase {
    const char* name;
    // False leaves the category unselected, as it is after opening in an add mode.
    bool category;
    const char* title;
    const char* artist;
    const char* titleReading;
    const char* artistReading;
    // Stays UTF-8, because it is compared directly with the first message line.
    const char* message;
    Field focus;
};

} // namespace

// Each row is valid up to the check it is meant for, so the table also fixes the order: category,
// title, artist, presence of the readings, then their form. The first row has every text empty and
// still reports only the category. With both readings empty the focus goes to the title's, the
// first of the two.
TEST_F(EditorTest, ValidationStopsAtTheFirstFaultWithItsFocus) {
    const ValidationCase cases[] = {
        {"no category", false, "", "", "", "", "カテゴリーを選択して下さい。", Field::Category},
        {"blank title", true, "  ", "A", "ｱ", "ｱ", "「アルバム名」は必ず入力して下さい。", Field::Title},
        {"no artist", true, "T", " ", "ｱ", "ｱ", "「アーティスト」は必ず入力して下さい。", Field::Artist},
        {"no readings", true, "T", "A", "", "", "邦盤では「読み」は必須です。", Field::TitleReading},
        {"no artist reading", true, "T", "A", "ｱ", "", "邦盤では「読み」は必須です。", Field::ArtistReading},
        {"full-width title reading", true, "T", "A", "アオ", "ｱ", "「読み」は半角カタカナで入力して下さい。",
         Field::TitleReading},
        {"full-width artist reading", true, "T", "A", "ｱｵ", "ソラ", "「読み」は半角カタカナで入力して下さい。",
         Field::ArtistReading},
        {"latin reading", true, "T", "A", "ao", "ｱ", "「読み」は半角カタカナで入力して下さい。", Field::TitleReading},
    };
    InsertDisc(1);
    for (const ValidationCase& c : cases) {
        // The editor is opened again and its four texts set for each case, so that no input or
        // focus is carried over from the row before.
        AlbumEditor& e = Open(EditorMode::AddJapanese);
        if (c.category)
            e.SelectCategory(0);
        e.SetText(Field::Title, S(c.title));
        e.SetText(Field::Artist, S(c.artist));
        e.SetText(Field::TitleReading, S(c.titleReading));
        e.SetText(Field::ArtistReading, S(c.artistReading));
        // Cleared so that the count of one below covers this save alone; a second message would
        // mean that validation ran on after the first fault.
        msg.messages.clear();
        EXPECT_EQ(e.Save(false), SaveOutcome::StayOpen) << c.name;
        ASSERT_EQ(msg.messages.size(), 1u) << c.name;
        EXPECT_EQ(msg.messages[0].line1, c.message) << c.name;
        EXPECT_EQ(msg.messages[0].kind, mkWarning) << c.name;
        EXPECT_EQ(e.Focus(), c.focus) << c.name;
    }
    // None of the refused saves reached the disk: validation has to finish before anything is
    // written.
    EXPECT_EQ(CountAlbums(dir.str()), 0);
}

TEST_F(EditorTest, HalfWidthReadingWithDigitsSavesAndCloses) {
    InsertDisc(2);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    FillJapanese(e);
    // With its two blanks the text is 8 bytes, the length readings are cut to on input. Trimming
    // leaves three kana and three digits, 6 bytes.
    e.SetText(Field::TitleReading, S(" ｱｵｲ123 "));
    EXPECT_EQ(e.Save(false), SaveOutcome::Close);
    EXPECT_TRUE(msg.messages.empty());
    EXPECT_FALSE(e.Modified());
    AlbumRecord stored = EmptyAlbum();
    // The file name is what picks the stored album here; the rest of the record is filled in by
    // the read.
    stored.FileName = "7A0C3E0C";
    ASSERT_TRUE(ReadAlbumHeader(dir.str(), stored));
    EXPECT_EQ(stored.TitleReading.Str(), S("ｱｵｲ123")); // trimmed
    EXPECT_EQ(stored.Title.Str(), S("青い空"));
    EXPECT_EQ(SjisToUtf8(stored.Category.View()), "ﾎﾟｯﾌﾟｽ");
    EXPECT_EQ(stored.Sending, ssUnsent);
    EXPECT_EQ(stored.DcdbEntry, 0);
    EXPECT_EQ(stored.Foreign, 0);
}

TEST_F(EditorTest, WesternReadingsAreTheFirstEightBytes) {
    InsertDisc(1);
    AlbumEditor& e = Open(EditorMode::AddWestern);
    FillWestern(e);
    // The Western walk has no reading fields, so Save derives both readings from the names: 13
    // bytes are cut to the 8 of "Thirteen", while the 4 of "Band" are kept whole.
    e.SetText(Field::Title, "Thirteen Byte"); // 13 bytes
    e.SetText(Field::Artist, "Band");
    ASSERT_EQ(e.Save(false), SaveOutcome::Close);
    EXPECT_EQ(e.Album().TitleReading.Str(), "Thirteen");
    EXPECT_EQ(e.Album().ArtistReading.Str(), "Band");
    // A double-byte character across the eighth byte is left out whole.
    AlbumEditor& w = Open(EditorMode::AddWestern);
    FillWestern(w);
    // Seven ASCII bytes and two for the last character make 9. A plain cut at 8 would keep only
    // the first half of that character, so the reading ends at 7.
    w.SetText(Field::Title, S("Abcdefg空"));
    ASSERT_EQ(w.Save(false), SaveOutcome::Close);
    EXPECT_EQ(w.Album().TitleReading.Str(), "Abcdefg");
}

TEST_F(EditorTest, AddressLosesItsSchemeWhenSaved) {
    InsertDisc(1);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    FillJapanese(e);
    // The scheme may be typed, but the album record holds the address without it once saved, and
    // that is also the form the player receives.
    e.SetText(Field::Url, "http://example.org/cd");
    ASSERT_EQ(e.Save(false), SaveOutcome::Close);
    EXPECT_EQ(e.Album().Url.Str(), "example.org/cd");
}

// The player's album is still the one being edited, so after the write the save copies the edited
// fields into it. The copy must not reach the track lengths, which are set apart here by an odd
// value.
TEST_F(EditorTest, SavingTheDiscInTheDriveUpdatesThePlayer) {
    InsertDisc(3);
    host.tracks[1].Length = 123456; // the disc's lengths stay the player's
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    FillJapanese(e);
    e.SetText(Field::ReleaseYear, "1999");
    e.SetText(Field::Location, "Shelf");
    e.SetText(Field::Label, "Label");
    e.SetText(Field::Remarks, "Note");
    e.SetText(Field::Url, "http://a.example");
    ASSERT_EQ(e.Save(false), SaveOutcome::Close);
    EXPECT_EQ(host.saved, 1);
    EXPECT_EQ(host.album.Title.Str(), S("青い空"));
    EXPECT_EQ(host.album.TitleReading.Str(), S("ｱｵｲｿﾗ"));
    EXPECT_EQ(host.album.Artist.Str(), S("空色楽団"));
    // The voiced mark is a byte of its own in half-width katakana, so these are exactly 8 bytes.
    EXPECT_EQ(host.album.ArtistReading.Str(), S("ｿﾗｲﾛｶﾞｸﾀ")); // cut to 8 bytes on input
    EXPECT_EQ(SjisToUtf8(host.album.Category.View()), "ﾎﾟｯﾌﾟｽ");
    EXPECT_EQ(host.album.ReleaseYear.Str(), "1999");
    EXPECT_EQ(host.album.Location.Str(), "Shelf");
    EXPECT_EQ(host.album.Label.Str(), "Label");
    EXPECT_EQ(host.album.Remarks.Str(), "Note");
    EXPECT_EQ(host.album.Url.Str(), "a.example");
    EXPECT_EQ(host.album.Sending, ssUnsent);
    // The player's record needs the file name too: the next test shows that a later save compares
    // it before updating the player.
    EXPECT_EQ(host.album.FileName.Str(), "7A0C3E0C");
    EXPECT_EQ(host.tracks[2].Title.Str(), "Song 3");
    EXPECT_EQ(int32_t(host.tracks[1].Length), 123456);
}

TEST_F(EditorTest, SavingAnotherDiscLeavesThePlayerAlone) {
    InsertDisc(1);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    FillJapanese(e);
    // The comparison has to use the player's disc at the time of the save. Relying on the one seen
    // at opening would write these titles over another disc's.
    host.album.DiscID = 0x11111111; // the disc changed while the editor was open
    host.album.Title = "Other";
    ASSERT_EQ(e.Save(false), SaveOutcome::Close);
    EXPECT_EQ(host.saved, 0);
    EXPECT_EQ(host.album.Title.Str(), "Other");

    // The same identifier but another stored album of it.
    InsertDisc(1);
    host.album.FileName = "7A0C3E0C_2";
    AlbumEditor& f = Open(EditorMode::AddJapanese);
    FillJapanese(f);
    ASSERT_EQ(f.Save(false), SaveOutcome::Close);
    EXPECT_EQ(f.Album().FileName.Str(), "7A0C3E0C_2"); // H was taken by the first save
    // The disc and the file name both match now, so this save is the first to reach the player and
    // the count goes from 0 to 1.
    EXPECT_EQ(host.saved, 1);
    // Only the file name differs from here on. The second save still succeeds and closes, but the
    // count stays at 1.
    host.album.FileName = "7A0C3E0C";
    f.SetText(Field::Title, "Changed");
    ASSERT_EQ(f.Save(false), SaveOutcome::Close);
    EXPECT_EQ(host.saved, 1);
}

TEST_F(EditorTest, WriteFailureKeepsTheEditorOpenWithAnError) {
    InsertDisc(1);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    FillJapanese(e);
    // The folder goes after the form is filled, so validation passes and it is the write that
    // fails.
    std::filesystem::remove_all(dir.str());
    EXPECT_EQ(e.Save(false), SaveOutcome::StayOpen);
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "データ登録時にエラーが発生しました。");
    EXPECT_EQ(msg.messages[0].kind, mkError);
    // The edits are still unsaved, so the flag must stay set for RequestClose to ask before
    // dropping them. The player is left alone as well, since its update follows a successful
    // write.
    EXPECT_TRUE(e.Modified());
    EXPECT_EQ(host.saved, 0);
}

TEST_F(EditorTest, LongTitleSavedButMarkedIncompleteWhenOnlySaving) {
    InsertDisc(1);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    FillJapanese(e);
    e.SetText(Field::Title, std::string(60, 'T'));
    // The title passes the readiness test at this length. The check for cut-off names is a
    // separate one that runs inside Save.
    ASSERT_EQ(e.Album().Sending, ssUnsent);
    EXPECT_EQ(e.Save(false), SaveOutcome::Close);
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "現在のデータではアルバムタイトルの末尾が切れますので、");
    EXPECT_EQ(msg.messages[0].line2, "送信対象にはなりません。");
    EXPECT_EQ(msg.messages[0].line3, "送信するにはタイトルもしくはアーティスト名をもう少し短くして下さい。");
    // The message is a notice and does not stop the save: the album is written and the editor
    // closes, but its state drops from ssUnsent to ssIncomplete.
    EXPECT_EQ(e.Album().Sending, ssIncomplete);
    EXPECT_EQ(CountAlbums(dir.str()), 1);
}

TEST_F(EditorTest, LongTitleWhenSendingSavesWithoutSending) {
    InsertDisc(1);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    FillJapanese(e);
    e.SetText(Field::Title, std::string(60, 'T'));
    // Asked to send, Save runs the length check before the confirmation and the sender. It reports
    // the limit, writes the album and closes, so Close does not mean that something was sent.
    EXPECT_EQ(e.Save(true), SaveOutcome::Close);
    ASSERT_EQ(msg.messages.size(), 1u); // no send confirmation
    EXPECT_EQ(msg.messages[0].line1, "サーバーへ送信するデータは文字数に制限があります。");
    EXPECT_EQ(msg.messages[0].line3, "タイトルもしくはアーティスト名をもう少し短くして下さい。");
    EXPECT_EQ(sender.calls, 0);
    EXPECT_EQ(CountAlbums(dir.str()), 1);
}

TEST_F(EditorTest, RefusedSendConfirmationSavesNothing) {
    InsertDisc(1);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    FillJapanese(e);
    // The value -1 refuses and 1 agrees. Tests that queue no answer go on to the send.
    msg.answers = {-1};
    EXPECT_EQ(e.Save(true), SaveOutcome::StayOpen);
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "現在のＣＤ情報をサーバーへ送信します。");
    EXPECT_EQ(msg.messages[0].kind, mkConfirm);
    EXPECT_EQ(msg.messages[0].yesNo, 0);
    // The question comes before the write, so a refusal leaves the disk untouched and the edits
    // still marked as unsaved.
    EXPECT_EQ(CountAlbums(dir.str()), 0);
    EXPECT_TRUE(e.Modified());
}

TEST_F(EditorTest, SendingWithoutMailAddressesSavesAndStaysOpen) {
    InsertDisc(1);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    FillJapanese(e);
    // Changed after opening and still noticed, so the address is looked at when saving. Blanks
    // alone count as missing.
    mail2 = "  ";
    EXPECT_EQ(e.Save(true), SaveOutcome::StayOpen);
    // The first message is the send confirmation. The address is checked only after the album has
    // been written, which is why one album is stored although the editor stays open.
    ASSERT_EQ(msg.messages.size(), 2u);
    EXPECT_EQ(msg.messages[1].line1, "サーバー接続時には「メールアドレス」が必要です。");
    EXPECT_EQ(msg.messages[1].line2, "オプション画面で設定して下さい。");
    EXPECT_EQ(sender.calls, 0);
    EXPECT_EQ(CountAlbums(dir.str()), 1);
}

TEST_F(EditorTest, SuccessfulSendMarksTheAlbumSentEverywhere) {
    InsertDisc(2);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    FillJapanese(e);
    // Typed without a walk key afterwards, so Save itself has to commit the track edits into their
    // row before the tracks are handed to the sender.
    e.SetText(Field::SubArtist, "guest");
    EXPECT_EQ(e.Save(true), SaveOutcome::Close);
    ASSERT_EQ(sender.calls, 1);
    EXPECT_EQ(sender.sentAlbum.FileName.Str(), "7A0C3E0C");
    EXPECT_EQ(sender.sentTracks[1].Title.Str(), "Song 2");
    EXPECT_EQ(sender.sentTracks[1].SubArtist.Str(), "guest"); // the selected row's edit
    // The album was written as ssUnsent before the send. Success then changes the state in the
    // editor, the player and the stored file, so a second write follows.
    EXPECT_EQ(e.Album().Sending, ssSent);
    EXPECT_EQ(host.album.Sending, ssSent);
    EXPECT_FALSE(e.SendEnabled());
    EXPECT_EQ(host.refreshed, 1);
    AlbumRecord stored = EmptyAlbum();
    stored.FileName = "7A0C3E0C";
    ASSERT_TRUE(ReadAlbumHeader(dir.str(), stored));
    EXPECT_EQ(stored.Sending, ssSent);
    EXPECT_EQ(CountAlbums(dir.str()), 1); // written again under the same name
}

TEST_F(EditorTest, ADiscSwappedDuringTheSendIsNotMarkedSent) {
    InsertDisc(2);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    FillJapanese(e);
    // Runs while the sender is at work, between the first write and the marking as sent. The
    // player's disc must therefore be compared again after the send, or the new disc would take
    // over the state of the old one.
    sender.duringSend = [&] {
        host.album = EmptyAlbum(); // another disc in the drive meanwhile
        host.album.DiscID = kDiscId + 1;
        host.album.Sending = ssUnsent;
    };
    EXPECT_EQ(e.Save(true), SaveOutcome::Close);
    ASSERT_EQ(sender.calls, 1);
    EXPECT_EQ(e.Album().Sending, ssSent);
    EXPECT_EQ(host.album.Sending, ssUnsent);
}

TEST_F(EditorTest, AMailHalfWithABlankOrAFullWidthCharacterIsRefusedBeforeSending) {
    InsertDisc(1);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    FillJapanese(e);
    for (const std::string& bad : {std::string("exa mple.jp"), Sjis("ｅｘａｍｐｌｅ.jp")}) {
        // Both values contain something a mail address half may not: a blank in the middle, or
        // letters that take two bytes each. The editor stays open after each refusal, so the same
        // one serves both rounds.
        mail2 = bad;
        msg.messages.clear();
        EXPECT_EQ(e.Save(true), SaveOutcome::StayOpen);
        // Must stop the test here, because calling back() on an empty vector is undefined. The
        // last message is the one wanted, as the confirmation comes before it.
        ASSERT_FALSE(msg.messages.empty());
        EXPECT_EQ(msg.messages.back().line1, "サーバー接続時には「メールアドレス」が必要です。");
        EXPECT_EQ(sender.calls, 0);
    }
}

TEST_F(EditorTest, FailedSendKeepsTheSavedAlbumUnsent) {
    InsertDisc(1);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    FillJapanese(e);
    // A result of 0 stands for a failed send. The editor closes all the same, because the album
    // was already written before the sender was called.
    sender.result = 0;
    EXPECT_EQ(e.Save(true), SaveOutcome::Close);
    EXPECT_EQ(sender.calls, 1);
    AlbumRecord stored = EmptyAlbum();
    stored.FileName = "7A0C3E0C";
    ASSERT_TRUE(ReadAlbumHeader(dir.str(), stored));
    EXPECT_EQ(stored.Sending, ssUnsent);
    // The state is ssUnsent before and after, so there is nothing to refresh. In the next test the
    // failure turns ssSent into ssUnsent and the count is 1.
    EXPECT_EQ(host.refreshed, 0);
}

// A corrected album whose send failed holds what the server lacks: it
// stays a send target, here and in the player, for the batch to send.
TEST_F(EditorTest, AFailedSendOfACorrectedSentAlbumMakesItUnsent) {
    InsertSentAlbum();
    AlbumEditor& e = Open(EditorMode::Correct);
    e.SetText(Field::TrackTitle, "New");
    e.KeyDown(Field::TrackTitle, EditorKey::Enter);
    ASSERT_TRUE(e.SendEnabled());
    sender.result = 0;
    EXPECT_EQ(e.Save(true), SaveOutcome::Close);
    EXPECT_EQ(sender.calls, 1);
    EXPECT_EQ(e.Album().Sending, ssUnsent);
    EXPECT_EQ(host.album.Sending, ssUnsent);
    // Read back from disk to make sure the state was written again after the failure, and not only
    // changed in the editor and the player.
    AlbumRecord stored = EmptyAlbum();
    stored.FileName = "7A0C3E0C";
    ASSERT_TRUE(ReadAlbumHeader(dir.str(), stored));
    EXPECT_EQ(stored.Sending, ssUnsent);
    EXPECT_EQ(host.refreshed, 1);
}

TEST_F(EditorTest, UnavailableSenderReportsAndTheAlbumStaysSaved) {
    InsertDisc(1);
    // The environment holds a plain pointer to the sender, so this object is declared before the
    // editor and is destroyed after it.
    UnavailableAlbumSender unavailable(msg);
    EditorEnv env = Env();
    env.sender = &unavailable;
    AlbumEditor e(env);
    e.LoadFromPlayer(EditorMode::AddJapanese);
    e.Shown();
    FillJapanese(e);
    EXPECT_EQ(e.Save(true), SaveOutcome::Close);
    ASSERT_EQ(msg.messages.size(), 2u); // confirmation, then "not available"
    EXPECT_NE(msg.messages[1].line1.find("利用できません"), std::string::npos);
    EXPECT_EQ(CountAlbums(dir.str()), 1);
    EXPECT_EQ(e.Album().Sending, ssUnsent);
}

TEST_F(EditorTest, ClosingAsksOnlyAfterAnEdit) {
    InsertDisc(1);
    AlbumEditor& e = Open(EditorMode::AddJapanese);
    EXPECT_TRUE(e.RequestClose());
    EXPECT_TRUE(msg.messages.empty());

    e.SetText(Field::Title, "x");
    // Refusing the question keeps the editor open with its edits. Agreeing further down lets it
    // close and clears the modified flag, so the edits are given up.
    msg.answers = {-1};
    EXPECT_FALSE(e.RequestClose());
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "現在の内容を登録せずに、画面を閉じてよろしいですか？");
    EXPECT_EQ(msg.messages[0].kind, mkConfirm);
    EXPECT_EQ(msg.messages[0].yesNo, 0);
    msg.answers = {1};
    EXPECT_TRUE(e.RequestClose());
    EXPECT_FALSE(e.Modified());
}

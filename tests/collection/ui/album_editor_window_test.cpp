// The album editor window under the offscreen platform.
#include "collection/editor/editor_fixture.h"
#include "collection/ui/album_editor_window.h"
#include "collection/ui/insert_window_slot.h"
#include "core/collection_store.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace dm;
using namespace dmtest;

namespace {

// Opens the real editor window through an InsertWindowSlot, types into it and checks both the
// widgets and the logic, host and messages behind it. Tests first set up a disc with InsertDisc()
// and mark it known, then call OpenWindow(); those that need a help callback, an open flag or a
// stored album make a slot of their own.
class WindowTest : public EditorTest {
protected:
    // Each call makes a new slot, which drops the one before. The result is null if no window came
    // up, so callers assert on it.
    AlbumEditorWindow* OpenWindow(EditorMode mode) {
        slot = std::make_unique<InsertWindowSlot>(Env());
        slot->OpenFromPlayer(mode);
        AlbumEditorWindow* w = slot->window();
        if (w) {
            // Focus is given only in an active window, and the events have to be handled first;
            // the focusWidget() checks depend on both.
            w->activateWindow();
            QCoreApplication::processEvents();
        }
        return w;
    }
    // Closes the window while the fixture that Env() draws on is still whole.
    void TearDown() override { slot.reset(); }

    std::unique_ptr<InsertWindowSlot> slot;
};

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Japanese text arrives as the input method's commits, one per character.
void Commit(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        QInputMethodEvent e;
        e.setCommitString(QString(ch));
        // Sent directly, so the field has dealt with one character before the next one comes, as
        // with real input.
        QApplication::sendEvent(w, &e);
    }
}

} // namespace

// The Japanese layout has narrower fields, to make room for the readings, and 12 categories; the
// western one hides the readings and has 10.
TEST_F(WindowTest, LayoutsFollowJapaneseAndWestern) {
    InsertDisc(3);
    host.known = true; // no server question
    AlbumEditorWindow* w = OpenWindow(EditorMode::AddJapanese);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), U("[邦盤の追加]"));
    EXPECT_EQ(w->EdtAlbum->width(), 228);
    EXPECT_EQ(w->CboArtist->width(), 228);
    EXPECT_TRUE(w->EdtAlbumY->isVisible());
    EXPECT_EQ(w->CboCategory->count(), 12);
    EXPECT_EQ(w->LsvInsert->topLevelItemCount(), 3);
    EXPECT_EQ(w->LsvInsert->topLevelItem(0)->text(2), U("03：20"));
    EXPECT_FALSE(w->BtnSend->isEnabled());
    EXPECT_EQ(w->focusWidget(), w->EdtAlbum);
    // The input method is on where Japanese is expected. The address field has it off even in this
    // layout, and the western layout has it off for the title too.
    EXPECT_TRUE(w->EdtAlbum->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_FALSE(w->EdtUrl->testAttribute(Qt::WA_InputMethodEnabled));
    // Nothing was edited, so the slot closes without a question.
    ASSERT_TRUE(slot->Close());
    EXPECT_FALSE(slot->IsOpen());

    AlbumEditorWindow* x = OpenWindow(EditorMode::AddWestern);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->windowTitle(), U("[洋盤の追加]"));
    EXPECT_EQ(x->EdtAlbum->width(), 336);
    EXPECT_EQ(x->CboArtist->width(), 336);
    EXPECT_FALSE(x->EdtAlbumY->isVisible());
    EXPECT_FALSE(x->EdtArtistY->isVisible());
    EXPECT_EQ(x->CboCategory->count(), 10);
    EXPECT_FALSE(x->EdtAlbum->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(WindowTest, TypingIsLimitedInShiftJisBytes) {
    InsertDisc(1);
    host.known = true;
    AlbumEditorWindow* w = OpenWindow(EditorMode::AddJapanese);
    ASSERT_NE(w, nullptr);
    // Half-width katakana take one byte each in Shift-JIS. The field holds 8 bytes, so the last
    // two of the ten are dropped.
    Commit(w->EdtAlbumY, U("ｱｲｳｴｵｶｷｸｹｺ"));
    EXPECT_EQ(w->EdtAlbumY->text(), U("ｱｲｳｴｵｶｷｸ"));
    EXPECT_EQ(w->logic().Text(Ctl::EdtAlbumY), S("ｱｲｳｴｵｶｷｸ"));
    // Switched on by hand so that the year field accepts the commits below.
    w->EdtYear->setAttribute(Qt::WA_InputMethodEnabled, true);
    // Hiragana take two bytes each: three make 6, and the fourth would make 8, which is over this
    // field's limit.
    Commit(w->EdtYear, U("あいうえ"));
    EXPECT_EQ(w->EdtYear->text(), U("あいう"));
    // A character typed in the middle of a full field is the one refused.
    w->EdtYear->setCursorPosition(1);
    QTest::keyClicks(w->EdtYear, U("x"));
    // The field is full at 6 bytes. The new character is refused; cutting the text at its end
    // would have lost う and kept the x.
    EXPECT_EQ(w->EdtYear->text(), U("あいう"));
    EXPECT_TRUE(w->logic().Modified());
}

TEST_F(WindowTest, EnterWalksTheFieldsAndTheListFollowsTheTracks) {
    InsertDisc(3);
    host.known = true;
    host.tracks[1].Title = "Second";
    AlbumEditorWindow* w = OpenWindow(EditorMode::AddWestern);
    ASSERT_NE(w, nullptr);
    // Return goes on to the next field, and so does Down from the address into the first track's
    // title.
    QTest::keyClick(w->EdtAlbum, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->CboArtist);
    QTest::keyClick(w->EdtUrl, Qt::Key_Down);
    EXPECT_EQ(w->focusWidget(), w->EdtTitle);
    QTest::keyClicks(w->EdtTitle, "First");
    QTest::keyClick(w->EdtTitle, Qt::Key_Return);
    // Leaving the sub-artist field with Return goes on to the next track: the title field now
    // shows track 2, and the list has taken over "First" for track 1.
    QTest::keyClick(w->EdtSubArtist, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->EdtTitle);
    EXPECT_EQ(w->EdtTitle->text(), U("Second"));
    EXPECT_EQ(w->LsvInsert->topLevelItem(0)->text(0), U("First"));
    EXPECT_EQ(w->LsvInsert->currentItem(), w->LsvInsert->topLevelItem(1));

    // A press on the third row makes it current.
    const QRect r = w->LsvInsert->visualItemRect(w->LsvInsert->topLevelItem(2));
    // visualItemRect is in the viewport's coordinates, so the click has to go to the viewport and
    // not to the tree itself.
    QTest::mouseClick(w->LsvInsert->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(w->logic().CurrentTrackNo(), 3);
    EXPECT_EQ(w->LsvInsert->currentItem(), w->LsvInsert->topLevelItem(2));
    EXPECT_EQ(w->focusWidget(), w->EdtTitle);

    // "上へ移動" swaps it with the second.
    w->PopUp->trigger();
    // Track 3 had no title, so the empty one is now second and "Second" is third.
    EXPECT_EQ(w->LsvInsert->topLevelItem(1)->text(0), U(""));
    EXPECT_EQ(w->LsvInsert->topLevelItem(2)->text(0), U("Second"));
    // The track number belongs to the place and does not move with the title.
    EXPECT_EQ(w->LsvInsert->topLevelItem(2)->text(1), U("03"));
}

// The key works from a text field as well as from a button, and both report the same topic.
// SetHelp comes before the window is opened.
TEST_F(WindowTest, F1ShowsTheHelpOfTheLayout) {
    InsertDisc(1);
    host.known = true;
    std::vector<int> topics;
    InsertWindowSlot s(Env());
    s.SetHelp([&](int topic) { topics.push_back(topic); });
    s.OpenFromPlayer(EditorMode::AddWestern);
    ASSERT_TRUE(s.IsOpen());
    QTest::keyClick(s.window()->EdtAlbum, Qt::Key_F1);
    QTest::keyClick(s.window()->BtnAdd, Qt::Key_F1);
    EXPECT_EQ(topics, (std::vector<int>{415, 415}));
}

TEST_F(WindowTest, ClosingAfterAnEditAsksAndCancelKeepsTheWindow) {
    InsertDisc(1);
    host.known = true;
    AlbumEditorWindow* w = OpenWindow(EditorMode::AddJapanese);
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w->EdtAlbum, "x");
    // -1 answers the question with cancel, so the window and the typed text stay.
    msg.answers = {-1};
    w->BtnCancel->click();
    EXPECT_TRUE(slot->IsOpen());
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "現在の内容を登録せずに、画面を閉じてよろしいですか？");

    // A second open raises this one with the warning.
    msg.messages.clear();
    // Only one editor can be open: the call gives the warning and leaves the same window in place.
    slot->OpenFromPlayer(EditorMode::AddJapanese);
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "登録・修正画面は既に開いています。");
    EXPECT_EQ(slot->window(), w);
}

TEST_F(WindowTest, SaveButtonWritesAndCloses) {
    InsertDisc(1);
    host.known = true;
    AlbumEditorWindow* w = OpenWindow(EditorMode::AddWestern);
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w->EdtAlbum, "Album");
    QTest::keyClicks(w->CboArtist->lineEdit(), "Artist");
    w->CboCategory->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user, so
    // the signal is sent by hand.
    emit w->CboCategory->activated(2);
    QTest::keyClicks(w->EdtTitle, "Song");
    QTest::keyClick(w->EdtTitle, Qt::Key_Return);
    // Disabled for an empty form; with album, artist, category and a song title entered it can be
    // used.
    EXPECT_TRUE(w->BtnSend->isEnabled());
    QTest::keyClicks(w->EdtUrl, "http://example.org");
    w->BtnAdd->click();
    // The window is gone after a successful save, so only the slot and the host are asked from
    // here on.
    EXPECT_FALSE(slot->IsOpen());
    EXPECT_TRUE(msg.messages.empty());
    // The scheme typed by the user is cut off before the address is stored.
    EXPECT_EQ(host.album.Url.str(), "example.org");
    EXPECT_EQ(host.album.Category.str(), "jazz");
    EXPECT_EQ(host.tracks[0].Title.str(), "Song");
    EXPECT_EQ(host.saved, 1);
}

// The slot sets the caller's flag on opening and clears it on closing. CloseDiscarding drops the
// edit without the question that the cancel button asks.
TEST_F(WindowTest, OpenFlagFollowsTheWindowAndShutdownClosesWithoutAsking) {
    InsertDisc(1);
    host.known = true;
    bool open = false;
    InsertWindowSlot s(Env(), &open);
    s.OpenFromPlayer(EditorMode::AddJapanese);
    ASSERT_TRUE(s.IsOpen());
    EXPECT_TRUE(open);
    QTest::keyClicks(s.window()->EdtAlbum, "x");
    s.CloseDiscarding();
    EXPECT_FALSE(s.IsOpen());
    EXPECT_FALSE(open);
    EXPECT_TRUE(msg.messages.empty());
}

TEST_F(WindowTest, OpensAStoredAlbumFromTheList) {
    AlbumRecord a = EmptyAlbum();
    a.DiscID = 0x01020304;
    a.TrackCount = 1;
    // Makes it a western album, hence the 洋盤 in the title checked below.
    a.Foreign = 1;
    a.Title = "Stored";
    TrackList t(1, EmptyTrack());
    t[0].TrackNo = 1;
    // Milliseconds: 61999 is one minute and 1.999 seconds. The list shows 01：01, so the rest is
    // cut off and not rounded up.
    t[0].Length = 61999;
    ASSERT_TRUE(WriteAlbum(dir.str(), a, t, true, true));

    InsertWindowSlot s(Env());
    s.OpenStored(0x01020304, "01020304", {});
    ASSERT_TRUE(s.IsOpen());
    EXPECT_EQ(s.window()->windowTitle(), U("[洋盤の修正]"));
    EXPECT_EQ(s.window()->EdtAlbum->text(), U("Stored"));
    EXPECT_EQ(s.window()->LsvInsert->topLevelItem(0)->text(2), U("01：01"));
    EXPECT_EQ(s.window()->CboArtist->itemText(0), U("Various Artists"));

    // Even the album already on show gives the warning and is not loaded again.
    s.OpenStored(0x01020304, "01020304", {});
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "登録・修正画面は既に開いています。");

    s.CloseDiscarding();
    msg.messages.clear();
    // No album was stored under this ID, so there is an error message and no window.
    s.OpenStored(0x0A0B0C0D, "0A0B0C0D", {});
    EXPECT_FALSE(s.IsOpen());
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].kind, mkError);
}

int main(int argc, char** argv) {
    // Has to be set before the QApplication is made, which picks its platform plugin on
    // construction. The tests then run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

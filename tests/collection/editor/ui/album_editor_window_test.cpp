// SPDX-License-Identifier: GPL-3.0-or-later
// The album editor window under the offscreen platform.
#include "collection/editor/editor_fixture.h"
#include "collection/editor/ui/album_editor_slot.h"
#include "collection/editor/ui/album_editor_window.h"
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

// Drives the real editor window with key, mouse and input-method events and compares its widgets,
// the logic behind it and the fake host. A test puts a disc into the host or stores an album
// first, then opens the window through a slot, which decides whether a window exists and when it
// may close. Widgets are looked up by object name, so renaming one breaks these tests. The slot is
// dropped in TearDown, while the fakes that its environment points to are still alive.
class WindowTest : public EditorTest {
protected:
    // Returns null when the slot opened no window, so callers assert before using the pointer. A
    // second call destroys the earlier slot, and pointers taken from it must not be used
    // afterwards.
    AlbumEditorWindow* OpenWindow(EditorMode mode) {
        slot = std::make_unique<AlbumEditorSlot>(Env());
        slot->OpenFromPlayer(mode);
        AlbumEditorWindow* w = slot->Window();
        if (w) {
            w->activateWindow();
            // Activation arrives through the event queue, so the queue is drained before a test
            // looks at focus or sends keys.
            QCoreApplication::processEvents();
        }
        return w;
    }
    void TearDown() override { slot.reset(); }

    std::unique_ptr<AlbumEditorSlot> slot;
};

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Japanese text arrives as the input method's commits, one per character.
void Commit(QWidget* w, const QString& text) {
    // The loop sends one event per UTF-16 unit. That equals one per character for the kana used
    // here, but a character outside the basic plane would be torn into two commits.
    for (QChar ch : text) {
        QInputMethodEvent e;
        e.setCommitString(QString(ch));
        QApplication::sendEvent(w, &e);
    }
}

} // namespace

TEST_F(WindowTest, LayoutsFollowJapaneseAndWestern) {
    InsertDisc(3);
    host.known = true; // no server question
    AlbumEditorWindow* w = OpenWindow(EditorMode::AddJapanese);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), U("[邦盤の追加]"));
    // The Japanese layout shares the row with the reading fields, so title and artist are narrower
    // here (228) than in the Western layout (336), which hides the readings.
    EXPECT_EQ(w->findChild<QLineEdit*>("EdtAlbum")->width(), 228);
    EXPECT_EQ(w->findChild<QComboBox*>("CboArtist")->width(), 228);
    EXPECT_TRUE(w->findChild<QLineEdit*>("EdtAlbumY")->isVisible());
    EXPECT_EQ(w->findChild<QComboBox*>("CboCategory")->count(), 12);
    EXPECT_EQ(w->findChild<QTreeWidget*>("LsvInsert")->topLevelItemCount(), 3);
    // InsertDisc gives each track 200400 ms. That is 200 whole seconds, shown as 3 minutes 20 with
    // the remaining 400 ms dropped.
    EXPECT_EQ(w->findChild<QTreeWidget*>("LsvInsert")->topLevelItem(0)->text(2), U("03：20"));
    // Nothing has been typed yet, so the album is incomplete and cannot be sent.
    EXPECT_FALSE(w->findChild<QPushButton*>("BtnSend")->isEnabled());
    EXPECT_EQ(w->focusWidget(), w->findChild<QLineEdit*>("EdtAlbum"));
    EXPECT_TRUE(w->findChild<QLineEdit*>("EdtAlbum")->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_FALSE(w->findChild<QLineEdit*>("EdtUrl")->testAttribute(Qt::WA_InputMethodEnabled));
    // No field was edited, so closing must succeed without a scripted answer.
    ASSERT_TRUE(slot->Close());
    EXPECT_FALSE(slot->IsOpen());

    AlbumEditorWindow* x = OpenWindow(EditorMode::AddWestern);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->windowTitle(), U("[洋盤の追加]"));
    EXPECT_EQ(x->findChild<QLineEdit*>("EdtAlbum")->width(), 336);
    EXPECT_EQ(x->findChild<QComboBox*>("CboArtist")->width(), 336);
    EXPECT_FALSE(x->findChild<QLineEdit*>("EdtAlbumY")->isVisible());
    EXPECT_FALSE(x->findChild<QLineEdit*>("EdtArtistY")->isVisible());
    EXPECT_EQ(x->findChild<QComboBox*>("CboCategory")->count(), 10);
    EXPECT_FALSE(x->findChild<QLineEdit*>("EdtAlbum")->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(WindowTest, TypingIsLimitedInShiftJisBytes) {
    InsertDisc(1);
    host.known = true;
    AlbumEditorWindow* w = OpenWindow(EditorMode::AddJapanese);
    ASSERT_NE(w, nullptr);
    // Ten half-width kana take one byte each in Shift-JIS. The field holds eight bytes, so the
    // last two commits are refused.
    Commit(w->findChild<QLineEdit*>("EdtAlbumY"), U("ｱｲｳｴｵｶｷｸｹｺ"));
    EXPECT_EQ(w->findChild<QLineEdit*>("EdtAlbumY")->text(), U("ｱｲｳｴｵｶｷｸ"));
    // The widget holds Unicode while the logic keeps Shift-JIS, so the same text is compared in
    // both forms.
    EXPECT_EQ(w->Logic().Text(Field::TitleReading), S("ｱｲｳｴｵｶｷｸ"));
    // Set by hand, so that the commits do not depend on what the layout chose for this field.
    w->findChild<QLineEdit*>("EdtYear")->setAttribute(Qt::WA_InputMethodEnabled, true);
    // Each of these characters takes two bytes. Three fit and the fourth is refused; the one-byte
    // "x" below is refused too, which puts the limit at exactly 6 bytes.
    Commit(w->findChild<QLineEdit*>("EdtYear"), U("あいうえ"));
    EXPECT_EQ(w->findChild<QLineEdit*>("EdtYear")->text(), U("あいう"));
    // A character typed in the middle of a full field is the one refused.
    w->findChild<QLineEdit*>("EdtYear")->setCursorPosition(1);
    // Cutting the text at its end instead would leave "あxい", so the unchanged text shows that the
    // new input is dropped and the old kept.
    QTest::keyClicks(w->findChild<QLineEdit*>("EdtYear"), U("x"));
    EXPECT_EQ(w->findChild<QLineEdit*>("EdtYear")->text(), U("あいう"));
    EXPECT_TRUE(w->Logic().Modified());
}

TEST_F(WindowTest, EnterWalksTheFieldsAndTheListFollowsTheTracks) {
    InsertDisc(3);
    host.known = true;
    // Set before the window opens, because the editor takes its titles from the player at that
    // moment. The walk below must bring this title up when it reaches track 2.
    host.tracks[1].Title = "Second";
    AlbumEditorWindow* w = OpenWindow(EditorMode::AddWestern);
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w->findChild<QLineEdit*>("EdtAlbum"), Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->findChild<QComboBox*>("CboArtist"));
    // keyClick delivers to the widget it is given, whichever one has the focus, so the walk can
    // jump straight to its last album field.
    QTest::keyClick(w->findChild<QLineEdit*>("EdtUrl"), Qt::Key_Down);
    EXPECT_EQ(w->focusWidget(), w->findChild<QLineEdit*>("EdtTitle"));
    QTest::keyClicks(w->findChild<QLineEdit*>("EdtTitle"), "First");
    QTest::keyClick(w->findChild<QLineEdit*>("EdtTitle"), Qt::Key_Return);
    // Return in the sub-artist field ends track 1: its title appears in the list, and the title
    // field moves on to track 2.
    QTest::keyClick(w->findChild<QLineEdit*>("EdtSubArtist"), Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->findChild<QLineEdit*>("EdtTitle"));
    EXPECT_EQ(w->findChild<QLineEdit*>("EdtTitle")->text(), U("Second"));
    EXPECT_EQ(w->findChild<QTreeWidget*>("LsvInsert")->topLevelItem(0)->text(0), U("First"));
    EXPECT_EQ(w->findChild<QTreeWidget*>("LsvInsert")->currentItem(),
              w->findChild<QTreeWidget*>("LsvInsert")->topLevelItem(1));

    // A press on the third row makes it current.
    const QRect r = w->findChild<QTreeWidget*>("LsvInsert")
                        ->visualItemRect(w->findChild<QTreeWidget*>("LsvInsert")->topLevelItem(2));
    // An item view takes its mouse events on the viewport, and visualItemRect gives viewport
    // coordinates, so the click must go there and not to the tree widget itself.
    QTest::mouseClick(w->findChild<QTreeWidget*>("LsvInsert")->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(w->Logic().CurrentTrackNo(), 3);
    EXPECT_EQ(w->findChild<QTreeWidget*>("LsvInsert")->currentItem(),
              w->findChild<QTreeWidget*>("LsvInsert")->topLevelItem(2));
    EXPECT_EQ(w->focusWidget(), w->findChild<QLineEdit*>("EdtTitle"));

    // "上へ移動" swaps it with the second.
    w->findChild<QAction*>("PopUp")->trigger();
    // Track 3 had no title, so after the swap the empty title stands in the second row and
    // "Second" in the third.
    EXPECT_EQ(w->findChild<QTreeWidget*>("LsvInsert")->topLevelItem(1)->text(0), U(""));
    EXPECT_EQ(w->findChild<QTreeWidget*>("LsvInsert")->topLevelItem(2)->text(0), U("Second"));
    // The number belongs to the position and does not travel with the title: the row that moved
    // down now reads "03".
    EXPECT_EQ(w->findChild<QTreeWidget*>("LsvInsert")->topLevelItem(2)->text(1), U("03"));
}

TEST_F(WindowTest, F1ShowsTheHelpOfTheLayout) {
    InsertDisc(1);
    host.known = true;
    std::vector<int> topics;
    // A slot of its own lets the help callback be set before the window opens. It is declared
    // after the list it fills, so it is destroyed first.
    AlbumEditorSlot s(Env());
    s.SetHelp([&](int topic) { topics.push_back(topic); });
    s.OpenFromPlayer(EditorMode::AddWestern);
    ASSERT_TRUE(s.IsOpen());
    QTest::keyClick(s.Window()->findChild<QLineEdit*>("EdtAlbum"), Qt::Key_F1);
    // F1 is pressed once in a text field and once on a button; both must reach the same handler
    // with the same topic.
    QTest::keyClick(s.Window()->findChild<QPushButton*>("BtnAdd"), Qt::Key_F1);
    EXPECT_EQ(topics, (std::vector<int>{415, 415}));
}

TEST_F(WindowTest, ClosingAfterAnEditAsksAndCancelKeepsTheWindow) {
    InsertDisc(1);
    host.known = true;
    AlbumEditorWindow* w = OpenWindow(EditorMode::AddJapanese);
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w->findChild<QLineEdit*>("EdtAlbum"), "x");
    // The answer has to be queued before the click, because the question is asked and answered
    // inside click().
    msg.answers = {-1};
    w->findChild<QPushButton*>("BtnCancel")->click();
    EXPECT_TRUE(slot->IsOpen());
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "現在の内容を登録せずに、画面を閉じてよろしいですか？");

    // A second open raises this one with the warning.
    msg.messages.clear();
    slot->OpenFromPlayer(EditorMode::AddJapanese);
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "登録・修正画面は既に開いています。");
    // An unchanged pointer shows that the second request neither replaced the window nor lost the
    // edit in it.
    EXPECT_EQ(slot->Window(), w);
}

TEST_F(WindowTest, SaveButtonWritesAndCloses) {
    InsertDisc(1);
    host.known = true;
    AlbumEditorWindow* w = OpenWindow(EditorMode::AddWestern);
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w->findChild<QLineEdit*>("EdtAlbum"), "Album");
    QTest::keyClicks(w->findChild<QComboBox*>("CboArtist")->lineEdit(), "Artist");
    w->findChild<QComboBox*>("CboCategory")->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt sends only for a choice made by the user,
    // so the test emits it.
    emit w->findChild<QComboBox*>("CboCategory")->activated(2);
    QTest::keyClicks(w->findChild<QLineEdit*>("EdtTitle"), "Song");
    QTest::keyClick(w->findChild<QLineEdit*>("EdtTitle"), Qt::Key_Return);
    // Title, artist, category and the only track's title are now filled, which is enough to enable
    // sending; the address is still empty.
    EXPECT_TRUE(w->findChild<QPushButton*>("BtnSend")->isEnabled());
    QTest::keyClicks(w->findChild<QLineEdit*>("EdtUrl"), "http://example.org");
    // Saving closes the window, so w must not be touched from here on. The checks below read the
    // host instead.
    w->findChild<QPushButton*>("BtnAdd")->click();
    EXPECT_FALSE(slot->IsOpen());
    EXPECT_TRUE(msg.messages.empty());
    // The scheme typed with the address is stripped before the record reaches the player.
    EXPECT_EQ(host.album.Url.Str(), "example.org");
    EXPECT_EQ(host.album.Category.Str(), "jazz");
    EXPECT_EQ(host.tracks[0].Title.Str(), "Song");
    EXPECT_EQ(host.saved, 1);
}

TEST_F(WindowTest, OpenFlagFollowsTheWindowAndShutdownClosesWithoutAsking) {
    InsertDisc(1);
    host.known = true;
    bool open = false;
    // The slot keeps this flag in step with its window, so the variable is declared first and
    // outlives it.
    AlbumEditorSlot s(Env(), &open);
    s.OpenFromPlayer(EditorMode::AddJapanese);
    ASSERT_TRUE(s.IsOpen());
    EXPECT_TRUE(open);
    QTest::keyClicks(s.Window()->findChild<QLineEdit*>("EdtAlbum"), "x");
    // The same kind of edit makes the Cancel button ask in the test above; here the window must go
    // without any message.
    s.CloseDiscarding();
    EXPECT_FALSE(s.IsOpen());
    EXPECT_FALSE(open);
    EXPECT_TRUE(msg.messages.empty());
}

TEST_F(WindowTest, OpensAStoredAlbumFromTheList) {
    AlbumRecord a = EmptyAlbum();
    a.DiscID = 0x01020304;
    a.TrackCount = 1;
    a.Foreign = 1;
    a.Title = "Stored";
    TrackList t(1, EmptyTrack());
    t[0].TrackNo = 1;
    // 61999 ms is one millisecond short of 62 seconds, yet the list must show 01：01, since times
    // are cut and not rounded.
    t[0].Length = 61999;
    ASSERT_TRUE(WriteAlbum(dir.str(), a, t, true, true));

    AlbumEditorSlot s(Env());
    // No disc was inserted, so what the window shows can only come from the album written to the
    // folder.
    s.OpenStored(0x01020304, "01020304", {});
    ASSERT_TRUE(s.IsOpen());
    EXPECT_EQ(s.Window()->windowTitle(), U("[洋盤の修正]"));
    EXPECT_EQ(s.Window()->findChild<QLineEdit*>("EdtAlbum")->text(), U("Stored"));
    EXPECT_EQ(s.Window()->findChild<QTreeWidget*>("LsvInsert")->topLevelItem(0)->text(2), U("01：01"));
    // The stored album has no artist, so this first entry does not come from the collection.
    EXPECT_EQ(s.Window()->findChild<QComboBox*>("CboArtist")->itemText(0), U("Various Artists"));

    s.OpenStored(0x01020304, "01020304", {});
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "登録・修正画面は既に開いています。");

    // The window must be gone before the next open, or the slot would answer with the "already
    // open" warning and never try to load the album.
    s.CloseDiscarding();
    msg.messages.clear();
    // No album was written under this id, so the load fails: one error message and no window.
    s.OpenStored(0x0A0B0C0D, "0A0B0C0D", {});
    EXPECT_FALSE(s.IsOpen());
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].kind, mkError);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The editor as the program builds it: the application's flags and
// settings, the player's engine, the not-yet-available server lookup.
#include "app/discmind/app_state.h"
#include "app/discmind/editor_wiring.h"
#include "collection/editor/ui/album_editor_window.h"
#include "core/collection_store.h"
#include "core/sjis.h"
#include "device/cd_text_packs.h"
#include "player/engine/engine_harness.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

using namespace dm;
using namespace dmtest;

namespace {

// Builds the editor the way the application does and drives it through its real window. Program
// lays an AppState and an engine of its own over the harness's drive, display and timers, then
// makes EditorWiring an observer of that engine. The tests open the editor through the wiring's
// slot, answer the server question with a scripted reply, and check the window flags, the messages
// and the collection folder. Settings changed during a test have to be changed in `app`, since
// `app.settings` is only a copy of the harness's.
struct Program {
    Program() {
        app.settings = h.settings;
        engine = std::make_unique<PlayerEngine>(app.player, h.drive, app.settings, h.display, h.timers, h.messages,
                                                h.lookup, h.wave);
        // The null pointer stands in the place of a server lookup, which is why agreeing to one
        // only brings up a message.
        wiring = std::make_unique<EditorWiring>(app, *engine, h.display, msg, nullptr);
        engine->AddObserver(wiring.get());
        h.Insert(SimDisc::FromLengths({200000, 185000}));
        // The disc is noticed on a tick of this engine, the one that fills `app.player`.
        engine->Tick();
    }
    EngineHarness h;
    AppState app;
    FakeMessageBox msg;
    // Engine and wiring come after everything they were built on, so they are destroyed before it.
    std::unique_ptr<PlayerEngine> engine;
    std::unique_ptr<EditorWiring> wiring;
};

} // namespace

TEST(EditorWiring, ServerQuestionSaysTheLookupIsNotAvailable) {
    Program p;
    ASSERT_FALSE(p.app.player.AlbumKnown);
    p.msg.answers = {1}; // はい
    p.wiring->Slot().OpenFromPlayer(EditorMode::AddJapanese);
    // The question and then the notice; the editor stays closed, as the user chose the server.
    ASSERT_EQ(p.msg.messages.size(), 2u);
    EXPECT_NE(p.msg.messages[1].line1.find("利用できません"), std::string::npos);
    EXPECT_FALSE(p.wiring->Slot().IsOpen());
    EXPECT_FALSE(p.app.windowOpen[wfEditor]);
}

TEST(EditorWiring, KeepsTheApplicationsFlagsAndReadsTheFolderWhenOpening) {
    Program p;
    // One answer for one question: the second opening in this test has no reply scripted for it.
    p.msg.answers = {-1}; // いいえ: open the editor
    p.wiring->Slot().OpenFromPlayer(EditorMode::AddWestern);
    ASSERT_TRUE(p.wiring->Slot().IsOpen());
    EXPECT_TRUE(p.app.windowOpen[wfEditor]);
    AlbumEditorWindow* w = p.wiring->Slot().Window();
    // Real key strokes, so that the path from the window's field to the application's modified
    // flag is tested as well.
    QTest::keyClicks(w->findChild<QLineEdit*>("EdtAlbum"), "x");
    EXPECT_TRUE(p.app.editorModified);
    // Shutdown asked already: the window goes without a question.
    p.app.editorModified = false;
    p.wiring->Slot().CloseDiscarding();
    EXPECT_FALSE(p.app.windowOpen[wfEditor]);
    // Still just the server question from the opening; closing added none.
    EXPECT_EQ(p.msg.messages.size(), 1u);

    // The options dialog moved the collection; the next editor saves there.
    const std::string moved = p.h.dir.sub("moved");
    // Changed after the wiring was built: the album can land in the new folder only if the setting
    // is read at each opening.
    p.app.settings.CollectionFolder = moved;
    // A known album opens the editor without the server question.
    p.app.player.AlbumKnown = true;
    p.wiring->Slot().OpenFromPlayer(EditorMode::AddWestern);
    w = p.wiring->Slot().Window();
    ASSERT_NE(w, nullptr);
    w->Logic().SetText(Field::Title, "Album");
    w->Logic().SetText(Field::Artist, "Artist");
    w->Logic().SelectCategory(0);
    ASSERT_EQ(w->Logic().Save(false), SaveOutcome::Close);
    EXPECT_EQ(CountAlbums(moved), 1);
    EXPECT_EQ(SjisToUtf8(p.h.display.albumTitle), " Album");
}

TEST(EditorWiring, ADiscWithCdTextOpensTheEditorFilledWithProposedReadings) {
    // The proposed readings depend on this dictionary, so without it the test is skipped instead
    // of failing.
    if (!std::filesystem::is_directory("/var/lib/mecab/dic/ipadic-utf8"))
        GTEST_SKIP() << "MeCab's IPA dictionary is not installed";
    Program p;
    SimDisc disc = SimDisc::FromLengths({200000, 185000});
    CdTextBlock block;
    block.charset = kCdTextMsJis;
    block.language = kCdTextJapanese;
    block.disc = {"夏の記憶", "青空ストリングス", ""};
    block.tracks = {{"朝焼けの海", "", ""}, {"風のうた", "", ""}};
    disc.cdTextPacks = EncodeCdTextPacks(block);
    p.h.drive.RemoveDisc();
    // A tick with the drive empty, so that the engine sees the first disc leave before the next
    // one arrives.
    p.engine->Tick();
    p.h.Insert(disc);
    p.engine->Tick();
    EXPECT_EQ(SjisToUtf8(p.h.display.albumTitle), " 夏の記憶");

    p.msg.answers = {-1}; // いいえ: no server, open the editor
    p.wiring->Slot().OpenFromPlayer(EditorMode::AddJapanese);
    AlbumEditorWindow* w = p.wiring->Slot().Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QLineEdit*>("EdtAlbum")->text(), QString::fromUtf8("夏の記憶"));
    EXPECT_EQ(w->findChild<QLineEdit*>("EdtAlbumY")->text(), QString::fromUtf8("ﾅﾂﾉｷｵｸ"));
    // The artist's reading is cut to eight half-width characters, the voicing mark counting as
    // one: ｱｵｿﾞﾗｽﾄﾘ out of ｱｵｿﾞﾗｽﾄﾘﾝｸﾞｽ.
    EXPECT_EQ(w->findChild<QLineEdit*>("EdtArtistY")->text(), QString::fromUtf8("ｱｵｿﾞﾗｽﾄﾘ"));
    // Typing another title: its reading follows while the user has not
    // touched it.
    QLineEdit* title = w->findChild<QLineEdit*>("EdtAlbum");
    // With everything selected, the committed text replaces the old title instead of being added
    // to it.
    title->selectAll();
    QInputMethodEvent typed; // what an input method commits
    typed.setCommitString(QString::fromUtf8("地上の星"));
    QApplication::sendEvent(title, &typed);
    EXPECT_EQ(title->text(), QString::fromUtf8("地上の星"));
    EXPECT_EQ(w->findChild<QLineEdit*>("EdtAlbumY")->text(), QString::fromUtf8("ﾁｼﾞｮｳﾉﾎｼ"));
    // Cleared as at shutdown, where the user has been asked already.
    p.app.editorModified = false;
    p.wiring->Slot().CloseDiscarding();
    // Nothing was stored by showing or opening.
    EXPECT_EQ(CountAlbums(p.app.settings.CollectionFolder), 0);
}

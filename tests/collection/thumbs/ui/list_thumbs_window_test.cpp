// SPDX-License-Identifier: GPL-3.0-or-later
// Thumbnail playback started from the collection list and the search
// results: the captions, panels and menus while it plays and after.
#include "collection/thumbs/thumb_playback.h"
#include "collection/list/ui/collection_list_window.h"
#include "collection/search/ui/search_controller.h"
#include "collection/search/ui/search_dialog.h"
#include "collection/search/ui/search_results_window.h"

#include "collection/search/search_fixture.h"
#include "collection/search/search_result.h"
#include "fakes/fake_message_box.h"
#include "player/engine/fake_player_display.h"
#include "player/engine/fake_thumb_wave.h"
#include "support/find_child.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

using dmtest::Child;

namespace {

using dmtest::AddAlbum;

// Joins the real list and result windows to a real ThumbSequencer with fake sound and display. The
// tests do the wiring themselves: a window's playThumbnails hook calls a ThumbPlayback, and its
// show and rowStarted hooks call back into the window. Thumb() creates the files that decide which
// tracks play, and Tick() takes the place of time passing.
struct ThumbWindows : ::testing::Test {
    void SetUp() override {
        state.settings.CollectionFolder = dir.str();
        state.settings.DcdbFolder = dir.str();
        state.settings.RecordFolder = dir.str() + "rec/";
        state.player.discState = dm::DiscState::Present;
        // AddAlbum returns the album's file name, which is also the name of its folder of
        // thumbnails, so the tests hand it to Thumb().
        first = AddAlbum(dir.str(), 0x1, {"Night", "Beat", "rock", 1, 0, {"Pulse", "Beat On", "Third"}});
        second = AddAlbum(dir.str(), 0x2, {"Day", "Beat", "rock", 1, 0, {"Beat it", "Beat again"}});
    }
    void Thumb(const std::string& album, const char* file) {
        std::filesystem::create_directories(state.settings.RecordFolder + album);
        dmtest::TempDir::Write(state.settings.RecordFolder + album + "/" + file, "RIFF");
    }
    // Brings the current file to its end and lets the sequencer act on it: next file, end, or a
    // stop asked for before.
    void Tick() {
        wave.position = wave.playLength;
        sequencer.Step();
    }

    dmtest::TempDir dir;
    dm::ProgramState state;
    dmtest::FakeMessageBox box;
    dmtest::FakeThumbWave wave;
    dmtest::FakePlayerDisplay display;
    dm::ThumbSequencer sequencer{state.player, wave, display};
    std::string first, second;
};

// One action both starts and stops. While it plays, its caption changes and the menus that would
// sort, edit or replace the list are disabled.
TEST_F(ThumbWindows, ListHoldsItsMenusWhilePlayingAndRestoresThem) {
    Thumb(first, "01.WAV");
    Thumb(first, "03.WAV");
    // The window needs env, env needs the playback, and the playback's hook needs the window. The
    // pointer breaks this circle: it is captured by reference and set once the window exists,
    // before anything can play.
    dm::CollectionListWindow* window = nullptr;
    dm::ThumbPlayback::Hooks hooks;
    hooks.show = [&window](bool playing, bool) { window->ShowThumbPlaying(playing); };
    dm::ThumbPlayback playback(sequencer, state.player, 0, hooks);
    dm::CollectionListEnv env{state, box};
    env.playThumbnails = [&](const std::string& fileName, int tracks) {
        playback.PlayAlbum(state.settings.RecordFolder, fileName, tracks);
    };
    dm::CollectionListWindow w(env);
    window = &w;
    w.OpenKind(2);
    // Despite its name this is the column number of FileName; the loop's r is the row. Looking the
    // album up by file name keeps the test independent of the list's order.
    const int row = w.List().FindColumn("FileName");
    for (std::size_t r = 0; r < w.List().RowCount(); ++r)
        if (w.List().Cell(r, row) == first)
            w.SelectRow(int(r));
    QAction* play = w.Action("MnuThumbPlay");
    ASSERT_TRUE(play->isEnabled());
    play->trigger();
    EXPECT_TRUE(sequencer.Running());
    EXPECT_EQ(play->text(), QString::fromUtf8("ｻﾑﾈｲﾙ再生停止(&S)"));
    EXPECT_EQ(w.Action("PopThumbPlay")->text(), QString::fromUtf8("ｻﾑﾈｲﾙ再生停止"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("StbZoshoPanel1"))->text(), QStringLiteral("Sound Playing !"));
    for (const char* m : {"MnuSort", "MnuOutput", "MnuFind", "MnuEdit", "MnuSend"})
        EXPECT_FALSE(w.Menu(m)->menuAction()->isEnabled()) << m;
    // Opening another kind of list is also held back, as it would change the rows under the
    // running playback.
    for (const char* a : {"MnuZoshoOpenJ", "MnuZoshoOpenW", "MnuZoshoOpenA", "MnuZoshoDcdb"})
        EXPECT_FALSE(w.Action(a)->isEnabled()) << a;
    // A new selection leaves the stop command alone.
    w.SelectRow(0);
    EXPECT_TRUE(play->isEnabled());

    Tick(); // 03 plays
    // Track 2 has no file, so 03 follows 01 directly.
    EXPECT_EQ(wave.played.back(), state.settings.RecordFolder + first + "/03.WAV");
    play->trigger(); // stop, heard on the next tick
    Tick();
    EXPECT_FALSE(sequencer.Running());
    EXPECT_EQ(play->text(), QString::fromUtf8("ｻﾑﾈｲﾙ再生(&S)"));
    // MnuSend, and MnuZoshoOpenW in the loop below, were checked while playing but are left out
    // here, so nothing is said about their state afterwards.
    for (const char* m : {"MnuSort", "MnuOutput", "MnuFind", "MnuEdit"})
        EXPECT_TRUE(w.Menu(m)->menuAction()->isEnabled()) << m;
    for (const char* a : {"MnuZoshoOpenJ", "MnuZoshoOpenA", "MnuZoshoDcdb"})
        EXPECT_TRUE(w.Action(a)->isEnabled()) << a;
}

// Plays all rows from the selected one on, with the selection following the row that sounds. Only
// two of the five rows have a file.
TEST_F(ThumbWindows, ResultRowsOfTheSongLayoutPlayInTurn) {
    Thumb(first, "02.WAV");
    Thumb(second, "01.WAV");
    dm::SearchEnv env{state, box};
    std::unique_ptr<dm::SearchController> controller;
    dm::ThumbPlayback::Hooks hooks;
    // controller is still empty at this point. The hooks hold it by reference and are called only
    // after a search has made a result window.
    hooks.show = [&](bool playing, bool all) { controller->ResultsWindow()->ShowThumbPlaying(playing, all); };
    // The playback counts rows from 1, the window from 0.
    hooks.rowStarted = [&](int index) { controller->ResultsWindow()->SelectRow(index - 1); };
    dm::ThumbPlayback playback(sequencer, state.player, 1, hooks);
    // Set before the controller is built from env.
    env.playThumbnails = [&](const dm::ListTable& rows, std::size_t row, bool all) {
        playback.PlayRows(dm::ThumbRows(rows, state.settings.RecordFolder), int(row), all);
    };
    controller = std::make_unique<dm::SearchController>(env);
    controller->OpenFindDialog(dm::SearchScope::Western);
    dm::SearchDialog* d = controller->Dialog();
    // Searches by artist but lists songs, which gives one row for each track: 3 of "Night" and 2
    // of "Day", five in all.
    QTest::mouseClick(Child<QRadioButton>(*d, "RdbArtMusic"), Qt::LeftButton);
    Child<QComboBox>(*d, "CboFind")->setEditText(QStringLiteral("Beat"));
    QTest::mouseClick(Child<QPushButton>(*d, "BBtnOK"), Qt::LeftButton);
    dm::SearchResultsWindow* w = controller->ResultsWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Result().RowCount(), 5u);
    w->SelectRow(0);
    Child<QAction>(*w, "MnuFrThumbPlay")->trigger();
    ASSERT_TRUE(sequencer.Running());
    EXPECT_EQ(Child<QLabel>(*w, "StbFrThumb")->text(), QStringLiteral("All Sound Playing !"));
    // The tag tells the two meanings of the action apart: 1 while it stops, 0 while it starts.
    EXPECT_EQ(Child<QAction>(*w, "MnuFrThumbPlay")->property("tag").toInt(), 1);
    EXPECT_FALSE(Child<QMenu>(*w, "MnuSort")->menuAction()->isEnabled());
    // Names the selected row as folder/track, for example the first album's file name followed by
    // "/02", in the form compared below.
    const auto playingRow = [&] {
        const std::size_t r = std::size_t(w->CurrentRow());
        return w->Result().cell(r, "FileName") + "/" + w->Result().cell(r, "TrNo.");
    };
    const std::string firstPlayed = playingRow();
    Tick();
    const std::string secondPlayed = playingRow();
    EXPECT_NE(firstPlayed, secondPlayed);
    // Both albums have the artist "Beat", and the test does not lay down which comes first. Either
    // order passes, as long as each row with a file had its turn.
    EXPECT_TRUE((firstPlayed == first + "/02" && secondPlayed == second + "/01") ||
                (firstPlayed == second + "/01" && secondPlayed == first + "/02"))
        << firstPlayed << " " << secondPlayed;
    // Both files have been played, so this step ends the sequence and the menus come back.
    Tick();
    EXPECT_FALSE(sequencer.Running());
    EXPECT_EQ(Child<QAction>(*w, "MnuFrThumbPlay")->text(), QString::fromUtf8("ｻﾑﾈｲﾙ全曲再生(&S)"));
    EXPECT_EQ(Child<QAction>(*w, "MnuFrThumbPlay")->property("tag").toInt(), 0);
    EXPECT_TRUE(Child<QMenu>(*w, "MnuSort")->menuAction()->isEnabled());
}

} // namespace

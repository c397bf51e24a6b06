// SPDX-License-Identifier: GPL-3.0-or-later
// The label window opened from the player: what it takes from the player's
// displays, and the print entries and flags while it is open.
#include "app/discmind/app_state.h"
#include "app/discmind/label_wiring.h"
#include "core/sjis.h"
#include "player/ui/player_window.h"
#include "printing/ui/label_options_dialog.h"
#include "printing/ui/label_preview_window.h"
#include "printing/ui/label_track_list.h"
#include "printing/ui/label_window.h"

#include "fakes/fake_message_box.h"
#include "support/temp_dir.h"
#include "support/find_child.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using dmtest::Child;

using namespace dm;

// Opens the label window from a real player window and follows it until it closes. LabelWiring
// copies the texts and track rows the player is showing, turns off both print entries while the
// window is open, and gives them back on closing, when the settings are written too. The second
// test adds the print preview, which keeps the label window from being closed. Windows are deleted
// later by Qt, so the tests deliver those deletions themselves before they expect the window to be
// gone.
TEST(LabelWiring, PlayersPrintEntryCopiesItsDisplayAndTrackList) {
    dmtest::TempDir dir;
    AppState state;
    state.settingsPath = dir.file("DiscMind.INI");
    // Set to 4 so that the value can be recognised in the settings file after closing.
    state.settings.mdPrint.LastPosition = 4;
    dmtest::FakeMessageBox msg;
    PlayerWindow player(state, msg, PlayerWindowHooks{});
    LabelWiring labels(state, player, msg);
    // The player's signal carries a plain number: 0 opens a cassette label, any other an MD label.
    QObject::connect(&player, &PlayerWindow::labelRequested, &player,
                     [&](int kind) { labels.OpenFromPlayer(kind == 0 ? LabelKind::Cassette : LabelKind::Md); });

    // Given as the display shows them, with a leading blank and a doubled "&". The label window
    // must undo both: " 夏の歌 &&夜" becomes "夏の歌 &夜".
    player.Display().SetAlbumTexts(SjisText(" " + Sjis("夏の歌 &&夜")), SjisText(" " + Sjis("青空")));
    player.Display().FillTrackList(
        {{1, {Sjis("ひまわり"), "01", Sjis("03：25"), "Guest"}, 0}, {2, {"Rain", "02", Sjis("04：00"), ""}, 3}});
    QAction* md = player.CommandAction(PlayerCommand::PrintMd);
    // No disc is inserted here, so the entries are enabled by hand; a disabled action would ignore
    // trigger().
    player.SetCommandEnabled(PlayerCommand::PrintMd, true);
    player.SetCommandEnabled(PlayerCommand::PrintCassette, true);
    ASSERT_TRUE(md->isEnabled());
    md->trigger();

    LabelWindow* w = labels.Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Kind(), LabelKind::Md);
    EXPECT_EQ(Child<QLineEdit>(*w, "EdtAlbum")->text(), QString::fromUtf8("夏の歌 &夜"));
    EXPECT_EQ(Child<QLineEdit>(*w, "EdtArtist")->text(), QString::fromUtf8("青空"));
    ASSERT_EQ(w->Lists().Count(LabelList::Md), 2);
    EXPECT_EQ(w->Lists().Rows(LabelList::Md)[0].title, Sjis("ひまわり"));
    EXPECT_EQ(w->Lists().Rows(LabelList::Md)[0].length, Sjis("03：25"));
    EXPECT_EQ(w->Lists().Rows(LabelList::Md)[0].subArtist, "Guest");
    EXPECT_TRUE(state.windowOpen[wfLabel]);
    EXPECT_FALSE(md->isEnabled());
    // The cassette entry goes too, although an MD label was opened: there is one label window for
    // both kinds.
    EXPECT_FALSE(player.CommandAction(PlayerCommand::PrintCassette)->isEnabled());

    // Closing writes the MD section and gives the entries back.
    QTest::mouseClick(Child<QPushButton>(*w, "BtnClose"), Qt::LeftButton);
    // No event loop runs in the test, so the pending deletion is carried out here; until then the
    // window object still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(labels.Window(), nullptr);
    EXPECT_FALSE(state.windowOpen[wfLabel]);
    EXPECT_TRUE(md->isEnabled());
    const std::string ini = dmtest::TempDir::Read(state.settingsPath);
    EXPECT_NE(ini.find("[MDPrint]"), std::string::npos) << ini;
    EXPECT_NE(ini.find("LastPosition=4"), std::string::npos) << ini;
    // Only the section of the kind that was open is written.
    EXPECT_EQ(ini.find("[CstPrint]"), std::string::npos) << ini;
}

TEST(LabelWiring, CloseAllLeavesTheLabelWindowWhileItsPreviewIsOpen) {
    dmtest::TempDir dir;
    AppState state;
    state.settingsPath = dir.file("DiscMind.INI");
    dmtest::FakeMessageBox msg;
    PlayerWindow player(state, msg, PlayerWindowHooks{});
    LabelWiring labels(state, player, msg);
    labels.OpenWithAlbum(LabelKind::Cassette, EmptyAlbum(), {}, false);
    LabelWindow* w = labels.Window();
    ASSERT_NE(w, nullptr);
    // The preview is reached as a user would reach it, through the options dialog and its button.
    w->BtnOptionClick();
    Child<QPushButton>(*w->OptionsDialog(), "BtnPreview")->click();
    ASSERT_TRUE(w->PreviewOpen());
    EXPECT_TRUE(state.windowOpen[wfPreview]);
    // An unrelated window, to show that the others are still closed when the label window refuses.
    QWidget other;
    other.show();

    CloseAllSecondaryWindows(&player, labels);
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->PreviewOpen());
    // One message for the refusal, and none from closing the other window.
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "「印刷プレビュー」中は印刷画面を閉じられません。");

    w->PreviewWindow()->close();
    EXPECT_FALSE(state.windowOpen[wfPreview]);
    // The same call goes through once the preview is closed, so the refusal leaves nothing behind
    // that would block a later try.
    CloseAllSecondaryWindows(&player, labels);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(labels.Window(), nullptr);
    EXPECT_FALSE(state.windowOpen[wfLabel]);
}

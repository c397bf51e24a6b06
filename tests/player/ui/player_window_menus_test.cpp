// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/about_dialog.h"
#include "player/ui/player_window.h"
#include "player/ui/widgets/image_button.h"
#include "player/ui/widgets/info_panel.h"

#include "fakes/fake_message_box.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <QAction>
#include <QHeaderView>
#include <QApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

// Checks PlayerWindow and its menus, and the AboutDialog, through their child widgets and actions,
// which are mostly found by object name. The fixture holds the state, message box and hooks a
// window is built on; a test sets the hooks it needs, creates the window as a local, and so
// destroys it before them. Entries that open another window only emit a signal, which the tests
// catch in a lambda. Whether such an entry is enabled depends on a connected receiver and, for
// some, on the disc and on windows already open. After a direct change to the state,
// ApplyMenuStates must run before the entries are read.
class PlayerWindowTest : public ::testing::Test {
protected:
    dm::ProgramState state;
    dmtest::FakeMessageBox msg;
    dm::PlayerWindowHooks hooks;
};

TEST_F(PlayerWindowTest, DeviceUnavailableShowsTheTitleTextAndDisablesEject) {
    dm::PlayerWindow w(state, msg, hooks);
    ASSERT_TRUE(w.findChild<dm::ImageButton*>("BtnEject")->isEnabled());
    w.ShowDeviceUnavailable();
    EXPECT_EQ(w.findChild<dm::InfoPanel*>("PnlCDTitle")->text(), QStringLiteral("ﾃﾞﾊﾞｲｽにｱｸｾｽできません"));
    EXPECT_FALSE(w.findChild<dm::ImageButton*>("BtnEject")->isEnabled());
    // Plain text keeps a title that happens to look like HTML from being shown as markup.
    EXPECT_EQ(w.findChild<dm::InfoPanel*>("PnlCDTitle")->textFormat(), Qt::PlainText);
    // The menu entry stays off with the button, also after the window is
    // activated again (which refreshes the menus).
    QAction* eject = nullptr;
    // The entry is found by its visible label, so a change to that text has to be made here as
    // well.
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == QStringLiteral("ｲｼﾞｪｸﾄ"))
            eject = a;
    ASSERT_TRUE(eject);
    EXPECT_FALSE(eject->isEnabled());
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(w.isActiveWindow());
    // The activation event is sent by hand, so that the refresh runs now and does not depend on
    // when the window system reports it.
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(&w, &activation);
    EXPECT_FALSE(eject->isEnabled());
}

// At its smallest the window keeps every panel of the top area whole and
// shows the list's header with a few rows.
TEST_F(PlayerWindowTest, TheSmallestWindowKeepsEveryPanelReadable) {
    dm::PlayerWindow w(state, msg, hooks);
    w.show();
    // Qt does not shrink a window below its minimum size, so asking for one pixel gives the
    // smallest size the layout allows.
    w.resize(1, 1);
    // The new geometry has to be processed before the panels are measured.
    QApplication::processEvents();
    for (const char* name : {"PnlTime", "PnlTrackNo", "PnlMode", "PnlCDTitle", "PnlMusicName", "PnlArtist"}) {
        auto* panel = w.findChild<dm::InfoPanel*>(name);
        ASSERT_TRUE(panel) << name;
        EXPECT_LE(panel->geometry().right(), w.centralWidget()->width()) << name;
        // The width is measured in the panel's own font, so the check holds with whatever font the
        // test machine supplies.
        EXPECT_GE(panel->width(), panel->fontMetrics().horizontalAdvance(QStringLiteral("Program"))) << name;
    }
    auto* list = w.findChild<QTreeWidget*>("LsvCDData");
    EXPECT_GE(list->height(), list->header()->height() + 3 * 17);
}

TEST_F(PlayerWindowTest, ClientHeightColumnsAndTimeHint) {
    dm::PlayerWindow w(state, msg, hooks);
    w.SetClientHeight(343);
    EXPECT_EQ(w.ClientHeight(), 343);
    w.ApplyColumnWidths({274, 34, 56, 200});
    EXPECT_EQ(w.ColumnWidths(), (std::array<int32_t, 4>{274, 34, 56, 200}));
    EXPECT_EQ(w.findChild<QTreeWidget*>("LsvCDData")->headerItem()->text(3), QStringLiteral("ｻﾌﾞｱｰﾃｨｽﾄ/備考"));
    w.SetTimeHint(dm::SjisText::FromUtf8("曲時間"));
    EXPECT_EQ(w.findChild<dm::InfoPanel*>("PnlTime")->toolTip(), QStringLiteral("曲時間"));
    // Setting the hint must leave the text alone; with no engine attached the panel still shows
    // its dashes.
    EXPECT_EQ(w.findChild<dm::InfoPanel*>("PnlTime")->text(), QStringLiteral("--：--"));
}

TEST_F(PlayerWindowTest, MiniModeSwapsPanelsAndKeepsBothPositions) {
    // The remembered mini position is set before the window exists and is the place the first
    // switch must lead to.
    state.settings.miniPosition = {40, 50};
    dm::PlayerWindow w(state, msg, hooks);
    w.SetClientHeight(343);
    // The normal height is recorded by hand, equal to the height just set, because the return from
    // mini mode is expected to end at 343 again.
    state.normalClientHeight = 343;
    w.MoveTo({100, 200});
    w.show();
    w.ShowMiniMode(true);
    EXPECT_TRUE(state.miniMode);
    EXPECT_TRUE(w.findChild<QTreeWidget*>("LsvCDData")->isHidden());
    EXPECT_FALSE(w.findChild<dm::InfoPanel*>("PnlMiniTitle")->isHidden());
    // The switch stores where the window stood, 100 and 200, as the main position and moves it to
    // the remembered 40 and 50.
    EXPECT_EQ(state.settings.mainPosition, (dm::WindowPosition{100, 200}));
    EXPECT_EQ(w.Position(), (dm::WindowPosition{40, 50}));

    // The window moves while it is mini, so the way back must store 60 and 70 and not the 40 and
    // 50 it came from.
    w.MoveTo({60, 70});
    w.ShowMiniMode(false);
    EXPECT_FALSE(state.miniMode);
    EXPECT_FALSE(w.findChild<QTreeWidget*>("LsvCDData")->isHidden());
    EXPECT_TRUE(w.findChild<dm::InfoPanel*>("PnlMiniTitle")->isHidden());
    EXPECT_EQ(state.settings.miniPosition, (dm::WindowPosition{60, 70}));
    EXPECT_EQ(w.Position(), (dm::WindowPosition{100, 200}));
    EXPECT_EQ(w.ClientHeight(), 343);
}

TEST_F(PlayerWindowTest, RefusedCloseKeepsTheWindowAndTheTimer) {
    bool allow = false;
    // The lambda captures allow by reference, so the same window can be refused its first close
    // and granted the second.
    hooks.closeQuery = [&] { return allow; };
    dm::PlayerWindow w(state, msg, hooks);
    w.show();
    w.StartTimer(1);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    // After a refusal the player goes on, so its timer must still run; only the accepted close
    // below stops it.
    EXPECT_TRUE(w.findChild<QTimer*>("TmrBar")->isActive());
    allow = true;
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.findChild<QTimer*>("TmrBar")->isActive());
}

TEST_F(PlayerWindowTest, HomePageAsksFirstAndRefusesWhileAThumbnailIsMade) {
    std::vector<std::string> opened;
    state.player.playMode = dm::PlayMode::Thumb;
    hooks.openWebPage = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    hooks.homePageAddress = "http://home.example/";
    dm::PlayerWindow w(state, msg, hooks);

    // The slot is called by name through the meta-object, so renaming it breaks this test when it
    // runs and not when it is built.
    QMetaObject::invokeMethod(&w, "PopHelpHomePageClick");
    // While a thumbnail is made there is one warning, no question and no page.
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "ＳＯＵＮＤサムネイル作成中はホームページへ接続できません。");
    EXPECT_EQ(msg.messages[0].kind, dm::mkWarning);
    EXPECT_TRUE(opened.empty());

    state.player.playMode = dm::PlayMode::Normal;
    // The answers are used up in order: -1 turns down the first question, so nothing opens, and 1
    // accepts the second.
    msg.answers = {-1, 1};
    QMetaObject::invokeMethod(&w, "PopHelpHomePageClick");
    EXPECT_TRUE(opened.empty());
    QMetaObject::invokeMethod(&w, "PopHelpHomePageClick");
    EXPECT_EQ(msg.messages.back().line1, "「ディスクマインド」ホームページへ接続します。");
    EXPECT_EQ(msg.messages.back().kind, dm::mkConfirm);
    EXPECT_EQ(opened, std::vector<std::string>{"http://home.example/"});

    state.NetBusy = true;
    QMetaObject::invokeMethod(&w, "PopHelpHomePageClick");
    // The count stays at three, the warning and two questions, so a click while NetBusy is set
    // passes without a message.
    EXPECT_EQ(msg.messages.size(), 3u);
}

// A command that cannot start its program says so instead of doing nothing.
TEST_F(PlayerWindowTest, HomePageMailAndVolumeWarnWhenTheirProgramDoesNotStart) {
    // Each hook returns false to report that its program did not start, and that result has to
    // reach the user as a warning.
    hooks.openWebPage = [](const std::string&) { return false; };
    hooks.sendMailTo = [](const std::string&) { return false; };
    hooks.openVolume = [] { return false; };
    hooks.volumeCommands = "pavucontrol, xfce4-mixer";
    hooks.homePageAddress = "http://home.example/";
    hooks.mailAddress = "support@example.jp";
    dm::PlayerWindow w(state, msg, hooks);
    struct Case {
        const char* slot;
        const char* line1;
        const char* line2;
    };
    const Case cases[] = {
        {"PopHelpHomePageClick", "ホームページを開けませんでした。", "http://home.example/"},
        {"PopHelpMailClick", "メールソフトを起動できませんでした。", "support@example.jp"},
        {"PopVolumeClick", "ボリュームコントロールを起動できませんでした。",
         "試したコマンド：pavucontrol, xfce4-mixer"},
    };
    for (const Case& c : cases) {
        // Clearing keeps the warning of one case out of the next. The last message is the one
        // compared because the home page entry asks its question first, and no answer is queued
        // here, so the default of the fake box has to let it through.
        msg.messages.clear();
        QMetaObject::invokeMethod(&w, c.slot);
        ASSERT_FALSE(msg.messages.empty()) << c.slot;
        EXPECT_EQ(msg.messages.back().line1, c.line1);
        EXPECT_EQ(msg.messages.back().line2, c.line2);
        EXPECT_EQ(msg.messages.back().kind, dm::mkWarning);
    }
}

TEST_F(PlayerWindowTest, ClosingSecondaryWindowsLeavesThePlayerAndTheMessageForm) {
    dm::PlayerWindow w(state, msg, hooks);
    w.show();
    // A widget without a parent is a top-level window with no tie to the player window, and it
    // must be closed all the same.
    QWidget lyrics;
    lyrics.show();
    EXPECT_TRUE(lyrics.isVisible());
    w.CloseSecondaryWindows();
    EXPECT_FALSE(lyrics.isVisible());
    EXPECT_TRUE(w.isVisible());
}

TEST(AboutDialog, AnimationOnlyWhenTheLogoFileIsInTheProgramFolder) {
    dmtest::TempDir dir;
    {
        dm::AboutDialog title(dir.str());
        EXPECT_EQ(title.findChild<QLabel*>("LblVersion")->text(), QStringLiteral("Version 1.51   September 1998"));
        EXPECT_EQ(title.findChild<QTimer*>("TmrLogo")->interval(), 1000);
        // Calling the timer's slot directly saves waiting for the interval of 1000 ms.
        QMetaObject::invokeMethod(&title, "TmrLogoTimer");
        EXPECT_FALSE(title.Animating());
    }
    // Four bytes are no playable film, so Animating depends here on the file being present. The
    // first dialog is already gone, and a new one has to find the file.
    dmtest::TempDir::Write(dir.file("verlogo.avi"), "RIFF");
    dm::AboutDialog title(dir.str());
    QMetaObject::invokeMethod(&title, "TmrLogoTimer");
    EXPECT_TRUE(title.Animating());
}

// The list, result and property windows show it modally on the stack:
// closing it with OK must not leave a delete behind for an object that is
// already gone.
TEST(AboutDialog, ClosedOnTheStackLeavesNothingToDelete) {
    dmtest::TempDir dir;
    QWidget owner;
    {
        dm::AboutDialog title(dir.str(), &owner);
        // The click must come from inside the event loop that exec starts, so it is queued with a
        // zero timer; it closes the dialog and lets exec return.
        QTimer::singleShot(0, &title, [&title] { title.findChild<QPushButton*>("BtnOK")->click(); });
        title.exec();
        // With this attribute set, Qt would delete the dialog on closing, although it lives on the
        // stack.
        EXPECT_FALSE(title.testAttribute(Qt::WA_DeleteOnClose));
    }
    // Deferred deletes otherwise wait for an event loop, so they are carried out here for the
    // check below to see their effect.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(owner.findChildren<dm::AboutDialog*>().isEmpty());
}

} // namespace

TEST_F(PlayerWindowTest, PrintEntriesOpenTheLabelWindowAndWaitWhileItIsOpen) {
    std::vector<int> opened;
    dm::PlayerWindow w(state, msg, hooks);
    // The connection is what makes the entries available: the bare window at the end has none and
    // stays disabled even after SetCommandEnabled.
    QObject::connect(&w, &dm::PlayerWindow::labelRequested, &w, [&](int kind) { opened.push_back(kind); });
    QAction* cassette = w.CommandAction(dm::PlayerCommand::PrintCassette);
    QAction* md = w.CommandAction(dm::PlayerCommand::PrintMd);
    EXPECT_FALSE(cassette->isEnabled()); // no disc yet
    w.SetCommandEnabled(dm::PlayerCommand::PrintCassette, true);
    w.SetCommandEnabled(dm::PlayerCommand::PrintMd, true);
    EXPECT_TRUE(cassette->isEnabled());
    cassette->trigger();
    md->trigger();
    // The signal carries the label kind: 0 for the cassette entry and 1 for the MD entry.
    EXPECT_EQ(opened, (std::vector<int>{0, 1}));

    // The flag is written straight into the shared state, which the window does not notice until
    // ApplyMenuStates runs.
    state.windowOpen[dm::wfLabel] = true;
    w.ApplyMenuStates();
    EXPECT_FALSE(cassette->isEnabled());
    EXPECT_FALSE(md->isEnabled());
    state.windowOpen[dm::wfLabel] = false;
    w.ApplyMenuStates();
    // The entry comes back without another SetCommandEnabled, so the window must remember that the
    // command was allowed while the label window blocked it.
    EXPECT_TRUE(md->isEnabled());

    // Without a label window to open the entries stay off.
    dm::PlayerWindow bare(state, msg, dm::PlayerWindowHooks{});
    bare.SetCommandEnabled(dm::PlayerCommand::PrintMd, true);
    EXPECT_FALSE(bare.CommandAction(dm::PlayerCommand::PrintMd)->isEnabled());
}

namespace {

TEST(PlayerWindowSearch, FindEntriesOpenTheDialogForTheirScope) {
    dm::ProgramState state;
    dmtest::FakeMessageBox msg;
    dm::PlayerWindowHooks hooks;
    {
        // Without a search to open, the entries stay disabled.
        dm::PlayerWindow w(state, msg, hooks);
        ASSERT_NE(w.findChild<QAction*>(QStringLiteral("PopFW")), nullptr);
        EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("PopFW"))->isEnabled());
    }
    std::vector<int> tags;
    dm::PlayerWindow w(state, msg, hooks);
    // Connecting a receiver is enough to enable these entries, with no call to ApplyMenuStates
    // after it.
    QObject::connect(&w, &dm::PlayerWindow::searchRequested, &w, [&](int tag) { tags.push_back(tag); });
    for (const char* name : {"PopFJ", "PopFW", "PopFK"}) {
        QAction* a = w.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_TRUE(a && a->isEnabled()) << name;
        a->trigger();
    }
    // The tag tells the receiver which entry was used: PopFJ gives 1, PopFW 2 and PopFK 3, so the
    // order of the names in the loop matters.
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 3}));
}

TEST_F(PlayerWindowTest, TheFourCollectionListsOpenFromTheFileMenu) {
    std::vector<int> kinds;
    {
        // This window has no receiver for its signal, and its entry has to stay disabled.
        dm::PlayerWindow without(state, msg, hooks);
        EXPECT_FALSE(without.findChild<QAction*>("PopOpenJ")->isEnabled());
    }
    dm::PlayerWindow w(state, msg, hooks);
    QObject::connect(&w, &dm::PlayerWindow::collectionListRequested, &w, [&](int kind) { kinds.push_back(kind); });
    for (const char* name : {"PopOpenJ", "PopOpenW", "PopOpenA", "PopDcdb"}) {
        QAction* a = w.findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    // One signal serves all four entries and the number tells them apart, from 1 for PopOpenJ to 4
    // for PopDcdb.
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(PlayerWindowTest, TheOptionsEntryOpensTheDialog) {
    {
        dm::PlayerWindow without(state, msg, hooks);
        EXPECT_FALSE(without.findChild<QAction*>("PopOptions")->isEnabled());
    }
    int opened = 0;
    dm::PlayerWindow w(state, msg, hooks);
    QObject::connect(&w, &dm::PlayerWindow::optionsRequested, &w, [&] { ++opened; });
    QAction* a = w.findChild<QAction*>("PopOptions");
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    EXPECT_EQ(opened, 1);
}

TEST_F(PlayerWindowTest, NewDisplaySettingsReachThePanelsAndThePattern) {
    dm::PlayerWindow w(state, msg, hooks);
    state.settings.option.BackPattern = 0;
    state.settings.option.ListFontSize = 15;
    // Called once through the DisplaySettingsTarget base and once on the window itself below, so
    // both ways must have the same effect. Changing the settings alone is not enough; the window
    // has to be told.
    static_cast<dm::DisplaySettingsTarget&>(w).ApplyDisplaySettings();
    // Pattern 0 means that none is shown, while 2 below brings it back.
    EXPECT_FALSE(w.BackPatternShown());
    EXPECT_EQ(w.findChild<QTreeWidget*>()->font().pointSize(), 15);
    state.settings.option.BackPattern = 2;
    w.ApplyDisplaySettings();
    EXPECT_TRUE(w.BackPatternShown());
}

} // namespace

TEST_F(PlayerWindowTest, ThePropertiesEntryOpensOnlyForAKnownDisc) {
    {
        dm::PlayerWindow without(state, msg, hooks);
        // The command is allowed here but has no receiver, so the entry stays off. The second
        // window has the receiver first and lacks the command, which shows that both are needed.
        without.SetCommandEnabled(dm::PlayerCommand::Properties, true);
        EXPECT_FALSE(without.CommandAction(dm::PlayerCommand::Properties)->isEnabled());
    }
    int opened = 0;
    dm::PlayerWindow w(state, msg, hooks);
    QObject::connect(&w, &dm::PlayerWindow::propertiesRequested, &w, [&] { ++opened; });
    QAction* a = w.CommandAction(dm::PlayerCommand::Properties);
    EXPECT_FALSE(a->isEnabled()); // no disc yet
    w.SetCommandEnabled(dm::PlayerCommand::Properties, true);
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    EXPECT_EQ(opened, 1);
}

// "このＣＤをＦＬＡＣで保存": only for a disc with music that nothing else reads.
TEST_F(PlayerWindowTest, TheRipEntryWaitsForADiscWithMusicAndAFreeDrive) {
    dm::PlayerWindow w(state, msg, hooks);
    int requested = 0;
    QObject::connect(&w, &dm::PlayerWindow::ripRequested, &w, [&] { ++requested; });
    QAction* a = w.findChild<QAction*>("PopRip");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QStringLiteral("このＣＤをＦＬＡＣで保存"));
    w.ApplyMenuStates();
    EXPECT_FALSE(a->isEnabled()); // no disc
    state.player.discState = dm::DiscState::Present;
    // The two tracks join without a gap: 2000 plus 198000 is 200000, the start of the second. The
    // disc length of 298000 is the sum of both lengths and leaves out the first 2000.
    state.player.toc.starts = {2000, 200000};
    state.player.toc.lengths = {198000, 100000};
    state.player.toc.discLength = 298000;
    w.ApplyMenuStates();
    EXPECT_TRUE(a->isEnabled());
    a->trigger();
    EXPECT_EQ(requested, 1);
    state.player.playMode = dm::PlayMode::Thumb; // a thumbnail recording reads it
    w.ApplyMenuStates();
    EXPECT_FALSE(a->isEnabled());
    // Each obstacle is lifted before the next is set, so every refusal has a single cause.
    state.player.playMode = dm::PlayMode::Normal;
    state.windowOpen[dm::wfRip] = true; // a rip runs
    w.ApplyMenuStates();
    EXPECT_FALSE(a->isEnabled());
    state.windowOpen[dm::wfRip] = false;
    // Both tracks now count as data, so no music is left although the disc is present and the
    // drive is free.
    state.player.toc.dataTracks = {1, 2}; // data only
    w.ApplyMenuStates();
    EXPECT_FALSE(a->isEnabled());
}

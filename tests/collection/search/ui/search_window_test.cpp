// SPDX-License-Identifier: GPL-3.0-or-later
// The search dialog and the result window driven as a user would, on a
// small collection, without a display.
#include "collection/search/search_result.h"
#include "collection/search/ui/search_controller.h"
#include "collection/search/ui/search_dialog.h"
#include "collection/search/ui/search_results_window.h"
#include "fakes/fake_message_box.h"
#include "collection/search/search_fixture.h"
#include "support/find_child.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using dmtest::Child;

namespace {

using dm::SearchScope;
using dmtest::AddAlbum;

// Drives the search dialog and the result window through their child widgets, found by object
// name, and checks captions, rows, settings and the calls made to the hooks in env. Each test gets
// a fresh temporary folder with five albums and a controller on it. Most tests go through
// Search(), which opens the dialog, enters the text and clicks OK, and then read the window
// through results() and Cell(). Tests that need another hook set it in env first and then build
// the controller again.
class SearchWindows : public ::testing::Test {
protected:
    void SetUp() override {
        state.settings.CollectionFolder = dir.str();
        state.settings.DcdbFolder = dir.str();
        state.settings.RecordFolder = dir.str() + "rec/";
        // The fourth value separates the scopes: albums 1 to 3 have 1 and are the three rows a
        // Western "*" finds, 4 and 5 have 0 and belong to the Japanese one.
        AddAlbum(dir.str(), 0x1, {"Night", "Heartbeat Club", "rock", 1, 0, {"Pulse", "Beat On"}});
        AddAlbum(dir.str(), 0x2, {"Day", "Beat", "jazz", 1, 0, {"Beat it", "Beat again", "Beat three"}});
        // Full-width letters: a search for "beat" must leave this album out, so the count in those
        // tests is 2 and not 3.
        AddAlbum(dir.str(), 0x3, {"Wide", "ＢＥＡＴ", "rock", 1, 0, {"x"}});
        // The two artist readings run against the names: by reading 渡辺 (ｱ) comes before 安藤 (ﾜ).
        AddAlbum(dir.str(), 0x4, {"春", "安藤", "ﾎﾟｯﾌﾟｽ", 0, 0, {"x"}, "ﾊﾙ", "ﾜ"});
        AddAlbum(dir.str(), 0x5, {"夏", "渡辺", "ﾎﾟｯﾌﾟｽ", 0, 0, {"x"}, "ﾅﾂ", "ｱ"});
        // Keeps the on/off calls in order. busyWhenDisabled stays true once a switch-off has come
        // while SearchBusy was set, so a test can still ask about it after the search has ended.
        env.setPlayerEnabled = [this](bool on) {
            playerChanges.push_back(on);
            busyWhenDisabled = busyWhenDisabled || (!on && state.SearchBusy);
        };
        controller = std::make_unique<dm::SearchController>(env);
    }

    // Opens the dialog on the scope, types `text`, presses OK.
    void Search(SearchScope scope, const QString& text) {
        // Opening again on the same scope keeps the options chosen earlier. Tests rely on this:
        // they open the dialog, click a radio button or check box, and then call Search().
        controller->OpenFindDialog(scope);
        dm::SearchDialog* d = controller->Dialog();
        Child<QComboBox>(*d, "CboFind")->setEditText(text);
        QTest::mouseClick(Child<QPushButton>(*d, "BBtnOK"), Qt::LeftButton);
    }
    // Null as long as no search has brought up a result window, so tests check it before use where
    // that may happen.
    dm::SearchResultsWindow* results() const { return controller->ResultsWindow(); }
    // The result holds Shift-JIS; the text is converted so that it can be compared with the UTF-8
    // literals here. The column is found by its heading, so the tests do not depend on the
    // layout's column numbers.
    std::string Cell(int row, std::string_view heading) const {
        return dm::SjisToUtf8(results()->Result().cell(std::size_t(row), heading));
    }

    dmtest::TempDir dir;
    dm::ProgramState state;
    dmtest::FakeMessageBox messages;
    // Initialised from state and messages, which therefore have to be declared above it. The
    // controller below is built on env and is destroyed before it.
    dm::SearchEnv env{state, messages};
    std::unique_ptr<dm::SearchController> controller;
    std::vector<bool> playerChanges;
    bool busyWhenDisabled = false;
};

// Checks the defaults of a first opening: search by artist, no category restriction, partial
// names, sorted.
TEST_F(SearchWindows, DialogStartsAsTheFirstOpeningSays) {
    controller->OpenFindDialog(SearchScope::Western);
    dm::SearchDialog* d = controller->Dialog();
    ASSERT_TRUE(d && d->isVisible());
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("[探す 蔵書録(洋盤)]"));
    EXPECT_TRUE(Child<QRadioButton>(*d, "RdbArtCD")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(*d, "ChkCategory")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(*d, "ChkFullName")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(*d, "ChkSort")->isChecked());
    EXPECT_EQ(Child<QTreeWidget>(*d, "LsvCategory")->topLevelItemCount(), 10);
    EXPECT_TRUE(state.windowOpen[dm::wfSearch]);
    // Clicking a category checks it and the restriction.
    QTreeWidgetItem* jazz = Child<QTreeWidget>(*d, "LsvCategory")->topLevelItem(2);
    // Emitting the signal stands in for the mouse click, so the test does not depend on where the
    // row is drawn.
    emit Child<QTreeWidget>(*d, "LsvCategory")->itemClicked(jazz, 0);
    EXPECT_TRUE(Child<QCheckBox>(*d, "ChkCategory")->isChecked());
    // The model counts categories as the tree does: top-level item 2 is entry 2.
    EXPECT_TRUE(d->Model().Checked(2));
    // The choice is shown by the check mark alone; the row's highlight is taken away again.
    EXPECT_TRUE(Child<QTreeWidget>(*d, "LsvCategory")->selectedItems().isEmpty());
}

// "beat" finds "Beat" and "Heartbeat Club", so case is ignored and a part of the name is enough.
// With the default sort by artist, "Beat" is row 0, which other tests also count on.
TEST_F(SearchWindows, SearchListsSortsAndCounts) {
    Search(SearchScope::Western, QStringLiteral("beat"));
    ASSERT_TRUE(results() && results()->isVisible());
    EXPECT_FALSE(controller->Dialog()->isVisible());
    EXPECT_EQ(results()->windowTitle(), QString::fromUtf8("[検索結果：beat]"));
    EXPECT_EQ(Child<QLabel>(*results(), "StbFrCount")->text(), QString::fromUtf8("2枚"));
    EXPECT_EQ(Child<QLabel>(*results(), "PnlTitle")->text(), QString::fromUtf8("洋盤"));
    EXPECT_EQ(Child<QLabel>(*results(), "PnlSearch")->text(), QString::fromUtf8("ｱｰﾃｨｽﾄ名からCD"));
    EXPECT_EQ(Child<QLabel>(*results(), "PnlSort")->text(), QString::fromUtf8("ｱｰﾃｨｽﾄ昇順"));
    EXPECT_EQ(Child<QLabel>(*results(), "PnlCategory")->text(), QString::fromUtf8("全てのｶﾃｺﾞﾘｰ"));
    EXPECT_EQ(Cell(0, "アーティスト"), "Beat");
    EXPECT_EQ(Cell(1, "アーティスト"), "Heartbeat Club");
    EXPECT_TRUE(Child<QAction>(*results(), "MnuFrSort3")->isChecked());
    EXPECT_FALSE(Child<QAction>(*results(), "MnuFrSort5")->isEnabled()); // no song title in the CD layout
    // The player was disabled for the scan, with SearchBusy held, and is back.
    EXPECT_EQ(playerChanges, (std::vector<bool>{false, true}));
    EXPECT_TRUE(busyWhenDisabled);
    EXPECT_FALSE(state.SearchBusy);
    EXPECT_TRUE(state.windowOpen[dm::wfResult]);
    // Hidden columns stay hidden; thumbnails are not wired here.
    EXPECT_TRUE(Child<QTableView>(*results(), "StgFR")->isColumnHidden(results()->Result().FindColumn("FileName")));
    EXPECT_FALSE(Child<QAction>(*results(), "PopThumbPlay")->isEnabled());
    // Disabled because env has no openProperties here; the tests that set that hook find the
    // action enabled.
    EXPECT_FALSE(Child<QAction>(*results(), "PopProperty")->isEnabled());
}

// The song search matches track titles: "Beat On" of album 1 and the three tracks of album 2,
// which gives 2 albums and 4 songs.
TEST_F(SearchWindows, SongSearchesAndTheSortMenu) {
    controller->OpenFindDialog(SearchScope::Western);
    QTest::mouseClick(Child<QRadioButton>(*controller->Dialog(), "RdbMusicCD"), Qt::LeftButton);
    Search(SearchScope::Western, QStringLiteral("beat"));
    EXPECT_EQ(Child<QLabel>(*results(), "StbFrCount")->text(), QString::fromUtf8("2枚（4曲）"));
    EXPECT_TRUE(Child<QAction>(*results(), "MnuFrSort5")->isEnabled());
    // The search itself has already left one off/on pair; emptied so that only the sort's own
    // calls are compared.
    playerChanges.clear();
    Child<QAction>(*results(), "MnuFrSort6")->trigger(); // song title descending
    EXPECT_EQ(Cell(0, "曲名"), "Beat three");
    EXPECT_EQ(Child<QLabel>(*results(), "PnlSort")->text(), QString::fromUtf8("曲名降順"));
    // The setting holds the number of the menu item, so MnuFrSort6 is stored as 6.
    EXPECT_EQ(state.settings.SortFind, 6);
    EXPECT_EQ(playerChanges, (std::vector<bool>{false, true}));
    Child<QAction>(*results(), "MnuFrSort6")->trigger(); // already in that order: nothing
    // Still the pair from the first trigger. A second sort would have made it four entries.
    EXPECT_EQ(playerChanges.size(), 2u);
}

// Order 7 may be left in the settings from another layout. In a CD layout the window falls back to
// order 1, title ascending, and writes that back, so the setting agrees with what is shown.
TEST_F(SearchWindows, SavedCategoryOrderGivesTitleOrderInCdLayouts) {
    state.settings.SortFind = 7;
    Search(SearchScope::Japanese, QStringLiteral("*"));
    EXPECT_EQ(Child<QLabel>(*results(), "PnlSort")->text(), QString::fromUtf8("ﾀｲﾄﾙ昇順"));
    EXPECT_EQ(Child<QLabel>(*results(), "PnlContents")->text(), QString::fromUtf8("全て"));
    // Japanese titles by their readings: ﾅﾂ before ﾊﾙ.
    EXPECT_EQ(Cell(0, "タイトル"), "夏");
    EXPECT_EQ(state.settings.SortFind, 1);
}

// Two different texts make two history entries. Reopening on the same scope keeps them; going from
// Western to Japanese clears both the list and the text in the box.
TEST_F(SearchWindows, HistoryKeptInTheScopeEmptiedOnAChange) {
    Search(SearchScope::Western, QStringLiteral("beat"));
    Search(SearchScope::Western, QStringLiteral("Heart"));
    EXPECT_EQ(Child<QComboBox>(*controller->Dialog(), "CboFind")->count(), 2);
    controller->OpenFindDialog(SearchScope::Western);
    EXPECT_EQ(Child<QComboBox>(*controller->Dialog(), "CboFind")->count(), 2);
    controller->OpenFindDialog(SearchScope::Japanese);
    EXPECT_EQ(Child<QComboBox>(*controller->Dialog(), "CboFind")->count(), 0);
    EXPECT_TRUE(Child<QComboBox>(*controller->Dialog(), "CboFind")->currentText().isEmpty());
}

// Typed text is searched as typed: an earlier "beat" neither completes "be"
// nor re-cases "BEAT".
TEST_F(SearchWindows, TheSearchBoxKeepsWhatIsTyped) {
    // Puts "beat" into the history, the entry that a completer could offer for both texts below.
    Search(SearchScope::Western, QStringLiteral("beat"));
    for (const QString& typed : {QStringLiteral("be"), QStringLiteral("BEAT")}) {
        controller->OpenFindDialog(SearchScope::Western);
        auto* box = Child<QComboBox>(*controller->Dialog(), "CboFind");
        box->setFocus();
        box->lineEdit()->clear();
        // Real key presses into the line edit, because setEditText, as used in Search(), would go
        // past any completion while typing.
        QTest::keyClicks(box->lineEdit(), typed);
        EXPECT_EQ(box->currentText(), typed);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_NE(results(), nullptr);
        EXPECT_EQ(results()->windowTitle(), QString::fromUtf8("[検索結果：%1]").arg(typed));
    }
}

// With ChkFullName checked the whole name has to match, so "heart" does not find "Heartbeat Club".
// The user gets one message and is back at the dialog with the options and text as they were.
TEST_F(SearchWindows, NoMatchTellsAndShowsTheDialogAgain) {
    controller->OpenFindDialog(SearchScope::Western);
    Child<QCheckBox>(*controller->Dialog(), "ChkFullName")->click();
    Search(SearchScope::Western, QStringLiteral("heart"));
    QApplication::processEvents();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].line1, "該当するものが見つかりませんでした。");
    EXPECT_EQ(messages.messages[0].kind, dm::mkInfo);
    EXPECT_FALSE(results() && results()->isVisible());
    EXPECT_TRUE(controller->Dialog()->isVisible());
    EXPECT_TRUE(Child<QCheckBox>(*controller->Dialog(), "ChkFullName")->isChecked()); // its settings kept
    EXPECT_EQ(Child<QComboBox>(*controller->Dialog(), "CboFind")->currentText(), QStringLiteral("heart"));
}

// Spaces alone count as no text. The empty playerChanges shows that the scan was not even begun: a
// search switches the player off first.
TEST_F(SearchWindows, BlankTextDoesNotSearch) {
    Search(SearchScope::Western, QStringLiteral("   "));
    EXPECT_EQ(results(), nullptr);
    EXPECT_TRUE(controller->Dialog()->isVisible());
    EXPECT_TRUE(playerChanges.empty());
}

// The keys go to the EdtDummy field, not to the grid. With three rows the current one is at most
// row 2, and Up from there gives row 1.
TEST_F(SearchWindows, CloseRefusedWhileBusyAndKeysMoveRows) {
    Search(SearchScope::Western, QStringLiteral("*"));
    dm::SearchResultsWindow* w = results();
    ASSERT_EQ(w->Result().RowCount(), 3u);
    QTest::keyClick(Child<QLineEdit>(*w, "EdtDummy"), Qt::Key_Down);
    QTest::keyClick(Child<QLineEdit>(*w, "EdtDummy"), Qt::Key_Down);
    QTest::keyClick(Child<QLineEdit>(*w, "EdtDummy"), Qt::Key_Down);
    EXPECT_EQ(w->CurrentRow(), 2);
    QTest::keyClick(Child<QLineEdit>(*w, "EdtDummy"), Qt::Key_Up);
    EXPECT_EQ(w->CurrentRow(), 1);
    // Set by hand in place of a running search. While it is set close() is refused; once it is
    // cleared the same call succeeds.
    state.SearchBusy = true;
    EXPECT_FALSE(w->close());
    state.SearchBusy = false;
    EXPECT_TRUE(w->close());
    QApplication::processEvents();
}

// Right and Left move the column at the left edge one at a time up to the
// layout's last scrolling column, as in the collection list.
TEST_F(SearchWindows, RightAndLeftScrollUpToTheLastScrollingColumn) {
    Search(SearchScope::Western, QStringLiteral("*"));
    dm::SearchResultsWindow* w = results();
    // The limit comes from the layout, not from the scroll bar, whose maximum may be larger.
    const int last = w->Result().Layout().LastScrollColumn();
    w->resize(300, 300);
    QTableView* grid = Child<QTableView>(*w, "StgFR");
    // Widened beyond the window, every column may come first.
    grid->setColumnWidth(last, 1000);
    QApplication::processEvents();
    QScrollBar* bar = grid->horizontalScrollBar();
    // A precondition of the checks below: were the bar's range shorter than last, the bar itself
    // would stop the keys and the layout's limit would go untested.
    ASSERT_GE(bar->maximum(), last);
    QLineEdit* keys = Child<QLineEdit>(*w, "EdtDummy");
    QTest::keyClick(keys, Qt::Key_Left);
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(keys, Qt::Key_Right);
    EXPECT_EQ(grid->columnAt(0), 1);
    // Twenty presses are more than the 17 columns of this layout, so the position reached is where
    // the keys stop and not where the presses ran out.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(keys, Qt::Key_Right);
    EXPECT_EQ(bar->value(), last);
    EXPECT_EQ(grid->columnAt(0), last);
    QTest::keyClick(keys, Qt::Key_Left);
    EXPECT_EQ(bar->value(), last - 1);
}

} // namespace

#include "collection/list/ui/home_page_picture.h"
#include "collection/search/ui/search_outputs.h"

#include <filesystem>

namespace {

// The export takes hidden columns too: 17 in all, with the hidden FileName as the last one, number
// 16. Headings and panel texts are Shift-JIS, hence the conversions on both sides.
TEST_F(SearchWindows, OutputsSeeEveryColumnAndThePanels) {
    Search(SearchScope::Western, QStringLiteral("beat"));
    const dm::ExportTable t = dm::ResultExportTable(results()->Result());
    ASSERT_EQ(t.headers.size(), 17u);
    EXPECT_TRUE(t.HasHeader(dm::Sjis("FileName")));
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.Cell(0, 2), "Beat");
    // Row 0 is the artist "Beat", album 0x2, so its file name is the ID as eight hex digits.
    EXPECT_EQ(t.Cell(0, 16), "00000002");
    const dm::ResultPanels p = results()->ExportPanels();
    EXPECT_EQ(dm::SjisToUtf8(p.contents), "beat");
    EXPECT_EQ(dm::SjisToUtf8(p.scope), "洋盤");
    EXPECT_EQ(dm::SjisToUtf8(p.mode), "ｱｰﾃｨｽﾄ名からCD");
    EXPECT_TRUE(Child<QAction>(*results(), "PopCopy")->isEnabled());
}

} // namespace

namespace {

TEST_F(SearchWindows, AlbumHomePageAsksThenOpensWithTheTimerHeld) {
    AddAlbum(dir.str(), 0x9, {"Site", "Beat Site", "misc", 1, 0, {"x"}, "", "", "  example.org/beat "});
    std::vector<std::string> opened;
    std::vector<bool> timer;
    env.openWebPage = [&](const std::string& url) { opened.push_back(url); };
    env.setTimerBusy = [&](bool busy) { timer.push_back(busy); };
    // Built again now that env has the two hooks.
    controller = std::make_unique<dm::SearchController>(env);
    Search(SearchScope::Western, QStringLiteral("site"));
    ASSERT_EQ(results()->Result().RowCount(), 1u);
    dm::HomePagePicture* home = Child<dm::HomePagePicture>(*results(), "ImgHome");
    EXPECT_TRUE(home->Usable());
    // The first press is answered with -1, a refusal, the second with 1, a consent. Two questions
    // therefore lead to one opened page.
    messages.answers = {-1, 1};
    for (int i = 0; i < 2; ++i) {
        QTest::mousePress(home, Qt::LeftButton);
        QTest::mouseRelease(home, Qt::LeftButton);
    }
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].line1, "http://example.org/beat　へ接続します。");
    EXPECT_EQ(messages.messages[0].kind, dm::mkConfirm);
    EXPECT_EQ(opened, (std::vector<std::string>{"http://example.org/beat"}));
    // One true/false pair for each press: the timer is released after a refusal as well.
    EXPECT_EQ(timer, (std::vector<bool>{true, false, true, false}));
}

// The result window keeps its rows after the search, but the properties are read from the album's
// file when asked for. With the file removed between two triggers, the second gives a message and
// the hook is not called again.
TEST_F(SearchWindows, PropertiesOfAnAlbumGoneSinceTheSearch) {
    std::vector<std::string> shown;
    env.openProperties = [&](const dm::AlbumRecord& a, const std::string& folder, dm::FolderUse) {
        shown.push_back(dm::SjisToUtf8(a.Title.View()) + "@" + folder);
    };
    controller = std::make_unique<dm::SearchController>(env);
    Search(SearchScope::Western, QStringLiteral("beat"));
    ASSERT_TRUE(Child<QAction>(*results(), "PopProperty")->isEnabled());
    results()->SelectRow(0); // "Day", 00000002
    Child<QAction>(*results(), "PopProperty")->trigger();
    EXPECT_EQ(shown, (std::vector<std::string>{"Day@" + dir.str()}));
    std::filesystem::remove(dir.file("00000002.DIX"));
    Child<QAction>(*results(), "PopProperty")->trigger();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].line1, "曲情報が見つかりません。");
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(SearchWindows, PropertiesFromADcdbSearchReadTheStoreAsItIs) {
    // The fifth value, 1 here and 0 in the fixture's albums, makes this the one row of the DCDB
    // search, although both folder settings name the same directory.
    AddAlbum(dir.str(), 0x6, {"Star", "Beat Store", "rock", 1, 1, {"x"}});
    std::vector<dm::FolderUse> uses;
    env.openProperties = [&](const dm::AlbumRecord&, const std::string&, dm::FolderUse use) { uses.push_back(use); };
    controller = std::make_unique<dm::SearchController>(env);
    Search(SearchScope::DcdbLocal, QStringLiteral("beat"));
    ASSERT_EQ(results()->Result().RowCount(), 1u);
    results()->SelectRow(0);
    Child<QAction>(*results(), "PopProperty")->trigger();
    // The same hook from a collection search; the scope of the search decides which FolderUse is
    // handed over.
    Search(SearchScope::Western, QStringLiteral("beat"));
    results()->SelectRow(0);
    Child<QAction>(*results(), "PopProperty")->trigger();
    EXPECT_EQ(uses, (std::vector<dm::FolderUse>{dm::FolderUse::ReadOnly, dm::FolderUse::Collection}));
}

} // namespace

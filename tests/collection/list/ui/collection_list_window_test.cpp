// SPDX-License-Identifier: GPL-3.0-or-later
// The collection list window as a user meets it: kinds, messages, sort
// menu, keys, delete, 邦盤に変更, home pages, the send menu.
#include "collection/list/ui/collection_list_window.h"

#include "collection/editor/editor_host.h"
#include "collection/editor/ui/album_editor_slot.h"
#include "collection/editor/ui/album_editor_window.h"
#include "collection/list/ui/home_page_picture.h"
#include "core/collection_store.h"
#include "core/sjis.h"
#include "fakes/fake_message_box.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using dm::Sjis;

// Drives the collection list window through its actions, keys and public calls, on albums written
// to temporary folders. The fixture owns the program state the window works on, a fake message box
// that records messages and supplies answers, and callbacks that note what the window asks for. A
// test stores albums, opens a kind, runs a command, then looks at the titles, the files and the
// recorded calls. A window that closes is destroyed by a deferred delete, so that event has to be
// sent before the fixture's pointer can be expected to be null.
struct Album {
    uint32_t id;
    const char* title;
    int foreign = 0;
    int sending = dm::ssSent;
    int dcdb = 0;
    const char* artistReading = "";
    const char* url = "";
    const char* category = "ﾎﾟｯﾌﾟｽ";
};

class ListWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder names end in a slash because file names are appended to them directly.
        state.settings.CollectionFolder = dir.str() + "Data/";
        state.settings.DcdbFolder = dir.str() + "Dcdb/";
        state.settings.RecordFolder = dir.str() + "Rec/";
        // The record folder is not made here; the test that needs it creates it.
        for (const auto& f : {state.settings.CollectionFolder, state.settings.DcdbFolder})
            std::filesystem::create_directories(f);
        // Order 3 is artist ascending, the order in force when a test opens its first list; 2 is
        // title descending.
        state.settings.SortZosho = 3;
    }
    // Deletes a window the test left open; the pointer is null if it has already gone, and
    // deleting null does nothing. The checks come afterwards so that they also cover what the
    // destructor does: no test may end with the state busy or the player disabled.
    void TearDown() override {
        delete window.data();
        EXPECT_FALSE(state.SearchBusy);
        EXPECT_TRUE(playerEnabled);
    }

    // Writes one album with three empty tracks, to the collection folder unless another is given.
    // The record starts without a file name and WriteAlbum fills it in, so the name is taken from
    // the record after the write. It is the DiscID as eight hex digits: 0x02 gives "00000002".
    std::string Store(const Album& a, const std::string& folder = {}) {
        dm::AlbumRecord r = dm::EmptyAlbum();
        r.DiscID = a.id;
        r.TrackCount = 3;
        r.TotalLength = 61000;
        r.Title.Set(Sjis(a.title));
        r.Artist.Set("Artist");
        r.Foreign = uint8_t(a.foreign);
        r.Sending = a.sending;
        r.DcdbEntry = a.dcdb;
        r.ArtistReading.Set(Sjis(a.artistReading));
        r.Url.Set(a.url);
        r.Category.Set(Sjis(a.category));
        EXPECT_TRUE(
            dm::WriteAlbum(folder.empty() ? state.settings.CollectionFolder : folder, r, dm::TrackList(3), true, true));
        return r.FileName.Str();
    }

    // Sets the callbacks shared by the tests but neither an editor nor a properties window, so the
    // commands that need those stay disabled. Tests that want them add them to the returned value
    // before making the window. The callbacks capture the fixture, which must therefore outlive
    // the window.
    dm::CollectionListEnv Env() {
        dm::CollectionListEnv env{state, box};
        env.setPlayerEnabled = [this](bool on) {
            playerEnabled = on;
            // Stays true once the player has been disabled while a search was marked busy, which
            // is the trace a load or a sort leaves. A test that wants to see a later run has to
            // clear it first.
            busyWhileDisabled = busyWhileDisabled || (!on && state.SearchBusy);
        };
        env.albumForgotten = [this] { ++forgotten; };
        env.openWebPage = [this](const std::string& a) { opened.push_back(a); };
        env.productHomePage = "http://discmind.example.jp/";
        // Keeps the rows and the unsent count for the test to examine, and returns true, after
        // which the window is expected to reload its list.
        env.openBatchSend = [this](QWidget*, std::vector<dm::BatchRow> rows, int unsent) {
            batchUnsent = unsent;
            batchRows = std::move(rows);
            return true;
        };
        return env;
    }

    // Opens like the player's File menu: the window made on first use.
    void Open(int kind) {
        // An open window is reused, and OpenKind decides whether to reload it. If the last one has
        // closed, the pointer is null and a new one is made.
        if (!window)
            window = new dm::CollectionListWindow(Env());
        window->OpenKind(kind);
        // A window with nothing to list closes itself during OpenKind. Without sending the
        // deferred delete here, the pointer would still be set when the test looks at it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string Titles() const {
        std::string s;
        // The column is found by its header, so the result does not depend on where the title
        // column stands.
        const int c = window->List().FindColumn("タイトル");
        for (std::size_t r = 0; r < window->List().RowCount(); ++r)
            s += (r ? "," : "") + dm::SjisToUtf8(window->List().Cell(r, c));
        return s;
    }
    template <typename W>
    W* Find(const char* name) const {
        // Looks the child up by type and object name, so the names used in the tests must equal
        // those the window gives its widgets.
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString Count() const { return Find<QLabel>("StbZoshoPanel0")->text(); }
    // Keys are sent to the line edit, not to the grid, since the window takes its list keys there.
    void Key(int key) { QTest::keyClick(Find<QLineEdit>("EdtDummy"), Qt::Key(key)); }

    dmtest::TempDir dir;
    dm::ProgramState state;
    dmtest::FakeMessageBox box;
    // Becomes null when the window is destroyed, which is how the tests tell that it has gone.
    QPointer<dm::CollectionListWindow> window;
    bool playerEnabled = true;
    bool busyWhileDisabled = false;
    int forgotten = 0;
    // -1 means that the send callback has not run; 0 would be a valid count.
    int batchUnsent = -1;
    std::vector<dm::BatchRow> batchRows;
    std::vector<std::string> opened;
};

TEST_F(ListWindowTest, OpensAKindSortedByTheSavedOrderWithItsTexts) {
    Store({0x01, "Zeta", 0, dm::ssUnsent, 0, "ｲ"});
    Store({0x02, "Alpha", 0, dm::ssSent, 0, "ｱ"});
    Store({0x03, "West", 1});
    Open(dm::kJapaneseList);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(state.windowOpen[dm::wfCollection]);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("蔵書録一覧"));
    EXPECT_EQ(Find<QLabel>("PnlTitle")->text(), QString::fromUtf8("邦盤"));
    EXPECT_EQ(Find<QLabel>("PnlSort")->text(), QString::fromUtf8("ｱｰﾃｨｽﾄ昇順"));
    // The reading "ｱ" comes before "ｲ", so Alpha is first although it was stored second. West is a
    // western album and is left out.
    EXPECT_EQ(Titles(), "Alpha,Zeta"); // by Artist読み
    EXPECT_EQ(Count(), QString::fromUtf8("2枚"));
    EXPECT_TRUE(window->Action("MnuSortAa")->isChecked());
    EXPECT_TRUE(window->Menu("MnuSend")->menuAction()->isEnabled());
    EXPECT_TRUE(window->Menu("MnuPlay")->menuAction()->isVisible());
    EXPECT_TRUE(busyWhileDisabled);
    // Row 1 is Zeta, the unsent album, and column 0 marks it with an asterisk.
    EXPECT_EQ(
        Find<QTableView>("StgZosho")->model()->data(Find<QTableView>("StgZosho")->model()->index(1, 0)).toString(),
        "*");
    // The sending state is part of the list's data, but its column is kept from the user.
    EXPECT_TRUE(Find<QTableView>("StgZosho")->isColumnHidden(window->List().FindColumn("Sending")));
    EXPECT_EQ(Find<QTableView>("StgZosho")->columnWidth(1), 275);
    EXPECT_TRUE(box.messages.empty());
}

TEST_F(ListWindowTest, TheShownKindOnlyRaisesAnotherKindReloadsTheSameWindow) {
    Store({0x01, "J1"});
    Store({0x02, "W1", 1});
    Open(dm::kJapaneseList);
    QPointer<dm::CollectionListWindow> first = window;
    // Stored behind the window's back: the list can show it only after reading the folder again.
    Store({0x03, "J2"});
    Open(dm::kJapaneseList);
    EXPECT_EQ(Titles(), "J1"); // not reloaded
    Open(dm::kWesternList);
    EXPECT_EQ(window, first);
    EXPECT_EQ(Titles(), "W1");
    EXPECT_EQ(Find<QLabel>("PnlTitle")->text(), QString::fromUtf8("洋盤"));
    EXPECT_FALSE(window->Menu("MnuSend")->menuAction()->isEnabled()); // nothing unsent
    // After this the switch back to the Japanese kind has to show J2, which was stored while the
    // window was open.
    window->Reload();
    Open(dm::kJapaneseList);
    EXPECT_EQ(Titles(), "J1,J2");
}

TEST_F(ListWindowTest, NothingToListShowsTheMessageAndLeavesNoWindow) {
    struct Case {
        int kind;
        const char* message;
    } cases[] = {
        {dm::kJapaneseList, "蔵書録には１枚も登録されていません。"},
        {dm::kDcdbList, "ＤＣＤＢローカルデータが見つかりません。"},
    };
    for (const auto& c : cases) {
        box.messages.clear();
        Open(c.kind);
        EXPECT_FALSE(window) << c.kind;
        EXPECT_FALSE(state.windowOpen[dm::wfCollection]);
        ASSERT_EQ(box.messages.size(), 1u);
        EXPECT_EQ(box.messages[0].line1, c.message);
        EXPECT_EQ(box.messages[0].kind, dm::mkInfo);
    }
    // One Japanese album is enough to change the message: the collection is no longer empty, but
    // the western kind matches nothing in it.
    Store({0x01, "J1"});
    box.messages.clear();
    Open(dm::kWesternList);
    EXPECT_FALSE(window);
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0].line1, "該当するものが見つかりませんでした。");
}

TEST_F(ListWindowTest, TheDcdbListHasNoEditSendOrThumbnailCommands) {
    // Of the two albums in this folder only the one with the DCDB mark is listed; the folder alone
    // does not decide it.
    Store({0x01, "D1", 0, dm::ssUnsent, 1}, state.settings.DcdbFolder);
    Store({0x02, "NotDcdb"}, state.settings.DcdbFolder);
    Store({0x03, "Copied", 0, dm::ssSent, 1}); // in the collection folder: never listed there
    Open(dm::kDcdbList);
    ASSERT_TRUE(window);
    EXPECT_EQ(Titles(), "D1");
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("ＤＣＤＢローカル一覧"));
    EXPECT_EQ(Find<QLabel>("PnlTitle")->text(), QString::fromUtf8("DCDBﾛｰｶﾙ"));
    EXPECT_FALSE(window->Menu("MnuEdit")->menuAction()->isEnabled());
    EXPECT_FALSE(window->Menu("MnuSend")->menuAction()->isEnabled());
    EXPECT_FALSE(window->Menu("MnuPlay")->menuAction()->isVisible());
    EXPECT_FALSE(window->Action("PopToJapanese")->isVisible());
    EXPECT_FALSE(window->Action("PopDelete")->isEnabled());
    // The sole album in the collection folder carries the DCDB mark, so even the list of all kinds
    // is empty. The window that was showing the DCDB list closes as well.
    Open(dm::kAllList);
    EXPECT_FALSE(window);
    EXPECT_EQ(box.messages.back().line1, "該当するものが見つかりませんでした。");
}

TEST_F(ListWindowTest, PropertiesOfTheDcdbListReadItsFolderAsItIs) {
    const std::string dcdb = state.settings.DcdbFolder;
    const std::string name = Store({0x01, "D1", 0, dm::ssSent, 1}, dcdb);
    const std::string named = Store({0x02, "C1"});
    // What a killed writer left beside each album: acted on in the
    // collection only.
    for (const auto& [folder, base] : {std::pair{dcdb, name}, std::pair{state.settings.CollectionFolder, named}})
        dmtest::TempDir::Write(folder + base + ".commit", "DiscMind commit 1\n");
    std::vector<std::pair<std::string, dm::FolderUse>> opened;
    dm::CollectionListEnv env = Env();
    // The callback has to be in place before the window is made, which is why this test builds the
    // window itself instead of using Open.
    env.openProperties = [&](const dm::AlbumRecord&, const std::string& folder, dm::FolderUse use) {
        opened.emplace_back(folder, use);
    };
    window = new dm::CollectionListWindow(env);
    window->OpenKind(dm::kDcdbList);
    window->SelectRow(0);
    window->Action("PopProperty")->trigger();
    // Reading the DCDB folder must change nothing in it, so the marker is still there. In the
    // collection the same command clears the marker away.
    EXPECT_TRUE(std::filesystem::exists(dcdb + name + ".commit"));
    window->OpenKind(dm::kJapaneseList);
    window->SelectRow(0);
    window->Action("PopProperty")->trigger();
    EXPECT_FALSE(std::filesystem::exists(state.settings.CollectionFolder + named + ".commit"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], std::pair(dcdb, dm::FolderUse::ReadOnly));
    EXPECT_EQ(opened[1], std::pair(state.settings.CollectionFolder, dm::FolderUse::Collection));
}

TEST_F(ListWindowTest, SortMenuChecksTheOrderAndTheOrderInForceDoesNothing) {
    Store({0x01, "b", 1});
    Store({0x02, "a", 1});
    Open(dm::kWesternList);
    // One trigger changes the row order, the check mark, the label and the saved setting, and each
    // of them is checked.
    window->Action("MnuSortTie")->trigger();
    EXPECT_EQ(Titles(), "b,a");
    EXPECT_TRUE(window->Action("MnuSortTie")->isChecked());
    EXPECT_FALSE(window->Action("MnuSortAa")->isChecked());
    EXPECT_EQ(Find<QLabel>("PnlSort")->text(), QString::fromUtf8("ﾀｲﾄﾙ降順"));
    EXPECT_EQ(state.settings.SortZosho, 2);
    // Both flags are put back so that a second sort would show: it would disable the player while
    // busy and set the flag again.
    playerEnabled = true;
    busyWhileDisabled = false;
    window->Action("MnuSortTie")->trigger();
    EXPECT_FALSE(busyWhileDisabled); // nothing ran
}

TEST_F(ListWindowTest, ArrowKeysMoveTheSelectionWithinTheRows) {
    Store({0x01, "a", 1});
    Store({0x02, "b", 1});
    Store({0x03, "c", 1});
    Open(dm::kWesternList);
    EXPECT_EQ(window->CurrentRow(), 0);
    // Up on the first row stays at 0. Three times Down then goes 1, 2 and 2 again, since the
    // selection stops at the last row instead of wrapping round.
    Key(Qt::Key_Up);
    EXPECT_EQ(window->CurrentRow(), 0);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_EQ(window->CurrentRow(), 2);
    Key(Qt::Key_Up);
    EXPECT_EQ(window->CurrentRow(), 1);
}

TEST_F(ListWindowTest, RightAndLeftScrollOneColumnWithinTheVisibleOnes) {
    Store({0x01, "a", 1});
    Open(dm::kWesternList);
    // The window is made narrower than its columns so that there is something to scroll.
    window->resize(300, 300);
    QCoreApplication::processEvents();
    QTableView* grid = Find<QTableView>("StgZosho");
    // The user widened "FileName" beyond the window: every column may come first.
    grid->setColumnWidth(window->List().FindColumn("FileName"), 1000);
    // The new sizes take effect through events, so these are processed before the range of the
    // scroll bar is read.
    QCoreApplication::processEvents();
    QScrollBar* bar = grid->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    Key(Qt::Key_Left);
    EXPECT_EQ(bar->value(), 0);
    // Twenty presses are more than the twelve steps possible, which shows that the keys stop at
    // the last column allowed.
    for (int i = 0; i < 20; ++i)
        Key(Qt::Key_Right);
    // "FileName" (column 12) is the last column that may come first.
    ASSERT_GE(bar->maximum(), 12);
    // The bar counts in columns, so 12 puts column 12 at the left edge and one press of Left gives
    // 11.
    EXPECT_EQ(bar->value(), 12);
    EXPECT_EQ(grid->columnAt(0), window->List().FindColumn("FileName"));
    Key(Qt::Key_Left);
    EXPECT_EQ(bar->value(), 11);
}

TEST_F(ListWindowTest, DeletingRowsForgetsThePlayersAlbumAndTheLastRowClosesTheWindow) {
    const std::string first = Store({0x01, "a", 1, dm::ssUnsent});
    const std::string second = Store({0x02, "b", 1});
    // The player holds the first album, with the same DiscID and file name and a program entry.
    // Deleting that album must clear both the name and the program.
    state.player.CurrentAlbum.DiscID = 0x01;
    state.player.CurrentAlbum.FileName.Set(first);
    state.player.program.bytes[0] = 2;
    Open(dm::kWesternList);
    // The one prepared answer cancels the first question. The later questions find no answer left
    // and are taken as confirmed.
    box.answers = {-1};
    window->DeleteSelected(); // cancelled
    EXPECT_EQ(Titles(), "a,b");
    window->DeleteSelected();
    EXPECT_EQ(box.messages.back().line1, "以下のアルバムを蔵書録より削除します。");
    EXPECT_EQ(box.messages.back().line2, "　・a");
    EXPECT_EQ(box.messages.back().kind, dm::mkConfirm);
    EXPECT_EQ(Titles(), "b");
    EXPECT_EQ(Count(), QString::fromUtf8("1枚"));
    EXPECT_FALSE(std::filesystem::exists(state.settings.CollectionFolder + first + ".DIX"));
    EXPECT_TRUE(state.player.CurrentAlbum.FileName.empty());
    EXPECT_EQ(state.player.program.bytes[0], 0);
    // The callback runs once, for the album the player held.
    EXPECT_EQ(forgotten, 1);
    // The count follows the deleted row at once, while the send menu keeps the state it was given
    // at the last load.
    EXPECT_EQ(window->List().UnsentCount(), 0);
    EXPECT_TRUE(window->Menu("MnuSend")->menuAction()->isEnabled()); // until the next load

    // The list has one row left, so this delete empties the collection. The window gives the
    // message for an empty collection and closes.
    window->DeleteSelected();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_EQ(box.messages.back().line1, "蔵書録には１枚も登録されていません。");
    EXPECT_EQ(box.messages.back().kind, dm::mkInfo);
    EXPECT_FALSE(std::filesystem::exists(state.settings.CollectionFolder + second + ".DIX"));
    EXPECT_FALSE(state.windowOpen[dm::wfCollection]);
}

// An album whose files are lower case on disk: shown upper case, but its
// files, its thumbnail folder and the player's album are found by the name
// they have.
TEST_F(ListWindowTest, DeletingAnAlbumWithLowerCaseFilesRemovesAllOfIt) {
    // This DiscID has letters among its hex digits; a name such as "00000001" would read the same
    // in either case.
    const std::string upper = Store({0x0A0B0C0D, "a", 1});
    Store({0x02, "b", 1});
    const std::string lower = "0a0b0c0d";
    // Both files of the album are renamed, so that the album is still complete under its
    // lower-case name.
    for (const char* ext : {".DIX", ".DCD"})
        std::filesystem::rename(state.settings.CollectionFolder + upper + ext,
                                state.settings.CollectionFolder + lower + ext);
    std::filesystem::create_directories(state.settings.RecordFolder + lower);
    state.player.CurrentAlbum.DiscID = 0x0A0B0C0D;
    // The player's record has the name as it is on disk, not the upper-case form the grid shows.
    state.player.CurrentAlbum.FileName.Set(lower);
    Open(dm::kWesternList);
    ASSERT_EQ(Titles(), "a,b");
    QTableView* grid = Find<QTableView>("StgZosho");
    const int c = window->List().FindColumn("FileName");
    EXPECT_EQ(grid->model()->index(0, c).data().toString(), QStringLiteral("0A0B0C0D"));

    window->DeleteSelected();
    EXPECT_EQ(Titles(), "b");
    EXPECT_FALSE(std::filesystem::exists(state.settings.CollectionFolder + lower + ".DIX"));
    EXPECT_FALSE(std::filesystem::exists(state.settings.RecordFolder + lower));
    EXPECT_TRUE(state.player.CurrentAlbum.FileName.empty());
    EXPECT_EQ(forgotten, 1);
}

// A delete that could not be made (here its marker cannot be written)
// keeps the row and the album, and says so.
TEST_F(ListWindowTest, ADeleteThatFailsKeepsTheRowAndSaysSo) {
    const std::string first = Store({0x01, "a", 1});
    Store({0x02, "b", 1});
    // A directory already has the name of the marker file, so the file cannot be created and the
    // delete stops before the album is touched.
    std::filesystem::create_directory(state.settings.CollectionFolder + first + ".commit");
    Open(dm::kWesternList);
    window->DeleteSelected();
    EXPECT_EQ(box.messages.back().line1, "アルバムを削除できませんでした。");
    EXPECT_EQ(box.messages.back().kind, dm::mkError);
    EXPECT_EQ(Titles(), "a,b");
    EXPECT_TRUE(std::filesystem::exists(state.settings.CollectionFolder + first + ".DIX"));
}

// The command writes the change to disk at once, but the list keeps the values it loaded until it
// is reloaded, so the file and the row are checked separately.
TEST_F(ListWindowTest, ChangingAWesternAlbumToJapaneseMapsItsCategory) {
    Store({0x01, "Jp"});
    const std::string west = Store({0x02, "Country Songs", 1, dm::ssUnsent, 0, "", "", "country"});
    Open(dm::kAllList);
    ASSERT_EQ(Titles(), "Country Songs,Jp");
    // The command follows the selected row: it is off for the Japanese album and on for the
    // western one.
    window->SelectRow(1);
    EXPECT_FALSE(window->Action("PopToJapanese")->isEnabled()); // already Japanese
    window->SelectRow(0);
    ASSERT_TRUE(window->Action("PopToJapanese")->isEnabled());
    window->Action("PopToJapanese")->trigger();
    EXPECT_EQ(box.messages.back().line1, "アルバム「Country Songs」を邦盤に変更します。");
    EXPECT_EQ(box.messages.back().line2, "変更後はカテゴリーの確認と読みの設定をして下さい。");
    dm::AlbumRecord a = dm::EmptyAlbum();
    // The header is read from the folder again, because the row in the list still has the old
    // values.
    a.FileName.Set(west);
    ASSERT_TRUE(dm::ReadAlbumHeader(state.settings.CollectionFolder, a));
    EXPECT_EQ(dm::SjisToUtf8(a.Category.Str()), "その他");
    EXPECT_EQ(a.Foreign, 0);
    EXPECT_EQ(window->List().Cell(0, window->List().FindColumn("Foreign")), "1"); // a snapshot
    window->Reload();
    EXPECT_EQ(window->List().Cell(0, window->List().FindColumn("Foreign")), "0");
}

TEST_F(ListWindowTest, AlbumHomePagePutsHttpInFrontAfterConfirmation) {
    Store({0x01, "a", 1, dm::ssSent, 0, "", "www.band.example/"});
    Store({0x02, "b", 1});
    Open(dm::kWesternList);
    // The picture follows the current row: one name for an album with an address, another for an
    // album without one.
    EXPECT_STREQ(Find<dm::HomePagePicture>("ImgHome")->PictureName(), "ImgHomeNo");
    window->OpenAlbumHomePage();
    // The question shows the completed address, and the same text is passed to the callback that
    // opens the page.
    EXPECT_EQ(box.messages.back().line1, "http://www.band.example/　へ接続します。");
    EXPECT_EQ(opened, std::vector<std::string>{"http://www.band.example/"});
    Key(Qt::Key_Down);
    EXPECT_STREQ(Find<dm::HomePagePicture>("ImgHome")->PictureName(), "ImgHomeDI");
    // The number of messages is kept so that an unwanted question about an empty address would be
    // noticed.
    const std::size_t messages = box.messages.size();
    window->OpenAlbumHomePage(); // empty address: nothing
    EXPECT_EQ(box.messages.size(), messages);
    // The product page comes from the environment, so it opens although the current album has no
    // address.
    window->Action("MnuHelpHome")->trigger();
    EXPECT_EQ(box.messages.back().line1, "「ディスクマインド」ホームページへ接続します。");
    EXPECT_EQ(opened.back(), "http://discmind.example.jp/");
}

TEST_F(ListWindowTest, TheSendCommandGetsTheUnsentCountAndReloadsAfterwards) {
    Store({0x01, "a", 1, dm::ssUnsent});
    Store({0x02, "b", 1, dm::ssUnsent});
    Open(dm::kWesternList);
    // Stored after the list was loaded: the send command gets the two rows already there, and this
    // title can appear only through the reload that follows.
    Store({0x03, "c", 1});
    window->Action("MnuSendAll")->trigger();
    EXPECT_EQ(batchUnsent, 2);
    ASSERT_EQ(batchRows.size(), 2u);
    EXPECT_EQ(batchRows[1].title, "b");
    EXPECT_EQ(batchRows[1].discId, 0x02u);
    EXPECT_EQ(batchRows[1].sending, dm::ssUnsent);
    EXPECT_EQ(batchRows[1].foreign, 1);
    EXPECT_EQ(batchRows[1].fileName, "00000002");
    EXPECT_EQ(Titles(), "a,b,c");
}

// The environment here has no editor and no windows for these commands, and the window must
// disable them instead of offering something that cannot open.
TEST_F(ListWindowTest, CommandsWithoutTheirWindowsAreDisabled) {
    Store({0x01, "a", 1});
    Open(dm::kWesternList);
    for (const char* name : {"PopProperty", "MnuPrint", "MnuText", "MnuCsv", "PopCopy", "MnuFindJ", "MnuThumbPlay",
                             "MnuEditModify", "PopModify"})
        EXPECT_FALSE(window->Action(name)->isEnabled()) << name;
}

// An editor host with no known disc, whose notifications do nothing. The album and the tracks are
// handed out by reference to its own members, so it must outlive the editor that uses it.
class NoPlayer final : public dm::EditorHost {
public:
    dm::AlbumRecord& CurrentAlbum() override { return album; }
    dm::TrackList& CurrentTracks() override { return tracks; }
    bool AlbumKnown() const override { return false; }
    void ShowKnownAlbum() override {}
    void AlbumSaved() override {}
    void RefreshCollectionList() override {}
    dm::AlbumRecord album = dm::EmptyAlbum();
    dm::TrackList tracks;
};

TEST_F(ListWindowTest, EditOpensTheAlbumInTheEditorOnceOnly) {
    Store({0x01, "Northern Lights", 1});
    NoPlayer host;
    dm::EditorEnv editorEnv;
    editorEnv.msg = &box;
    editorEnv.host = &host;
    editorEnv.collectionFolder = state.settings.CollectionFolder;
    // The slot is made from an environment that points to the message box and the host, so both
    // are declared before it.
    dm::AlbumEditorSlot slot(editorEnv);
    dm::CollectionListEnv env = Env();
    env.editor = &slot;
    window = new dm::CollectionListWindow(env);
    window->OpenKind(dm::kWesternList);
    ASSERT_TRUE(window->Action("MnuEditModify")->isEnabled());
    window->Action("MnuEditModify")->trigger();
    ASSERT_TRUE(slot.IsOpen());
    EXPECT_EQ(slot.Window()->windowTitle(), QString::fromUtf8("[洋盤の修正]"));
    EXPECT_TRUE(box.messages.empty());
    // The menu and the popup command lead to the same slot. The second one finds the editor open
    // and gives a message instead of opening another.
    window->Action("PopModify")->trigger();
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0].line1, "登録・修正画面は既に開いています。");
    // Closes the editor without saving while the slot and the host still exist.
    slot.CloseDiscarding();
}

TEST_F(ListWindowTest, TheWindowRefusesToCloseWhileBusy) {
    Store({0x01, "a", 1});
    Open(dm::kWesternList);
    // A busy state blocks the close, so it must be cleared before the second attempt, and also
    // before the check in TearDown.
    state.SearchBusy = true;
    EXPECT_FALSE(window->close());
    state.SearchBusy = false;
    EXPECT_TRUE(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_FALSE(state.windowOpen[dm::wfCollection]);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/ui/match_chooser_dialog.h"

#include "core/sjis.h"
#include "fakes/fake_message_box.h"
#include "online/album_fixture.h"
#include "online/cddb_connection.h"
#include "online/format/wire_encoding.h"
#include "online/network_link.h"
#include "online/scripted_cddb_server.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Checks the window that lets the user pick one of several matches, first alone and then as the
// client uses it. The two rows made here go into the dialog through SetRows; a test selects an
// item in the tree, presses a button and reads the choice back as a row index and a disc id.
// ResultChooser runs the same dialog modally, so its tests act from the onShow hook while Choose
// is waiting. The last test joins it to a connection and a scripted server and follows the chosen
// row into the read command.
std::vector<dm::QueryMatch> Rows() {
    return {{dm::Sjis("夏の歌"), dm::Sjis("青空楽団"), dm::Sjis("ﾎﾟｯﾌﾟｽ"), "7a0b1c09"},
            {"<b>Bold?</b>", "Artist", "rock", "7a0b1c0a"}};
}

class MatchChooserDialogTest : public ::testing::Test {
protected:
    // Must stay above form: members are built in this order, and the dialog is constructed with
    // the box.
    dmtest::FakeMessageBox box;
    dm::MatchChooserDialog form{box};
    void SetUp() override { form.SetRows(Rows()); }
};

TEST_F(MatchChooserDialogTest, ShowsTheRowsWithTheDiscIdColumnHidden) {
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("[ＣＤ検索結果]"));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.isModal());
    // Plain text keeps any markup in a label from being interpreted.
    EXPECT_EQ(form.findChild<QLabel*>("LblGuide")->textFormat(), Qt::PlainText);
    QTreeWidget* list = form.findChild<QTreeWidget*>("LsvSearchResult");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The pressing details only come with MusicBrainz rows.
    EXPECT_EQ(list->columnCount(), 7);
    // Column 3 holds the disc id and columns 4 to 6 the country, date and format, which these rows
    // leave empty.
    for (int c = 3; c <= 6; ++c)
        EXPECT_TRUE(list->isColumnHidden(c)) << c;
    EXPECT_EQ(list->columnWidth(0), 190);
    EXPECT_EQ(list->headerItem()->text(2), QString::fromUtf8("カテゴリー"));
    EXPECT_EQ(list->topLevelItem(0)->text(0), QString::fromUtf8("夏の歌"));
    EXPECT_EQ(list->topLevelItem(0)->text(2), QString::fromUtf8("ﾎﾟｯﾌﾟｽ"));
    // The tags must appear as typed, since titles come from a server and are not markup.
    EXPECT_EQ(list->topLevelItem(1)->text(0), "<b>Bold?</b>");
    EXPECT_EQ(list->topLevelItem(1)->text(3), "7a0b1c0a");
    // ChosenRow reports a position in the rows given to SetRows; sorting by a header click could
    // part the shown order from it.
    EXPECT_FALSE(list->isSortingEnabled());
    EXPECT_TRUE(form.findChild<QPushButton*>("BBtnCdSelect")->isDefault());
}

TEST_F(MatchChooserDialogTest, ReleasesShowCountryDateAndFormatSoPressingsCanBeToldApart) {
    // Replaces the two rows from SetUp, so the count below is 2 and not 4. The new rows agree in
    // title, artist, category and format; only country and date tell them apart.
    form.SetRows(
        {{"Aerial", "Kate Bush", "misc", "f205627f-b70a-409d-adbe-66289b614e80", "GB", "2005-11-07", "CD 2/2"},
         {"Aerial", "Kate Bush", "misc", "9b3d9383-3d2a-417f-bfbb-56f7c15f075b", "US", "2005-11-08", "CD 2/2"}});
    QTreeWidget* list = form.findChild<QTreeWidget*>("LsvSearchResult");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_TRUE(list->isColumnHidden(3));
    for (int c = 4; c <= 6; ++c)
        EXPECT_FALSE(list->isColumnHidden(c)) << c;
    EXPECT_EQ(list->headerItem()->text(4), QString::fromUtf8("国"));
    EXPECT_EQ(list->topLevelItem(1)->text(4), "US");
    EXPECT_EQ(list->topLevelItem(1)->text(5), "2005-11-08");
    EXPECT_EQ(list->topLevelItem(1)->text(6), "CD 2/2");
    list->setCurrentItem(list->topLevelItem(1));
    form.findChild<QPushButton*>("BBtnCdSelect")->click();
    EXPECT_EQ(form.ChosenRow(), std::optional<std::size_t>(1));
}

TEST_F(MatchChooserDialogTest, OkWithoutASelectionWarnsAndStaysOpen) {
    form.show();
    // Filling the list selects nothing, so this first click finds no current row.
    form.findChild<QPushButton*>("BBtnCdSelect")->click();
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0].line1, "ＣＤが選択されていません。");
    EXPECT_EQ(box.messages[0].kind, dm::mkWarning);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.ChooserDone);

    // The same window must accept a second try after the warning.
    form.findChild<QTreeWidget*>("LsvSearchResult")
        ->setCurrentItem(form.findChild<QTreeWidget*>("LsvSearchResult")->topLevelItem(1));
    form.findChild<QPushButton*>("BBtnCdSelect")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.ChooserDone);
    EXPECT_EQ(form.ChosenRow(), std::optional<std::size_t>(1));
    // The id is the row's hexadecimal text as a number: "7a0b1c0a" gives 0x7a0b1c0a.
    EXPECT_EQ(form.FoundDiscID(), 0x7a0b1c0au);
}

TEST_F(MatchChooserDialogTest, DoubleClickChoosesAndCancelChoosesNothing) {
    form.show();
    QTreeWidget* list = form.findChild<QTreeWidget*>("LsvSearchResult");
    list->setCurrentItem(list->topLevelItem(0));
    // The signal is emitted directly, so the test does not depend on where the row is drawn.
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    EXPECT_EQ(form.ChosenRow(), std::optional<std::size_t>(0));

    // A fresh dialog is needed because the first one already holds a choice.
    dm::MatchChooserDialog other(box);
    other.SetRows(Rows());
    other.show();
    // A row is selected on purpose before cancelling: Cancel must win over the selection.
    other.findChild<QTreeWidget*>("LsvSearchResult")
        ->setCurrentItem(other.findChild<QTreeWidget*>("LsvSearchResult")->topLevelItem(0));
    other.findChild<QPushButton*>("BBtnCdCancel")->click();
    EXPECT_TRUE(other.ChooserDone);
    EXPECT_FALSE(other.ChosenRow().has_value());
    EXPECT_EQ(other.FoundDiscID(), 0u);
}

TEST(ResultChooser, EscapeCancelsTheModalChooser) {
    dmtest::FakeMessageBox box;
    dm::ResultChooser chooser(box);
    // Choose does not return while the window is open, so the key press has to come from this
    // hook, set beforehand.
    chooser.onShow = [](dm::MatchChooserDialog& f) { QTest::keyClick(&f, Qt::Key_Escape); };
    EXPECT_FALSE(chooser.Choose(Rows()).has_value());
}

// The client shows the real chooser for a list of matches; the row the
// user picks is the one read.
TEST(ResultChooser, TheClientReadsTheRowChosenInTheWindow) {
    dmtest::FakeMessageBox box;
    dm::ResultChooser chooser(box);
    int shown = 0;
    chooser.onShow = [&](dm::MatchChooserDialog& f) {
        ++shown;
        f.findChild<QTreeWidget*>("LsvSearchResult")
            ->setCurrentItem(f.findChild<QTreeWidget*>("LsvSearchResult")->topLevelItem(1));
        QTest::keyClick(f.findChild<QTreeWidget*>("LsvSearchResult"), Qt::Key_Return);
        // The Return key may already have accepted the row and closed the window; the button is
        // pressed only if it is still open.
        if (f.isVisible())
            f.findChild<QPushButton*>("BBtnCdSelect")->click();
    };
    dmtest::ScriptedCddbServer server;
    // 211 announces a list of inexact matches that ends with a line holding a single dot, so the
    // client has to ask which one to read.
    server.script.query = dmtest::ServerReply{"211 close matches\r\n"
                                              "jpops 7a0b1c09 A / First\r\n"
                                              "rock 7a0b1c0a B / Second\r\n.\r\n"};
    server.script.read = dmtest::ServerReply{
        dmtest::ReadReply("rock", "7a0b1c0a", "DISCID=7a0b1c0a\nDTITLE=B / Second\nTTITLE0=x\nPLAYORDER=\n")};
    dm::DirectNetworkLink link;
    dm::CddbConnection web(link, &chooser, 10);
    ASSERT_TRUE(web.CddbConnect(server.hostText(), "taro", "example.jp"));
    // The album carries the id of the first match, so a read for the id ending in 0A can only come
    // from the chosen second row.
    dm::AlbumRecord album = dmtest::MakeAlbum(0x7A0B1C09, 1, 200000);
    dm::TrackList tracks = dmtest::MakeTracks({150});
    ASSERT_TRUE(web.CddbLookup(album, tracks, 1));
    EXPECT_EQ(shown, 1);
    // Category and id both come from the chosen row, and the id is sent in upper case although the
    // list had it in lower case.
    EXPECT_EQ(server.linesStartingWith("cddb read"), std::vector<std::string>{"cddb read rock 7A0B1C0A"});
    // DTITLE holds artist and title around " / ", so "B / Second" gives the title "Second".
    EXPECT_EQ(album.Title.Str(), "Second");
    EXPECT_EQ(album.Foreign, 1);
}

} // namespace

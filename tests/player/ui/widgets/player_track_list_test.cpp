// SPDX-License-Identifier: GPL-3.0-or-later
// The player's track list reports clicks by row and keeps what it shows in
// Shift-JIS for the label window.
#include "player/ui/widgets/player_track_list.h"

#include "core/sjis.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace dm {
namespace {

// Exercises the list with two fixed rows, sending real mouse events to its viewport and header and
// counting the signals that come out. Rows are numbered from 1 towards the outside, while Qt's
// items count from 0. A row number without an item, such as 0 or one past the end, clears the
// selection, and that decides whether a click beside the rows is reported.
class PlayerTrackListTest : public ::testing::Test {
protected:
    void SetUp() override {
        list.resize(400, 300);
        list.Fill({{1, {Sjis("ひまわり"), "01", Sjis("03：25"), "Guest"}, 0}, {2, {"Rain", "02", "04:00", ""}, 3}});
        list.show();
        // Row rectangles are needed for aiming the clicks, so the list must be on screen first. A
        // failed ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    QPoint RowCentre(int row) const { return list.visualItemRect(list.topLevelItem(row - 1)).center(); }
    // Below the last row, where no item is.
    QPoint BelowTheRows() const { return RowCentre(2) + QPoint(0, 100); }

    PlayerTrackList list{nullptr};
};

TEST_F(PlayerTrackListTest, ClicksReportTheirRowFromOne) {
    QSignalSpy clicked(&list, &PlayerTrackList::rowClicked), doubled(&list, &PlayerTrackList::rowDoubleClicked);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(2));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 2);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, RowCentre(2));
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled[0][0].toInt(), 2);
}

TEST_F(PlayerTrackListTest, AClickBesideTheRowsCountsOnlyWhileNoneIsSelected) {
    QSignalSpy beside(&list, &PlayerTrackList::besideRowsClicked);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, BelowTheRows());
    EXPECT_EQ(beside.count(), 1);
    // With a row selected the same click is swallowed, so the count stays at 1.
    list.SelectRow(1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, BelowTheRows());
    EXPECT_EQ(beside.count(), 1);
    // A click on a row is no click beside it.
    list.SelectRow(0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(1));
    EXPECT_EQ(beside.count(), 1);
}

TEST_F(PlayerTrackListTest, SelectingFromTheEngineSendsNoClick) {
    // The second spy watches Qt's own selection signal. It must stay silent too, or a selection
    // made by the engine would come back as if the user had made it.
    QSignalSpy clicked(&list, &PlayerTrackList::rowClicked), selection(&list, &QTreeWidget::itemSelectionChanged);
    list.SelectRow(2);
    EXPECT_TRUE(list.topLevelItem(1)->isSelected());
    list.SelectRow(3); // past the end: nothing selected
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(selection.count(), 0);
}

TEST_F(PlayerTrackListTest, OnlyTheTitleHeadingReports) {
    QSignalSpy heading(&list, &PlayerTrackList::titleHeadingClicked);
    QHeaderView* header = list.header();
    // Four headings are clicked and one report is expected, so three of them must stay silent.
    for (int section = 3; section >= 0; --section)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    EXPECT_EQ(heading.count(), 1);
}

TEST_F(PlayerTrackListTest, ShownRowsAndColumnWidthsComeBackAsGiven) {
    const std::vector<TrackRow> rows = list.ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    // The text comes back as Shift-JIS bytes, so the expected value goes through Sjis() as well.
    EXPECT_EQ(rows[0].title, Sjis("ひまわり"));
    EXPECT_EQ(rows[0].length, Sjis("03：25"));
    EXPECT_EQ(rows[0].subArtist, "Guest");
    EXPECT_EQ(rows[1].number, "02");
    list.ApplyColumnWidths({120, 30, -5, 90});
    // A negative width is raised to 0, so -5 reads back as 0 and the other three are unchanged.
    EXPECT_EQ(list.ColumnWidths(), (std::array<int32_t, 4>{120, 30, 0, 90}));
}

} // namespace
} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
// The label window as a user works it: opening with an album's rows, the
// pop-up commands, the edit strip, drops, totals, printing and closing.
#include "printing/ui/label_window_fixture.h"

#include "core/track_rows_payload.h"
#include "printing/ui/label_track_list.h"
#include "support/find_child.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using dmtest::Child;

using namespace dm;
using namespace dmtest;

namespace {

// Drives a label window through its buttons, handlers and simulated drops, then checks the lists,
// totals, stored settings and printed pages. Each test builds its own LabelWindowFixture, so no
// state passes from one to the next. The helpers read a cell, select a row, encode rows as drag
// data and deliver them to a list. List texts are compared as Unicode, while the rows given to the
// window are Shift-JIS.
QString Cell(QTreeWidget* list, int row, int col) { return list->topLevelItem(row)->text(col); }

// Clears first so that exactly this row is selected; the pop-up commands tested below work on the
// selection.
void Select(QTreeWidget* list, int row) {
    list->clearSelection();
    list->topLevelItem(row)->setSelected(true);
}

// The caller owns the result. The bytes are copied into the QByteArray with their explicit length,
// so the local string may go out of scope.
QMimeData* Payload(const std::vector<TrackRow>& rows) {
    auto* data = new QMimeData;
    const std::string bytes = EncodeTrackRows(rows);
    data->setData(QString::fromLatin1(kTrackRowsMimeType), QByteArray(bytes.data(), qsizetype(bytes.size())));
    return data;
}

// Drops `data` on the list's viewport at the row `row` (-1: below the rows),
// as a drag from another window arrives. Returns whether it was accepted.
bool Drop(QTreeWidget* list, QMimeData* data, int row) {
    // Two pixels above the bottom edge. This is below the rows only while they do not fill the
    // viewport.
    QPoint pos(20, list->viewport()->height() - 2);
    if (row >= 0)
        pos = list->visualItemRect(list->topLevelItem(row)).center();
    // The enter event goes first, as in a real drag, and both events go to the viewport because
    // that is where an item view receives them.
    QDragEnterEvent enter(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QDropEvent drop(QPointF(pos), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);
    return drop.isAccepted();
}

} // namespace

TEST(LabelWindow, OpensWithTheAlbumOnSideA) {
    LabelWindowFixture f(LabelKind::Cassette);
    LabelWindow& w = *f.window;
    // The title carries blanks at both ends, which must be gone in the edit box.
    w.Load(Sjis("  夏の歌 "), Sjis("青空"), LabelRows(3));
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("印刷 -ｶｾｯﾄ-"));
    EXPECT_EQ(Child<QLineEdit>(w, "EdtAlbum")->text(), QString::fromUtf8("夏の歌"));
    EXPECT_EQ(Child<QLineEdit>(w, "EdtArtist")->text(), QString::fromUtf8("青空"));
    EXPECT_EQ(Child<QLineEdit>(w, "EdtAlbum")->maxLength(), 64);
    // Stops the test when rows are missing, because Cell would follow a null item.
    ASSERT_EQ(Child<LabelTrackList>(w, "LsvCstA")->topLevelItemCount(), 3);
    EXPECT_EQ(Child<LabelTrackList>(w, "LsvCstB")->topLevelItemCount(), 0);
    EXPECT_EQ(Child<LabelTrackList>(w, "LsvCstA")->headerItem()->text(0), QString::fromUtf8("Ａ"));
    EXPECT_EQ(Child<LabelTrackList>(w, "LsvCstA")->headerItem()->text(4), QString::fromUtf8("ｻﾌﾞｱｰﾃｨｽﾄ/備考"));
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstA"), 2, 0), QStringLiteral("03"));
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstA"), 2, 1), QStringLiteral("T3"));
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstA"), 2, 3), QString::fromUtf8("03：30"));
    // Three rows of 03:30 make 10:30.
    EXPECT_EQ(Child<QLabel>(w, "LblTotalA")->text(), QString::fromUtf8("10：30"));
    EXPECT_EQ(Child<QLabel>(w, "LblTotalB")->text(), QString::fromUtf8("00：00"));
    // Nothing has been deleted yet, so there is nothing to paste; the edit strip is off as well
    // until a row is opened in it.
    EXPECT_FALSE(Child<QAction>(w, "PopAPaste")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(w, "EdtTitle")->isEnabled());
    EXPECT_TRUE(Child<LabelTrackList>(w, "LsvCstA")->isEnabled());
    // A cassette window does not merely hide the MD list, it has none.
    EXPECT_EQ(w.findChild<QTreeWidget*>(QStringLiteral("LsvMD")), nullptr);
}

TEST(LabelWindow, PopUpCommandsRenumberAndRetotal) {
    LabelWindowFixture f(LabelKind::Cassette);
    LabelWindow& w = *f.window;
    w.Load("A", "", LabelRows(4));
    // Row 1 is T2, the row that is pasted on the other side further down.
    Select(Child<LabelTrackList>(w, "LsvCstA"), 1);
    w.PopDeleteClick(LabelList::SideA);
    ASSERT_EQ(Child<LabelTrackList>(w, "LsvCstA")->topLevelItemCount(), 3);
    // T3 moves up into row 1 and its first column is renumbered from 03 to 02.
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstA"), 1, 1), QStringLiteral("T3"));
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstA"), 1, 0), QStringLiteral("02"));
    // The selection stays at the same position, now on T3, so a further command has a row to work
    // on.
    EXPECT_EQ(Child<LabelTrackList>(w, "LsvCstA")->selectedItems().value(0),
              Child<LabelTrackList>(w, "LsvCstA")->topLevelItem(1));
    // Delete works as a cut: the removed row can be pasted on either side.
    EXPECT_TRUE(Child<QAction>(w, "PopAPaste")->isEnabled());
    EXPECT_TRUE(Child<QAction>(w, "PopBPaste")->isEnabled());

    // Paste on side B, where nothing is selected: at the end.
    Child<LabelTrackList>(w, "LsvCstB")->clearSelection();
    w.PopPasteClick(LabelList::SideB);
    ASSERT_EQ(Child<LabelTrackList>(w, "LsvCstB")->topLevelItemCount(), 1);
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstB"), 0, 1), QStringLiteral("T2"));
    EXPECT_EQ(Child<QLabel>(w, "LblTotalB")->text(), QString::fromUtf8("03：30"));

    // "Ｂ面へ移動" appends there and disables the paste.
    Select(Child<LabelTrackList>(w, "LsvCstA"), 0);
    w.PopMoveClick(LabelList::SideA);
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstB"), 1, 1), QStringLiteral("T1"));
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstB"), 1, 0), QStringLiteral("02"));
    EXPECT_FALSE(Child<QAction>(w, "PopBPaste")->isEnabled());
    // T3 and T4 are left, twice 03:30.
    EXPECT_EQ(Child<QLabel>(w, "LblTotalA")->text(), QString::fromUtf8("07：00"));

    w.PopClearClick(LabelList::SideB);
    EXPECT_EQ(Child<LabelTrackList>(w, "LsvCstB")->topLevelItemCount(), 0);
    EXPECT_EQ(Child<QLabel>(w, "LblTotalB")->text(), QString::fromUtf8("00：00"));
}

TEST(LabelWindow, EditStripWritesTitleAndRemarksBack) {
    LabelWindowFixture f(LabelKind::Cassette);
    LabelWindow& w = *f.window;
    w.Load("A", "", LabelRows(2));
    Select(Child<LabelTrackList>(w, "LsvCstA"), 1);
    w.PopEditClick(LabelList::SideA);
    // Side letter and row number, so the user sees which row the strip belongs to.
    EXPECT_EQ(Child<QLabel>(w, "LblNo")->text(), QString::fromUtf8("Ａ-02"));
    EXPECT_EQ(Child<QLineEdit>(w, "EdtTitle")->text(), QStringLiteral("T2"));
    EXPECT_TRUE(Child<QLineEdit>(w, "EdtTitle")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(w, "BtnEditOK")->isEnabled());
    // With the lists and these buttons off, the user cannot delete or move the row, print or close
    // before the edit is finished. The casts give the braced list a single element type.
    for (QWidget* off : {static_cast<QWidget*>(Child<LabelTrackList>(w, "LsvCstA")),
                         static_cast<QWidget*>(Child<LabelTrackList>(w, "LsvCstB")),
                         static_cast<QWidget*>(Child<QPushButton>(w, "BtnPrint")),
                         static_cast<QWidget*>(Child<QPushButton>(w, "BtnClose")),
                         static_cast<QWidget*>(Child<QPushButton>(w, "BtnOption"))})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();

    Child<QLineEdit>(w, "EdtTitle")->setText(QString::fromUtf8("新しい曲名"));
    Child<QLineEdit>(w, "EdtRemarks")->setText(QStringLiteral("Guest"));
    // Writes the two boxes back to columns 1 and 4 of the edited row, then empties the strip and
    // enables the window again.
    QTest::mouseClick(Child<QPushButton>(w, "BtnEditOK"), Qt::LeftButton);
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstA"), 1, 1), QString::fromUtf8("新しい曲名"));
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstA"), 1, 4), QStringLiteral("Guest"));
    EXPECT_TRUE(Child<QLabel>(w, "LblNo")->text().isEmpty());
    EXPECT_FALSE(Child<QLineEdit>(w, "EdtTitle")->isEnabled());
    EXPECT_TRUE(Child<LabelTrackList>(w, "LsvCstA")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(w, "BtnPrint")->isEnabled());
}

TEST(LabelWindow, RowsDroppedFromAnotherWindowGoBeforeTheRowUnderTheMouse) {
    LabelWindowFixture f(LabelKind::Cassette);
    LabelWindow& w = *f.window;
    w.Load("A", "", LabelRows(2));
    // The drops are aimed by pixel position, so the lists need a real layout first. Without it the
    // row rectangles and the viewport height would not be dependable.
    w.resize(700, 700);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // Kept in a unique_ptr because the same payload is dropped several times and the events do not
    // take it over.
    std::unique_ptr<QMimeData> one(Payload({{Sjis("外の曲"), "07", Sjis("04：00"), Sjis("ゲスト")}}));
    EXPECT_TRUE(Drop(Child<LabelTrackList>(w, "LsvCstA"), one.get(), 1));
    ASSERT_EQ(Child<LabelTrackList>(w, "LsvCstA")->topLevelItemCount(), 3);
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstA"), 1, 1), QString::fromUtf8("外の曲"));
    // Column 2 keeps the number the row brought along, while column 0 is counted anew: the old T2
    // below it becomes 03.
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstA"), 1, 2), QStringLiteral("07"));
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstA"), 1, 4), QString::fromUtf8("ゲスト"));
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstA"), 2, 0), QStringLiteral("03"));
    // 03:30, 04:00 and 03:30 add up to 11:00.
    EXPECT_EQ(Child<QLabel>(w, "LblTotalA")->text(), QString::fromUtf8("11：00"));

    // Below the last row: appended. A payload that is not one changes nothing.
    EXPECT_TRUE(Drop(Child<LabelTrackList>(w, "LsvCstB"), one.get(), -1));
    EXPECT_EQ(Child<LabelTrackList>(w, "LsvCstB")->topLevelItemCount(), 1);
    QMimeData garbage;
    // The right type with unreadable content. Only the unchanged row count is checked, not whether
    // the drop was accepted.
    garbage.setData(QString::fromLatin1(kTrackRowsMimeType), "DMTR1\n9:x");
    Drop(Child<LabelTrackList>(w, "LsvCstB"), &garbage, -1);
    // Plain text lacks the track row type, so the drop itself must be refused.
    QMimeData text;
    text.setText(QStringLiteral("T9"));
    EXPECT_FALSE(Drop(Child<LabelTrackList>(w, "LsvCstB"), &text, -1));
    EXPECT_EQ(Child<LabelTrackList>(w, "LsvCstB")->topLevelItemCount(), 1);

    // A full side refuses the drop.
    std::unique_ptr<QMimeData> many(Payload(LabelRows(30)));
    Drop(Child<LabelTrackList>(w, "LsvCstB"), many.get(), -1);
    // Side B had one row, so 23 of the 30 fit before it reaches its limit of 24; the others are
    // left out.
    EXPECT_EQ(Child<LabelTrackList>(w, "LsvCstB")->topLevelItemCount(), 24);
    EXPECT_FALSE(Drop(Child<LabelTrackList>(w, "LsvCstB"), one.get(), 0));
    EXPECT_EQ(Child<LabelTrackList>(w, "LsvCstB")->topLevelItemCount(), 24);
}

TEST(LabelWindow, RowsDraggedBetweenItsOwnListsMove) {
    LabelWindowFixture f(LabelKind::Cassette);
    LabelWindow& w = *f.window;
    w.Load("A", "", LabelRows(3));
    // Holds a copy of T1. It is reused below after T1 has left side A.
    std::unique_ptr<QMimeData> data(Payload({w.Lists().Rows(LabelList::SideA)[0]}));
    // The last two arguments name the source list and row. With a source given, the row is taken
    // out there instead of being copied; -1 as the target puts it at the end.
    w.RowsDropped(LabelList::SideB, -1, data.get(), Child<LabelTrackList>(w, "LsvCstA"), 0);
    EXPECT_EQ(Child<LabelTrackList>(w, "LsvCstA")->topLevelItemCount(), 2);
    ASSERT_EQ(Child<LabelTrackList>(w, "LsvCstB")->topLevelItemCount(), 1);
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstB"), 0, 1), QStringLiteral("T1"));
    // Side A is now T2, T3, and source row 1 goes before row 0. T3 arrives although the payload
    // still says T1, so a drag inside the window goes by the source row and not by the payload.
    w.RowsDropped(LabelList::SideA, 0, data.get(), Child<LabelTrackList>(w, "LsvCstA"), 1);
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstA"), 0, 1), QStringLiteral("T3"));
    EXPECT_EQ(Cell(Child<LabelTrackList>(w, "LsvCstA"), 0, 0), QStringLiteral("01"));
}

TEST(LabelWindow, MdTotalTurnsRedPast74Minutes) {
    LabelWindowFixture f(LabelKind::Md);
    LabelWindow& w = *f.window;
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("印刷 -ＭＤ-"));
    std::vector<TrackRow> rows = LabelRows(14, "05：17"); // 73:58
    // These two seconds bring the total to exactly 74:00, which is still within the limit.
    rows.push_back({"last", "15", Sjis("00：02"), ""});
    w.Load("A", "", rows);
    EXPECT_EQ(Child<QLabel>(w, "LblTotalMD")->text(), QString::fromUtf8("74：00"));
    EXPECT_FALSE(Child<QLabel>(w, "LblTotalMD")->styleSheet().contains(QStringLiteral("red")));
    std::unique_ptr<QMimeData> one(Payload({{"x", "16", Sjis("00：01"), ""}}));
    // No source list, so the row counts as coming from outside and is added. One more second
    // passes the limit and turns the total red.
    w.RowsDropped(LabelList::Md, -1, one.get(), nullptr, -1);
    EXPECT_EQ(Child<QLabel>(w, "LblTotalMD")->text(), QString::fromUtf8("74：01"));
    EXPECT_TRUE(Child<QLabel>(w, "LblTotalMD")->styleSheet().contains(QStringLiteral("red")));
    EXPECT_EQ(Child<LabelTrackList>(w, "LsvMD")->headerItem()->text(0), QString());
    // Deleting a row brings it back below the limit.
    Select(Child<LabelTrackList>(w, "LsvMD"), 15);
    w.PopDeleteClick(LabelList::Md);
    EXPECT_FALSE(Child<QLabel>(w, "LblTotalMD")->styleSheet().contains(QStringLiteral("red")));
}

TEST(LabelWindow, PrintingMovesThePlaceOnOnlyWhenConfirmed) {
    LabelWindowFixture f(LabelKind::Cassette);
    LabelWindow& w = *f.window;
    w.Load("Album", "Band", LabelRows(2));
    std::vector<double> tops;
    for (int i = 0; i < 4; ++i) {
        w.BtnPrintClick();
        // The first element's top shows which place the label was drawn at.
        tops.push_back(f.printer.pages.back().at(0).top);
    }
    // Places 0, 1 and 2 lie 93 mm apart, and after the last one the count starts again at 0.
    EXPECT_EQ(tops, (std::vector<double>{0, 93, 186, 0}));
    // Four confirmed prints from place 0 over three places: 0, 1, 2, 0, and the next is 1.
    EXPECT_EQ(f.store.Get(LabelKind::Cassette).LastPosition, 1);
    f.printer.confirm = false;
    w.BtnPrintClick();
    // The page did reach the printer, which then reported no confirmation. Only that answer keeps
    // the place at 1.
    EXPECT_EQ(f.printer.pages.size(), 5u);
    EXPECT_EQ(f.store.Get(LabelKind::Cassette).LastPosition, 1);
    // The page holds the window's title and rows.
    bool spine = false;
    // Looks through the whole page, so the test does not depend on where in the list the spine
    // text comes.
    for (const auto& e : f.printer.pages.back())
        spine |= e.text == Sjis("■ ") + "Album/Band";
    EXPECT_TRUE(spine);
}

TEST(LabelWindow, ClosingWritesTheSettingsOfItsKind) {
    LabelWindowFixture f(LabelKind::Md);
    QSignalSpy closed(f.window.data(), &LabelWindow::Closed);
    f.window->show();
    // An open options dialog does not hold up closing, unlike an open preview.
    f.window->BtnOptionClick();
    ASSERT_NE(f.window->OptionsDialog(), nullptr);
    QTest::mouseClick(Child<QPushButton>(*f.window, "BtnClose"), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    // One save for MD and none for the cassette record.
    EXPECT_EQ(f.store.saved, (std::vector<LabelKind>{LabelKind::Md}));
    // The window is deleted through a posted event too. Delivering it here lets the QPointer show
    // that the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.window.isNull());
}

TEST(LabelWindow, EnterAndArrowsMoveBetweenTheBoxesOfAPair) {
    LabelWindowFixture f(LabelKind::Cassette);
    LabelWindow& w = *f.window;
    w.show();
    // hasFocus is true only in the active window, so the key presses have to wait for the
    // activation.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    Child<QLineEdit>(w, "EdtAlbum")->setFocus();
    QTest::keyClick(Child<QLineEdit>(w, "EdtAlbum"), Qt::Key_Return);
    EXPECT_TRUE(Child<QLineEdit>(w, "EdtArtist")->hasFocus());
    QTest::keyClick(Child<QLineEdit>(w, "EdtArtist"), Qt::Key_Up);
    EXPECT_TRUE(Child<QLineEdit>(w, "EdtAlbum")->hasFocus());
    QTest::keyClick(Child<QLineEdit>(w, "EdtAlbum"), Qt::Key_Down);
    EXPECT_TRUE(Child<QLineEdit>(w, "EdtArtist")->hasFocus());
    // Enter on the second box goes back to the first, so it circles within the pair instead of
    // leaving it.
    QTest::keyClick(Child<QLineEdit>(w, "EdtArtist"), Qt::Key_Return);
    EXPECT_TRUE(Child<QLineEdit>(w, "EdtAlbum")->hasFocus());
}

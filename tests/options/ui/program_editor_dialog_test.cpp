// SPDX-License-Identifier: GPL-3.0-or-later
// The program playlist editor as a user drives it: send, drag, reorder,
// save, discard.
#include "core/sjis.h"
#include "fakes/fake_message_box.h"
#include "options/ui/program_editor_dialog.h"
#include "options/ui/program_editor_drag_list.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace dm {
namespace {

// Drives the real dialog through its named widgets and checks the lists, the player's program
// block and the .DPG file in a temporary folder. The fixture owns the player, the folder, the fake
// message box and a counter of save callbacks; Env() hands them to each dialog, so a test sets up
// the player and its program before it builds one. Clicks and drops are delivered synchronously,
// which lets a test look at the result on its next line. Message box answers have to be queued
// before the click that asks.
class ProgramEditorTest : public ::testing::Test {
protected:
    ProgramEditorTest() {
        player.transportState = TransportState::Stopped;
        player.CurrentAlbum.DiscID = 0x0A1B2C03;
        player.CurrentAlbum.FileName = "0A1B2C03";
        player.CurrentAlbum.Title = Sjis("題名");
        // The trailing blanks are padding that the title label is expected to drop.
        player.CurrentAlbum.Artist = Sjis("歌手  ");
        // Track t lasts t minutes, so totals can be added up by hand: tracks 4 and 5 give 09：00.
        for (int t = 1; t <= 5; ++t) {
            TrackRecord r = EmptyTrack();
            r.Length = 60000 * t;
            r.Title = Sjis("曲" + std::to_string(t));
            player.CurrentTracks.push_back(r);
        }
    }

    // The block as read from the album's playlist file.
    void SetProgram(std::initializer_list<int> entries) {
        // Starts from a fresh block, so entries of a longer earlier program can't stay behind the
        // new ones.
        player.program = ProgramBlock{};
        // Byte 0 is the count and the entries follow: {4, 5} becomes 2, 4, 5.
        player.program.bytes[0] = uint8_t(entries.size());
        std::size_t k = 1;
        for (int t : entries)
            player.program.bytes[k++] = uint8_t(t);
    }
    ProgramEditorEnv Env() {
        // The callback captures the fixture and counts how often the dialog reports a save.
        return {player, dir.str(), messages, [this] { ++saved; }};
    }
    template <typename T>
    static T* Find(QWidget& w, const char* name) {
        T* child = w.findChild<T*>(QString::fromLatin1(name));
        // Names the widget in the failure, as a renamed control would otherwise be hard to trace.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static void Click(QWidget& w, const char* name) { Find<QPushButton>(w, name)->click(); }
    // Reads one column from top to bottom as numbers: column 0 is the running row number, column 2
    // the track number.
    static std::vector<int> ProgramColumn(QWidget& w, int column) {
        std::vector<int> v;
        auto* dst = Find<QTreeWidget>(w, "LsvDst");
        for (int r = 0; r < dst->topLevelItemCount(); ++r)
            v.push_back(dst->topLevelItem(r)->text(column).toInt());
        return v;
    }
    // A drag of `row` of the list `format` let go over row `over` of the
    // program list (-1: below the last row).
    static void Drop(QWidget& w, const char* format, int row, int over) {
        auto* dst = Find<ProgramEditorDragList>(w, "LsvDst");
        // Two pixels above the lower edge of the viewport, which is empty space as long as the
        // rows don't fill the list.
        QPoint at(10, dst->viewport()->height() - 2);
        if (over >= 0)
            at = dst->visualItemRect(dst->topLevelItem(over)).center();
        QMimeData mime;
        // The payload is the dragged row, counted from 0, as decimal text; the format tells which
        // of the two lists it came from.
        mime.setData(QString::fromLatin1(format), QByteArray::number(row));
        // Enter first: it makes the list the drag's target.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dst->viewport(), &enter);
        if (!enter.isAccepted())
            return; // refused: no drop follows
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dst->viewport(), &move);
        // The drop repeats the position, actions and data of the enter and move events, so all
        // three describe one gesture.
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dst->viewport(), &drop);
    }
    static void SelectSource(QWidget& w, int row) {
        auto* src = Find<QTreeWidget>(w, "LsvSrc");
        src->setCurrentItem(src->topLevelItem(row));
    }

    dmtest::TempDir dir;
    dmtest::FakeMessageBox messages;
    PlayerState player;
    int saved = 0;
};

TEST_F(ProgramEditorTest, SendingATrackThreeTimesSavesItThreeTimes) {
    ProgramEditorDialog dialog(Env());
    dialog.show();
    EXPECT_EQ(Find<QLabel>(dialog, "PnlProgTitle")->text(), QString::fromUtf8("題名 / 歌手"));
    auto* src = Find<QTreeWidget>(dialog, "LsvSrc");
    ASSERT_EQ(src->topLevelItemCount(), 5);
    // "Tr" counts the disc's tracks, whatever the records' number fields hold.
    EXPECT_EQ(src->topLevelItem(1)->text(0), QStringLiteral("02"));
    EXPECT_EQ(src->topLevelItem(1)->text(2), QString::fromUtf8("02：00"));
    // The next click comes before any row is selected.
    Click(dialog, "BBtnSend"); // no selection: nothing
    EXPECT_EQ(dialog.List().size(), 0);
    SelectSource(dialog, 1);
    for (int i = 0; i < 3; ++i)
        Click(dialog, "BBtnSend");
    EXPECT_EQ(ProgramColumn(dialog, 0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ProgramColumn(dialog, 2), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(Find<QLabel>(dialog, "PnlTotal")->text(), QString::fromUtf8("06：00"));
    // Sending hands the keyboard focus to this field, away from the button that was clicked.
    EXPECT_EQ(dialog.focusWidget(), Find<QLineEdit>(dialog, "EdtDummy"));
    Click(dialog, "BtnOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(player.program.Count(), 3);
    // The file is named after the album's FileName, not after its disc ID.
    const std::string bytes = dmtest::TempDir::Read(dir.file("0A1B2C03.DPG"));
    // One count byte and room for 99 entries, whatever the program's length.
    ASSERT_EQ(bytes.size(), 100u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x03\x02\x02\x02", 4));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ProgramEditorTest, SavingAnEmptyProgramDeletesTheFile) {
    SetProgram({4, 5});
    // Three bytes in use plus 97 zeros make up the full 100-byte file.
    dmtest::TempDir::Write(dir.file("0A1B2C03.DPG"), std::string("\x02\x04\x05", 3) + std::string(97, '\0'));
    ProgramEditorDialog dialog(Env());
    dialog.show();
    EXPECT_EQ(ProgramColumn(dialog, 2), (std::vector<int>{4, 5}));
    EXPECT_EQ(Find<QLabel>(dialog, "PnlTotal")->text(), QString::fromUtf8("09：00"));
    Click(dialog, "BtnDelAll");
    // An empty program shows a blank total, not 00：00.
    EXPECT_EQ(Find<QLabel>(dialog, "PnlTotal")->text(), QString());
    Click(dialog, "BtnOK");
    EXPECT_FALSE(std::filesystem::exists(dir.file("0A1B2C03.DPG")));
    EXPECT_EQ(player.program.Count(), 0);
    // Deleting the file counts as a save, so the callback still runs once.
    EXPECT_EQ(saved, 1);
}

TEST_F(ProgramEditorTest, DragsInsertBeforeTheRowUnderTheMouseAndRefuseAHundredth) {
    ProgramEditorDialog dialog(Env());
    dialog.show();
    Click(dialog, "BBtnSendAll");
    EXPECT_EQ(ProgramColumn(dialog, 2), (std::vector<int>{1, 2, 3, 4, 5}));
    // Rows count from 0: source row 4 is track 5, and it lands in front of program row 0.
    Drop(dialog, ProgramEditorDragList::kSourceFormat, 4, 0); // track 5 onto row 1
    Drop(dialog, ProgramEditorDragList::kSourceFormat, 0, -1); // track 1 below the rows
    EXPECT_EQ(ProgramColumn(dialog, 2), (std::vector<int>{5, 1, 2, 3, 4, 5, 1}));
    // Taking row 0 out moves the later rows up by one, so "before row 3" ends as index 2. The
    // selection goes along with the moved entry, and column 0 is numbered afresh.
    Drop(dialog, ProgramEditorDragList::kProgramFormat, 0, 3); // row 1 before row 4
    EXPECT_EQ(ProgramColumn(dialog, 2), (std::vector<int>{1, 2, 5, 3, 4, 5, 1}));
    EXPECT_EQ(Find<QTreeWidget>(dialog, "LsvDst")->currentIndex().row(), 2);
    EXPECT_EQ(ProgramColumn(dialog, 0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // From 7 entries, 18 clicks lead to 97, and the next has room for two of its five tracks. If a
    // batch that doesn't fit were refused whole, this loop would not end.
    while (dialog.List().size() < 99)
        Click(dialog, "BBtnSendAll");
    EXPECT_EQ(dialog.List().size(), 99);
    Drop(dialog, ProgramEditorDragList::kSourceFormat, 2, 0);
    EXPECT_EQ(dialog.List().size(), 99);
    // Track 3 was dropped on the first row; track 1 still being there shows that the list is
    // unchanged.
    EXPECT_EQ(ProgramColumn(dialog, 2).front(), 1);
    SelectSource(dialog, 0);
    Click(dialog, "BBtnSend");
    EXPECT_EQ(dialog.List().size(), 99);
    // Moving within a full program still works.
    Drop(dialog, ProgramEditorDragList::kProgramFormat, 2, 0);
    // A move adds no entry, so the limit of 99 doesn't stop it: track 5 goes from index 2 to the
    // front.
    EXPECT_EQ(ProgramColumn(dialog, 2).front(), 5);
}

TEST_F(ProgramEditorTest, ReorderingThenClosingAsksBeforeDiscarding) {
    SetProgram({1, 2, 3});
    ProgramEditorDialog dialog(Env());
    dialog.show();
    auto* dst = Find<QTreeWidget>(dialog, "LsvDst");
    dst->setCurrentItem(dst->topLevelItem(2));
    Click(dialog, "BtnUp");
    EXPECT_EQ(ProgramColumn(dialog, 2), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(dst->currentIndex().row(), 1);
    EXPECT_EQ(dialog.focusWidget(), dst);
    // One answer for each attempt: the first keeps the editor open, the second lets it close.
    messages.answers = {-1, 1};
    Click(dialog, "BtnCancel");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].line1, "内容が変更されていますが、破棄してもよろしいですか？");
    EXPECT_EQ(messages.messages[0].kind, mkConfirm);
    EXPECT_TRUE(dialog.isVisible());
    // Closing the window asks the same question as the cancel button, hence the second message.
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(messages.messages.size(), 2u);
    // Nothing was saved.
    EXPECT_EQ(player.program.Entry(2), 2);
    EXPECT_EQ(saved, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("0A1B2C03.DPG")));
}

TEST_F(ProgramEditorTest, UnchangedClosesWithoutAsking) {
    ProgramEditorDialog dialog(Env());
    dialog.show();
    // With no row selected, moving and deleting do nothing and must not mark the program as
    // changed.
    Click(dialog, "BtnUp");
    Click(dialog, "BtnDel");
    Click(dialog, "BtnCancel");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ProgramEditorTest, TwoAlbumsWithOneDiscIdKeepSeparatePlaylists) {
    for (const char* base : {"0A1B2C03", "0A1B2C03_2"}) {
        player.CurrentAlbum.FileName = base;
        // Without this the second editor would open with the program just saved for the first
        // album.
        player.program = ProgramBlock{};
        ProgramEditorDialog dialog(Env());
        dialog.show();
        // The longer name gets track 5 and the other track 1, so a shared file would show up in
        // the bytes.
        SelectSource(dialog, std::string(base).size() > 8 ? 4 : 0);
        Click(dialog, "BBtnSend");
        Click(dialog, "BtnOK");
    }
    EXPECT_EQ(dmtest::TempDir::Read(dir.file("0A1B2C03.DPG")).substr(0, 2), std::string("\x01\x01", 2));
    EXPECT_EQ(dmtest::TempDir::Read(dir.file("0A1B2C03_2.DPG")).substr(0, 2), std::string("\x01\x05", 2));
}

TEST_F(ProgramEditorTest, ADiscChangedUnderTheEditorKeepsItsOwnPlaylist) {
    ProgramEditorDialog dialog(Env());
    dialog.show();
    SelectSource(dialog, 2);
    Click(dialog, "BBtnSend");
    // The timer runs under the modal editor: another album is loaded.
    player.CurrentAlbum.FileName = "11223344";
    // Stands for the other album's own program, which the save below must leave alone.
    SetProgram({1});
    Click(dialog, "BtnOK");
    // The file name is the one from when the dialog was built, so the edit still reaches the first
    // album's file.
    EXPECT_EQ(dmtest::TempDir::Read(dir.file("0A1B2C03.DPG")).substr(0, 2), std::string("\x01\x03", 2));
    EXPECT_FALSE(std::filesystem::exists(dir.file("11223344.DPG")));
    EXPECT_EQ(player.program.Entry(1), 1);
    // The saved program isn't the one of the album now loaded, so the player's block stays as it
    // is and no save is reported.
    EXPECT_EQ(saved, 0);
}

TEST_F(ProgramEditorTest, OpenWarnsAndStaysClosedWhenItMayNot) {
    // The program can't be edited while it is being played: Open warns and returns without a
    // dialog.
    player.playMode = PlayMode::Program;
    ProgramEditorDialog::Open(Env(), nullptr);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].line1, "現在プログラムプレイモードです。");
    EXPECT_EQ(messages.messages[0].kind, mkWarning);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ProgramEditorTest, UnknownEntriesShowAndStay) {
    SetProgram({9, 1});
    ProgramEditorDialog dialog(Env());
    dialog.show();
    auto* dst = Find<QTreeWidget>(dialog, "LsvDst");
    EXPECT_EQ(dst->topLevelItem(0)->text(1), QString::fromUtf8("（不明なトラック）"));
    EXPECT_EQ(dst->topLevelItem(0)->text(2), QStringLiteral("9"));
    // Entry 9 has no length to add, so the total is that of track 1 alone.
    EXPECT_EQ(Find<QLabel>(dialog, "PnlTotal")->text(), QString::fromUtf8("01：00"));
    SelectSource(dialog, 2);
    Click(dialog, "BBtnSend");
    Click(dialog, "BtnOK");
    // Three entries: the unknown 9 keeps its place and is written back as it was.
    EXPECT_EQ(dmtest::TempDir::Read(dir.file("0A1B2C03.DPG")).substr(0, 4), std::string("\x03\x09\x01\x03", 4));
}

} // namespace
} // namespace dm

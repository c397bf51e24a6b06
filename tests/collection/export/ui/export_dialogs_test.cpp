// SPDX-License-Identifier: GPL-3.0-or-later
// The file-name dialog, the folder and file picker, the clipboard copy and
// a whole export through the dialog.
#include "collection/export/ui/export_commands.h"
#include "collection/export/ui/export_file_dialog.h"
#include "collection/export/ui/folder_picker_dialog.h"
#include "core/sjis.h"

#include "collection/export/ui/answer_dialog.h"
#include "fakes/fake_message_box.h"
#include "support/temp_dir.h"
#include "support/find_child.h"

#include <QApplication>
#include <QClipboard>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

using dmtest::Child;

namespace {

using dm::ExportFileDialog;
using dm::FolderPickerDialog;
using dm::Sjis;
using dmtest::TempDir;

// Drives the real dialogs through their child widgets, found by object name, and reads back
// captions, results and written files. Tests that only need a dialog create it directly and click
// or type into it. The export commands open their dialog themselves and block until it closes, so
// its answer is queued on a timer before the command is called. Messages go to a fake box, which
// records them for checking.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(ExportFileDialog, CaptionsAndControls) {
    ExportFileDialog text(ExportFileDialog::Format::Text);
    ExportFileDialog csv(ExportFileDialog::Format::Csv);
    EXPECT_EQ(text.windowTitle(), U("[ﾌｧｲﾙ出力 -Text-]"));
    EXPECT_EQ(csv.windowTitle(), U("[ﾌｧｲﾙ出力 -CSV-]"));
    EXPECT_EQ(Child<QLabel>(text, "LblGuide")->text(), U("出力するファイル名を入力して下さい。"));
    EXPECT_TRUE(Child<QLineEdit>(text, "EdtFileName")->text().isEmpty());
    EXPECT_EQ(text.findChild<QPushButton*>("BBtnOutFile")->text(), U("参照"));
    EXPECT_TRUE(Child<QPushButton>(text, "BBtnOK")->isDefault());
    EXPECT_EQ(Child<QPushButton>(text, "BBtnCancel")->text(), U("ｷｬﾝｾﾙ"));
}

// A name of blanks counts as no name, so OK must not close the dialog. With a real name, Return in
// the edit field works as OK, and the blanks around the name are cut.
TEST(ExportFileDialog, BlankNameKeepsTheDialogOpen) {
    ExportFileDialog dialog(ExportFileDialog::Format::Text);
    dialog.show();
    Child<QLineEdit>(dialog, "EdtFileName")->setText(QStringLiteral("   "));
    QTest::mouseClick(Child<QPushButton>(dialog, "BBtnOK"), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    // QDialog::Rejected is 0 too, so this value alone would not tell an open dialog from a
    // cancelled one; the visibility check above does.
    EXPECT_EQ(dialog.result(), 0);
    Child<QLineEdit>(dialog, "EdtFileName")->setText(U("  /tmp/一覧.txt "));
    QTest::keyClick(Child<QLineEdit>(dialog, "EdtFileName"), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.FileName(), "/tmp/一覧.txt");
}

TEST(ExportFileDialog, BrowseReplacesTheName) {
    ExportFileDialog dialog(ExportFileDialog::Format::Csv);
    Child<QLineEdit>(dialog, "EdtFileName")->setText(QStringLiteral("old"));
    // The replaced hook answers at once, so no modal picker opens and the test does not wait for a
    // user.
    dialog.m_pickFile = [](QWidget*) { return std::optional<QString>(QStringLiteral("/srv/picked.txt")); };
    QTest::mouseClick(Child<QPushButton>(dialog, "BBtnOutFile"), Qt::LeftButton);
    EXPECT_EQ(Child<QLineEdit>(dialog, "EdtFileName")->text(), QStringLiteral("/srv/picked.txt"));
    // An empty optional stands for a cancelled picker and must leave the earlier name in the
    // field, not clear it.
    dialog.m_pickFile = [](QWidget*) { return std::optional<QString>(); }; // cancelled
    QTest::mouseClick(Child<QPushButton>(dialog, "BBtnOutFile"), Qt::LeftButton);
    EXPECT_EQ(Child<QLineEdit>(dialog, "EdtFileName")->text(), QStringLiteral("/srv/picked.txt"));
}

TEST(ExportCommands, CsvExportThroughTheDialogUsesTheNameRule) {
    TempDir dir;
    dm::ExportTable table;
    table.headers = {"", Sjis("タイトル"), "DiscID"};
    table.rows.push_back({"*", "A\"b", "0A0B0C0D"});
    dmtest::FakeMessageBox box;
    // This has to come before the export call, as the timer fires inside the dialog's own event
    // loop.
    dmtest::AnswerNextDialog(QString::fromStdString(dir.file("my.list.txt")));
    dm::RunListCsvExport(nullptr, box, table);
    EXPECT_TRUE(box.messages.empty());
    // The typed name is cut at its first dot before the extension is added: my.list.txt becomes
    // my.csv, not my.list.csv. There is no header line, and the mark and the DiscID are left out.
    EXPECT_EQ(TempDir::Read(dir.file("my.csv")), "\"A\"b\"\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("my.list.txt")));
}

// The folder is not created on the way; the export ends with one error message.
TEST(ExportCommands, TextExportIntoMissingFolderIsDenied) {
    TempDir dir;
    dmtest::FakeMessageBox box;
    dmtest::AnswerNextDialog(QString::fromStdString(dir.file("nowhere/list.txt")));
    dm::RunAlbumTextExport(nullptr, box, "T", "A", {});
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0].line1, "ファイルアクセスを拒否されました。パスを確認して下さい。");
    EXPECT_EQ(box.messages[0].kind, dm::mkError);
}

TEST(ExportCommands, ClipboardHoldsTheRowLinesInOrder) {
    dm::ExportTable table;
    table.headers = {"", Sjis("タイトル"), Sjis("アーティスト"), Sjis("曲名"), Sjis("TrNo."), Sjis("ありか")};
    table.rows.push_back({"", Sjis("題"), "", Sjis("歌"), "02", ""});
    // Old text is put there first, so a copy that does nothing cannot pass on what an earlier test
    // left behind.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // An empty cell still gets its line, as the artist and place show. The track number has a
    // column but no line, and the list copy below also drops the song title.
    dm::CopyResultRowToClipboard(table, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              U("AlbumTitle: 題\r\nArtist    : \r\nMusicTitle: 歌\r\nPlace     : \r\n"));
    dm::CopyListRowToClipboard(table, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), U("AlbumTitle: 題\r\nArtist    : \r\nPlace     : \r\n"));
}

// The chosen path is kept without a slash and gets one only in the answer. The root already ends
// in a slash, so it stays as it is and does not become two.
TEST(FolderPicker, FolderModeAppendsTheSlash) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("music"));
    FolderPickerDialog picker(5, QString::fromStdString(dir.file("music")));
    EXPECT_EQ(picker.windowTitle(), U("[フォルダー選択]"));
    EXPECT_EQ(picker.ChosenPath(), QString::fromStdString(dir.file("music")));
    EXPECT_EQ(picker.Answer(), QString::fromStdString(dir.file("music/")));
    picker.ChoosePath(QStringLiteral("/"));
    EXPECT_EQ(picker.Answer(), QStringLiteral("/"));
}

TEST(FolderPicker, FileModeShowsFilesAndKeepsThePath) {
    TempDir dir;
    TempDir::Write(dir.file("list.txt"), "x");
    FolderPickerDialog files(FolderPickerDialog::kFileTag, QString());
    // Neither a start path nor a choice exists yet, so the answer is an empty optional and not an
    // empty string.
    EXPECT_FALSE(files.Answer().has_value()); // nothing chosen yet
    auto* model = qobject_cast<QFileSystemModel*>(Child<QTreeView>(files, "FolderTreeView")->model());
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->filter() & QDir::Files);
    files.ChoosePath(QString::fromStdString(dir.file("list.txt")));
    // A file path comes back unchanged, without the slash that folder mode adds.
    EXPECT_EQ(files.Answer(), QString::fromStdString(dir.file("list.txt")));

    // With another tag the same dialog is a folder picker, and its model must not list files.
    FolderPickerDialog folders(2, QString());
    EXPECT_FALSE(qobject_cast<QFileSystemModel*>(Child<QTreeView>(folders, "FolderTreeView")->model())->filter() &
                 QDir::Files);
}

// Both ways of choosing, moving the current item and clicking, have to store the path, and the
// later one wins. The loop before them gives the model at most 100 waits of 20 ms, about two
// seconds.
TEST(FolderPicker, ClickStoresThePathAndCancelAnswersNothing) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("a"));
    std::filesystem::create_directory(dir.file("b"));
    FolderPickerDialog picker(6, QString::fromStdString(dir.file("a")));
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    auto* model = qobject_cast<QFileSystemModel*>(Child<QTreeView>(picker, "FolderTreeView")->model());
    const QModelIndex b = model->index(QString::fromStdString(dir.file("b")));
    ASSERT_TRUE(b.isValid());
    // The model lists folders in the background; wait for both entries.
    for (int i = 0; i < 100 && model->rowCount(b.parent()) < 2; ++i)
        QTest::qWait(20);
    // A change of the current item, then a click elsewhere, each keep their path.
    Child<QTreeView>(picker, "FolderTreeView")->setCurrentIndex(b);
    EXPECT_EQ(picker.Answer().value_or(QString()).toStdString(), dir.file("b/"));
    // Emitting the signal does not itself move the current item from b, so the new answer shows
    // that the click is handled on its own.
    emit Child<QTreeView>(picker, "FolderTreeView")->clicked(model->index(QString::fromStdString(dir.file("a"))));
    EXPECT_EQ(picker.Answer().value_or(QString()).toStdString(), dir.file("a/"));
    QTest::mouseClick(Child<QPushButton>(picker, "BtnCancel"), Qt::LeftButton);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
}

} // namespace

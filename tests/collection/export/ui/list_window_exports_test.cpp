// SPDX-License-Identifier: GPL-3.0-or-later
// The collection list window's output menu wired to the exports as the
// program wires it: the file-name dialog, the file, the clipboard.
#include "collection/export/ui/answer_dialog.h"
#include "collection/export/ui/list_rows_commands.h"
#include "collection/list/ui/collection_list_window.h"
#include "core/collection_store.h"
#include "core/sjis.h"
#include "fakes/fake_message_box.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using dm::Sjis;
using dmtest::TempDir;

// Stores two Western albums and drives each menu action through the same callbacks the program
// installs, so the checks cover the window's row order as well as the exported text. Abc has the
// lower id and is written first, so Def coming first shows that the descending sort was applied.
TEST(ListWindowExports, MenusWriteTheShownRowsInTheirOrder) {
    TempDir dir;
    dm::ProgramState state;
    state.settings.CollectionFolder = dir.str() + "Data/";
    std::filesystem::create_directories(state.settings.CollectionFolder);
    state.settings.SortZosho = 2; // title descending
    for (const auto& [id, title] : {std::pair{0x01u, "Abc"}, std::pair{0x02u, "Def"}}) {
        dm::AlbumRecord a = dm::EmptyAlbum();
        a.DiscID = id;
        a.TrackCount = 3;
        a.TotalLength = 61000;
        a.Title.Set(title);
        a.Artist.Set("X");
        a.Foreign = 1; // the Western list sorts by the titles themselves
        EXPECT_TRUE(dm::WriteAlbum(state.settings.CollectionFolder, a, dm::TrackList(3), true, true));
    }
    dmtest::FakeMessageBox box;
    dm::CollectionListEnv env{state, box};
    env.printList = [&](QWidget* w, const dm::ListTable& rows, const std::string& title) {
        dm::PrintListRows(w, box, rows, title);
    };
    env.writeText = [&](QWidget* w, const dm::ListTable& rows, const std::string& title) {
        dm::ExportListRowsText(w, box, rows, title);
    };
    env.writeCsv = [&](QWidget* w, const dm::ListTable& rows, const std::string& title) {
        dm::ExportListRowsCsv(w, box, rows, title);
    };
    env.copyRow = [](const dm::ListTable& rows, std::size_t row) { dm::CopyListRow(rows, row); };
    // The window keeps callbacks that refer to box, a local of this test, so it is deleted by hand
    // at the end while box still exists.
    auto* window = new dm::CollectionListWindow(std::move(env));
    window->OpenKind(dm::kWesternList);
    ASSERT_EQ(window->List().RowCount(), 2u);

    ASSERT_TRUE(window->Action("MnuText")->isEnabled());
    // The answer has to be in place before the trigger, because the file is read as soon as the
    // trigger returns.
    dmtest::AnswerNextDialog(QString::fromStdString(dir.file("list.txt")));
    window->Action("MnuText")->trigger();
    const std::string text = TempDir::Read(dir.file("list.txt"));
    EXPECT_EQ(text.substr(0, text.find("\r\n")), Sjis("［洋盤一覧］"));
    // The numbers count the shown rows and are not ids: Def has id 2 but is row 0001.
    EXPECT_LT(text.find("0001 Def"), text.find("0002 Abc"));

    // The dialog is answered with list.txt, yet the rows are read from list.csv, so the CSV export
    // settles the extension itself.
    dmtest::AnswerNextDialog(QString::fromStdString(dir.file("list.txt")));
    box.answers = {1}; // the overwrite question
    window->Action("MnuCsv")->trigger();
    // The first 12 characters are the first row's first three fields: 5 for the quoted title, 3
    // for the artist, 2 for an empty field and 2 commas.
    EXPECT_EQ(TempDir::Read(dir.file("list.csv")).substr(0, 12), "\"Def\",\"X\",\"\"");

    box.answers = {-1};
    window->Action("MnuPrint")->trigger();
    // The text is compared with the last message recorded, so with this answer no other message
    // may follow the start question.
    EXPECT_EQ(box.messages.back().line1, "蔵書録、合計2行の印刷を開始します。");

    window->Action("PopCopy")->trigger(); // the current row, the first
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("AlbumTitle: Def\r\n")));
    delete window;
}

} // namespace

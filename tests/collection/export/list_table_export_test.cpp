// SPDX-License-Identifier: GPL-3.0-or-later
// The list window's rows as export tables: the columns a writer knows, in
// table order, and the one row of a clipboard copy.
#include "collection/export/clipboard_text.h"
#include "collection/export/csv_writer.h"
#include "collection/export/list_table_export.h"
#include "collection/export/text_writer.h"
#include "collection/list/collection_list.h"
#include "core/collection_store.h"
#include "core/sjis.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using dm::Sjis;

// Writes two albums to a temporary folder, loads them as a list and compares three ways to the
// same output: the full table, a table cut to the columns the text writer knows, and the list read
// in place. The full table serves as the reference, so a column or row order that differs in one
// path shows up as different bytes. At the end a table of a single row is held against the same
// row of the full one.
TEST(ListTableExport, KnownColumnsGiveTheSameTextAsTheWholeTable) {
    dmtest::TempDir dir;
    for (const auto& [id, title] : {std::pair{0x11111111u, "Abc"}, std::pair{0x22222222u, "Def"}}) {
        dm::AlbumRecord a = dm::EmptyAlbum();
        a.DiscID = id;
        a.TrackCount = 1;
        a.TotalLength = 600000;
        a.Title.Set(title);
        a.Remarks.Set(Sjis("備考あり"));
        dm::TrackRecord t = dm::EmptyTrack();
        t.TrackNo = 1;
        t.Length = 600000;
        ASSERT_TRUE(dm::WriteAlbum(dir.str(), a, {t}, true, true));
    }
    dm::CollectionList list;
    ASSERT_EQ(list.Load(dir.str(), dm::kAllList), dm::CollectionList::LoadResult::Loaded);
    list.SortBy(2); // title descending: Def first

    const dm::ExportTable all = dm::ToExportTable(list);
    ASSERT_EQ(all.headers.size(), 17u);
    ASSERT_EQ(all.rows.size(), 2u);
    EXPECT_EQ(all.Cell(0, 1), "Def");
    EXPECT_EQ(all.Cell(0, 11), "22222222");

    // Six of the 17 columns are left out here, and the text must not change by it.
    const dm::ExportTable known = dm::ToExportTable(list, &dm::ListTextColumns());
    ASSERT_EQ(known.headers.size(), 11u);
    EXPECT_EQ(known.headers[0], "");
    EXPECT_EQ(known.headers[10], Sjis("ホームページＵＲＬ"));
    EXPECT_EQ(dm::ListText(Sjis("全て"), known), dm::ListText(Sjis("全て"), all));

    // Read in place, the rows give the same bytes as their copy.
    EXPECT_EQ(dm::ListTextOf(Sjis("全て"), list), dm::ListText(Sjis("全て"), all));
    EXPECT_EQ(dm::ListCsvOf(list), dm::ListCsv(all));
    const dm::ResultPanels panels{"a", "b", "c"};
    EXPECT_EQ(dm::ResultTextOf(panels, list), dm::ResultText(panels, all));
    EXPECT_EQ(dm::ResultCsvOf(list), dm::ResultCsv(all));
    // Two outputs that both lost the remarks would still be equal, so a known value is looked for
    // as well.
    EXPECT_NE(dm::ListCsvOf(list).find(Sjis("備考あり")), std::string::npos);

    // Row 1 of the list becomes row 0 of the small table. Index 2 is one past the end and gives a
    // table without rows.
    const dm::ExportTable one = dm::RowAsExportTable(list, 1);
    ASSERT_EQ(one.rows.size(), 1u);
    EXPECT_EQ(dm::ListClipboardText(one, 0), dm::ListClipboardText(all, 1));
    EXPECT_TRUE(dm::RowAsExportTable(list, 2).rows.empty());
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of a collection list: the albums of one list kind, one row per
// album, in 17 columns found by their header texts, and the six sort
// orders. Plain C++ over the store; the window, the tool and the exports
// all read the same rows.
//
// How to use it:
//   dm::CollectionList list;
//   switch (list.load(folder, dm::kJapaneseList)) {   // folder ends in "/"
//   case dm::CollectionList::LoadResult::NoAlbums:   show KindNoAlbumsMessage(kind)
//   case dm::CollectionList::LoadResult::NoMatch:    show NoMatchMessage()
//   case dm::CollectionList::LoadResult::Unreadable: keep an empty table
//   case dm::CollectionList::LoadResult::Loaded:     list.SortBy(savedOrder);
//   }
//   const int title = list.FindColumn("タイトル");    // never by position
//   for (std::size_t r = 0; r < list.RowCount(); ++r)
//       write(list.cell(r, title));                   // Shift-JIS bytes
// Writers and sorts take the ListTable base, so the search results' table
// works with them too. `album(r)` is the record behind a row, as loaded:
// the list is a snapshot until the next load. Rows point into the folder's
// header index (mapped, not copied), so a list of a million albums holds
// a few bytes per row; a writer reading every row in turn has them copied
// out a block at a time, so it never holds the whole index either.
// `cell` keeps that block: one list is read by one thread at a time.
#include "collection/list/collection_sort_order.h"
#include "collection/list/list_kind.h"
#include "collection/list/list_table.h"
#include "core/folder_index.h"
#include "core/records.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dm {

class CollectionList final : public ListTable {
public:
    static constexpr int kColumnCount = 17;

    enum class LoadResult {
        Loaded, // rows filled (not sorted yet)
        NoAlbums, // the folder holds no .DIX file
        Unreadable, // files there, none readable: the table stays empty
        NoMatch, // albums, but none of this kind
    };

    // Reads every header of `folder` and keeps the albums `kind` selects,
    // in folder order. The sort order in force is reset to none. The
    // DCDB kind reads its folder as read only (no lock, never written).
    LoadResult Load(const std::string& folder, int kind);
    void Clear();

    int Kind() const { return m_kind; }

    // ListTable
    int ColumnCount() const override { return kColumnCount; }
    std::string Header(int column) const override;
    std::size_t RowCount() const override { return m_rows.size(); }
    std::string Cell(std::size_t row, int column) const override;
    void Reorder(const std::vector<std::size_t>& order) override;

    // Width in pixels of a column; -1 for the hidden ones.
    static int ColumnWidth(int column);

    const AlbumRecord& Album(std::size_t row) const;
    // The row's mark column holds "*": an unsent album of the collection.
    bool IsMarked(std::size_t row) const;
    // Rows marked "*" at present.
    int UnsentCount() const { return m_unsent; }

    // Sorts by order 1..6 with the key columns of this kind. Returns false
    // and does nothing when the order is invalid or already in force.
    bool SortBy(int order);
    // The order the rows are in; 0 when not sorted since the load.
    int SortOrder() const { return m_sortOrder; }

    // Removes a row; later rows move up by one.
    void RemoveRow(std::size_t row);

    // Rows read one after another are copied out of the index a block of
    // at most `rows` at a time; 0 reads every row where it lies. The
    // default suits a list of any size; tests make it small.
    void SetReadBlock(std::size_t rows);

private:
    int m_kind = kNoList;
    int m_sortOrder = 0;
    int m_unsent = 0;
    bool SortByKeys(int order);

    std::shared_ptr<const FolderIndex> m_index; // the headers, in folder order
    std::vector<uint32_t> m_rows; // shown order: entries of m_index

    // Rows read one after another (a writer, the tool, a repaint) are
    // copied out a block at a time, gathered in the index's own order:
    // sorted rows lie scattered over the whole mapped index, and reading
    // them where they lie would map nearly all of it.
    struct Staged {
        std::size_t first = 0; // rows [first, first + albums.size())
        std::vector<AlbumRecord> albums;
        std::vector<uint8_t> marked;
        std::vector<uint64_t> wanted; // a bit per entry of the index
        std::vector<uint32_t> slotOf; // per entry: where a wanted one goes
        std::size_t lastRow = SIZE_MAX; // the row read last
        std::size_t run = 0; // how many rows before it were read in sequence
    };
    mutable Staged m_staged;
    static constexpr std::size_t kDefaultReadBlock = 131072; // 54 MB of headers
    std::size_t m_readBlock = kDefaultReadBlock;
    const AlbumRecord* StagedAlbum(std::size_t row, bool& marked) const;
    void Stage(std::size_t first, std::size_t count) const;
    void DropStaged();
};

} // namespace dm

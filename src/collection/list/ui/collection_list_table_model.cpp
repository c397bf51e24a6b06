// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/list/ui/collection_list_table_model.h"

#include "desktop/ui/qt_sjis.h"

namespace dm {

// Presents a CollectionList to Qt views as a flat, read-only table, converting its Shift-JIS texts
// when a view asks for them. Changes to the rows go through Reset or RemoveListRow, which tell the
// views before and after.
CollectionListTableModel::CollectionListTableModel(CollectionList& list, QObject* parent)
    : QAbstractTableModel(parent), m_list(list) {}

int CollectionListTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children; 0 keeps this a table, not a tree.
    return parent.isValid() ? 0 : int(m_list.RowCount());
}

int CollectionListTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_list.ColumnCount();
}

QVariant CollectionListTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const QString text = FromSjis(m_list.Cell(std::size_t(index.row()), index.column()));
    // Base names are shown upper case whatever their case on disk.
    return m_list.Header(index.column()) == "FileName" ? text.toUpper() : text;
}

QVariant CollectionListTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return FromSjis(m_list.Header(section));
}

void CollectionListTableModel::Reset(const std::function<void()>& change) {
    // Views discard their indexes and read the counts again around a reset, so the whole load or
    // sort has to happen inside `change`.
    beginResetModel();
    change();
    endResetModel();
}

void CollectionListTableModel::RemoveListRow(int row) {
    if (row < 0 || std::size_t(row) >= m_list.RowCount())
        return;
    // First and last are inclusive, so `row` twice means one row; it must be announced while the
    // list still holds it.
    beginRemoveRows({}, row, row);
    m_list.RemoveRow(std::size_t(row));
    endRemoveRows();
}

} // namespace dm

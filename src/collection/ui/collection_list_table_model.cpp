// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/ui/collection_list_table_model.h"

#include "desktop/ui/qt_sjis.h"

namespace dm {

CollectionListTableModel::CollectionListTableModel(CollectionList& list, QObject* parent)
    : QAbstractTableModel(parent), m_list(list) {}

// A table has no child rows, so a valid parent must give 0; views would otherwise take cells for
// nodes of a tree.
int CollectionListTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_list.rowCount());
}

int CollectionListTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_list.columnCount();
}

// Cell text is converted when a view asks for it, not in advance, so a long list costs little
// until it is scrolled.
QVariant CollectionListTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return FromSjis(m_list.cell(std::size_t(index.row()), index.column()));
}

QVariant CollectionListTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return FromSjis(m_list.header(section));
}

// The change to the list has to happen inside the callback: views drop their indexes and selection
// and read everything again afterwards.
void CollectionListTableModel::reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
}

void CollectionListTableModel::removeListRow(int row) {
    if (row < 0 || std::size_t(row) >= m_list.rowCount())
        return;
    // First and last row are both inclusive, so row, row announces one row. The range test stands
    // before it because an announced removal must take place.
    beginRemoveRows({}, row, row);
    m_list.removeRow(std::size_t(row));
    endRemoveRows();
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/ui/search_results_model.h"

#include "collection/search/search_texts.h"
#include "desktop/ui/qt_sjis.h"

namespace dm {

SearchResultsModel::SearchResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

// The table is flat: a valid parent is a cell, and cells have no children.
int SearchResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_result.rowCount());
}

int SearchResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_result.columnCount();
}

// Cells are stored as Shift-JIS and decoded on each request. Other roles return an empty value,
// which leaves fonts, colours and alignment to the view.
QVariant SearchResultsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return FromSjis(m_result.cell(std::size_t(index.row()), index.column()));
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= m_result.columnCount())
        return {};
    return Ui(m_result.layout().columns()[std::size_t(section)].heading);
}

// The reset makes views drop their current row, so the caller has to select one again.
void SearchResultsModel::setResult(SearchResult result) {
    beginResetModel();
    m_result = std::move(result);
    endResetModel();
}

void SearchResultsModel::clear(SearchScope scope, SearchMode mode) { setResult(SearchResult(scope, mode)); }

// Both refusals come before the reset, so a sort that is turned down leaves the selection of the
// view alone.
bool SearchResultsModel::sortBy(int order) {
    if (order == m_result.sortOrder() || !SearchOrderAvailable(m_result.mode(), order))
        return false;
    beginResetModel();
    const bool sorted = m_result.sortBy(order);
    endResetModel();
    return sorted;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/ui/search_results_model.h"

#include "collection/search/search_texts.h"
#include "desktop/ui/qt_sjis.h"

namespace dm {

// Lets a Qt view read one SearchResult: sizes, cell texts and headings are fetched when the view
// asks, and cells are converted from Shift-JIS at that moment. The result is replaced or sorted
// only between a begin and an end reset, so an attached view drops its current row and selection
// each time.
SearchResultsModel::SearchResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

int SearchResultsModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(m_result.RowCount());
}

int SearchResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_result.ColumnCount();
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return FromSjis(m_result.Cell(std::size_t(index.row()), index.column()));
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= m_result.ColumnCount())
        return {};
    return Ui(m_result.Layout().Columns()[std::size_t(section)].heading);
}

void SearchResultsModel::SetResult(SearchResult result) {
    beginResetModel();
    m_result = std::move(result);
    endResetModel();
}

void SearchResultsModel::Clear(SearchScope scope, SearchMode mode) { SetResult(SearchResult(scope, mode)); }

bool SearchResultsModel::SortBy(int order) {
    // Leaving before the reset keeps the view's selection when there is nothing to sort.
    if (order == m_result.SortOrder() || !SearchOrderAvailable(m_result.Mode(), order))
        return false;
    beginResetModel();
    const bool sorted = m_result.SortBy(order);
    endResetModel();
    return sorted;
}

} // namespace dm

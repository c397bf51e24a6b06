// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of a search as a Qt table model: the view asks only for the
// cells it paints, so a result of many thousand rows needs no widget or
// string per cell.
#include "collection/search/search_result.h"

#include <QAbstractTableModel>

namespace dm {

class SearchResultsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SearchResultsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const SearchResult& Result() const { return m_result; }
    // A new search: its layout and rows.
    void SetResult(SearchResult result);
    // No rows, the layout of `mode` (the headings written before a scan).
    void Clear(SearchScope scope, SearchMode mode);
    // Sorts through the result; false when nothing changed.
    bool SortBy(int order);

private:
    SearchResult m_result;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The collection list's rows as a Qt table model: the view asks only for
// the cells it paints, so 100,000 rows open and scroll without a widget
// or a string per cell.
#include "collection/list/collection_list.h"

#include <QAbstractTableModel>
#include <functional>

namespace dm {

class CollectionListTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CollectionListTableModel(CollectionList& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The rows changed as a whole (load, sort, clear).
    void Reset(const std::function<void()>& change);
    // Removes one row through the list.
    void RemoveListRow(int row);

private:
    CollectionList& m_list;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One track list of the label window. Rows leave by drag as track-row
// payloads (kTrackRowsMimeType); drops are handed to the window, which
// tells a move within its own lists from rows coming from another window
// by the drop's source.
#include "printing/label_lists.h"

#include <QTreeWidget>

namespace dm {

class LabelTrackList : public QTreeWidget {
    Q_OBJECT
public:
    LabelTrackList(LabelList which, const LabelLists& lists, QWidget* parent = nullptr);

    LabelList Which() const { return m_which; }
    // The row being dragged out of this list, -1 when none.
    int DragRow() const { return m_dragRow; }
    int SelectedRow() const;
    // Shows the model's rows: positions, title, Tr, length, remarks.
    void ShowRows(int select);

signals:
    // Rows dropped before `before` (-1: below the last row). `source` is
    // the list row `sourceRow` was dragged from when it is one of ours,
    // else null.
    void rowsDropped(int before, const QMimeData* data, LabelTrackList* source, int sourceRow);

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Accepts(const QDropEvent* event) const;
    int RowAt(const QPoint& pos) const;

    LabelList m_which;
    const LabelLists& m_lists;
    int m_dragRow = -1;
};

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ui/label_track_list.h"

#include "core/track_rows_payload.h"
#include "printing/ui/qt_text_metrics.h"
#include "desktop/ui/qt_sjis.h"

#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

namespace dm {
namespace {

// Shows one list of the window's LabelLists and turns drags and drops into requests, without
// changing the model itself. ShowRows builds the items in model order, so a row number in the view
// is also an index into the model. A drag carries the selected row as encoded bytes and keeps its
// number in m_dragRow; a drop is checked for format and room and then emitted as rowsDropped.
// Whoever changes the model has to call ShowRows again, or the numbers no longer match.
QString HeaderOf(LabelList which) {
    switch (which) {
    case LabelList::SideA: return QStringLiteral("Ａ");
    case LabelList::SideB: return QStringLiteral("Ｂ");
    default: return {};
    }
}

} // namespace

// The model is kept by reference and must outlive the list's use of it.
LabelTrackList::LabelTrackList(LabelList which, const LabelLists& lists, QWidget* parent)
    : QTreeWidget(parent), m_which(which), m_lists(lists) {
    setColumnCount(5);
    setHeaderLabels({HeaderOf(which), QStringLiteral("曲名"), QStringLiteral("Tr"), QStringLiteral("長さ"),
                     QStringLiteral("ｻﾌﾞｱｰﾃｨｽﾄ/備考")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setContextMenuPolicy(Qt::CustomContextMenu);
    header()->setStretchLastSection(true);
    setColumnWidth(0, 30);
    setColumnWidth(1, 220);
    setColumnWidth(2, 30);
    setColumnWidth(3, 56);
}

int LabelTrackList::SelectedRow() const {
    const auto items = selectedItems();
    return items.isEmpty() ? -1 : indexOfTopLevelItem(items.front());
}

void LabelTrackList::ShowRows(int select) {
    clear();
    const auto& rows = m_lists.Rows(m_which);
    QList<QTreeWidgetItem*> items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TrackRow& r = rows[i];
        items.append(new QTreeWidgetItem(QStringList{FromSjis(LabelLists::Position(int(i))), FromSjis(r.title),
                                                     FromSjis(r.number), FromSjis(r.length), FromSjis(r.subArtist)}));
    }
    addTopLevelItems(items);
    // clear() dropped the old selection, so the caller names the row to select. -1 or a row past
    // the end selects nothing.
    if (select >= 0 && select < topLevelItemCount()) {
        setCurrentItem(topLevelItem(select));
        topLevelItem(select)->setSelected(true);
    }
}

// Replaces the base class's drag, which would remove the dragged item from the view after a move.
void LabelTrackList::startDrag(Qt::DropActions) {
    const int row = SelectedRow();
    if (row < 0)
        return;
    auto* data = new QMimeData;
    const std::string bytes = EncodeTrackRows({m_lists.Rows(m_which)[std::size_t(row)]});
    data->setData(QString::fromLatin1(kTrackRowsMimeType), QByteArray(bytes.data(), qsizetype(bytes.size())));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // exec() returns only when the drag is over, and a drop inside this program reads DragRow()
    // during it. Hence the row is set before the call and reset after it.
    m_dragRow = row;
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    m_dragRow = -1;
}

bool LabelTrackList::Accepts(const QDropEvent* event) const {
    if (!event->mimeData()->hasFormat(QString::fromLatin1(kTrackRowsMimeType)))
        return false;
    // A row moved within this list always has room.
    return event->source() == this || !m_lists.Full(m_which);
}

int LabelTrackList::RowAt(const QPoint& pos) const {
    QTreeWidgetItem* item = itemAt(pos);
    return item ? indexOfTopLevelItem(item) : -1;
}

void LabelTrackList::dragEnterEvent(QDragEnterEvent* event) {
    if (Accepts(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LabelTrackList::dragMoveEvent(QDragMoveEvent* event) {
    if (Accepts(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LabelTrackList::dropEvent(QDropEvent* event) {
    if (!Accepts(event)) {
        event->ignore();
        return;
    }
    auto* source = qobject_cast<LabelTrackList*>(event->source());
    // A list in another window counts as foreign: its row number means nothing in this window's
    // model, so the receiver uses the payload.
    if (source && source->window() != window())
        source = nullptr;
    // Our own rows are moved by the window; the drag's source must not
    // remove anything itself.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit rowsDropped(RowAt(event->position().toPoint()), event->mimeData(), source, source ? source->DragRow() : -1);
}

// Keys are swallowed: arrows and typed letters do not move the selection, and the parent does not
// see them.
void LabelTrackList::keyPressEvent(QKeyEvent* event) { event->accept(); }

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/program_editor_drag_list.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace dm {

// Drags a single row as its number under the list's own format and reports a drop through
// rowDropped, without touching any rows. mimeData writes the number and dropEvent of the receiving
// list reads it back. The three drag events share Accepted, which needs both a known format and
// the consent of the filter from SetDropFilter.
const char* const ProgramEditorDragList::kSourceFormat = "application/x-discmind-source-track";
const char* const ProgramEditorDragList::kProgramFormat = "application/x-discmind-program-row";

ProgramEditorDragList::ProgramEditorDragList(const char* format, QWidget* parent)
    : QTreeWidget(parent), m_format(QString::fromLatin1(format)) {
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ProgramEditorDragList::SetDropFilter(std::function<bool(const QString&)> accepts) {
    m_accepts = std::move(accepts);
    // An empty function turns drops off again. The viewport is set too, because in a scroll area
    // it is the widget that receives the drag events.
    setAcceptDrops(bool(m_accepts));
    viewport()->setAcceptDrops(bool(m_accepts));
    setDragDropMode(m_accepts ? QAbstractItemView::DragDrop : QAbstractItemView::DragOnly);
}

QStringList ProgramEditorDragList::mimeTypes() const { return {m_format}; }

QMimeData* ProgramEditorDragList::mimeData(const QList<QTreeWidgetItem*>& items) const {
    // Without data the view starts no drag.
    if (items.isEmpty())
        return nullptr;
    auto* mime = new QMimeData;
    mime->setData(m_format, QByteArray::number(indexOfTopLevelItem(items.first())));
    return mime;
}

// An empty string means refused. The filter is asked on each call, so its answer may change during
// a drag.
QString ProgramEditorDragList::Accepted(const QMimeData* mime) const {
    if (!mime || !m_accepts)
        return {};
    for (const char* f : {kSourceFormat, kProgramFormat}) {
        const QString format = QString::fromLatin1(f);
        if (mime->hasFormat(format) && m_accepts(format))
            return format;
    }
    return {};
}

void ProgramEditorDragList::dragEnterEvent(QDragEnterEvent* event) {
    if (Accepted(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void ProgramEditorDragList::dragMoveEvent(QDragMoveEvent* event) {
    if (Accepted(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void ProgramEditorDragList::dropEvent(QDropEvent* event) {
    const QString format = Accepted(event->mimeData());
    // Stays false unless the data parses as a number, so a refused format, other text and a
    // negative row all end in ignore().
    bool ok = false;
    const int row = format.isEmpty() ? -1 : event->mimeData()->data(format).toInt(&ok);
    if (!ok || row < 0) {
        event->ignore();
        return;
    }
    QTreeWidgetItem* under = itemAt(event->position().toPoint());
    // A drop on an item goes before it; below the last of 5 rows there is no item, and `before` is
    // 5.
    const int before = under ? indexOfTopLevelItem(under) : topLevelItemCount();
    // The dialog rebuilds the rows itself: the view must not move any.
    event->setDropAction(Qt::CopyAction);
    // acceptProposedAction() would put the proposed action back in place of the copy set above.
    event->accept();
    emit rowDropped(format, row, before);
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/properties/ui/property_track_list.h"

#include "desktop/ui/qt_sjis.h"
#include "core/track_rows_payload.h"

#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

namespace dm {

namespace {

// Shows an album's tracks in four columns and offers the selected row as drag data. SetRows keeps
// a copy of the rows in m_rows beside the tree items, so an item's index finds its track again
// when mimeData encodes the drag; the two must stay in the same order. Paint draws the two 16×16
// row icons in code, and the icon functions keep the result for later calls.
QIcon Paint(bool thumb) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (thumb) {
        // A speaker with a sound wave: this track can be heard.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x90, 0xd0));
        p.drawPolygon(QPolygonF({{2, 6}, {5, 6}, {9, 2}, {9, 14}, {5, 10}, {2, 10}}));
        p.setPen(QPen(QColor(0x20, 0x90, 0xd0), 1.5));
        p.setBrush(Qt::NoBrush);
        // Arc angles count in sixteenths of a degree: from -60° over a span of 120°, so the wave
        // opens to the right.
        p.drawArc(QRectF(7, 4, 6, 8), -60 * 16, 120 * 16);
        p.drawArc(QRectF(7, 1, 8, 14), -60 * 16, 120 * 16);
    } else {
        p.setPen(QPen(Qt::gray, 1));
        p.setBrush(QColor(0xe0, 0xe0, 0xe0));
        p.drawEllipse(QRectF(2, 2, 12, 12));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(6, 6, 4, 4));
    }
    return QIcon(pm);
}

} // namespace

QIcon ThumbnailRowIcon() {
    // Painted on the first call, not at program start, because a QPixmap needs the running GUI
    // application.
    static const QIcon icon = Paint(true);
    return icon;
}

QIcon TrackRowIcon() {
    static const QIcon icon = Paint(false);
    return icon;
}

PropertyTrackList::PropertyTrackList(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("LsvPlopaty"));
    setColumnCount(4);
    setHeaderLabels({Ui("曲名"), Ui("Tr"), Ui("長さ"), Ui("ｻﾌﾞｱｰﾃｨｽﾄ/備考")});
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    // The list only gives rows away; it takes no drops, and the default action copies.
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setContextMenuPolicy(Qt::CustomContextMenu);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    // The last column fills what the others leave, however little.
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(16);
    // This column takes the stretching role that was switched off for the last section above.
    header()->setSectionResizeMode(3, QHeaderView::Stretch);
    setColumnWidth(0, 200);
    setColumnWidth(1, 28);
    setColumnWidth(2, 64);
}

void PropertyTrackList::SetRows(const std::vector<TrackRow>& rows, const std::vector<bool>& thumbs) {
    m_rows = rows;
    // Deletes the old items, and the selection goes with them.
    clear();
    QList<QTreeWidgetItem*> items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TrackRow& r = rows[i];
        auto* item = new QTreeWidgetItem(
            QStringList{FromSjis(r.title), FromSjis(r.number), FromSjis(r.length), FromSjis(r.subArtist)});
        // `thumbs` may be shorter than `rows`: with 10 rows and 8 flags, rows 8 and 9 get the
        // plain icon.
        item->setIcon(0, i < thumbs.size() && thumbs[i] ? ThumbnailRowIcon() : TrackRowIcon());
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        items.append(item);
    }
    addTopLevelItems(items);
}

int PropertyTrackList::SelectedRow() const {
    const QList<QTreeWidgetItem*> items = selectedItems();
    // Single selection mode leaves at most one item; -1 stands for none, which callers must test
    // before indexing.
    return items.isEmpty() ? -1 : indexOfTopLevelItem(items.first());
}

void PropertyTrackList::SelectRow(int row) {
    // An index out of range, -1 included, gives no item, and the selection stays as it was.
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return;
    setCurrentItem(item);
    item->setSelected(true);
    scrollToItem(item);
}

QStringList PropertyTrackList::mimeTypes() const { return {QString::fromLatin1(kTrackRowsMimeType)}; }

// Takes the rows from m_rows and not from the item texts, so the drag carries the original strings
// and not their converted display form.
QMimeData* PropertyTrackList::mimeData(const QList<QTreeWidgetItem*>& items) const {
    std::vector<TrackRow> rows;
    for (QTreeWidgetItem* item : items) {
        const int i = indexOfTopLevelItem(item);
        if (i >= 0 && std::size_t(i) < m_rows.size())
            rows.push_back(m_rows[std::size_t(i)]);
    }
    // Without data the view starts no drag.
    if (rows.empty())
        return nullptr;
    auto* data = new QMimeData;
    const std::string bytes = EncodeTrackRows(rows);
    // The explicit size keeps zero bytes inside the payload, and QByteArray makes its own copy, so
    // `bytes` may go away afterwards.
    data->setData(QString::fromLatin1(kTrackRowsMimeType), QByteArray(bytes.data(), qsizetype(bytes.size())));
    return data;
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/widgets/player_track_list.h"

#include "config/settings.h"
#include "desktop/ui/japanese_fonts.h"
#include "desktop/ui/qt_sjis.h"
#include "player/ui/art/glyphs.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace dm {
namespace {

// Icon 3 of the track list: the track has a sound thumbnail.
QIcon ThumbnailIcon() {
    // Built once, on the first call, and then shared by all rows; a pixmap needs the running GUI
    // application, so it can't be made during static initialisation.
    static const QIcon icon = [] {
        QIcon i;
        for (int s : {16, 32}) {
            QPixmap pm(s, s);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            art::PaintGlyph(p, art::Glyph::Thumb, QRectF(0, 0, s, s), QColor(0x7f, 0xe0, 0xff));
            // The painter has to let go of the pixmap before the icon takes its copy.
            p.end();
            i.addPixmap(pm);
        }
        return i;
    }();
    return icon;
}

// A row without the mark keeps its space (a blank picture of the same
// size), so that every title starts at the same place.
QIcon BlankIcon() {
    static const QIcon icon = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        return QIcon(pm);
    }();
    return icon;
}

// Only 3 gives the mark; every other number gets the blank picture.
QIcon RowIcon(int icon) { return icon == 3 ? ThumbnailIcon() : BlankIcon(); }

} // namespace

// Sets up a flat four-column list and translates Qt's item signals into row numbers. Item indexes
// count from 0 and the reported rows from 1, so a click on the top item emits rowClicked(1).
PlayerTrackList::PlayerTrackList(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("LsvCDData"));
    setColumnCount(4);
    setHeaderLabels(
        {QStringLiteral("曲名"), QStringLiteral("Tr"), QStringLiteral("長さ"), QStringLiteral("ｻﾌﾞｱｰﾃｨｽﾄ/備考")});
    setRootIsDecorated(false);
    // Lets the view measure one row instead of all of them; this holds as long as rows share one
    // font and one icon size.
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    // A stretched last column would change its width with the window, and ColumnWidths would then
    // return something other than what was applied.
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { emit rowClicked(indexOfTopLevelItem(item) + 1); });
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { emit rowDoubleClicked(indexOfTopLevelItem(item) + 1); });
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section == 0)
            emit titleHeadingClicked();
    });
}

// Mouse events of the rows arrive at the viewport, so the release is looked at here, in the
// viewport coordinates itemAt expects. The event still goes on to QTreeWidget, so normal handling
// is unchanged.
bool PlayerTrackList::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (!itemAt(me->position().toPoint()) && selectedItems().isEmpty())
            emit besideRowsClicked();
    }
    return QTreeWidget::viewportEvent(e);
}

void PlayerTrackList::Fill(const std::vector<PlayRow>& rows) {
    // This deletes the old items, so no item pointer may be kept across Fill; the selection goes
    // with them.
    clear();
    QList<QTreeWidgetItem*> items;
    for (const PlayRow& row : rows) {
        auto* item = new QTreeWidgetItem({FromSjis(row.text.title), FromSjis(row.text.number),
                                          FromSjis(row.text.length), FromSjis(row.text.subArtist)});
        item->setIcon(0, RowIcon(row.icon));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    // The tree takes ownership of the items here, and adding them in one call saves a view update
    // for each row.
    addTopLevelItems(items);
}

// Rows count from 1: row 3 selects item 2. topLevelItem gives null past the end, so such a row
// takes the same clearing path as row 0.
void PlayerTrackList::SelectRow(int row) {
    QTreeWidgetItem* item = row >= 1 ? topLevelItem(row - 1) : nullptr;
    // Blocks this widget's own signals only. The selection model is a separate object, so the view
    // still follows the change.
    QSignalBlocker block(this);
    if (!item) {
        clearSelection();
        setCurrentItem(nullptr);
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
}

void PlayerTrackList::SetRowIcon(int row, int icon) {
    // A row outside the list is ignored.
    if (QTreeWidgetItem* item = row >= 1 ? topLevelItem(row - 1) : nullptr)
        item->setIcon(0, RowIcon(icon));
}

void PlayerTrackList::ScrollToSelected() {
    // Uses the current item, which SelectRow sets together with the selection; after a cleared
    // selection it is null and the list stays where it is.
    if (QTreeWidgetItem* item = currentItem())
        scrollToItem(item);
}

void PlayerTrackList::ApplyColumnWidths(const std::array<int32_t, 4>& widths) {
    // Negative widths are raised to 0: -5, 200, 30, 40 is applied as 0, 200, 30, 40.
    for (int i = 0; i < 4; ++i)
        setColumnWidth(i, std::max(0, int(widths[std::size_t(i)])));
}

std::array<int32_t, 4> PlayerTrackList::ColumnWidths() const {
    std::array<int32_t, 4> w{};
    for (int i = 0; i < 4; ++i)
        w[std::size_t(i)] = columnWidth(i);
    return w;
}

// Reads the cells back from the items instead of keeping the rows given to Fill. The cells go into
// TrackRow in column order, so a change to the columns must be matched here.
std::vector<TrackRow> PlayerTrackList::ShownRows() const {
    std::vector<TrackRow> rows;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = topLevelItem(i);
        auto cell = [item](int c) { return ToSjis(item->text(c)); };
        rows.push_back({cell(0), cell(1), cell(2), cell(3)});
    }
    return rows;
}

// Applies font and colours together: the text colour comes from the settings, with base as the
// fallback palette, while background and selection colours are fixed.
void PlayerTrackList::ApplyFont(const OptionSettings& o, const QPalette& base) {
    setFont(FontFromSetting(o.ListFontName, o.ListFontSize, o.ListBold, o.ListItalic));
    QPalette pal = palette();
    const QColor text = ColorFromSetting(o.ListFontColor, base);
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::AlternateBase, Qt::black);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Highlight, QColor(0x24, 0x3c, 0x70));
    // The selected row's text is the same colour made 30 percent brighter, so it follows the
    // setting.
    pal.setColor(QPalette::HighlightedText, text.lighter(130));
    setPalette(pal);
    // The header in the panel's colours, so the black list does not sit
    // under a light bar.
    QPalette head = header()->palette();
    head.setColor(QPalette::Button, QColor(0x2c, 0x31, 0x3c));
    head.setColor(QPalette::Window, QColor(0x2c, 0x31, 0x3c));
    head.setColor(QPalette::ButtonText, QColor(0xd8, 0xdc, 0xe4));
    head.setColor(QPalette::WindowText, QColor(0xd8, 0xdc, 0xe4));
    header()->setPalette(head);
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
// The label window's lists: pop-up commands, the edit strip, drops and
// the totals.
#include "printing/ui/label_window.h"

#include "core/sjis.h"
#include "core/track_rows_payload.h"
#include "printing/ui/label_track_list.h"
#include "printing/ui/qt_text_metrics.h"
#include "desktop/ui/qt_sjis.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace dm {
namespace {


// Carries out the commands on the label's track lists: they change m_lists and then call Sync,
// which redraws the lists and totals from it. Editing is a mode that starts in PopEditClick and
// ends in BtnEditOKClick; m_editList and m_editRow remember the row, and the lists are disabled
// meanwhile so the user cannot shift it. Each list's menu and drop signals are bound to that list
// when it is built, so the handlers are shared by side A, side B and MD.
QAction* Command(QMenu* menu, const char* text, const QString& name) {
    QAction* a = menu->addAction(Ui(text));
    a->setObjectName(name);
    return a;
}

} // namespace

LabelTrackList* LabelWindow::List(LabelList which) const {
    switch (which) {
    case LabelList::SideA: return m_lsvCstA;
    case LabelList::SideB: return m_lsvCstB;
    default: return m_lsvMD;
    }
}

// Sets the caller's total label pointer through the reference and stores the list in its own
// member. BuildMenu must run before the menu can be asked for, since the handler looks it up with
// at().
QWidget* LabelWindow::BuildList(LabelList which, const char* name, const char* totalCaption, QLabel*& total) {
    auto* panel = new QWidget(this);
    auto* lsv = new LabelTrackList(which, m_lists, panel);
    lsv->setObjectName(QString::fromLatin1(name));
    (which == LabelList::SideA ? m_lsvCstA : which == LabelList::SideB ? m_lsvCstB : m_lsvMD) = lsv;
    total = new QLabel(panel);
    total->setObjectName(which == LabelList::SideA       ? QStringLiteral("LblTotalA")
                             : which == LabelList::SideB ? QStringLiteral("LblTotalB")
                                                         : QStringLiteral("LblTotalMD"));
    auto* totals = new QHBoxLayout;
    totals->addStretch(1);
    totals->addWidget(new QLabel(Ui(totalCaption)));
    totals->addWidget(total);
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(lsv, 1);
    box->addLayout(totals);
    BuildMenu(which);
    connect(lsv, &QWidget::customContextMenuRequested, this, [this, which, lsv](const QPoint& pos) {
        const ListMenu& m = m_menus.at(which);
        m.m_paste->setEnabled(m_lists.CanPaste());
        // The position is relative to the viewport, which lies below the header; mapping it from
        // the list itself would open the menu too high.
        m.m_menu->popup(lsv->viewport()->mapToGlobal(pos));
    });
    connect(lsv, &LabelTrackList::rowsDropped, this,
            [this, which](int before, const QMimeData* data, LabelTrackList* source, int sourceRow) {
                RowsDropped(which, before, data, source, sourceRow);
            });
    return panel;
}

void LabelWindow::BuildMenu(LabelList which) {
    const QString p = which == LabelList::SideA ? QStringLiteral("PopA")
        : which == LabelList::SideB             ? QStringLiteral("PopB")
                                                : QStringLiteral("PopMD");
    ListMenu m;
    m.m_menu = new QMenu(this);
    m.m_menu->setObjectName(p);
    m.m_edit = Command(m.m_menu, "修正", p + QStringLiteral("Edit"));
    m.m_remove = Command(m.m_menu, "削除", p + QStringLiteral("Delete"));
    m.m_paste = Command(m.m_menu, "削除した曲の貼り付け", p + QStringLiteral("Paste"));
    m.m_clear = Command(m.m_menu, "全て削除", p + QStringLiteral("Clear"));
    if (which == LabelList::SideA)
        m.m_move = Command(m.m_menu, "Ｂ面へ移動", p + QStringLiteral("Move"));
    if (which == LabelList::SideB)
        m.m_move = Command(m.m_menu, "Ａ面へ移動", p + QStringLiteral("Move"));
    connect(m.m_edit, &QAction::triggered, this, [this, which] { PopEditClick(which); });
    connect(m.m_remove, &QAction::triggered, this, [this, which] { PopDeleteClick(which); });
    connect(m.m_paste, &QAction::triggered, this, [this, which] { PopPasteClick(which); });
    connect(m.m_clear, &QAction::triggered, this, [this, which] { PopClearClick(which); });
    // The MD list has no other side, so its m_move stays null and must be checked before use.
    if (m.m_move)
        connect(m.m_move, &QAction::triggered, this, [this, which] { PopMoveClick(which); });
    m_menus[which] = m;
}

// Redraws each shown list, since a move changes two of them. Only `which` gets a selection; the
// others lose theirs.
void LabelWindow::Sync(LabelList which, int select) {
    for (LabelList l : m_lists.Shown())
        List(l)->ShowRows(l == which ? select : -1);
    for (auto& [l, m] : m_menus)
        m.m_paste->setEnabled(m_lists.CanPaste());
    SyncTotals();
}

void LabelWindow::SyncTotals() {
    for (LabelList l : m_lists.Shown()) {
        QLabel* total = l == LabelList::SideA ? m_lblTotalA : l == LabelList::SideB ? m_lblTotalB : m_lblTotalMD;
        const int seconds = m_lists.TotalSeconds(l);
        total->setText(FromSjis(m_lists.TotalText(l)));
        const bool red = l == LabelList::Md && LabelLists::OverMdLength(seconds);
        // The empty style sheet takes the red away again once the total is back within the length.
        total->setStyleSheet(red ? QStringLiteral("color: red;") : QString());
    }
}

// The strip and the lists with their buttons are never enabled together. Leaving the mode empties
// the strip and sets m_editRow to -1, which makes BtnEditOKClick do nothing.
void LabelWindow::SetEditing(bool on) {
    m_lblNo->setEnabled(on);
    m_edtTitle->setEnabled(on);
    m_edtRemarks->setEnabled(on);
    m_btnEditOK->setEnabled(on);
    for (LabelList l : m_lists.Shown())
        List(l)->setEnabled(!on);
    m_btnOption->setEnabled(!on);
    m_btnPrint->setEnabled(!on);
    m_btnClose->setEnabled(!on);
    if (!on) {
        m_lblNo->clear();
        m_edtTitle->clear();
        m_edtRemarks->clear();
        m_editRow = -1;
    }
}

void LabelWindow::PopEditClick(LabelList which) {
    const int row = List(which)->SelectedRow();
    if (row < 0)
        return;
    // A reference into the model, read after SetEditing(true); that call only touches widgets
    // there, so the row stays as it was.
    const TrackRow& r = m_lists.Rows(which)[std::size_t(row)];
    m_editList = which;
    m_editRow = row;
    SetEditing(true);
    m_editRow = row;
    m_lblNo->setText(FromSjis(LabelLists::EditCaption(which, row)));
    m_edtTitle->setText(FromSjis(r.title));
    m_edtRemarks->setText(FromSjis(r.subArtist));
    m_edtTitle->setFocus();
}

void LabelWindow::BtnEditOKClick() {
    if (m_editRow < 0)
        return;
    // Kept aside because SetEditing(false) resets m_editRow, and Sync still needs it. The texts
    // must also be read before that call, which clears both boxes.
    const int row = m_editRow;
    m_lists.EditRow(m_editList, row, ToSjis(m_edtTitle->text()), ToSjis(m_edtRemarks->text()));
    SetEditing(false);
    Sync(m_editList, row);
}

void LabelWindow::PopDeleteClick(LabelList which) {
    const int row = List(which)->SelectedRow();
    if (row < 0)
        return;
    // The row to select next comes from Remove; ShowRows selects nothing if it is out of range.
    Sync(which, m_lists.Remove(which, row));
}

void LabelWindow::PopPasteClick(LabelList which) {
    const int before = List(which)->SelectedRow();
    if (!m_lists.PasteDeleted(which, before))
        return;
    // With row 2 selected, the paste goes before it and index 2 is selected. With no selection
    // `before` is -1, and the last row is selected: index 5 when the list now has 6 rows.
    Sync(which, before >= 0 ? before : m_lists.Count(which) - 1);
}

void LabelWindow::PopClearClick(LabelList which) {
    m_lists.Clear(which);
    Sync(which);
}

void LabelWindow::PopMoveClick(LabelList which) {
    const int row = List(which)->SelectedRow();
    if (row < 0 || !m_lists.MoveToOtherSide(which, row))
        return;
    // The row after the moved one takes its index. If the last of 4 rows was moved, min(3, 2)
    // selects row 2; if the list is now empty, min(0, -1) gives -1 and nothing is selected.
    Sync(which, std::min(row, m_lists.Count(which) - 1));
}

void LabelWindow::RowsDropped(LabelList which, int before, const QMimeData* data, LabelTrackList* source,
                              int sourceRow) {
    // Within this window the model already has the row, so the payload is not read. The return
    // below also covers a refused move, so that the row is not inserted as a copy instead.
    if (source) {
        const int at = m_lists.MoveRow(source->Which(), sourceRow, which, before);
        if (at >= 0)
            Sync(which, at);
        return;
    }
    const QByteArray bytes = data->data(QString::fromLatin1(kTrackRowsMimeType));
    const auto rows = DecodeTrackRows(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // Covers both a payload that cannot be decoded and one without rows.
    if (!rows || rows->empty())
        return;
    // Redraws only when at least one row went in. The selection falls on the drop place, or on the
    // last row when the drop was below the rows.
    if (m_lists.InsertRows(which, before, *rows) > 0)
        Sync(which, before >= 0 ? before : m_lists.Count(which) - 1);
}

} // namespace dm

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


QAction* Command(QMenu* menu, const char* text, const QString& name) {
    QAction* a = menu->addAction(Ui(text));
    a->setObjectName(name);
    return a;
}

} // namespace

LabelTrackList* LabelWindow::list(LabelList which) const {
    switch (which) {
    case LabelList::SideA: return m_lsvCstA;
    case LabelList::SideB: return m_lsvCstB;
    default: return m_lsvMD;
    }
}

QWidget* LabelWindow::buildList(LabelList which, const char* name, const char* totalCaption, QLabel*& total) {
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
    buildMenu(which);
    connect(lsv, &QWidget::customContextMenuRequested, this, [this, which, lsv](const QPoint& pos) {
        const ListMenu& m = m_menus.at(which);
        m.m_paste->setEnabled(m_lists.canPaste());
        m.m_menu->popup(lsv->viewport()->mapToGlobal(pos));
    });
    connect(lsv, &LabelTrackList::rowsDropped, this,
            [this, which](int before, const QMimeData* data, LabelTrackList* source, int sourceRow) {
                RowsDropped(which, before, data, source, sourceRow);
            });
    return panel;
}

void LabelWindow::buildMenu(LabelList which) {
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
    if (m.m_move)
        connect(m.m_move, &QAction::triggered, this, [this, which] { PopMoveClick(which); });
    m_menus[which] = m;
}

void LabelWindow::sync(LabelList which, int select) {
    for (LabelList l : m_lists.shown())
        list(l)->showRows(l == which ? select : -1);
    for (auto& [l, m] : m_menus)
        m.m_paste->setEnabled(m_lists.canPaste());
    syncTotals();
}

void LabelWindow::syncTotals() {
    for (LabelList l : m_lists.shown()) {
        QLabel* total = l == LabelList::SideA ? m_lblTotalA : l == LabelList::SideB ? m_lblTotalB : m_lblTotalMD;
        const int seconds = m_lists.totalSeconds(l);
        total->setText(FromSjis(m_lists.totalText(l)));
        const bool red = l == LabelList::Md && LabelLists::OverMdLength(seconds);
        total->setStyleSheet(red ? QStringLiteral("color: red;") : QString());
    }
}

void LabelWindow::setEditing(bool on) {
    m_lblNo->setEnabled(on);
    m_edtTitle->setEnabled(on);
    m_edtRemarks->setEnabled(on);
    m_btnEditOK->setEnabled(on);
    for (LabelList l : m_lists.shown())
        list(l)->setEnabled(!on);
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
    const int row = list(which)->selectedRow();
    if (row < 0)
        return;
    const TrackRow& r = m_lists.rows(which)[std::size_t(row)];
    m_editList = which;
    m_editRow = row;
    setEditing(true);
    m_editRow = row;
    m_lblNo->setText(FromSjis(LabelLists::EditCaption(which, row)));
    m_edtTitle->setText(FromSjis(r.title));
    m_edtRemarks->setText(FromSjis(r.subArtist));
    m_edtTitle->setFocus();
}

void LabelWindow::BtnEditOKClick() {
    if (m_editRow < 0)
        return;
    const int row = m_editRow;
    m_lists.editRow(m_editList, row, ToSjis(m_edtTitle->text()), ToSjis(m_edtRemarks->text()));
    setEditing(false);
    sync(m_editList, row);
}

void LabelWindow::PopDeleteClick(LabelList which) {
    const int row = list(which)->selectedRow();
    if (row < 0)
        return;
    sync(which, m_lists.remove(which, row));
}

void LabelWindow::PopPasteClick(LabelList which) {
    const int before = list(which)->selectedRow();
    if (!m_lists.pasteDeleted(which, before))
        return;
    sync(which, before >= 0 ? before : m_lists.count(which) - 1);
}

void LabelWindow::PopClearClick(LabelList which) {
    m_lists.clear(which);
    sync(which);
}

void LabelWindow::PopMoveClick(LabelList which) {
    const int row = list(which)->selectedRow();
    if (row < 0 || !m_lists.moveToOtherSide(which, row))
        return;
    sync(which, std::min(row, m_lists.count(which) - 1));
}

void LabelWindow::RowsDropped(LabelList which, int before, const QMimeData* data, LabelTrackList* source,
                              int sourceRow) {
    if (source) {
        const int at = m_lists.moveRow(source->which(), sourceRow, which, before);
        if (at >= 0)
            sync(which, at);
        return;
    }
    const QByteArray bytes = data->data(QString::fromLatin1(kTrackRowsMimeType));
    const auto rows = DecodeTrackRows(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!rows || rows->empty())
        return;
    if (m_lists.insertRows(which, before, *rows) > 0)
        sync(which, before >= 0 ? before : m_lists.count(which) - 1);
}

} // namespace dm

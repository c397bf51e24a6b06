// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/ui/match_chooser_dialog.h"

#include "core/sjis.h"
#include "desktop/message_box.h"
#include "desktop/ui/qt_sjis.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>


namespace dm {

namespace {


// The small CD before each row.
QIcon CdIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(8, 8), 8);
    g.setColorAt(0.0, QColor(230, 230, 240));
    g.setColorAt(0.6, QColor(170, 190, 220));
    g.setColorAt(1.0, QColor(120, 130, 170));
    p.setBrush(g);
    p.setPen(QColor(90, 90, 110));
    // The half pixel inset puts the one pixel outline on pixel centres and inside the 16 by 16
    // area: 0.5 + 15 = 15.5.
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6, 6, 4, 4));
    return QIcon(pm);
}

} // namespace

MatchChooserDialog::MatchChooserDialog(MessageBox& messages, QWidget* parent) : QDialog(parent), m_messages(messages) {
    setObjectName("FrmResult");
    setWindowTitle(QString::fromUtf8("[ＣＤ検索結果]"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    m_guideLabel =
        new QLabel(QString::fromUtf8("複数のタイトルが見つかりました。登録するものを選択して下さい。"), this);
    m_guideLabel->setObjectName(QStringLiteral("LblGuide"));
    m_guideLabel->setTextFormat(Qt::PlainText);
    m_guideLabel->setStyleSheet("color: blue;");

    m_matchList = new QTreeWidget(this);
    m_matchList->setObjectName("LsvSearchResult");
    m_matchList->setRootIsDecorated(false);
    m_matchList->setItemsExpandable(false);
    m_matchList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_matchList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_matchList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row order must stay that of the vector given to SetRows, because ChosenRow() hands back a
    // plain index into it; sorting the view would break that match.
    m_matchList->setSortingEnabled(false);
    m_matchList->setAllColumnsShowFocus(true);
    m_matchList->setHeaderLabels({QString::fromUtf8("タイトル"), QString::fromUtf8("アーティスト"),
                                  QString::fromUtf8("カテゴリー"), QStringLiteral("DiscID"), QString::fromUtf8("国"),
                                  QString::fromUtf8("発売日"), QString::fromUtf8("形式")});
    m_matchList->header()->setSectionsClickable(false);
    m_matchList->header()->setStretchLastSection(false);
    m_matchList->setColumnWidth(0, 190);
    m_matchList->setColumnWidth(1, 110);
    m_matchList->setColumnWidth(2, 100);
    // The DiscID column is there for the choice, not for the eye.
    m_matchList->setColumnHidden(3, true);
    // What tells pressings apart, shown when a source gives it.
    m_matchList->setColumnWidth(4, 40);
    m_matchList->setColumnWidth(5, 80);
    m_matchList->setColumnWidth(6, 100);
    for (int c = 4; c <= 6; ++c)
        m_matchList->setColumnHidden(c, true);
    // A double click confirms like OK; its first press has already selected the row that
    // BBtnCdSelectClick reads.
    connect(m_matchList, &QTreeWidget::itemDoubleClicked, this, [this] { BBtnCdSelectClick(); });

    m_selectButton = new QPushButton(QStringLiteral("OK"), this);
    m_selectButton->setObjectName(QStringLiteral("BBtnCdSelect"));
    m_selectButton->setDefault(true);
    m_selectButton->setAutoDefault(true);
    m_cancelButton = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    m_cancelButton->setObjectName(QStringLiteral("BBtnCdCancel"));
    m_selectButton->setFixedSize(89, 25);
    m_cancelButton->setFixedSize(89, 25);
    connect(m_selectButton, &QPushButton::clicked, this, &MatchChooserDialog::BBtnCdSelectClick);
    connect(m_cancelButton, &QPushButton::clicked, this, &MatchChooserDialog::BBtnCdCancelClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_selectButton);
    buttons->addSpacing(24);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_guideLabel);
    layout->addWidget(m_matchList);
    layout->addLayout(buttons);
    resize(440, 260);
}

// Replaces the whole list and decides anew whether columns 4 to 6 show. It leaves m_chosen alone,
// so call it before a choice is made.
void MatchChooserDialog::SetRows(const std::vector<QueryMatch>& rows) {
    m_matchList->clear();
    const QIcon icon = CdIcon();
    bool details = false;
    for (const QueryMatch& r : rows) {
        // Given the tree as parent, the item is appended to it and owned by it, so item i matches
        // rows[i]. The texts follow the header order, with the DiscID at column 3, where
        // FoundDiscID() reads it.
        auto* item = new QTreeWidgetItem(m_matchList,
                                         {FromSjis(r.title), FromSjis(r.artist), FromSjis(r.category),
                                          QString::fromStdString(r.discId), FromSjis(r.country), FromSjis(r.date),
                                          FromSjis(r.format)});
        item->setIcon(0, icon);
        // One row with a country, date or format is enough to show all three columns.
        details = details || !r.country.empty() || !r.date.empty() || !r.format.empty();
    }
    for (int c = 4; c <= 6; ++c)
        m_matchList->setColumnHidden(c, !details);
    // The columns now need 190 + 110 + 100 + 40 + 80 + 100 = 620 pixels; 670 leaves 50 for what
    // surrounds them. A wider window keeps its size.
    if (details && width() < 670)
        resize(670, height());
}

// The text "1f" gives 31. No choice, a missing item and text that is not a hexadecimal number of
// at most 32 bits give 0, so 0 cannot be told from a real ID of 0.
uint32_t MatchChooserDialog::FoundDiscID() const {
    if (!m_chosen)
        return 0;
    const QTreeWidgetItem* item = m_matchList->topLevelItem(int(*m_chosen));
    bool ok = false;
    const uint32_t id = item ? item->text(3).toUInt(&ok, 16) : 0;
    return ok ? id : 0;
}

void MatchChooserDialog::BBtnCdSelectClick() {
    const QList<QTreeWidgetItem*> selected = m_matchList->selectedItems();
    // Without a selection the dialog stays open and ChooserDone stays as it was; the answer to the
    // message is not used.
    if (selected.isEmpty()) {
        m_messages.MsgBox(Sjis("ＣＤが選択されていません。"), "", "", mkWarning, MsgButtons::OkCancel);
        return;
    }
    m_chosen = std::size_t(m_matchList->indexOfTopLevelItem(selected.front()));
    ChooserDone = true;
    accept();
}

void MatchChooserDialog::BBtnCdCancelClick() { reject(); }

// The cancel button, Escape, the close box and ResultChooser::Cancel() end here, so clearing
// m_chosen in this one place makes ChosenRow() empty for them.
void MatchChooserDialog::reject() {
    m_chosen.reset();
    ChooserDone = true;
    QDialog::reject();
}

std::optional<std::size_t> ResultChooser::Choose(const std::vector<QueryMatch>& rows) {
    if (m_cancelled)
        return std::nullopt;
    MatchChooserDialog form(m_messages, m_parent);
    form.SetRows(rows);
    // exec() blocks, so the call is queued and runs from its event loop. With the form as context
    // it is dropped if the form goes first.
    if (onShow)
        QTimer::singleShot(0, &form, [this, &form] { onShow(form); });
    // Set only while exec() runs, so that Cancel(), called from an event in between, can reach the
    // form.
    m_open = &form;
    form.exec();
    m_open = nullptr;
    // Cancel() may have come during exec(); it wins over a row already confirmed.
    if (m_cancelled)
        return std::nullopt;
    return form.ChosenRow();
}

// Nothing clears m_cancelled again, so this ResultChooser is finished for good.
void ResultChooser::Cancel() {
    m_cancelled = true;
    if (m_open)
        m_open->BBtnCdCancelClick();
}

} // namespace dm

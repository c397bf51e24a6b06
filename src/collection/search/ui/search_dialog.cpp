// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/ui/search_dialog.h"

#include "collection/search/search_texts.h"
#include "desktop/ui/named_widget.h"
#include "desktop/ui/qt_sjis.h"
#include "desktop/ui/window_buttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dm {

namespace {

// Picture 2 of the category list: a tick; unchecked rows show an empty
// picture of the same size, so the names stay in line.
QIcon CheckPicture(bool checked) {
    QPixmap pm(16, 16);
    // A new pixmap has undefined contents, so it is cleared even when no tick follows.
    pm.fill(Qt::transparent);
    if (checked) {
        // The painter lives only in this block, so it has finished with pm before the icon is made
        // from it.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    }
    return QIcon(pm);
}

} // namespace

// Builds the widgets, connects them to m_model and lays them out; ShowModel comes last because it
// writes to the widgets created here. Clicks change the model at once, while the search text is
// read only when TakeState asks for it.
SearchDialog::SearchDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmFind"));
    // Fixed single border with the close box only.
    SetTitleButtons(this, TitleButtons::CloseOnly);
    setModal(false);

    m_rdbArtCD = Named(new QRadioButton(Ui("ｱｰﾃｨｽﾄ名からCD")), "RdbArtCD");
    m_rdbArtMusic = Named(new QRadioButton(Ui("ｱｰﾃｨｽﾄ名から曲")), "RdbArtMusic");
    m_rdbMusicCD = Named(new QRadioButton(Ui("曲名からCD")), "RdbMusicCD");
    m_rdbCDName = Named(new QRadioButton(Ui("CD名からCD")), "RdbCDName");
    m_chkCategory = Named(new QCheckBox(Ui("ｶﾃｺﾞﾘｰを絞る")), "ChkCategory");
    m_chkFullName = Named(new QCheckBox(Ui("ﾌﾙﾈｰﾑで探す")), "ChkFullName");
    m_chkSort = Named(new QCheckBox(Ui("ｿｰﾄする")), "ChkSort");
    m_lsvCategory = Named(new QTreeWidget, "LsvCategory");
    m_cboFind = Named(new QComboBox, "CboFind");
    m_bBtnOK = Named(new QPushButton(Ui("OK")), "BBtnOK");
    m_bBtnCansel = Named(new QPushButton(Ui("ｷｬﾝｾﾙ")), "BBtnCansel");

    // The group makes the four buttons exclusive; ShowModel relies on that when it sets them.
    auto* modes = new QButtonGroup(this);
    const std::pair<QRadioButton*, SearchMode> radios[] = {{m_rdbArtCD, SearchMode::ArtistCd},
                                                           {m_rdbArtMusic, SearchMode::ArtistSong},
                                                           {m_rdbMusicCD, SearchMode::SongCd},
                                                           {m_rdbCDName, SearchMode::TitleCd}};
    for (const auto& [radio, mode] : radios) {
        modes->addButton(radio);
        // clicked comes from the user and not from setChecked, so ShowModel can set the buttons
        // without writing back into the model. The mode is copied into the handler, which outlives
        // the loop.
        connect(radio, &QRadioButton::clicked, this, [this, m = mode] {
            m_model.mode = m;
            FocusText();
        });
    }
    // The pointer to member lets one helper serve three switches. box and flag are captured by
    // value because the handler outlives this call.
    auto check = [this](QCheckBox* box, bool SearchDialogModel::*flag) {
        connect(box, &QCheckBox::clicked, this, [this, box, flag] {
            m_model.*flag = box->isChecked();
            FocusText();
        });
    };
    check(m_chkCategory, &SearchDialogModel::restrictCategories);
    check(m_chkFullName, &SearchDialogModel::fullName);
    check(m_chkSort, &SearchDialogModel::sort);

    m_lsvCategory->setColumnCount(1);
    m_lsvCategory->setHeaderLabels({Ui("カテゴリー一覧")});
    m_lsvCategory->setRootIsDecorated(false);
    m_lsvCategory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lsvCategory->setFixedSize(160, 250); // the twelve Japanese names without scrolling
    connect(m_lsvCategory, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { CategoryClicked(item); });

    m_cboFind->setEditable(true);
    m_cboFind->setInsertPolicy(QComboBox::NoInsert); // the history is ours
    // What the user types is what is searched: no inline completion from
    // the history (which would also re-case it); the history stays in the
    // drop-down.
    m_cboFind->setCompleter(nullptr);
    m_cboFind->setMinimumWidth(300);
    m_bBtnOK->setDefault(true); // Enter in the search text runs the search
    // The button's signal is passed straight on as searchRequested. The dialog does not close
    // itself here, so the receiver can leave it open when the text is blank.
    connect(m_bBtnOK, &QPushButton::clicked, this, &SearchDialog::searchRequested);
    connect(m_bBtnCansel, &QPushButton::clicked, this, &QDialog::close);

    auto* modeBox = new QGroupBox;
    auto* modeLayout = new QVBoxLayout(modeBox);
    // The casts give the braced list one common element type; its order is the order on screen.
    for (QWidget* w : {static_cast<QWidget*>(m_rdbArtCD), static_cast<QWidget*>(m_rdbArtMusic),
                       static_cast<QWidget*>(m_rdbMusicCD), static_cast<QWidget*>(m_rdbCDName)})
        modeLayout->addWidget(w);
    auto* left = new QVBoxLayout;
    left->addWidget(modeBox);
    left->addWidget(m_chkCategory);
    left->addWidget(m_chkFullName);
    left->addWidget(m_chkSort);
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(m_lsvCategory);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_bBtnOK);
    buttons->addWidget(m_bBtnCansel);
    // Installed on the dialog, this layout makes the widgets, created without a parent, children
    // of the dialog, which then deletes them.
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(m_cboFind);
    all->addLayout(buttons);
    // The dialog takes the size its contents ask for and can't be resized by the user.
    all->setSizeConstraint(QLayout::SetFixedSize);

    ShowModel();
}

void SearchDialog::OpenForScope(SearchScope scope) {
    if (isVisible())
        close();
    setWindowTitle(Ui(std::string(SearchDialogCaption(scope)).c_str()));
    // The Western collection is searched in half-width letters.
    m_cboFind->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, scope != SearchScope::Western);
    // When Open returns false the widgets are left alone, so the text typed last time is still
    // there.
    if (m_model.Open(scope))
        ShowModel();
    show();
    raise();
    activateWindow();
    FocusText();
}

const SearchDialogModel& SearchDialog::TakeState() {
    // Typing does not reach the model by itself, so text read through Model() can be out of date
    // until this runs. The returned reference is to the live model and shows later changes too.
    m_model.text = ToSjis(m_cboFind->currentText());
    return m_model;
}

void SearchDialog::RememberText() {
    // Must come first: FillHistory rewrites the edit field from the model and would otherwise
    // bring back an older text.
    TakeState();
    m_model.Remember(m_model.text);
    FillHistory();
}

void SearchDialog::FocusText() {
    m_cboFind->setFocus();
    // With everything selected, the next key typed replaces the old text.
    m_cboFind->lineEdit()->selectAll();
}

void SearchDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // This event comes both on gaining and on losing activation; only the gain may move the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FocusText();
}

void SearchDialog::ShowModel() {
    const std::pair<QRadioButton*, SearchMode> radios[] = {{m_rdbArtCD, SearchMode::ArtistCd},
                                                           {m_rdbArtMusic, SearchMode::ArtistSong},
                                                           {m_rdbMusicCD, SearchMode::SongCd},
                                                           {m_rdbCDName, SearchMode::TitleCd}};
    for (const auto& [radio, mode] : radios)
        radio->setChecked(m_model.mode == mode);
    m_chkCategory->setChecked(m_model.restrictCategories);
    m_chkFullName->setChecked(m_model.fullName);
    m_chkSort->setChecked(m_model.sort);
    FillCategories();
    FillHistory();
}

void SearchDialog::FillCategories() {
    m_lsvCategory->clear();
    const auto& names = m_model.Categories();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Passing the list to the constructor appends the item and makes the list its owner, so
        // clear() above deletes the earlier ones.
        auto* item = new QTreeWidgetItem(m_lsvCategory, {FromSjis(names[i])});
        item->setIcon(0, CheckPicture(m_model.Checked(i)));
        // The category's index travels with the item; CategoryClicked reads it back to find the
        // model's entry.
        item->setData(0, Qt::UserRole, int(i));
    }
}

void SearchDialog::FillHistory() {
    const QString text = FromSjis(m_model.text);
    m_cboFind->clear();
    for (const std::string& h : m_model.History())
        m_cboFind->addItem(FromSjis(h));
    // This has to come last: clear() empties the edit field, and the first item added to an empty
    // box becomes current and puts its own text there.
    m_cboFind->setEditText(text);
}

void SearchDialog::CategoryClicked(QTreeWidgetItem* item) {
    const auto row = std::size_t(item->data(0, Qt::UserRole).toInt());
    m_model.ToggleCategory(row);
    // Only the clicked row gets a new picture; the list is not rebuilt, so its scroll position
    // stays.
    item->setIcon(0, CheckPicture(m_model.Checked(row)));
    // Read back from the model, so the switch agrees with it after the toggle.
    m_chkCategory->setChecked(m_model.restrictCategories);
    // The tick alone shows the choice; a highlighted row could be taken for a second kind of mark.
    m_lsvCategory->clearSelection();
}

} // namespace dm

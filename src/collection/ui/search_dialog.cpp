// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/ui/search_dialog.h"

#include "collection/search/search_texts.h"
#include "collection/ui/qt_sjis.h"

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
    // A new QPixmap has undefined content, so it is cleared even when no tick is drawn.
    pm.fill(Qt::transparent);
    if (checked) {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    }
    return QIcon(pm);
}

// Returns the widget it has named, with its own type, so creating, naming and storing it fit in
// one expression.
template <typename W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

// Builds the widgets, connects them to m_model and then fills them from it. The widgets are
// created without a parent; the layouts installed on the dialog and on modeBox take them over, and
// the dialog deletes them.
SearchDialog::SearchDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmFind"));
    // Fixed single border with the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);

    RdbArtCD = Named(new QRadioButton(Ui("ｱｰﾃｨｽﾄ名からCD")), "RdbArtCD");
    RdbArtMusic = Named(new QRadioButton(Ui("ｱｰﾃｨｽﾄ名から曲")), "RdbArtMusic");
    RdbMusicCD = Named(new QRadioButton(Ui("曲名からCD")), "RdbMusicCD");
    RdbCDName = Named(new QRadioButton(Ui("CD名からCD")), "RdbCDName");
    ChkCategory = Named(new QCheckBox(Ui("ｶﾃｺﾞﾘｰを絞る")), "ChkCategory");
    ChkFullName = Named(new QCheckBox(Ui("ﾌﾙﾈｰﾑで探す")), "ChkFullName");
    ChkSort = Named(new QCheckBox(Ui("ｿｰﾄする")), "ChkSort");
    LsvCategory = Named(new QTreeWidget, "LsvCategory");
    CboFind = Named(new QComboBox, "CboFind");
    BBtnOK = Named(new QPushButton(Ui("OK")), "BBtnOK");
    BBtnCansel = Named(new QPushButton(Ui("ｷｬﾝｾﾙ")), "BBtnCansel");

    auto* modes = new QButtonGroup(this);
    const std::pair<QRadioButton*, SearchMode> radios[] = {{RdbArtCD, SearchMode::ArtistCd},
                                                           {RdbArtMusic, SearchMode::ArtistSong},
                                                           {RdbMusicCD, SearchMode::SongCd},
                                                           {RdbCDName, SearchMode::TitleCd}};
    for (const auto& [radio, mode] : radios) {
        modes->addButton(radio);
        // clicked() reports user action and not setChecked(), so showModel() can set the buttons
        // without writing back to the model. The mode is copied into the lambda, which runs long
        // after this loop has ended.
        connect(radio, &QRadioButton::clicked, this, [this, m = mode] {
            m_model.mode = m;
            focusText();
        });
    }
    // One handler serves the three check boxes: the pointer to member says which flag of the model
    // a box writes. Box and pointer are captured by value, as both are gone from this scope when
    // the handler runs.
    auto check = [this](QCheckBox* box, bool SearchDialogModel::*flag) {
        connect(box, &QCheckBox::clicked, this, [this, box, flag] {
            m_model.*flag = box->isChecked();
            focusText();
        });
    };
    check(ChkCategory, &SearchDialogModel::restrictCategories);
    check(ChkFullName, &SearchDialogModel::fullName);
    check(ChkSort, &SearchDialogModel::sort);

    LsvCategory->setColumnCount(1);
    LsvCategory->setHeaderLabels({Ui("カテゴリー一覧")});
    LsvCategory->setRootIsDecorated(false);
    LsvCategory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LsvCategory->setFixedSize(160, 250); // the twelve Japanese names without scrolling
    connect(LsvCategory, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { categoryClicked(item); });

    CboFind->setEditable(true);
    CboFind->setInsertPolicy(QComboBox::NoInsert); // the history is ours
    CboFind->setMinimumWidth(300);
    BBtnOK->setDefault(true); // Enter in the search text runs the search
    connect(BBtnOK, &QPushButton::clicked, this, &SearchDialog::searchRequested);
    connect(BBtnCansel, &QPushButton::clicked, this, &QDialog::close);

    auto* modeBox = new QGroupBox;
    auto* modeLayout = new QVBoxLayout(modeBox);
    for (QWidget* w : {static_cast<QWidget*>(RdbArtCD), static_cast<QWidget*>(RdbArtMusic),
                       static_cast<QWidget*>(RdbMusicCD), static_cast<QWidget*>(RdbCDName)})
        modeLayout->addWidget(w);
    auto* left = new QVBoxLayout;
    left->addWidget(modeBox);
    left->addWidget(ChkCategory);
    left->addWidget(ChkFullName);
    left->addWidget(ChkSort);
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(LsvCategory);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BBtnOK);
    buttons->addWidget(BBtnCansel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(CboFind);
    all->addLayout(buttons);
    // Ties the dialog to the size its layout asks for, so it cannot be resized.
    all->setSizeConstraint(QLayout::SetFixedSize);

    // Comes last, because it writes to every input widget created above.
    showModel();
}

void SearchDialog::openForScope(SearchScope scope) {
    if (isVisible())
        close();
    setWindowTitle(Ui(std::string(SearchDialogCaption(scope)).c_str()));
    // The Western collection is searched in half-width letters.
    CboFind->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, scope != SearchScope::Western);
    // The widgets are refilled only if open() returns true. Otherwise they keep what they show,
    // including text that was typed but not yet taken into the model.
    if (m_model.open(scope))
        showModel();
    show();
    raise();
    activateWindow();
    focusText();
}

// Fetches just the text, since mode, flags and categories reach the model at the moment they are
// clicked. The result refers to m_model itself, so later clicks show through it.
const SearchDialogModel& SearchDialog::takeState() {
    m_model.text = FromQ(CboFind->currentText());
    return m_model;
}

// The typed text has to be taken over first: both the new history entry and the text that
// fillHistory() puts back come from m_model.text.
void SearchDialog::rememberText() {
    takeState();
    m_model.remember(m_model.text);
    fillHistory();
}

// With the old text selected, the next key typed replaces it.
void SearchDialog::focusText() {
    CboFind->setFocus();
    CboFind->lineEdit()->selectAll();
}

void SearchDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // ActivationChange arrives on losing activation as well as on gaining it, hence the second
    // test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        focusText();
}

void SearchDialog::showModel() {
    const std::pair<QRadioButton*, SearchMode> radios[] = {{RdbArtCD, SearchMode::ArtistCd},
                                                           {RdbArtMusic, SearchMode::ArtistSong},
                                                           {RdbMusicCD, SearchMode::SongCd},
                                                           {RdbCDName, SearchMode::TitleCd}};
    // In an exclusive group, unchecking the checked button has no effect. Going from ArtistCd to
    // SongCd, the first pass leaves RdbArtCD checked, and checking RdbMusicCD in the third pass
    // releases it.
    for (const auto& [radio, mode] : radios)
        radio->setChecked(m_model.mode == mode);
    ChkCategory->setChecked(m_model.restrictCategories);
    ChkFullName->setChecked(m_model.fullName);
    ChkSort->setChecked(m_model.sort);
    fillCategories();
    fillHistory();
}

void SearchDialog::fillCategories() {
    LsvCategory->clear();
    const auto& names = m_model.categories();
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* item = new QTreeWidgetItem(LsvCategory, {ToQ(names[i])});
        item->setIcon(0, CheckPicture(m_model.checked(i)));
        // The index into the model's categories travels with the item, so categoryClicked() can
        // find its entry again.
        item->setData(0, Qt::UserRole, int(i));
    }
}

// Rebuilding the list disturbs the edit field: clear() empties it and the first item added becomes
// current. The text is therefore set again at the end, from the model and not from the box.
void SearchDialog::fillHistory() {
    const QString text = ToQ(m_model.text);
    CboFind->clear();
    for (const std::string& h : m_model.history())
        CboFind->addItem(ToQ(h));
    CboFind->setEditText(text);
}

void SearchDialog::categoryClicked(QTreeWidgetItem* item) {
    const auto row = std::size_t(item->data(0, Qt::UserRole).toInt());
    m_model.toggleCategory(row);
    item->setIcon(0, CheckPicture(m_model.checked(row)));
    // Read back from the model, so the box follows if the toggle changed the flag. The tick shows
    // the state of a category, so the row highlight is removed.
    ChkCategory->setChecked(m_model.restrictCategories);
    LsvCategory->clearSelection();
}

} // namespace dm

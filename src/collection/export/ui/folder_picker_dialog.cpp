// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/ui/folder_picker_dialog.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

namespace dm {

FolderPickerDialog::FolderPickerDialog(int tag, const QString& startPath, QWidget* parent)
    : QDialog(parent), FolderTreeView(new QTreeView(this)), BtnOK(new QPushButton(QStringLiteral("OK"), this)),
      BtnCancel(new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this)), m_tag(tag), m_model(new QFileSystemModel(this)) {
    setObjectName(QStringLiteral("FrmFldSel"));
    setWindowTitle(QString::fromUtf8("[フォルダー選択]"));
    setModal(true);
    resize(420, 460);

    // Folder mode shows hidden folders too: the data folders live under
    // ~/.local/share.
    QDir::Filters filters = QDir::AllDirs | QDir::NoDotAndDotDot;
    filters |= tag == kFileTag ? QDir::Files : QDir::Hidden;
    m_model->setFilter(filters);
    m_model->setReadOnly(true);
    m_model->setRootPath(QStringLiteral("/"));

    FolderTreeView->setObjectName(QStringLiteral("FolderTreeView"));
    FolderTreeView->setModel(m_model);
    for (int c = 1; c < m_model->columnCount(); ++c)
        FolderTreeView->hideColumn(c);
    FolderTreeView->header()->hide();
    FolderTreeView->setSelectionMode(QAbstractItemView::SingleSelection);

    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FolderTreeView, 1);
    layout->addLayout(buttons);

    connect(FolderTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { keepPath(current); });
    connect(FolderTreeView, &QTreeView::clicked, this, &FolderPickerDialog::keepPath);
    connect(FolderTreeView, &QTreeView::doubleClicked, this, &FolderPickerDialog::keepPath);
    // Folders are listed in the background: keep the item the picker opened
    // at in view while the folders on its way fill in, until the user
    // chooses another.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, &FolderPickerDialog::showChosen, Qt::QueuedConnection);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &FolderPickerDialog::showChosen, Qt::QueuedConnection);
    connect(FolderTreeView, &QTreeView::pressed, this, [this] { m_followChosen = false; });
    connect(FolderTreeView, &QTreeView::expanded, this, [this] {
        if (isVisible())
            m_followChosen = false;
    });
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    if (!startPath.isEmpty()) {
        choosePath(startPath);
    } else {
        // Nothing chosen yet; the tree shows the home folder to start from.
        const QModelIndex home = m_model->index(QDir::homePath());
        for (QModelIndex i = home; i.isValid(); i = i.parent())
            FolderTreeView->expand(i);
        FolderTreeView->scrollTo(home);
    }
}

void FolderPickerDialog::keepPath(const QModelIndex& index) {
    if (index.isValid())
        m_chosen = m_model->filePath(index);
}

void FolderPickerDialog::choosePath(const QString& path) {
    QString clean = QDir::cleanPath(path);
    // An options field holds a folder that may be gone: open at the
    // nearest folder that still exists.
    while (!clean.isEmpty() && clean != QLatin1String("/") && !QFileInfo::exists(clean))
        clean = QFileInfo(clean).path();
    const QModelIndex index = m_model->index(clean.isEmpty() ? QStringLiteral("/") : clean);
    if (!index.isValid())
        return;
    for (QModelIndex i = index.parent(); i.isValid(); i = i.parent())
        FolderTreeView->expand(i);
    FolderTreeView->setCurrentIndex(index);
    FolderTreeView->scrollTo(index);
    m_chosen = m_model->filePath(index);
}

std::optional<QString> FolderPickerDialog::answer() const {
    if (m_chosen.isEmpty())
        return std::nullopt;
    if (m_tag == kFileTag || m_chosen.endsWith(QLatin1Char('/')))
        return m_chosen;
    return m_chosen + QLatin1Char('/');
}

void FolderPickerDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QMetaObject::invokeMethod(this, &FolderPickerDialog::showChosen, Qt::QueuedConnection);
}

void FolderPickerDialog::showChosen() {
    if (m_followChosen && FolderTreeView->currentIndex().isValid())
        FolderTreeView->scrollTo(FolderTreeView->currentIndex(), QAbstractItemView::PositionAtCenter);
}

std::optional<QString> FolderPickerDialog::PickFile(QWidget* parent) {
    FolderPickerDialog picker(kFileTag, QString(), parent);
    picker.setWindowTitle(QString::fromUtf8("ファイル選択"));
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.answer();
}

std::optional<QString> FolderPickerDialog::PickFolder(int tag, const QString& current, QWidget* parent) {
    FolderPickerDialog picker(tag, current, parent);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.answer();
}

} // namespace dm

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

// Lets the user choose a file or folder from a tree over QFileSystemModel and remembers the choice
// as a path in m_chosen. Tree signals reach it through KeepPath, a given start path through
// ChoosePath, and Answer shapes it by the tag once the dialog is accepted. Because the model lists
// folders in the background, ShowChosen scrolls back to the current item after each load until
// m_followChosen is cleared by the user's own action.
FolderPickerDialog::FolderPickerDialog(int tag, const QString& startPath, QWidget* parent)
    : QDialog(parent), m_folderTreeView(new QTreeView(this)), m_btnOK(new QPushButton(QStringLiteral("OK"), this)),
      m_btnCancel(new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this)), m_tag(tag), m_model(new QFileSystemModel(this)) {
    setObjectName(QStringLiteral("FrmFldSel"));
    setWindowTitle(QString::fromUtf8("[フォルダー選択]"));
    setModal(true);
    resize(420, 460);

    // Folder mode shows hidden folders too: the data folders live under
    // ~/.local/share.
    QDir::Filters filters = QDir::AllDirs | QDir::NoDotAndDotDot;
    // File mode adds files but not hidden entries; every other tag adds hidden folders and no
    // files.
    filters |= tag == kFileTag ? QDir::Files : QDir::Hidden;
    m_model->setFilter(filters);
    // Keeps the tree from renaming, moving or deleting anything on disk.
    m_model->setReadOnly(true);
    m_model->setRootPath(QStringLiteral("/"));

    m_folderTreeView->setObjectName(QStringLiteral("FolderTreeView"));
    m_folderTreeView->setModel(m_model);
    // Column 0 is the name; the size, type and date columns are hidden.
    for (int c = 1; c < m_model->columnCount(); ++c)
        m_folderTreeView->hideColumn(c);
    m_folderTreeView->header()->hide();
    m_folderTreeView->setSelectionMode(QAbstractItemView::SingleSelection);

    m_btnOK->setObjectName(QStringLiteral("BtnOK"));
    m_btnOK->setDefault(true);
    m_btnCancel->setObjectName(QStringLiteral("BtnCancel"));
    m_btnCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_folderTreeView, 1);
    layout->addLayout(buttons);

    // This also catches moves made with the keyboard. It must come after setModel, which gives the
    // view a new selection model.
    connect(m_folderTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { KeepPath(current); });
    // Clicking the item that is already current changes nothing, so currentChanged alone would
    // miss it.
    connect(m_folderTreeView, &QTreeView::clicked, this, &FolderPickerDialog::KeepPath);
    connect(m_folderTreeView, &QTreeView::doubleClicked, this, &FolderPickerDialog::KeepPath);
    // Folders are listed in the background: keep the item the picker opened
    // at in view while the folders on its way fill in, until the user
    // chooses another.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, &FolderPickerDialog::ShowChosen, Qt::QueuedConnection);
    // Queued, so the scroll runs after the view has dealt with the same signal.
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &FolderPickerDialog::ShowChosen, Qt::QueuedConnection);
    connect(m_folderTreeView, &QTreeView::pressed, this, [this] { m_followChosen = false; });
    connect(m_folderTreeView, &QTreeView::expanded, this, [this] {
        // The constructor expands folders itself before the dialog is shown; those must not count
        // as the user's choice.
        if (isVisible())
            m_followChosen = false;
    });
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    if (!startPath.isEmpty()) {
        ChoosePath(startPath);
    } else {
        // Nothing chosen yet; the tree shows the home folder to start from.
        const QModelIndex home = m_model->index(QDir::homePath());
        // An item shows only when all its ancestors are open, so the whole chain up to the root is
        // expanded.
        for (QModelIndex i = home; i.isValid(); i = i.parent())
            m_folderTreeView->expand(i);
        m_folderTreeView->scrollTo(home);
    }
}

void FolderPickerDialog::KeepPath(const QModelIndex& index) {
    // An invalid index, as when the current item goes away, keeps the last path.
    if (index.isValid())
        m_chosen = m_model->filePath(index);
}

void FolderPickerDialog::ChoosePath(const QString& path) {
    QString clean = QDir::cleanPath(path);
    // An options field holds a folder that may be gone: open at the
    // nearest folder that still exists.
    while (!clean.isEmpty() && clean != QLatin1String("/") && !QFileInfo::exists(clean))
        clean = QFileInfo(clean).path();
    // With "/data/old/x" given and only "/data" left, the loop steps through "/data/old" to
    // "/data". An empty path opens at "/".
    const QModelIndex index = m_model->index(clean.isEmpty() ? QStringLiteral("/") : clean);
    if (!index.isValid())
        return;
    // Starts at the parent, so the chosen item itself is not expanded.
    for (QModelIndex i = index.parent(); i.isValid(); i = i.parent())
        m_folderTreeView->expand(i);
    m_folderTreeView->setCurrentIndex(index);
    m_folderTreeView->scrollTo(index);
    // Set here as well because setCurrentIndex sends no signal when the item is already current.
    m_chosen = m_model->filePath(index);
}

std::optional<QString> FolderPickerDialog::Answer() const {
    if (m_chosen.isEmpty())
        return std::nullopt;
    // For a folder tag "/music" becomes "/music/" while "/" stays as it is; the file tag returns
    // the path unchanged, even if a folder was chosen.
    if (m_tag == kFileTag || m_chosen.endsWith(QLatin1Char('/')))
        return m_chosen;
    return m_chosen + QLatin1Char('/');
}

void FolderPickerDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // Queued, so the scroll waits until the event loop runs with the dialog shown.
    QMetaObject::invokeMethod(this, &FolderPickerDialog::ShowChosen, Qt::QueuedConnection);
}

void FolderPickerDialog::ShowChosen() {
    if (m_followChosen && m_folderTreeView->currentIndex().isValid())
        m_folderTreeView->scrollTo(m_folderTreeView->currentIndex(), QAbstractItemView::PositionAtCenter);
}

std::optional<QString> FolderPickerDialog::PickFile(QWidget* parent) {
    FolderPickerDialog picker(kFileTag, QString(), parent);
    // Replaces the folder caption the constructor has set.
    picker.setWindowTitle(QString::fromUtf8("ファイル選択"));
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.Answer();
}

std::optional<QString> FolderPickerDialog::PickFolder(int tag, const QString& current, QWidget* parent) {
    FolderPickerDialog picker(tag, current, parent);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.Answer();
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/properties/ui/picture_dialog.h"

#include "collection/properties/ui/picture_panel.h"
#include "desktop/ui/qt_sjis.h"

#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <utility>

namespace dm {


// Lets the user pick a JPG in a folder tree and copies it over the album's picture file. Each tree
// selection runs ChoosePath, which stores the path and refreshes the preview; OK runs Confirm,
// which hands the stored path to m_association and closes the dialog only if the result can be
// read back. The starting folder is made current before the signals are connected, so it does not
// count as a choice and m_chosen starts empty.
PictureDialog::PictureDialog(MessageBox& messages, std::string target, const QString& caption, QWidget* parent)
    : QDialog(parent), m_association(messages), m_target(std::move(target)) {
    setObjectName(QStringLiteral("FrmImageSet"));
    setWindowTitle(caption);
    // AssociatePicture keeps the dialog on the stack, where a delete on close would be invalid.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    m_model->setNameFilters({QStringLiteral("*.jpg")});
    // Files that miss the filter are hidden instead of shown greyed out; AllDirs keeps folders
    // listed whatever their names.
    m_model->setNameFilterDisables(false);
    m_model->setRootPath(QDir::rootPath());
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("FolderTree"));
    m_tree->setModel(m_model);
    for (int c = 1; c < m_model->columnCount(); ++c)
        m_tree->hideColumn(c);
    m_tree->header()->hide();
    m_tree->setCurrentIndex(m_model->index(QDir::homePath()));
    m_tree->scrollTo(m_tree->currentIndex());
    auto pick = [this](const QModelIndex& index) { ChoosePath(m_model->filePath(index)); };
    connect(m_tree, &QTreeView::clicked, this, pick);
    connect(m_tree, &QTreeView::doubleClicked, this, pick);
    // Covers moves by keyboard. A mouse click may run the pick twice, which only stores the same
    // path again.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [pick](const QModelIndex& index) { pick(index); });

    m_preview = new PicturePanel(this);
    m_selected = new QLabel(this);
    m_selected->setObjectName(QStringLiteral("LblFldSel"));
    m_selected->setTextFormat(Qt::PlainText);
    m_selected->hide();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    auto* cancel = new QPushButton(Ui("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    connect(ok, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(m_preview, 0, Qt::AlignHCenter);
    side->addStretch(1);
    side->addWidget(ok);
    side->addWidget(cancel);
    auto* row = new QHBoxLayout(this);
    row->addWidget(m_tree, 1);
    row->addLayout(side);
    resize(420, 320);
}

void PictureDialog::ChoosePath(const QString& path) {
    // The path is stored even for a folder or another file type; Confirm and the association judge
    // it later.
    m_chosen = QFile::encodeName(path).toStdString();
    m_selected->setText(path);
    if (!IsJpgPath(m_chosen) || !m_preview->Load(m_chosen))
        m_preview->Clear();
}

void PictureDialog::Confirm() {
    // A broken picture would replace a good one: refuse it before copying.
    if (IsJpgPath(m_chosen) && QFileInfo(QFile::decodeName(m_chosen.c_str())).isFile() &&
        ReadPicture(m_chosen).isNull()) {
        m_association.ReportUnreadable();
        return;
    }
    // An empty choice, a folder or a file of another type passes the check above and is left to
    // Apply; anything but Copied keeps the dialog open.
    if (m_association.Apply(m_chosen, m_target) != PictureStep::Copied)
        return;
    if (ReadPicture(m_target).isNull()) {
        m_association.ReportUnreadable();
        return;
    }
    accept();
}

} // namespace dm

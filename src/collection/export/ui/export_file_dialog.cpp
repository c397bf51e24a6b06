// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/ui/export_file_dialog.h"

#include "collection/export/ui/folder_picker_dialog.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace dm {

// Asks for the name of an export file in a modal dialog. Ask runs it and reads FileName only after
// acceptance. OK goes through the overridden accept, which refuses a blank name, while the browse
// button only fills the name box from m_pickFile, so the user can still edit the path before
// accepting.
ExportFileDialog::ExportFileDialog(Format format, QWidget* parent)
    : QDialog(parent), m_pickFile([](QWidget* w) { return FolderPickerDialog::PickFile(w); }),
      m_lblGuide(new QLabel(QString::fromUtf8("出力するファイル名を入力して下さい。"), this)),
      m_edtFileName(new QLineEdit(this)), m_bBtnOutFile(new QPushButton(QString::fromUtf8("参照"), this)),
      m_bBtnOK(new QPushButton(QStringLiteral("OK"), this)),
      m_bBtnCancel(new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this)) {
    setObjectName(QStringLiteral("FrmFile"));
    setWindowTitle(QString::fromUtf8(format == Format::Csv ? "[ﾌｧｲﾙ出力 -CSV-]" : "[ﾌｧｲﾙ出力 -Text-]"));
    setModal(true);
    m_lblGuide->setObjectName(QStringLiteral("LblGuide"));
    m_edtFileName->setObjectName(QStringLiteral("EdtFileName"));
    m_edtFileName->setMinimumWidth(360);
    m_bBtnOutFile->setObjectName(QStringLiteral("BBtnOutFile"));
    // Buttons in a QDialog are auto-default: with the focus here, Enter would open the picker
    // instead of pressing OK.
    m_bBtnOutFile->setAutoDefault(false);
    m_bBtnOK->setObjectName(QStringLiteral("BBtnOK"));
    m_bBtnOK->setDefault(true);
    m_bBtnCancel->setObjectName(QStringLiteral("BBtnCancel"));
    m_bBtnCancel->setAutoDefault(false);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_edtFileName, 1);
    nameRow->addWidget(m_bBtnOutFile);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_bBtnOK);
    buttons->addWidget(m_bBtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblGuide);
    layout->addLayout(nameRow);
    layout->addLayout(buttons);

    connect(m_bBtnOK, &QPushButton::clicked, this, &ExportFileDialog::accept);
    connect(m_bBtnCancel, &QPushButton::clicked, this, &ExportFileDialog::reject);
    connect(m_bBtnOutFile, &QPushButton::clicked, this, &ExportFileDialog::BBtnOutFileClick);
}

std::string ExportFileDialog::FileName() const {
    // Trims just as accept does, so an accepted name is not empty: " list.txt " gives "list.txt".
    return QFile::encodeName(m_edtFileName->text().trimmed()).toStdString();
}

void ExportFileDialog::accept() {
    // Returning without QDialog::accept keeps exec running.
    if (m_edtFileName->text().trimmed().isEmpty())
        return;
    QDialog::accept();
}

void ExportFileDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Subtracting the dialog's own centre turns the screen centre into a top-left corner: with
    // centres (959, 519) and (199, 59) the dialog moves to (760, 460).
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void ExportFileDialog::BBtnOutFileClick() {
    // A cancelled picker leaves the typed name as it was.
    if (const auto path = m_pickFile(this))
        m_edtFileName->setText(*path);
}

std::optional<std::string> ExportFileDialog::Ask(Format format, QWidget* parent) {
    ExportFileDialog dialog(format, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.FileName();
}

} // namespace dm

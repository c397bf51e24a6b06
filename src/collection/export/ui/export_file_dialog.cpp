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

ExportFileDialog::ExportFileDialog(Format format, QWidget* parent)
    : QDialog(parent), m_pickFile([](QWidget* w) { return FolderPickerDialog::PickFile(w); }),
      LblGuide(new QLabel(QString::fromUtf8("出力するファイル名を入力して下さい。"), this)),
      EdtFileName(new QLineEdit(this)), BBtnOutFile(new QPushButton(QString::fromUtf8("参照"), this)),
      BBtnOK(new QPushButton(QStringLiteral("OK"), this)),
      BBtnCancel(new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this)) {
    setObjectName(QStringLiteral("FrmFile"));
    setWindowTitle(QString::fromUtf8(format == Format::Csv ? "[ﾌｧｲﾙ出力 -CSV-]" : "[ﾌｧｲﾙ出力 -Text-]"));
    setModal(true);
    LblGuide->setObjectName(QStringLiteral("LblGuide"));
    EdtFileName->setObjectName(QStringLiteral("EdtFileName"));
    EdtFileName->setMinimumWidth(360);
    BBtnOutFile->setObjectName(QStringLiteral("BBtnOutFile"));
    BBtnOutFile->setAutoDefault(false);
    BBtnOK->setObjectName(QStringLiteral("BBtnOK"));
    BBtnOK->setDefault(true);
    BBtnCancel->setObjectName(QStringLiteral("BBtnCancel"));
    BBtnCancel->setAutoDefault(false);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(EdtFileName, 1);
    nameRow->addWidget(BBtnOutFile);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BBtnOK);
    buttons->addWidget(BBtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblGuide);
    layout->addLayout(nameRow);
    layout->addLayout(buttons);

    connect(BBtnOK, &QPushButton::clicked, this, &ExportFileDialog::accept);
    connect(BBtnCancel, &QPushButton::clicked, this, &ExportFileDialog::reject);
    connect(BBtnOutFile, &QPushButton::clicked, this, &ExportFileDialog::BBtnOutFileClick);
}

std::string ExportFileDialog::fileName() const {
    return QFile::encodeName(EdtFileName->text().trimmed()).toStdString();
}

void ExportFileDialog::accept() {
    if (EdtFileName->text().trimmed().isEmpty())
        return;
    QDialog::accept();
}

void ExportFileDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void ExportFileDialog::BBtnOutFileClick() {
    if (const auto path = m_pickFile(this))
        EdtFileName->setText(*path);
}

std::optional<std::string> ExportFileDialog::Ask(Format format, QWidget* parent) {
    ExportFileDialog dialog(format, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.fileName();
}

} // namespace dm

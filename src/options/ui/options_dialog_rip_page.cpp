// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's page "ＦＬＡＣ保存": where a saved disc goes, how its
// files are named, the compression level, the drive's read offset, the
// AccurateRip database and the hidden track (section Rip).
#include "config/xdg_paths.h"
#include "desktop/ui/qt_sjis.h"
#include "options/ui/options_dialog.h"
#include "player/program_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dm {

// Builds the page's widgets and carries the rip settings between them and
// m_env.state.settings.rip. BuildRipPage has to run first, because the other three methods use the
// widget pointers it sets. ShowRipSettings fills the widgets from the settings, TakeRipSettings
// writes them back, and ConnectRipChanges lets edits reach MarkChanged.
QWidget* OptionsDialog::BuildRipPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout;
    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    m_edtMusicFolder = new QLineEdit;
    named(m_edtMusicFolder, "EdtMusicFolder");
    // The placeholder is not part of text(), so a field left empty is stored as an empty folder,
    // not as this path.
    m_edtMusicFolder->setPlaceholderText(QFile::decodeName(XdgMusicDir().c_str()));
    m_edtNamePattern = new QLineEdit;
    named(m_edtNamePattern, "EdtNamePattern");
    m_cboFlacLevel = new QComboBox;
    named(m_cboFlacLevel, "CboFlacLevel");
    // Items go in from 0 to 8, so an item's index is its level. ShowRipSettings and
    // TakeRipSettings rely on that.
    for (int level = 0; level <= 8; ++level)
        m_cboFlacLevel->addItem(QString::number(level));
    m_spnReadOffset = new QSpinBox;
    named(m_spnReadOffset, "SpnReadOffset");
    // The spin box clamps to this range, so a stored offset beyond it is shown, and later taken,
    // as the nearest limit.
    m_spnReadOffset->setRange(-kMaxReadOffset, kMaxReadOffset);
    m_spnReadOffset->setSuffix(Ui(" サンプル"));
    m_edtAccurateRip = new QLineEdit;
    named(m_edtAccurateRip, "EdtAccurateRip");
    m_chkHiddenTrack = new QCheckBox(Ui("トラック1の前の隠しトラックも保存する"));
    named(m_chkHiddenTrack, "ChkHiddenTrack");
    form->addRow(Ui("保存先フォルダー"), m_edtMusicFolder);
    form->addRow(Ui("ファイル名"), m_edtNamePattern);
    form->addRow(Ui("圧縮レベル"), m_cboFlacLevel);
    form->addRow(Ui("読み取りオフセット"), m_spnReadOffset);
    form->addRow(Ui("AccurateRip"), m_edtAccurateRip);
    auto* v = new QVBoxLayout(page);
    v->addLayout(form);
    v->addWidget(m_chkHiddenTrack);
    auto* help = new QLabel(Ui("ファイル名: {artist} {album} {nn} {title} {trackartist} {year} {genre}\n"
                               "AccurateRip を空にすると照合しません。"));
    help->setTextFormat(Qt::PlainText);
    help->setObjectName(QStringLiteral("LblRipHelp"));
    v->addWidget(help);
    v->addStretch(1);
    return page;
}

void OptionsDialog::ShowRipSettings() {
    const RipSettings& r = m_env.state.settings.rip;
    m_edtMusicFolder->setText(QFile::decodeName(r.MusicFolder.c_str()));
    m_edtNamePattern->setText(QString::fromStdString(r.NamePattern));
    // A stored level outside 0 to 8 is shown as 5: 12 selects "5", and the next TakeRipSettings
    // stores 5.
    m_cboFlacLevel->setCurrentIndex(r.FlacLevel >= 0 && r.FlacLevel <= 8 ? r.FlacLevel : 5);
    m_spnReadOffset->setValue(r.ReadOffset);
    m_edtAccurateRip->setText(QString::fromStdString(r.AccurateRip));
    m_chkHiddenTrack->setChecked(r.HiddenTrack);
}

void OptionsDialog::TakeRipSettings() {
    RipSettings& r = m_env.state.settings.rip;
    r.MusicFolder = QFile::encodeName(m_edtMusicFolder->text().trimmed()).toStdString();
    r.NamePattern = m_edtNamePattern->text().trimmed().toStdString();
    // The text is trimmed first, so a pattern of blanks alone also gets the default. The folder
    // and the AccurateRip field may stay empty.
    if (r.NamePattern.empty())
        r.NamePattern = kDefaultRipNamePattern;
    r.FlacLevel = m_cboFlacLevel->currentIndex();
    r.ReadOffset = m_spnReadOffset->value();
    r.AccurateRip = m_edtAccurateRip->text().trimmed().toStdString();
    r.HiddenTrack = m_chkHiddenTrack->isChecked();
}

void OptionsDialog::ConnectRipChanges() {
    // textEdited comes from the user's typing and not from setText, so filling the fields in
    // ShowRipSettings marks nothing as changed.
    for (QLineEdit* e : {m_edtMusicFolder, m_edtNamePattern, m_edtAccurateRip})
        connect(e, &QLineEdit::textEdited, this, &OptionsDialog::MarkChanged);
    // valueChanged, unlike textEdited, also fires when setValue changes the number in code.
    connect(m_spnReadOffset, &QSpinBox::valueChanged, this, &OptionsDialog::MarkChanged);
}

} // namespace dm

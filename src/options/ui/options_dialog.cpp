// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/options_dialog.h"

#include "config/settings_file.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "desktop/message_box.h"
#include "desktop/ui/japanese_fonts.h"
#include "options/folder_box.h"
#include "options/mail_entry_check.h"
#include "options/ui/display_broadcast.h"
#include "player/program_state.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dm {
namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }
std::string ToSjis(const QString& s) { return Utf8ToSjis(s.toStdString()); }

} // namespace

OptionsDialog::OptionsDialog(OptionsDialogEnv env, QWidget* parent) : QDialog(parent), m_env(std::move(env)) {
    setObjectName(QStringLiteral("FrmOption"));
    setWindowTitle(U("[オプション]"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (!m_env.applyDisplay)
        m_env.applyDisplay = ApplyDisplayToOpenWindows;

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(BuildConnectPage(), U("接続"));
    PageControl->addTab(BuildSearchPage(), U("検索"));
    PageControl->addTab(BuildServerPage(), U("ｻｰﾊﾞｰ"));
    PageControl->addTab(BuildFolderPage(), U("ﾌｫﾙﾀﾞｰ"));
    PageControl->addTab(BuildThumbnailPage(), U("ｻﾑﾈｲﾙ"));
    PageControl->addTab(BuildAttachPage(), U("Attach"));
    PageControl->addTab(BuildFontPage(), U("ﾌｫﾝﾄ"));
    PageControl->addTab(BuildOtherPage(), U("その他"));

    BtnOK = new QPushButton(QStringLiteral("OK"));
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnCancel = new QPushButton(U("ｷｬﾝｾﾙ"));
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnApply = new QPushButton(U("更新"));
    BtnApply->setObjectName(QStringLiteral("BtnApply"));
    BtnOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {BtnOK, BtnCancel, BtnApply}) {
        b->setMinimumWidth(80);
        buttons->addWidget(b);
    }
    auto* root = new QVBoxLayout(this);
    root->addWidget(PageControl, 1);
    root->addLayout(buttons);

    ShowSettings();
    ConnectChanges();
    BtnApply->setEnabled(false);
    connect(BtnOK, &QPushButton::clicked, this, &OptionsDialog::BtnOKClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnApply, &QPushButton::clicked, this, &OptionsDialog::BtnApplyClick);
}

const std::string& OptionsDialog::CurrentFolder(int slot) const {
    const Settings& s = m_env.state.settings;
    switch (slot) {
    case fsCollection: return s.CollectionFolder;
    case fsDcdb: return s.DcdbFolder;
    case fsRecord: return s.RecordFolder;
    default: return s.AttachFolder;
    }
}

void OptionsDialog::ShowCurrentFolders() {
    for (int i = 0; i < kFolderSlots; ++i)
        LblCurrent[i]->setText(QFile::decodeName(CurrentFolder(i).c_str()));
}

void OptionsDialog::ShowSettings() {
    const OptionSettings& o = m_env.state.settings.option;
    (o.DialUP ? RdoDialUP : RdoNoAuto)->setChecked(true);
    ChkPhone->setChecked(o.Phone);
    for (const std::string& entry : m_env.dialEntries)
        LstProvide->addItem(FromSjis(entry));
    const auto found = LstProvide->findItems(FromSjis(o.Provide), Qt::MatchExactly);
    if (!o.Provide.empty() && !found.isEmpty())
        LstProvide->setCurrentItem(found.front());
    ChkDirect->setChecked(o.Direct);
    LstProvide->setEnabled(!o.Direct);
    EdtMail1->setText(FromSjis(o.Mail1));
    EdtMail2->setText(FromSjis(o.Mail2));
    ChkNext->setChecked(o.Next);

    (o.Search == 0 ? RdoWesternFirst : RdoJapaneseFirst)->setChecked(true);
    (o.DcdbAuto ? RdoDcdbAuto : RdoDcdbOff)->setChecked(true);
    const MusicBrainzSettings& mb = m_env.state.settings.musicBrainz;
    m_musicBrainzCheck->setChecked(mb.Use);
    m_musicBrainzFirstCheck->setChecked(mb.First);
    m_coverArtCheck->setChecked(mb.CoverArt);
    m_musicBrainzFirstCheck->setEnabled(mb.Use);
    m_coverArtCheck->setEnabled(mb.Use);

    for (const std::string& entry : m_env.mirrorEntries)
        LstServers->addItem(FromSjis(entry));
    for (const std::string& entry : m_env.serversInUse)
        LstServersInUse->addItem(FromSjis(entry));

    for (QLineEdit* box : EdtFolder)
        box->clear();
    ShowCurrentFolders();
    if (o.ThumbTime >= 0 && o.ThumbTime <= 3)
        RdoThumbTime[o.ThumbTime]->setChecked(true);
    (o.ThumbPos == 1 ? RdoThumbMiddle : RdoThumbTop)->setChecked(true);
    (o.AttachType == 1 ? RdoAttachLyrics : RdoAttachText)->setChecked(true);
    ChkAttachBmp->setChecked(o.AttachBmp);
    ChkAttachAuto->setChecked(o.AttachAuto);

    m_colors = {o.TitleFontColor, o.ListFontColor, o.ZoshoFontColor, o.ZoshoBackColor};
    ShowDisplaySettings(o);
    GrpBackPattern->setEnabled(m_env.state.colorDepth > 8);

    ChkDefault->setChecked(o.Default);
    ChkStop->setChecked(o.Stop);
    ChkStart->setChecked(o.Start);
    (o.Tray ? RdoTray : o.Mini ? RdoMini : RdoNormal)->setChecked(true);
}

OptionSettings OptionsDialog::chosenSettings() const {
    OptionSettings o = m_env.state.settings.option;
    o.DialUP = RdoDialUP->isChecked();
    o.NoAuto = RdoNoAuto->isChecked();
    o.Phone = ChkPhone->isChecked();
    if (const QListWidgetItem* item = LstProvide->currentItem(); item && item->isSelected())
        o.Provide = ToSjis(item->text());
    o.Direct = ChkDirect->isChecked();
    o.Mail1 = std::string(Trim(ToSjis(EdtMail1->text())));
    o.Mail2 = std::string(Trim(ToSjis(EdtMail2->text())));
    o.Next = ChkNext->isChecked();

    o.Search = RdoWesternFirst->isChecked() ? 0 : 1;
    o.DcdbAuto = RdoDcdbAuto->isChecked();
    for (int i = 0; i < 4; ++i)
        if (RdoThumbTime[i]->isChecked())
            o.ThumbTime = i;
    o.ThumbPos = RdoThumbMiddle->isChecked() ? 1 : 0;
    o.AttachType = RdoAttachLyrics->isChecked() ? 1 : 0;
    o.AttachBmp = ChkAttachBmp->isChecked();
    o.AttachAuto = ChkAttachAuto->isChecked();

    if (m_env.state.colorDepth > 8 && m_patterns->checkedId() >= 0)
        o.BackPattern = m_patterns->checkedId();
    struct FontKeys {
        std::string& name;
        int32_t& size;
        bool& bold;
        bool& italic;
    };
    FontKeys keys[kFontSlots] = {{o.TitleFontName, o.TitleFontSize, o.TitleBold, o.TitleItalic},
                                 {o.ListFontName, o.ListFontSize, o.ListBold, o.ListItalic},
                                 {o.ZoshoFontName, o.ZoshoFontSize, o.ZoshoBold, o.ZoshoItalic}};
    for (int i = 0; i < kFontSlots; ++i) {
        if (CboFontName[i]->currentIndex() >= 0)
            keys[i].name = ToSjis(CboFontName[i]->currentText());
        if (CboFontSize[i]->currentIndex() >= 0)
            keys[i].size = CboFontSize[i]->currentText().toInt();
        keys[i].bold = ChkBold[i]->isChecked();
        keys[i].italic = ChkItalic[i]->isChecked();
    }
    o.TitleFontColor = m_colors[0];
    o.ListFontColor = m_colors[1];
    o.ZoshoFontColor = m_colors[2];
    o.ZoshoBackColor = m_colors[3];

    o.Default = ChkDefault->isChecked();
    o.Stop = ChkStop->isChecked();
    o.Start = ChkStart->isChecked();
    o.Normal = RdoNormal->isChecked();
    o.Mini = RdoMini->isChecked();
    o.Tray = RdoTray->isChecked();
    return o;
}

FolderBoxes OptionsDialog::folderBoxes() const {
    auto bytes = [this](int slot) { return QFile::encodeName(EdtFolder[slot]->text()).toStdString(); };
    return {bytes(fsCollection), bytes(fsDcdb), bytes(fsRecord), bytes(fsAttach)};
}

void OptionsDialog::ConnectChanges() {
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (b == BtnOK || b == BtnCancel || b == BtnApply || !b->isCheckable())
            continue;
        connect(b, &QAbstractButton::toggled, this, &OptionsDialog::MarkChanged);
    }
    for (QComboBox* c : findChildren<QComboBox*>())
        connect(c, &QComboBox::currentIndexChanged, this, &OptionsDialog::MarkChanged);
    connect(LstProvide, &QListWidget::itemSelectionChanged, this, &OptionsDialog::MarkChanged);
    for (QLineEdit* e : {EdtMail1, EdtMail2})
        connect(e, &QLineEdit::textEdited, this, &OptionsDialog::MarkChanged);
    connect(ChkDirect, &QCheckBox::toggled, LstProvide, [this](bool on) { LstProvide->setEnabled(!on); });
    for (int i = 0; i < kFolderSlots; ++i) {
        connect(EdtFolder[i], &QLineEdit::editingFinished, this, [this, i] { FolderBoxLeft(i); });
        connect(BtnBrowse[i], &QPushButton::clicked, this, [this, i] { Browse(i); });
    }
}

void OptionsDialog::MarkChanged() { BtnApply->setEnabled(true); }

void OptionsDialog::FolderBoxLeft(int slot) {
    const QString text = EdtFolder[slot]->text().trimmed();
    if (!text.isEmpty() && QFile::encodeName(text).toStdString() != CurrentFolder(slot))
        MarkChanged();
}

void OptionsDialog::Browse(int slot) {
    if (!m_env.pickFolder)
        return;
    static constexpr int kTags[kFolderSlots] = {2, 5, 6, 7};
    const QString current = QFile::decodeName(CurrentFolder(slot).c_str());
    const std::optional<QString> picked = m_env.pickFolder(kTags[slot], current, this);
    if (!picked)
        return;
    const QString folder = picked->endsWith(QLatin1Char('/')) ? *picked : *picked + QLatin1Char('/');
    EdtFolder[slot]->setText(folder);
    if (PickedFolderDiffers(QFile::encodeName(folder).toStdString(), CurrentFolder(slot)))
        MarkChanged();
}

bool OptionsDialog::MailCheck() {
    if (MailBoxesAcceptable(ToSjis(EdtMail1->text()), ToSjis(EdtMail2->text())))
        return true;
    m_env.messages.MsgBox(Sjis(kMailNotAsciiText), "", "", mkError, MsgButtons::OkCancel);
    return false;
}

void OptionsDialog::Apply() {
    OptionsApplyHooks hooks;
    hooks.applyDisplay = m_env.applyDisplay;
    hooks.waitCursor = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    // Written with section Option by the applier.
    MusicBrainzSettings& mb = m_env.state.settings.musicBrainz;
    mb.Use = m_musicBrainzCheck->isChecked();
    mb.First = m_musicBrainzFirstCheck->isChecked();
    mb.CoverArt = m_coverArtCheck->isChecked();
    OptionsApplier applier(m_env.state.settings, m_env.state.colorDepth, m_env.file, m_env.desktop, m_env.messages,
                           std::move(hooks));
    applier.Apply(chosenSettings(), folderBoxes());
    // The association may have failed: the box shows what holds.
    {
        const QSignalBlocker block(ChkDefault);
        ChkDefault->setChecked(m_env.state.settings.option.Default);
    }
    ShowCurrentFolders();
    for (QLineEdit* box : EdtFolder)
        box->clear();
    BtnApply->setEnabled(false);
}

void OptionsDialog::BtnApplyClick() {
    if (!MailCheck())
        return;
    Apply();
}

void OptionsDialog::BtnOKClick() {
    if (!MailCheck())
        return;
    Apply();
    const OptionSettings& o = m_env.state.settings.option;
    if (MailAddressMissing(o.Mail1, o.Mail2))
        m_env.messages.MsgBox(Sjis(kMailMissingText), "", "", mkWarning, MsgButtons::OkCancel);
    accept();
}

} // namespace dm

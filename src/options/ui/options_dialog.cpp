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
#include "desktop/ui/qt_sjis.h"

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
namespace {} // namespace

// Builds the options window, fills it from the live settings, and carries the user's choices back
// into them. Data flows one way at a time: ShowSettings copies settings into controls,
// ChosenSettings and ChosenFolderBoxes read the controls into fresh values, and Apply hands those
// to OptionsApplier. The steps here depend on their order: the pages must exist before
// ShowSettings touches their controls, and ConnectChanges comes after it so that filling the
// controls does not count as a change. The colours have no control that holds them, so they live
// in m_colors until applied.
OptionsDialog::OptionsDialog(OptionsDialogEnv env, QWidget* parent) : QDialog(parent), m_env(std::move(env)) {
    setObjectName(QStringLiteral("FrmOption"));
    setWindowTitle(Ui("[オプション]"));
    setModal(true);
    // Closing only hides the dialog, so whoever created it still owns it and can read
    // ChosenSettings or WorkingColors afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (!m_env.applyDisplay)
        m_env.applyDisplay = ApplyDisplayToOpenWindows;

    m_pageControl = new QTabWidget(this);
    m_pageControl->setObjectName(QStringLiteral("PageControl"));
    m_pageControl->addTab(BuildConnectPage(), Ui("接続"));
    m_pageControl->addTab(BuildSearchPage(), Ui("検索"));
    m_pageControl->addTab(BuildServerPage(), Ui("ｻｰﾊﾞｰ"));
    m_pageControl->addTab(BuildFolderPage(), Ui("ﾌｫﾙﾀﾞｰ"));
    m_pageControl->addTab(BuildThumbnailPage(), Ui("ｻﾑﾈｲﾙ"));
    m_pageControl->addTab(BuildAttachPage(), Ui("Attach"));
    m_pageControl->addTab(BuildFontPage(), Ui("ﾌｫﾝﾄ"));
    m_pageControl->addTab(BuildOtherPage(), Ui("その他"));
    m_pageControl->addTab(BuildRipPage(), Ui("ＦＬＡＣ保存"));

    m_btnOK = new QPushButton(QStringLiteral("OK"));
    m_btnOK->setObjectName(QStringLiteral("BtnOK"));
    m_btnCancel = new QPushButton(Ui("ｷｬﾝｾﾙ"));
    m_btnCancel->setObjectName(QStringLiteral("BtnCancel"));
    m_btnApply = new QPushButton(Ui("更新"));
    m_btnApply->setObjectName(QStringLiteral("BtnApply"));
    m_btnOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {m_btnOK, m_btnCancel, m_btnApply}) {
        b->setMinimumWidth(80);
        buttons->addWidget(b);
    }
    // The layouts make the three buttons children of the dialog. ConnectChanges searches the
    // children, so it has to skip these by name.
    auto* root = new QVBoxLayout(this);
    root->addWidget(m_pageControl, 1);
    root->addLayout(buttons);

    ShowSettings();
    ConnectChanges();
    // A fresh dialog has nothing to apply. From here on MarkChanged turns the button on and Apply
    // turns it off.
    m_btnApply->setEnabled(false);
    connect(m_btnOK, &QPushButton::clicked, this, &OptionsDialog::BtnOKClick);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnApply, &QPushButton::clicked, this, &OptionsDialog::BtnApplyClick);
}

// Returns a reference into the live settings, not a copy, so a call after Apply sees the folder
// that holds by then. The default branch answers for fsAttach and for a slot out of range.
const std::string& OptionsDialog::CurrentFolder(int slot) const {
    const Settings& s = m_env.state.settings;
    switch (slot) {
    case fsCollection: return s.CollectionFolder;
    case fsDcdb: return s.DcdbFolder;
    case fsRecord: return s.RecordFolder;
    default: return s.AttachFolder;
    }
}

// Folder paths are kept as file name bytes, hence decodeName here, whereas the other texts go
// through FromSjis.
void OptionsDialog::ShowCurrentFolders() {
    for (int i = 0; i < kFolderSlots; ++i)
        m_lblCurrent[i]->setText(QFile::decodeName(CurrentFolder(i).c_str()));
}

// Meant to run once per dialog: the list boxes are appended to and not cleared, so a second call
// would double their entries.
void OptionsDialog::ShowSettings() {
    const OptionSettings& o = m_env.state.settings.option;
    (o.DialUP ? m_rdoDialUP : m_rdoNoAuto)->setChecked(true);
    m_chkPhone->setChecked(o.Phone);
    for (const std::string& entry : m_env.dialEntries)
        m_lstProvide->addItem(FromSjis(entry));
    // The stored entry is selected only if the system still lists it under exactly that name.
    // Otherwise no row is selected, and ChosenSettings then keeps the stored name.
    const auto found = m_lstProvide->findItems(FromSjis(o.Provide), Qt::MatchExactly);
    if (!o.Provide.empty() && !found.isEmpty())
        m_lstProvide->setCurrentItem(found.front());
    m_chkDirect->setChecked(o.Direct);
    // Set by hand because the connection that follows ChkDirect is made later, in ConnectChanges.
    m_lstProvide->setEnabled(!o.Direct);
    m_edtMail1->setText(FromSjis(o.Mail1));
    m_edtMail2->setText(FromSjis(o.Mail2));
    m_chkNext->setChecked(o.Next);

    (o.Search == 0 ? m_rdoWesternFirst : m_rdoJapaneseFirst)->setChecked(true);
    (o.DcdbAuto ? m_rdoDcdbAuto : m_rdoDcdbOff)->setChecked(true);
    const MusicBrainzSettings& mb = m_env.state.settings.musicBrainz;
    m_chkMusicBrainz->setChecked(mb.Use);
    m_chkMusicBrainzFirst->setChecked(mb.First);
    m_chkCoverArt->setChecked(mb.CoverArt);
    // The toggled handler from BuildSearchPage is already connected, but setChecked(false) on a
    // box that is already clear emits nothing. Without these two lines the dependent boxes would
    // stay enabled when mb.Use is false.
    m_chkMusicBrainzFirst->setEnabled(mb.Use);
    m_chkCoverArt->setEnabled(mb.Use);

    for (const std::string& entry : m_env.mirrorEntries)
        m_lstServers->addItem(FromSjis(entry));
    for (const std::string& entry : m_env.serversInUse)
        m_lstServersInUse->addItem(FromSjis(entry));

    // The boxes hold only a new folder to go to. The folder in force is shown by the label above
    // each box.
    for (QLineEdit* box : m_edtFolder)
        box->clear();
    ShowCurrentFolders();
    // The value is an index into the four buttons, so 4 or -1 would reach past the array. For such
    // a value no button is checked, and ChosenSettings leaves the stored number alone.
    if (o.ThumbTime >= 0 && o.ThumbTime <= 3)
        m_rdoThumbTime[o.ThumbTime]->setChecked(true);
    (o.ThumbPos == 1 ? m_rdoThumbMiddle : m_rdoThumbTop)->setChecked(true);
    (o.AttachType == 1 ? m_rdoAttachLyrics : m_rdoAttachText)->setChecked(true);
    m_chkAttachBmp->setChecked(o.AttachBmp);
    m_chkAttachAuto->setChecked(o.AttachAuto);

    // Must precede ShowDisplaySettings, which paints the colour buttons from m_colors and not from
    // its argument. The order is that of the slots: title, list, collection list, background.
    m_colors = {o.TitleFontColor, o.ListFontColor, o.ZoshoFontColor, o.ZoshoBackColor};
    ShowDisplaySettings(o);
    ShowRipSettings();
    // With 8 bits of colour or fewer the pattern group is greyed out, and ChosenSettings uses the
    // same test to keep the stored pattern.
    m_grpBackPattern->setEnabled(m_env.state.colorDepth > 8);

    m_chkDefault->setChecked(o.Default);
    m_chkStop->setChecked(o.Stop);
    m_chkStart->setChecked(o.Start);
    m_chkNotify->setChecked(o.Notify);
    (o.Tray ? m_rdoTray : o.Mini ? m_rdoMini : m_rdoNormal)->setChecked(true);
}

// Starts from a copy of the stored settings, so a field without a control, or one whose control
// has no valid choice, keeps its value. Nothing is written to the live settings here;
// BtnDefaultClick relies on that to work on unsaved choices.
OptionSettings OptionsDialog::ChosenSettings() const {
    OptionSettings o = m_env.state.settings.option;
    o.DialUP = m_rdoDialUP->isChecked();
    o.NoAuto = m_rdoNoAuto->isChecked();
    o.Phone = m_chkPhone->isChecked();
    // A list can have a current row that is not selected, so both are tested before the name is
    // replaced.
    if (const QListWidgetItem* item = m_lstProvide->currentItem(); item && item->isSelected())
        o.Provide = ToSjis(item->text());
    o.Direct = m_chkDirect->isChecked();
    o.Mail1 = std::string(Trim(ToSjis(m_edtMail1->text())));
    o.Mail2 = std::string(Trim(ToSjis(m_edtMail2->text())));
    o.Next = m_chkNext->isChecked();

    // Mirrors ShowSettings, which shows 0 as western first and any other number as Japanese first.
    // A stored 2 would therefore come back as 1.
    o.Search = m_rdoWesternFirst->isChecked() ? 0 : 1;
    o.DcdbAuto = m_rdoDcdbAuto->isChecked();
    // The position of the checked button is the stored value: the third button gives 2. With none
    // checked, ThumbTime stays as copied.
    for (int i = 0; i < 4; ++i)
        if (m_rdoThumbTime[i]->isChecked())
            o.ThumbTime = i;
    o.ThumbPos = m_rdoThumbMiddle->isChecked() ? 1 : 0;
    o.AttachType = m_rdoAttachLyrics->isChecked() ? 1 : 0;
    o.AttachBmp = m_chkAttachBmp->isChecked();
    o.AttachAuto = m_chkAttachAuto->isChecked();

    // checkedId() is -1 when no pattern is checked, and that must not be stored.
    if (m_env.state.colorDepth > 8 && m_patterns->checkedId() >= 0)
        o.BackPattern = m_patterns->checkedId();
    // The members are references into o, so writing through keys changes the result itself. The
    // rows below must follow the order of FontSlot, because i also indexes the widgets.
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
        // Index -1 means the box has no choice, for example an empty list of faces. The copied
        // name or size then stands.
        if (m_cboFontName[i]->currentIndex() >= 0)
            keys[i].name = ToSjis(m_cboFontName[i]->currentText());
        if (m_cboFontSize[i]->currentIndex() >= 0)
            keys[i].size = m_cboFontSize[i]->currentText().toInt();
        keys[i].bold = m_chkBold[i]->isChecked();
        keys[i].italic = m_chkItalic[i]->isChecked();
    }
    o.TitleFontColor = m_colors[0];
    o.ListFontColor = m_colors[1];
    o.ZoshoFontColor = m_colors[2];
    o.ZoshoBackColor = m_colors[3];

    o.Default = m_chkDefault->isChecked();
    o.Stop = m_chkStop->isChecked();
    o.Start = m_chkStart->isChecked();
    o.Notify = m_chkNotify->isChecked();
    o.Normal = m_rdoNormal->isChecked();
    o.Mini = m_rdoMini->isChecked();
    o.Tray = m_rdoTray->isChecked();
    return o;
}

// The braces fill FolderBoxes by position, so the order of the four slots matters. The text is
// encoded to file name bytes, the form CurrentFolder is compared in.
FolderBoxes OptionsDialog::ChosenFolderBoxes() const {
    auto bytes = [this](int slot) { return QFile::encodeName(m_edtFolder[slot]->text()).toStdString(); };
    return {bytes(fsCollection), bytes(fsDcdb), bytes(fsRecord), bytes(fsAttach)};
}

void OptionsDialog::ConnectChanges() {
    // Every checkable button reports by itself, so a new check box or radio button on a page needs
    // no line here. Plain push buttons such as "参照" and the colour buttons are skipped; their
    // handlers call MarkChanged when something really changed.
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (b == m_btnOK || b == m_btnCancel || b == m_btnApply || !b->isCheckable())
            continue;
        connect(b, &QAbstractButton::toggled, this, &OptionsDialog::MarkChanged);
    }
    for (QComboBox* c : findChildren<QComboBox*>())
        connect(c, &QComboBox::currentIndexChanged, this, &OptionsDialog::MarkChanged);
    connect(m_lstProvide, &QListWidget::itemSelectionChanged, this, &OptionsDialog::MarkChanged);
    // textEdited fires for the user's typing only, not for setText.
    for (QLineEdit* e : {m_edtMail1, m_edtMail2})
        connect(e, &QLineEdit::textEdited, this, &OptionsDialog::MarkChanged);
    connect(m_chkDirect, &QCheckBox::toggled, m_lstProvide, [this](bool on) { m_lstProvide->setEnabled(!on); });
    ConnectRipChanges();
    // A folder box is judged when it is left, not at each key, because a half-typed path says
    // nothing yet. setText and clear do not emit editingFinished, so Browse and Apply do not set
    // this off.
    for (int i = 0; i < kFolderSlots; ++i) {
        connect(m_edtFolder[i], &QLineEdit::editingFinished, this, [this, i] { FolderBoxLeft(i); });
        connect(m_btnBrowse[i], &QPushButton::clicked, this, [this, i] { Browse(i); });
    }
}

void OptionsDialog::MarkChanged() { m_btnApply->setEnabled(true); }

// An empty box means no new folder and so no change. Typing exactly the folder in force also
// leaves the button as it was.
void OptionsDialog::FolderBoxLeft(int slot) {
    const QString text = m_edtFolder[slot]->text().trimmed();
    if (!text.isEmpty() && QFile::encodeName(text).toStdString() != CurrentFolder(slot))
        MarkChanged();
}

// Callable without its button, so a missing picker is checked here although FolderGroup also
// disables the button.
void OptionsDialog::Browse(int slot) {
    if (!m_env.pickFolder)
        return;
    // The picker's tag for each FolderSlot, in enum order: fsRecord, slot 2, gives 6.
    static constexpr int kTags[kFolderSlots] = {2, 5, 6, 7};
    const QString current = QFile::decodeName(CurrentFolder(slot).c_str());
    const std::optional<QString> picked = m_env.pickFolder(kTags[slot], current, this);
    if (!picked)
        return;
    // Keeps the trailing slash whatever the picker returned: "/data/cd" becomes "/data/cd/", and
    // "/data/cd/" is left as it is.
    const QString folder = picked->endsWith(QLatin1Char('/')) ? *picked : *picked + QLatin1Char('/');
    m_edtFolder[slot]->setText(folder);
    // setText above emits no editingFinished, so the comparison FolderBoxLeft would make has to be
    // made here.
    if (PickedFolderDiffers(QFile::encodeName(folder).toStdString(), CurrentFolder(slot)))
        MarkChanged();
}

// Runs before Apply on both buttons, so a refused address leaves settings, file and dialog
// untouched.
bool OptionsDialog::MailCheck() {
    if (MailBoxesAcceptable(ToSjis(m_edtMail1->text()), ToSjis(m_edtMail2->text())))
        return true;
    m_env.messages.MsgBox(Sjis(kMailNotAsciiText), "", "", mkError, MsgButtons::OkCancel);
    return false;
}

void OptionsDialog::Apply() {
    OptionsApplyHooks hooks;
    hooks.applyDisplay = m_env.applyDisplay;
    // Qt keeps override cursors on a stack, so each call with true needs one with false or the
    // wait cursor stays.
    hooks.waitCursor = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    // Written with section Option by the applier.
    MusicBrainzSettings& mb = m_env.state.settings.musicBrainz;
    // These go straight into the live state because OptionSettings does not carry them, and they
    // must be there before the applier runs. The two dependent boxes are stored even while greyed
    // out, so their ticks survive switching MusicBrainz off.
    mb.Use = m_chkMusicBrainz->isChecked();
    mb.First = m_chkMusicBrainzFirst->isChecked();
    mb.CoverArt = m_chkCoverArt->isChecked();
    TakeRipSettings();
    OptionsApplier applier(m_env.state.settings, m_env.state.colorDepth, m_env.file, m_env.desktop, m_env.messages,
                           std::move(hooks));
    // Both arguments are complete values taken from the controls before the applier starts
    // changing the settings they were compared with.
    applier.Apply(ChosenSettings(), ChosenFolderBoxes());
    // The association may have failed: the box shows what holds.
    {
        // Correcting the box is not the user's change, so its toggled signal is kept from
        // MarkChanged.
        const QSignalBlocker block(m_chkDefault);
        m_chkDefault->setChecked(m_env.state.settings.option.Default);
    }
    // The labels are read again from the settings and the boxes emptied. A folder left in its box
    // would be handed to the applier again at the next press.
    ShowCurrentFolders();
    for (QLineEdit* box : m_edtFolder)
        box->clear();
    m_btnApply->setEnabled(false);
}

void OptionsDialog::BtnApplyClick() {
    if (!MailCheck())
        return;
    Apply();
}

// Applies even when "更新" is greyed out. The addresses are read after Apply, so the warning speaks
// of what was stored. It does not stop the dialog from closing, unlike the error in MailCheck.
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

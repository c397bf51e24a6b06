// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ui/label_options_dialog.h"

#include "core/sjis.h"
#include "printing/label_settings_store.h"
#include "printing/ui/qt_text_metrics.h"
#include "desktop/ui/qt_sjis.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dm {
namespace {} // namespace

// Runs the options dialog on top of a LabelSettingsStore. The constructor copies the stored
// settings, builds the page for the label's kind and lets Load fill the controls. Store reads the
// controls back into the store for OK and for the preview, while Cancel writes the copy taken at
// opening. OK and Cancel first ask the refusedForPreview hook and do nothing when it returns true.
LabelOptionsDialog::LabelOptionsDialog(LabelKind kind, LabelSettingsStore& store, const QStringList& fontFaces,
                                       LabelOptionsHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), m_kind(kind), m_store(store), m_faces(fontFaces), m_hooks(std::move(hooks)),
      m_copy(store.Get(kind)) {
    setObjectName(QStringLiteral("FrmPrnOpt"));
    // Closing deletes the dialog, so it must be created with new, and its owner must drop the
    // pointer once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kind == LabelKind::Cassette ? QStringLiteral("印刷オプション -ｶｾｯﾄ-")
                                               : QStringLiteral("印刷オプション -ＭＤ-"));
    // The page has to exist before Load runs at the end, because Load uses its controls without
    // checking most of them for null.
    QWidget* page = kind == LabelKind::Cassette ? BuildCassettePage() : BuildMdPage();
    m_btnOK = new QPushButton(QStringLiteral("OK"), this);
    m_btnOK->setObjectName(QStringLiteral("BtnOK"));
    m_btnCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    m_btnCancel->setObjectName(QStringLiteral("BtnCancel"));
    m_btnPreview = new QPushButton(QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"), this);
    m_btnPreview->setObjectName(QStringLiteral("BtnPreview"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnPreview);
    buttons->addStretch(1);
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnCancel);
    auto* box = new QVBoxLayout(this);
    box->addWidget(page);
    box->addLayout(buttons);
    connect(m_btnOK, &QPushButton::clicked, this, &LabelOptionsDialog::BtnOKClick);
    connect(m_btnCancel, &QPushButton::clicked, this, &LabelOptionsDialog::BtnCancelClick);
    connect(m_btnPreview, &QPushButton::clicked, this, &LabelOptionsDialog::BtnPreviewClick);
    Load(m_copy);
}

void LabelOptionsDialog::LoadFont(const FontControls& c, const LabelFont& f, LabelFontRole role) {
    // The cassette page builds no artist font controls, so that set still has null pointers and is
    // skipped.
    if (!c.m_face)
        return;
    const int face = c.m_face->findText(FromSjis(f.name));
    // A face that is not in the list shows the first one instead, and a later Store then saves
    // that first face.
    c.m_face->setCurrentIndex(face >= 0 ? face : 0);
    c.m_size->setCurrentIndex(SizeIndex(LabelSizeRange(m_kind, role), f.size));
    c.m_bold->setChecked(f.bold);
    c.m_italic->setChecked(f.italic);
}

void LabelOptionsDialog::Load(const LabelSettings& s) {
    m_chkTrack->setChecked(s.Track);
    m_chkDate->setChecked(s.Date);
    // The controls in this block are created by the cassette page only and are null on the MD
    // page.
    if (m_kind == LabelKind::Cassette) {
        m_chkNR->setChecked(s.NRCheck);
        m_cboNR->setCurrentIndex(ChoiceIndex(NoiseReductionChoices(), s.NRType, "NO"));
        m_chkTape->setChecked(s.TapeCheck);
        m_cboTape->setCurrentIndex(ChoiceIndex(TapeTypeChoices(), s.TapeType, "NORMAL"));
        (s.CaseType == 1 ? m_rdoSlim : m_rdoClassic)->setChecked(true);
    }
    ShowPlace(ValidPlace(m_kind, s.LastPosition));
    m_edtOffset->setText(QString::number(s.OffsetY));
    LoadFont(m_titleFont, s.title, LabelFontRole::Title);
    LoadFont(m_artistFont, s.artist, LabelFontRole::Artist);
    LoadFont(m_musicFont, s.music, LabelFontRole::Music);
    // A mark beyond the list ("* ") shows no choice and is kept as it is.
    m_cboMark->setCurrentIndex(s.TitleMark >= 0 && s.TitleMark < m_cboMark->count() ? s.TitleMark : -1);
}

void LabelOptionsDialog::ShowPlace(int place) {
    // button() returns null for an id that is not in the group; the shown place then stays as it
    // was.
    if (QAbstractButton* b = m_places->button(place))
        b->setChecked(true);
}

void LabelOptionsDialog::PlaceAdvanced(int place) {
    // The copy has to move on as well, because Cancel writes it back whole and would otherwise
    // restore the old place.
    m_copy.LastPosition = place;
    ShowPlace(place);
}

LabelFont LabelOptionsDialog::ReadFont(const FontControls& c, const LabelFont& old) const {
    if (!c.m_face)
        return old;
    // Starting from the old font keeps its name when the face list is empty and has no current
    // entry.
    LabelFont f = old;
    if (c.m_face->currentIndex() >= 0)
        f.name = ToSjis(c.m_face->currentText());
    f.size = c.m_size->currentText().toInt();
    f.bold = c.m_bold->isChecked();
    f.italic = c.m_italic->isChecked();
    return f;
}

void LabelOptionsDialog::Store() {
    // Starts from the stored record, not from m_copy, so fields without a control on this page,
    // such as the cassette's artist font, keep their current values.
    LabelSettings s = m_store.Get(m_kind);
    s.Track = m_chkTrack->isChecked();
    s.Date = m_chkDate->isChecked();
    if (m_kind == LabelKind::Cassette) {
        s.NRCheck = m_chkNR->isChecked();
        s.NRType = m_cboNR->currentText().toStdString();
        s.TapeCheck = m_chkTape->isChecked();
        s.TapeType = m_cboTape->currentText().toStdString();
        s.CaseType = m_rdoSlim->isChecked() ? 1 : 0;
    }
    // checkedId() is -1 when no place is checked; the stored place then stays.
    if (m_places->checkedId() >= 0)
        s.LastPosition = m_places->checkedId();
    s.OffsetY = ParseOffset(m_edtOffset->text().toStdString());
    s.title = ReadFont(m_titleFont, s.title);
    s.artist = ReadFont(m_artistFont, s.artist);
    s.music = ReadFont(m_musicFont, s.music);
    // Index -1 means the saved mark is not in the list, so the stored number is kept instead of
    // being overwritten with -1.
    if (m_cboMark->currentIndex() >= 0)
        s.TitleMark = m_cboMark->currentIndex();
    m_store.Set(s);
}

void LabelOptionsDialog::BtnOKClick() {
    if (m_hooks.refusedForPreview && m_hooks.refusedForPreview())
        return;
    // Must come before close(), whose handler emits Closed: listeners then find the new values in
    // the store.
    Store();
    close();
}

void LabelOptionsDialog::BtnCancelClick() {
    if (m_hooks.refusedForPreview && m_hooks.refusedForPreview())
        return;
    // Also undoes what the preview button has stored since the dialog was opened.
    m_store.Set(m_copy);
    close();
}

void LabelOptionsDialog::BtnPreviewClick() {
    // Stored before the hook is called, so a preview that reads the store sees the values now in
    // the controls.
    Store();
    if (m_hooks.showPreview)
        m_hooks.showPreview();
}

// The title bar's close button, or the label window closing, leaves the
// settings as they are: only "ｷｬﾝｾﾙ" puts the copy back.
void LabelOptionsDialog::closeEvent(QCloseEvent* event) {
    // Reached from OK and Cancel too, as both end in close().
    emit Closed();
    QWidget::closeEvent(event);
}

} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ui/label_options_dialog.h"

#include "core/sjis.h"
#include "printing/label_settings_store.h"
#include "printing/ui/qt_text_metrics.h"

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
namespace {

QString FaceQ(const std::string& sjis) { return LabelQString(sjis); }
std::string FaceSjis(const QString& face) { return Utf8ToSjis(face.toStdString()); }

} // namespace

LabelOptionsDialog::LabelOptionsDialog(LabelKind kind, LabelSettingsStore& store, const QStringList& fontFaces,
                                       LabelOptionsHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), m_kind(kind), m_store(store), m_faces(fontFaces), m_hooks(std::move(hooks)),
      m_copy(store.get(kind)) {
    setObjectName(QStringLiteral("FrmPrnOpt"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kind == LabelKind::Cassette ? QStringLiteral("印刷オプション -ｶｾｯﾄ-")
                                               : QStringLiteral("印刷オプション -ＭＤ-"));
    QWidget* page = kind == LabelKind::Cassette ? buildCassettePage() : buildMdPage();
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnPreview = new QPushButton(QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"), this);
    BtnPreview->setObjectName(QStringLiteral("BtnPreview"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnPreview);
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    auto* box = new QVBoxLayout(this);
    box->addWidget(page);
    box->addLayout(buttons);
    connect(BtnOK, &QPushButton::clicked, this, &LabelOptionsDialog::BtnOKClick);
    connect(BtnCancel, &QPushButton::clicked, this, &LabelOptionsDialog::BtnCancelClick);
    connect(BtnPreview, &QPushButton::clicked, this, &LabelOptionsDialog::BtnPreviewClick);
    load(m_copy);
}

void LabelOptionsDialog::loadFont(const FontControls& c, const LabelFont& f, LabelFontRole role) {
    if (!c.face)
        return;
    const int face = c.face->findText(FaceQ(f.name));
    c.face->setCurrentIndex(face >= 0 ? face : 0);
    c.size->setCurrentIndex(SizeIndex(LabelSizeRange(m_kind, role), f.size));
    c.bold->setChecked(f.bold);
    c.italic->setChecked(f.italic);
}

void LabelOptionsDialog::load(const LabelSettings& s) {
    ChkTrack->setChecked(s.Track);
    ChkDate->setChecked(s.Date);
    if (m_kind == LabelKind::Cassette) {
        ChkNR->setChecked(s.NRCheck);
        CboNR->setCurrentIndex(ChoiceIndex(NoiseReductionChoices(), s.NRType, "NO"));
        ChkTape->setChecked(s.TapeCheck);
        CboTape->setCurrentIndex(ChoiceIndex(TapeTypeChoices(), s.TapeType, "NORMAL"));
        (s.CaseType == 1 ? RdoSlim : RdoClassic)->setChecked(true);
    }
    showPlace(ValidPlace(m_kind, s.LastPosition));
    EdtOffset->setText(QString::number(s.OffsetY));
    loadFont(title, s.title, LabelFontRole::Title);
    loadFont(artist, s.artist, LabelFontRole::Artist);
    loadFont(music, s.music, LabelFontRole::Music);
    // A mark beyond the list ("* ") shows no choice and is kept as it is.
    CboMark->setCurrentIndex(s.TitleMark >= 0 && s.TitleMark < CboMark->count() ? s.TitleMark : -1);
}

void LabelOptionsDialog::showPlace(int place) {
    if (QAbstractButton* b = m_places->button(place))
        b->setChecked(true);
}

LabelFont LabelOptionsDialog::readFont(const FontControls& c, const LabelFont& old) const {
    if (!c.face)
        return old;
    LabelFont f = old;
    if (c.face->currentIndex() >= 0)
        f.name = FaceSjis(c.face->currentText());
    f.size = c.size->currentText().toInt();
    f.bold = c.bold->isChecked();
    f.italic = c.italic->isChecked();
    return f;
}

void LabelOptionsDialog::store() {
    LabelSettings s = m_store.get(m_kind);
    s.Track = ChkTrack->isChecked();
    s.Date = ChkDate->isChecked();
    if (m_kind == LabelKind::Cassette) {
        s.NRCheck = ChkNR->isChecked();
        s.NRType = CboNR->currentText().toStdString();
        s.TapeCheck = ChkTape->isChecked();
        s.TapeType = CboTape->currentText().toStdString();
        s.CaseType = RdoSlim->isChecked() ? 1 : 0;
    }
    if (m_places->checkedId() >= 0)
        s.LastPosition = m_places->checkedId();
    s.OffsetY = ParseOffset(EdtOffset->text().toStdString());
    s.title = readFont(title, s.title);
    s.artist = readFont(artist, s.artist);
    s.music = readFont(music, s.music);
    if (CboMark->currentIndex() >= 0)
        s.TitleMark = CboMark->currentIndex();
    m_store.set(s);
}

void LabelOptionsDialog::BtnOKClick() {
    if (m_hooks.refusedForPreview && m_hooks.refusedForPreview())
        return;
    store();
    close();
}

void LabelOptionsDialog::BtnCancelClick() {
    if (m_hooks.refusedForPreview && m_hooks.refusedForPreview())
        return;
    m_store.set(m_copy);
    close();
}

void LabelOptionsDialog::BtnPreviewClick() {
    store();
    if (m_hooks.showPreview)
        m_hooks.showPreview();
}

// The title bar's close button, or the label window closing, leaves the
// settings as they are: only "ｷｬﾝｾﾙ" puts the copy back.
void LabelOptionsDialog::closeEvent(QCloseEvent* event) {
    emit Closed();
    QWidget::closeEvent(event);
}

} // namespace dm

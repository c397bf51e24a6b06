// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ui/label_window.h"

#include "core/sjis.h"
#include "core/text_rules.h"
#include "desktop/ui/named_widget.h"
#include "printing/label_settings_store.h"
#include "printing/ui/label_date.h"
#include "printing/ui/label_options_dialog.h"
#include "printing/ui/label_preview_window.h"
#include "printing/ui/label_printer.h"
#include "printing/ui/label_track_list.h"
#include "printing/ui/medium_picture.h"
#include "printing/ui/qt_text_metrics.h"
#include "desktop/message_box.h"
#include "desktop/ui/qt_sjis.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dm {
namespace {

// The installed faces and the Windows face names the program maps to
// installed fonts: the settings' default "ＭＳ Ｐゴシック" is one of those,
// and without it every saved default would fall back to the first face.
QStringList InstalledLabelFaces() {
    QStringList faces = QFontDatabase::families();
    for (const char* windowsName : {"ＭＳ Ｐゴシック", "ＭＳ ゴシック", "ＭＳ Ｐ明朝", "ＭＳ 明朝"}) {
        const QString name = Ui(windowsName);
        // A mapped name is added only when Qt has a substitute registered for it and the face is
        // not already listed.
        if (!QFont::substitutes(name).isEmpty() && !faces.contains(name))
            faces.append(name);
    }
    return faces;
}

const TextMetrics& DefaultMetrics() {
    // Built at first use and kept until the program ends, so the pointer stored in m_env stays
    // valid for every window.
    static const QtTextMetrics metrics;
    return metrics;
}

} // namespace

// Gaps in env are filled before Build. Settings has no default and is used without a check, so the
// caller must supply it; a null printer or message box is allowed, and then printing or warning
// does nothing.
LabelWindow::LabelWindow(LabelKind kind, LabelWindowEnv env, QWidget* parent)
    : QWidget(parent, Qt::Window), m_env(std::move(env)), m_lists(kind) {
    setObjectName(QStringLiteral("FrmPrint"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kind == LabelKind::Cassette ? Ui("印刷 -ｶｾｯﾄ-") : Ui("印刷 -ＭＤ-"));
    if (!m_env.today)
        m_env.today = TodayLabelDate;
    if (!m_env.metrics)
        m_env.metrics = &DefaultMetrics();
    if (m_env.fontFaces.isEmpty())
        m_env.fontFaces = InstalledLabelFaces();
    Build();
    // Needs the widgets from Build, as it enables and disables them. Sync then fills the lists and
    // totals.
    SetEditing(false);
    Sync();
}

LabelWindow::~LabelWindow() = default;

// The pointer is emptied when the preview emits Closed, so this turns false at closing and not at
// the later deletion.
bool LabelWindow::PreviewOpen() const { return !m_preview.isNull(); }
LabelOptionsDialog* LabelWindow::OptionsDialog() const { return m_options; }
LabelPreviewWindow* LabelWindow::PreviewWindow() const { return m_preview; }

void LabelWindow::Build() {
    m_edtAlbum = Named(new QLineEdit(this), "EdtAlbum");
    m_edtArtist = Named(new QLineEdit(this), "EdtArtist");
    for (QLineEdit* e : {m_edtAlbum, m_edtArtist}) {
        // The limit counts characters, not Shift-JIS bytes: 64 full-width characters take 128
        // bytes after ToSjis.
        e->setMaxLength(64);
        e->installEventFilter(this);
    }
    m_imgMedia = Named(new QLabel(this), "ImgMedia");
    m_imgMedia->setPixmap(MediumPicture(Kind(), 40));
    auto* header = new QHBoxLayout;
    header->addWidget(m_imgMedia);
    header->addWidget(new QLabel(Ui("ﾀｲﾄﾙ")));
    header->addWidget(m_edtAlbum, 3);
    header->addWidget(new QLabel(Ui("／")));
    header->addWidget(m_edtArtist, 2);

    auto* box = new QVBoxLayout(this);
    box->addLayout(header);
    box->addWidget(BuildStrip());
    // Only the lists of this kind are made; the other kind's list and total pointers stay null.
    // Loops over the lists go through m_lists.Shown() for that reason.
    if (Kind() == LabelKind::Cassette) {
        box->addWidget(BuildList(LabelList::SideA, "LsvCstA", "Ａ面合計", m_lblTotalA), 1);
        box->addWidget(BuildList(LabelList::SideB, "LsvCstB", "Ｂ面合計", m_lblTotalB), 1);
    } else {
        box->addWidget(BuildList(LabelList::Md, "LsvMD", "合計", m_lblTotalMD), 1);
    }
    m_btnOption = Named(new QPushButton(Ui("設定"), this), "BtnOption");
    m_btnPrint = Named(new QPushButton(Ui("印刷"), this), "BtnPrint");
    m_btnClose = Named(new QPushButton(Ui("閉じる"), this), "BtnClose");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnOption);
    buttons->addStretch(1);
    buttons->addWidget(m_btnPrint);
    buttons->addWidget(m_btnClose);
    box->addLayout(buttons);
    connect(m_btnOption, &QPushButton::clicked, this, &LabelWindow::BtnOptionClick);
    connect(m_btnPrint, &QPushButton::clicked, this, &LabelWindow::BtnPrintClick);
    // close() from code does not give a spontaneous event, so closeEvent would not refuse it. The
    // check for an open preview has to be made here.
    connect(m_btnClose, &QPushButton::clicked, this, [this] {
        if (!RefusedForPreview())
            close();
    });
    resize(620, Kind() == LabelKind::Cassette ? 640 : 520);
}

QWidget* LabelWindow::BuildStrip() {
    auto* strip = Named(new QWidget(this), "PnlEdit");
    m_lblNo = Named(new QLabel(strip), "LblNo");
    // The caption is shown as it is, even if it looks like markup.
    m_lblNo->setTextFormat(Qt::PlainText);
    m_lblNo->setMinimumWidth(48);
    m_edtTitle = Named(new QLineEdit(strip), "EdtTitle");
    m_edtRemarks = Named(new QLineEdit(strip), "EdtRemarks");
    for (QLineEdit* e : {m_edtTitle, m_edtRemarks}) {
        e->setMaxLength(64);
        e->installEventFilter(this);
    }
    m_btnEditOK = Named(new QPushButton(QStringLiteral("OK"), strip), "BtnEditOK");
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_lblNo);
    row->addWidget(new QLabel(Ui("曲名")));
    row->addWidget(m_edtTitle, 3);
    row->addWidget(new QLabel(Ui("備考")));
    row->addWidget(m_edtRemarks, 2);
    row->addWidget(m_btnEditOK);
    connect(m_btnEditOK, &QPushButton::clicked, this, &LabelWindow::BtnEditOKClick);
    return strip;
}

// The texts are trimmed as Shift-JIS before conversion, and setText cuts them at the 64-character
// limit. Cassette rows go to side A.
void LabelWindow::Load(const std::string& title, const std::string& artist, std::vector<TrackRow> rows) {
    m_edtAlbum->setText(FromSjis(std::string(Trim(title))));
    m_edtArtist->setText(FromSjis(std::string(Trim(artist))));
    m_lists.OpenWith(Kind() == LabelKind::Cassette ? LabelList::SideA : LabelList::Md, std::move(rows));
    Sync();
}

// Takes a fresh copy of the fields and lists at each call. The date is asked for each time too, so
// a page drawn after midnight carries the new date.
LabelContent LabelWindow::Content() const {
    LabelContent c;
    c.title = ToSjis(m_edtAlbum->text());
    c.artist = ToSjis(m_edtArtist->text());
    c.sideA = m_lists.Rows(LabelList::SideA);
    c.sideB = m_lists.Rows(LabelList::SideB);
    c.md = m_lists.Rows(LabelList::Md);
    c.date = m_env.today();
    return c;
}

// The preview calls this for each drawing, so it shows the current settings and lists without
// being told what changed.
std::vector<LabelElement> LabelWindow::layout() const {
    return LayoutLabel(m_env.settings->Get(Kind()), Content(), *m_env.metrics);
}

void LabelWindow::BtnPrintClick() {
    // A copy, so the page is laid out at the present place and the stored place changes only after
    // a successful print.
    LabelSettings s = m_env.settings->Get(Kind());
    // A missing printer, a cancelled dialog and a failed print all end here, with the place
    // unchanged.
    if (!m_env.printer || !m_env.printer->Print(this, LayoutLabel(s, Content(), *m_env.metrics)))
        return;
    s.LastPosition = NextPlace(Kind(), s.LastPosition);
    // The new place must be stored before the preview is refreshed, because its layout reads the
    // settings again.
    m_env.settings->Set(s);
    if (m_options)
        m_options->PlaceAdvanced(s.LastPosition);
    if (m_preview)
        m_preview->Refresh();
}

void LabelWindow::BtnOptionClick() {
    if (!m_options) {
        LabelOptionsHooks hooks;
        hooks.refusedForPreview = [this] { return RefusedForPreview(); };
        hooks.showPreview = [this] { ShowPreview(); };
        m_options = new LabelOptionsDialog(Kind(), *m_env.settings, m_env.fontFaces, std::move(hooks), this);
        // Emptying the pointer at closing makes the next click build a new dialog instead of
        // showing the one about to go.
        connect(m_options, &LabelOptionsDialog::Closed, this, [this] { m_options = nullptr; });
    }
    m_options->show();
    m_options->raise();
    m_options->activateWindow();
}

void LabelWindow::ShowPreview() {
    if (!m_preview) {
        // The preview's print button runs the same command as this window's, so it also moves the
        // place on and redraws the preview.
        m_preview = new LabelPreviewWindow([this] { return layout(); }, [this] { BtnPrintClick(); }, this);
        connect(m_preview, &LabelPreviewWindow::Closed, this, [this] {
            // Emptied before the signal, so a listener that asks PreviewOpen() gets false.
            m_preview = nullptr; // deleted later; closed now
            emit PreviewShown(false);
        });
        emit PreviewShown(true);
    } else {
        // Changes to the lists do not redraw an open preview by themselves; asking for it again
        // does.
        m_preview->Refresh();
    }
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
}

void LabelWindow::Warn(const char* utf8) {
    // The user's answer is not used, and without a message box the warning is dropped.
    if (m_env.messages)
        m_env.messages->MsgBox(Sjis(utf8), "", "", mkWarning, MsgButtons::OkCancel);
}

bool LabelWindow::RefusedForPreview() {
    if (!m_preview)
        return false;
    // Brought forward before the warning, so the window to be closed is in view.
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
    Warn("先に「プレビューウインドウ」を閉じて下さい。");
    return true;
}

// Gives its own warning and leaves the preview where it is. Otherwise the result of close() tells
// the caller whether the window went.
bool LabelWindow::CloseForCloseAll() {
    if (m_preview) {
        Warn("「印刷プレビュー」中は印刷画面を閉じられません。");
        return false;
    }
    return close();
}

// The user's close waits for the preview; the program closing its windows
// (shutdown) closes the preview first.
void LabelWindow::closeEvent(QCloseEvent* event) {
    // spontaneous() is true when the window system asks, as with the title bar's close button, and
    // false for close() called by the program.
    if (event->spontaneous() && RefusedForPreview()) {
        event->ignore();
        return;
    }
    if (m_preview)
        m_preview->close();
    // Printing hands the new place to the store with Set; this is where Save is called for the
    // kind.
    m_env.settings->Save(Kind());
    if (m_options)
        m_options->close();
    emit Closed();
    QWidget::closeEvent(event);
}

// Enter and Down move from the first box of a pair to the second, Enter
// and Up back; Enter never beeps.
bool LabelWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    QLineEdit* target = nullptr;
    // At most one of the four tests matches, as each has its own box. Up in the album box matches
    // none and goes on as usual.
    if (watched == m_edtAlbum && (enter || key == Qt::Key_Down))
        target = m_edtArtist;
    if (watched == m_edtArtist && (enter || key == Qt::Key_Up))
        target = m_edtAlbum;
    if (watched == m_edtTitle && (enter || key == Qt::Key_Down))
        target = m_edtRemarks;
    if (watched == m_edtRemarks && (enter || key == Qt::Key_Up))
        target = m_edtTitle;
    if (target) {
        // Selecting all lets typing replace the old text. Returning true keeps the key from the
        // box. Enter in the remarks goes back to the title and does not confirm the edit.
        target->setFocus();
        target->selectAll();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dm

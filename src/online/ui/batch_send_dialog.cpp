// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/ui/batch_send_dialog.h"

#include "desktop/ui/window_buttons.h"

#include "config/settings.h"
#include "core/sjis.h"
#include "online/lookup/mail_check.h"
#include "online/ui/net_animation.h"
#include "online/ui/widget_action_view.h"
#include "desktop/ui/qt_sjis.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dm {

namespace {


// Asks how many unsent albums to send and runs the send inside the click handler of the start
// button. The sender gets this dialog as its BatchSendView and reports progress to it, while waits
// and animation pass on to a WidgetActionView. Events can still arrive while the send is on the
// stack, so m_running keeps a second start out and turns an attempt to close into m_cancelled,
// which the sender can read through Cancelled(). The dialog closes itself once SendUnsent returns.
QLabel* Label(QWidget* parent, const char* name, const QString& text, const QColor& color = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    // Plain text keeps an album title that holds something like "<b>" from being read as markup.
    l->setTextFormat(Qt::PlainText);
    // A default QColor is invalid, so a label given no colour keeps its palette.
    if (color.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, color);
        l->setPalette(p);
    }
    return l;
}

} // namespace

BatchSendDialog::BatchSendDialog(OnlineContext context, AlbumRecord* playerAlbum, std::vector<BatchRow> rows,
                                 int unsentCount, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(std::move(context)), m_playerAlbum(playerAlbum), m_rows(std::move(rows)), m_unsentCount(unsentCount) {
    setObjectName(QStringLiteral("FrmSendAll"));
    SetTitleButtons(this, TitleButtons::CloseOnly);
    setWindowTitle(Ui("未送信ＣＤ情報の送信"));
    setModal(true);

    auto* column = new QVBoxLayout(this);
    column->addWidget(Label(this, "LblGuide", Ui("未送信のＣＤ情報をサーバーへ送信します。"), Qt::blue));
    auto* grid = new QGridLayout;
    grid->addWidget(Label(this, "LblCount", Ui("未送信枚数：")), 0, 0);
    m_countText = Label(this, "LblCount1", QString::number(unsentCount) + Ui("枚"));
    grid->addWidget(m_countText, 0, 1);
    grid->addWidget(Label(this, "LblCount2", Ui("今回送信枚数：")), 1, 0);
    m_countChoice = new QComboBox(this);
    m_countChoice->setObjectName(QStringLiteral("CboCount"));
    // The count travels as the item's data, so BBtnClick reads a number and need not parse the
    // shown text.
    for (const BatchCountChoice& c : BatchCountChoices())
        m_countChoice->addItem(Ui(c.text), c.count);
    m_countChoice->setCurrentIndex(0);
    grid->addWidget(m_countChoice, 1, 1);
    column->addLayout(grid);

    m_progress = Label(this, "LblNow", QString());
    m_sendTitle = Label(this, "LblSendTitle", QString(), Qt::red);
    m_sendTitle->setMinimumWidth(300);
    column->addWidget(m_progress);
    column->addWidget(m_sendTitle);

    m_animation = new NetAnimation(this);
    m_animation->setObjectName(QStringLiteral("AniSend"));
    m_animation->setFixedSize(300, 48);
    column->addWidget(m_animation, 0, Qt::AlignHCenter);
    m_actionView = std::make_unique<WidgetActionView>(std::vector<QPointer<QWidget>>{}, this, m_animation);
    // NetAnimation hides itself when built; with no path found it stays hidden and the layout
    // gives it no room.
    if (const std::string anim = AnimationPath(m_context.programFolder, "cdcall.avi"); !anim.empty())
        m_animation->Play(anim);

    auto* buttons = new QHBoxLayout;
    m_okButton = new QPushButton(Ui("送信開始"), this);
    m_okButton->setObjectName(QStringLiteral("BBtnOK"));
    m_cancelButton = new QPushButton(Ui("ｷｬﾝｾﾙ"), this);
    m_cancelButton->setObjectName(QStringLiteral("BBtnCancel"));
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    column->addLayout(buttons);
    // One handler for both buttons, told apart by their tags (OK 0, cancel 1).
    connect(m_okButton, &QPushButton::clicked, this, [this] { BBtnClick(0); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { BBtnClick(1); });
    // The window follows the layout's size hint, so a title wider than the 300 pixel minimum
    // widens it instead of being cut.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Defined here, where WidgetActionView is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
BatchSendDialog::~BatchSendDialog() = default;

void BatchSendDialog::BBtnClick(int tag) {
    if (m_running)
        return;
    if (tag == 1) {
        close();
        return;
    }
    // A failed check leaves the dialog open with nothing disabled, so the user can start again.
    if (!CheckMailAddress(m_context.settings.option, m_context.messages))
        return;
    SetControlsEnabled(false);
    m_running = true;
    UnsentSender sender(m_context, m_playerAlbum);
    sender.SendUnsent(m_rows, m_countChoice->currentData().toInt(), m_unsentCount, *this);
    m_running = false;
    m_sendRan = true;
    SetControlsEnabled(true);
    // A cancelled send ends here too, so the dialog's result is Accepted whatever the outcome;
    // SendRan() tells the caller that a send took place.
    hide();
    accept();
}

void BatchSendDialog::SetControlsEnabled(bool enabled) {
    m_countChoice->setEnabled(enabled);
    m_okButton->setEnabled(enabled);
    m_cancelButton->setEnabled(enabled);
}

void BatchSendDialog::closeEvent(QCloseEvent* event) {
    if (m_running) {
        // The send ends at its current wait and the dialog closes after it.
        m_cancelled = true;
        // BBtnClick is still on the stack and uses this dialog after SendUnsent, so the close is
        // refused until then.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape comes here without a close event, so it needs the same check.
void BatchSendDialog::reject() {
    if (m_running) {
        m_cancelled = true;
        return;
    }
    QDialog::reject();
}

// The dialog is modal and its controls are off during the send: no other
// window needs disabling.
void BatchSendDialog::SetWindowsEnabled(bool) {}
void BatchSendDialog::BeginWait() { m_actionView->BeginWait(); }
void BatchSendDialog::EndWait() { m_actionView->EndWait(); }
void BatchSendDialog::BringToFront() { m_actionView->BringToFront(); }
void BatchSendDialog::PlayAnimation(const std::string& path) { m_actionView->PlayAnimation(path); }
void BatchSendDialog::StopAnimation() { m_actionView->StopAnimation(); }
void BatchSendDialog::ProcessEvents() { m_actionView->ProcessEvents(); }

void BatchSendDialog::ShowProgress(int k, int n, const std::string& title) {
    m_progress->setText(QString::number(k) + QStringLiteral("/") + QString::number(n));
    m_sendTitle->setText(FromSjis(title));
}

void BatchSendDialog::ClearProgress() {
    m_progress->clear();
    m_sendTitle->clear();
}

} // namespace dm

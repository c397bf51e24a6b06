// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/message_dialog.h"

#include "desktop/ui/window_buttons.h"

#include "desktop/ui/japanese_fonts.h"
#include "desktop/ui/kind_pictures.h"
#include "desktop/ui/qt_sjis.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace dm {
namespace {

// Builds one reusable modal box and runs it for each message. MsgBox either queues or declines a
// request that comes while the box is open, or passes it to Show, which lets Prepare fill and size
// the controls, places the box and blocks in exec. A button click reaches BBtnOKClick, which
// stores the button's tag in m_tag and ends exec, and Show returns that tag. m_showing marks the
// time inside exec, and m_answered tells closeEvent whether a button has been used. Since exec
// runs an event loop, every method here may be entered while an outer MsgBox call is still
// waiting.
QLabel* Picture(QWidget* parent, int kind) {
    auto* l = new QLabel(parent);
    l->setGeometry(8, 8, 32, 32);
    l->setPixmap(KindPicture(kind));
    l->hide();
    return l;
}

// Plain text keeps markup characters in a message visible as typed. The width of 353 is only a
// start value, as Prepare resizes each line for each message.
QLabel* MessageLine(QWidget* parent, int top) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(MessageLayout::kLineLeft, top, 353, MessageLayout::kLineHeight);
    l->setFont(PixelFont("ＭＳ Ｐゴシック", 13));
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QString Text(std::string_view sjis) { return FromSjis(std::string(sjis)); }

} // namespace

// Creates every control once; the geometry given here for the message lines and buttons is
// provisional, because Prepare sets their widths or positions again before each message.
MessageDialog::MessageDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmMessage"));
    // A fixed border and no title-bar buttons: only an answer closes it.
    SetTitleButtons(this, TitleButtons::None);
    setWindowTitle(QStringLiteral("ディスクマインドプレーヤー"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128)); // navy
    setPalette(pal);
    setFixedSize(MessageLayout::kDesignWidth, MessageLayout::kHeight);

    m_confirmPicture = Picture(this, mkConfirm);
    m_infoPicture = Picture(this, mkInfo);
    m_errorPicture = Picture(this, mkError);
    m_warningPicture = Picture(this, mkWarning);
    m_confirmPicture->setObjectName(QStringLiteral("ImgConfirm"));
    m_infoPicture->setObjectName(QStringLiteral("ImgInfo"));
    m_errorPicture->setObjectName(QStringLiteral("ImgError"));
    m_warningPicture->setObjectName(QStringLiteral("ImgWarning"));

    m_kindLabel = new QLabel(this);
    m_kindLabel->setObjectName(QStringLiteral("LblAType"));
    m_kindLabel->setGeometry(48, 8, 137, 33);
    m_kindLabel->setFont(PixelFont("ＭＳ Ｐ明朝", 19, true));
    m_kindLabel->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    m_kindLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_kindLabel->setTextFormat(Qt::PlainText);

    m_line1Label = MessageLine(this, MessageLayout::kLineTop[0]);
    m_line2Label = MessageLine(this, MessageLayout::kLineTop[1]);
    m_line3Label = MessageLine(this, MessageLayout::kLineTop[2]);
    m_line1Label->setObjectName(QStringLiteral("LblMsg1"));
    m_line2Label->setObjectName(QStringLiteral("LblMsg2"));
    m_line3Label->setObjectName(QStringLiteral("LblMsg3"));

    m_measureLabel = new QLabel(this);
    m_measureLabel->setObjectName(QStringLiteral("LblLen"));
    m_measureLabel->setTextFormat(Qt::PlainText);
    // The measuring label must share the font of the message lines, or the widths given to the
    // layouter would not match what the lines need.
    m_measureLabel->setFont(m_line1Label->font());
    m_measureLabel->move(0, 133);
    m_measureLabel->hide();

    m_okButton = new QPushButton(QIcon(TickGlyph()), QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("BBtnOK"));
    m_okButton->setGeometry(88, MessageLayout::kButtonTop, MessageLayout::kButtonWidth, MessageLayout::kButtonHeight);
    m_okButton->setIconSize(QSize(16, 16));
    // The tag is the answer itself: BBtnOKClick copies it to m_tag, where 1 means OK and anything
    // else ends up as Cancel.
    m_okButton->setProperty("tag", 1);
    // Enter answers the button that has the focus, the first one until the
    // user moves it, as on every desktop.
    m_okButton->setAutoDefault(true);
    m_okButton->setDefault(true);

    m_cancelButton = new QPushButton(QIcon(CrossGlyph()), QStringLiteral("ｷｬﾝｾﾙ"), this);
    m_cancelButton->setObjectName(QStringLiteral("BBtnCancel"));
    m_cancelButton->setGeometry(200, MessageLayout::kButtonTop, MessageLayout::kButtonWidth,
                                MessageLayout::kButtonHeight);
    m_cancelButton->setIconSize(QSize(16, 16));
    m_cancelButton->setProperty("tag", -1);
    m_cancelButton->setAutoDefault(true);

    // Both buttons share one slot, which tells them apart by sender and tag.
    connect(m_okButton, &QPushButton::clicked, this, &MessageDialog::BBtnOKClick);
    connect(m_cancelButton, &QPushButton::clicked, this, &MessageDialog::BBtnOKClick);
}

int MessageDialog::MeasuredWidth(const QString& text) {
    // m_measureLabel sizes itself to its text, as the measuring label does.
    m_measureLabel->setText(text);
    m_measureLabel->adjustSize();
    // The result is the text's advance in the label's font, not the label's own width, so no label
    // margin gets into the layout; an empty line counts as 0.
    return text.isEmpty() ? 0 : m_measureLabel->fontMetrics().horizontalAdvance(text);
}

// Measures the converted lines first, since the layouter derives the window and line widths from
// them, then copies its result to the controls. Nothing is shown as a window here, but the
// layouter keeps the result, and reject reads it later through Current().
void MessageDialog::Prepare(std::string_view line1, std::string_view line2, std::string_view line3, uint8_t kind,
                            uint8_t yesNo) {
    const QString t1 = Text(line1), t2 = Text(line2), t3 = Text(line3);
    const MessageLayout& l = m_layouter.Layout({MeasuredWidth(t1), MeasuredWidth(t2), MeasuredWidth(t3)}, line2.empty(),
                                               line3.empty(), kind, yesNo);
    // A fixed size replaces the one from the message before, so the box can become narrower as
    // well as wider.
    setFixedSize(l.windowWidth, MessageLayout::kHeight);
    for (QLabel* lbl : {m_line1Label, m_line2Label, m_line3Label})
        lbl->resize(l.lineWidth, MessageLayout::kLineHeight);
    m_line1Label->setAlignment((l.line1Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);

    // The controls are reused, so the picture of the message before must go first; a kind without
    // a picture then leaves all four hidden.
    for (QLabel* img : {m_warningPicture, m_errorPicture, m_infoPicture, m_confirmPicture})
        img->hide();
    switch (l.picture) {
    case mkWarning: m_warningPicture->show(); break;
    case mkError: m_errorPicture->show(); break;
    case mkInfo: m_infoPicture->show(); break;
    case mkConfirm: m_confirmPicture->show(); break;
    default: break;
    }
    m_kindLabel->setText(QString::fromStdString(l.title));
    m_okButton->setText(QString::fromStdString(l.okCaption));
    m_cancelButton->setText(QString::fromStdString(l.cancelCaption));
    m_okButton->move(l.okLeft, MessageLayout::kButtonTop);
    m_cancelButton->move(l.cancelLeft, MessageLayout::kButtonTop);
    // The same flag decides in reject whether Escape does anything, so the button and the key stay
    // in agreement.
    m_cancelButton->setVisible(l.cancelVisible);

    m_line1Label->setText(t1);
    m_line2Label->setText(t2);
    m_line3Label->setText(t3);
}

// Returns the answer to its own message only. A call made while the box is open comes from an
// event handled inside exec, and returns at once without waiting for the user.
MsgAnswer MessageDialog::MsgBox(std::string_view line1, std::string_view line2, std::string_view line3, MsgKind kind,
                                MsgButtons buttons) {
    const uint8_t yesNo = uint8_t(buttons);
    if (m_showing) {
        if (kind == mkConfirm)
            return MsgAnswer::Cancel;
        // The texts are copied because the caller's views may end with this call. Ok is returned
        // before the user has seen the notice, so it says nothing about an answer.
        m_pending.push_back({std::string(line1), std::string(line2), std::string(line3), kind, yesNo});
        return MsgAnswer::Ok;
    }
    const int answer = Show(line1, line2, line3, kind, yesNo);
    // What came in meanwhile, in its order; each may bring more.
    while (!m_pending.empty()) {
        // The entry is copied out and removed before Show, because a MsgBox call during Show may
        // append to m_pending and move its storage. With A open and B and C waiting, a notice D
        // that arrives while B is shown goes behind C, giving A, B, C, D.
        const Pending next = m_pending.front();
        m_pending.erase(m_pending.begin());
        Show(next.line1, next.line2, next.line3, next.kind, next.yesNo);
    }
    // Answers to the queued notices are dropped; the caller gets the one given to its own message,
    // though only after the whole queue has been shown.
    return answer == 1 ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

// Returns the tag of the clicked button. The order matters: Prepare sets the size that
// PlaceOverOwner centres by, and the owner has to be looked up before exec makes the box itself
// the active window.
int MessageDialog::Show(std::string_view line1, std::string_view line2, std::string_view line3, uint8_t kind,
                        uint8_t yesNo) {
    Prepare(line1, line2, line3, kind, yesNo);
    m_answered = false;
    // Counts as OK should exec end without a button having been clicked.
    m_tag = 1;
    PlaceOverOwner();
    // Focus may still be on the button that answered the message before, so it is put back on the
    // first one each time.
    m_okButton->setFocus();
    m_okButton->setDefault(true);
    // True only around exec; this is what sends further MsgBox calls to the queue and lets
    // changeEvent bring the box back.
    m_showing = true;
    exec();
    m_showing = false;
    return m_tag;
}

// Transient for the window that asked, so that the window manager keeps
// the two together (no minimising the box on its own), and centred on it;
// centred on the screen when no window of ours is active.
void MessageDialog::PlaceOverOwner() {
    QWidget* owner = QApplication::activeWindow();
    if (owner == this)
        owner = nullptr;
    // Not a Qt parent: the box outlives every window that asks.
    winId();
    // The winId call above makes the native window, without which windowHandle would be null
    // before the first show. With no owner the transient parent is cleared, so that the one from
    // an earlier message does not linger.
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(owner && owner->windowHandle() ? owner->windowHandle() : nullptr);
    const QRect area = owner ? owner->frameGeometry()
                             : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                 : QRect(0, 0, width(), height()));
    // Centres by half the difference in size: an owner frame at x 100 and 800 wide with a box 400
    // wide gives 100 + (800 - 400) / 2 = 300.
    QPoint at(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow. For an area from 0 to 1023, a box 400 wide may start at 623 at most; one
        // 1200 wide would give -177, which is raised to 0, so its left edge stays on the screen.
        at.setX(std::clamp(at.x(), r.left(), std::max(r.left(), r.right() - width())));
        at.setY(std::clamp(at.y(), r.top(), std::max(r.top(), r.bottom() - height())));
    }
    move(at);
}

void MessageDialog::BBtnOKClick() {
    auto* button = qobject_cast<QPushButton*>(sender());
    // When the slot is called directly there is no sender button, and the answer is then 1.
    m_tag = button ? button->property("tag").toInt() : 1;
    // Set before done, so that closeEvent lets through any close that follows from here on.
    m_answered = true;
    done(m_tag == 1 ? QDialog::Accepted : QDialog::Rejected);
}

// Goes through the button's click rather than QDialog::reject, so that m_tag and m_answered are
// set as for a mouse click. With the second button hidden nothing happens and the box stays open.
void MessageDialog::reject() {
    if (m_layouter.Current().cancelVisible)
        m_cancelButton->click();
}

// Window managers that draw a minimise button on a modal transient (openbox
// does, whatever the hints say) would hide the box and its owner while the
// program waits for an answer with nothing on screen: it comes straight back.
void MessageDialog::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Restoring waits for the event loop's next turn, so the state change is fully handled before
    // another one is asked for.
    if (e->type() == QEvent::WindowStateChange && m_showing && (windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] {
            // The box may have been answered between the event and this call, and must not then be
            // shown again.
            if (!m_showing)
                return;
            // Clears only the minimised bit and leaves the other window states as they are.
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
            activateWindow();
        });
}

void MessageDialog::closeEvent(QCloseEvent* e) {
    // The window manager's close is not a way out: only the buttons answer.
    if (!m_answered)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

} // namespace dm

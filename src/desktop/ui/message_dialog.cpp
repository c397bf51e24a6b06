#include "desktop/ui/message_dialog.h"

#include "desktop/ui/japanese_fonts.h"
#include "desktop/ui/kind_pictures.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace dm {
namespace {

QLabel* Picture(QWidget* parent, int kind) {
    auto* l = new QLabel(parent);
    l->setGeometry(8, 8, 32, 32);
    l->setPixmap(KindPicture(kind));
    l->hide();
    return l;
}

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

MessageDialog::MessageDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FrmMessage"));
    setWindowTitle(QStringLiteral("ディスクマインドプレーヤー"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128)); // navy
    setPalette(pal);
    setFixedSize(MessageLayout::kDesignWidth, MessageLayout::kHeight);

    ImgConfirm = Picture(this, mkConfirm);
    ImgInfo = Picture(this, mkInfo);
    ImgError = Picture(this, mkError);
    ImgWarning = Picture(this, mkWarning);

    LblAType = new QLabel(this);
    LblAType->setGeometry(48, 8, 137, 33);
    LblAType->setFont(PixelFont("ＭＳ Ｐ明朝", 19, true));
    LblAType->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    LblAType->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LblAType->setTextFormat(Qt::PlainText);

    LblMsg1 = MessageLine(this, MessageLayout::kLineTop[0]);
    LblMsg2 = MessageLine(this, MessageLayout::kLineTop[1]);
    LblMsg3 = MessageLine(this, MessageLayout::kLineTop[2]);

    LblLen = new QLabel(this);
    LblLen->setTextFormat(Qt::PlainText);
    LblLen->setFont(LblMsg1->font());
    LblLen->move(0, 133);
    LblLen->hide();

    BBtnOK = new QPushButton(QIcon(TickGlyph()), QStringLiteral("OK"), this);
    BBtnOK->setGeometry(88, MessageLayout::kButtonTop, MessageLayout::kButtonWidth, MessageLayout::kButtonHeight);
    BBtnOK->setIconSize(QSize(16, 16));
    BBtnOK->setProperty("tag", 1);
    BBtnOK->setDefault(true);

    BBtnCancel = new QPushButton(QIcon(CrossGlyph()), QStringLiteral("ｷｬﾝｾﾙ"), this);
    BBtnCancel->setGeometry(200, MessageLayout::kButtonTop, MessageLayout::kButtonWidth,
                            MessageLayout::kButtonHeight);
    BBtnCancel->setIconSize(QSize(16, 16));
    BBtnCancel->setProperty("tag", -1);
    BBtnCancel->setAutoDefault(false);

    connect(BBtnOK, &QPushButton::clicked, this, &MessageDialog::BBtnOKClick);
    connect(BBtnCancel, &QPushButton::clicked, this, &MessageDialog::BBtnOKClick);
}

int MessageDialog::MeasuredWidth(const QString& text) {
    // LblLen sizes itself to its text, as the measuring label does.
    LblLen->setText(text);
    LblLen->adjustSize();
    return text.isEmpty() ? 0 : LblLen->fontMetrics().horizontalAdvance(text);
}

void MessageDialog::Prepare(std::string_view line1, std::string_view line2, std::string_view line3, uint8_t kind,
                          uint8_t yesNo) {
    const QString t1 = Text(line1), t2 = Text(line2), t3 = Text(line3);
    const MessageLayout& l = m_layouter.layout({MeasuredWidth(t1), MeasuredWidth(t2), MeasuredWidth(t3)},
                                               line2.empty(), line3.empty(), kind, yesNo);
    setFixedSize(l.windowWidth, MessageLayout::kHeight);
    for (QLabel* lbl : {LblMsg1, LblMsg2, LblMsg3}) lbl->resize(l.lineWidth, MessageLayout::kLineHeight);
    LblMsg1->setAlignment((l.line1Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);

    for (QLabel* img : {ImgWarning, ImgError, ImgInfo, ImgConfirm}) img->hide();
    switch (l.picture) {
    case mkWarning: ImgWarning->show(); break;
    case mkError: ImgError->show(); break;
    case mkInfo: ImgInfo->show(); break;
    case mkConfirm: ImgConfirm->show(); break;
    default: break;
    }
    LblAType->setText(QString::fromStdString(l.title));
    BBtnOK->setText(QString::fromStdString(l.okCaption));
    BBtnCancel->setText(QString::fromStdString(l.cancelCaption));
    BBtnOK->move(l.okLeft, MessageLayout::kButtonTop);
    BBtnCancel->move(l.cancelLeft, MessageLayout::kButtonTop);
    BBtnCancel->setVisible(l.cancelVisible);

    LblMsg1->setText(t1);
    LblMsg2->setText(t2);
    LblMsg3->setText(t3);
}

int MessageDialog::MsgBox(std::string_view line1, std::string_view line2, std::string_view line3, uint8_t kind,
                        uint8_t yesNo) {
    Prepare(line1, line2, line3, kind, yesNo);
    m_answered = false;
    m_tag = 1;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    BBtnOK->setFocus();
    exec();
    return m_tag;
}

void MessageDialog::BBtnOKClick() {
    auto* button = qobject_cast<QPushButton*>(sender());
    m_tag = button ? button->property("tag").toInt() : 1;
    m_answered = true;
    done(m_tag == 1 ? QDialog::Accepted : QDialog::Rejected);
}

void MessageDialog::reject() {
    if (m_layouter.current().cancelVisible) BBtnCancel->click();
}

void MessageDialog::closeEvent(QCloseEvent* e) {
    // The window manager's close is not a way out: only the buttons answer.
    if (!m_answered) e->ignore();
    else QDialog::closeEvent(e);
}

} // namespace dm

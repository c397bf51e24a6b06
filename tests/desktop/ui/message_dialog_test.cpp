// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/message_dialog.h"

#include "core/sjis.h"
#include "desktop/ui/japanese_fonts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using dm::MessageDialog;
using dm::Sjis;

// Presses keys on the box once it is up; stops when it has closed.
void PressWhenShown(MessageDialog& box, std::vector<Qt::Key> keys, std::vector<bool>* openAfter) {
    // MsgBox does not return until the box is answered, so the keys have to be queued before it is
    // called. The zero timer fires once the box's event loop runs. The keys are captured by value
    // because this function has returned by then; openAfter is a plain pointer and must outlive
    // the MsgBox call.
    QTimer::singleShot(0, &box, [&box, keys, openAfter] {
        for (Qt::Key k : keys) {
            QTest::keyClick(&box, k);
            // One entry for each key pressed, and none after the box has closed. The length of the
            // list therefore tells which key closed it.
            openAfter->push_back(box.isVisible());
            if (!box.isVisible())
                return;
        }
        if (box.isVisible())
            box.findChild<QPushButton*>("BBtnOK")->click(); // never leave the test hanging
    });
}

TEST(MessageDialog, ConfirmWithYesNoCaptionsAndEscapeAnswersMinusOne) {
    MessageDialog box;
    std::vector<bool> open;
    PressWhenShown(box, {Qt::Key_Escape}, &open);
    EXPECT_EQ(
        box.MsgBox(Sjis("ファイルは既に存在します。上書きしますか？"), "", "", dm::mkConfirm, dm::MsgButtons::YesNo),
        dm::MsgAnswer::No);
    EXPECT_EQ(box.findChild<QPushButton*>("BBtnOK")->text(), QStringLiteral("はい"));
    EXPECT_EQ(box.findChild<QPushButton*>("BBtnCancel")->text(), QStringLiteral("いいえ"));
    // A single false: Escape alone closed the box.
    EXPECT_EQ(open, std::vector<bool>{false});
}

TEST(MessageDialog, WarningIgnoresEscapeAndEnterAnswersOne) {
    MessageDialog box;
    std::vector<bool> open;
    PressWhenShown(box, {Qt::Key_Escape, Qt::Key_Return}, &open);
    EXPECT_EQ(box.MsgBox(Sjis("ＣＤが入っていません。"), "", "", dm::mkWarning, dm::MsgButtons::OkCancel),
              dm::MsgAnswer::Ok);
    // Escape left the warning open (true) and Return then closed it (false).
    EXPECT_EQ(open, (std::vector<bool>{true, false}));
}

TEST(MessageDialog, ConfirmEnterAnswersOne) {
    MessageDialog box;
    std::vector<bool> open;
    PressWhenShown(box, {Qt::Key_Return}, &open);
    EXPECT_EQ(
        box.MsgBox(Sjis("現在のＣＤ情報をサーバーへ送信します。"), "", "", dm::mkConfirm, dm::MsgButtons::OkCancel),
        dm::MsgAnswer::Ok);
    EXPECT_EQ(box.findChild<QPushButton*>("BBtnOK")->text(), QStringLiteral("OK"));
    EXPECT_EQ(box.findChild<QPushButton*>("BBtnCancel")->text(), QStringLiteral("ｷｬﾝｾﾙ"));
}

TEST(MessageDialog, ShortLineCentredAndTheSecondButtonDoesNotLinger) {
    // The same box is prepared twice on purpose: the second, smaller message must undo the width
    // and the second button left by the first.
    MessageDialog box;
    box.Prepare(Sjis("長い確認の文章をここに置いて幅を広げておきます。さらに長くします。"), Sjis("二行目"), "",
                dm::mkConfirm, 1);
    // The box is not shown in this test, so isVisible would be false for its children in either
    // case. isHidden tells whether the button itself was hidden.
    EXPECT_FALSE(box.findChild<QPushButton*>("BBtnCancel")->isHidden());
    box.Prepare(Sjis("短い"), "", "", dm::mkWarning, 0);
    // The least width: 268 for the message label plus 32 around it.
    EXPECT_EQ(box.width(), 300);
    EXPECT_EQ(box.height(), 146);
    EXPECT_EQ(box.findChild<QLabel*>("LblMsg1")->width(), 268);
    EXPECT_TRUE(box.findChild<QLabel*>("LblMsg1")->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(box.findChild<QPushButton*>("BBtnCancel")->isHidden());
    // The lone button is centred: 300 / 2 - 44 = 106.
    EXPECT_EQ(box.findChild<QPushButton*>("BBtnOK")->x(), 106);
    EXPECT_FALSE(box.findChild<QLabel*>("ImgWarning")->isHidden());
    EXPECT_TRUE(box.findChild<QLabel*>("ImgConfirm")->isHidden());
    EXPECT_EQ(box.findChild<QLabel*>("LblAType")->text(), QStringLiteral("警告！"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("ディスクマインドプレーヤー"));
}

TEST(MessageDialog, WideLineWidensTheWindowBy32) {
    MessageDialog box;
    const std::string wide = Sjis(std::string(60, 'W').c_str());
    box.Prepare(wide, "", "", dm::mkError, 0);
    // Measured with the label's own font, so the expected width follows whatever font the machine
    // supplies.
    const int w = box.findChild<QLabel*>("LblMsg1")->fontMetrics().horizontalAdvance(QString(60, QChar('W')));
    // The line has to be wider than the least label width of 268, or the widening would not be
    // exercised at all.
    ASSERT_GT(w, 268);
    EXPECT_EQ(box.width(), w + 32);
    EXPECT_FALSE(box.findChild<QLabel*>("LblMsg1")->alignment() & Qt::AlignHCenter);
    // Same centring rule as in the narrow box. With w = 600 the window is 632 wide and the button
    // stands at 316 - 44 = 272.
    EXPECT_EQ(box.findChild<QPushButton*>("BBtnOK")->x(), (w + 32) / 2 - 44);
}

TEST(MessageDialog, OutsideTextIsShownAsPlainText) {
    MessageDialog box;
    box.Prepare("<b>bold</b>", "", "", dm::mkInfo, 0);
    // QLabel guesses the format by default and would render the tags as bold text, so the format
    // has to be set explicitly.
    EXPECT_EQ(box.findChild<QLabel*>("LblMsg1")->textFormat(), Qt::PlainText);
    EXPECT_EQ(box.findChild<QLabel*>("LblMsg1")->text(), QStringLiteral("<b>bold</b>"));
}

// Keys go where a user's keys go: to the widget that has the focus.
void Press(MessageDialog& box, Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    // With no focus, or with the focus in some other window, the key goes to the box itself.
    QTest::keyClick(target && box.isAncestorOf(target) ? target : &box, key);
}

TEST(MessageDialog, EnterAnswersTheFocusedButton) {
    struct Case {
        std::vector<Qt::Key> keys;
        // The MsgAnswer as a number: 1 for the first button, -1 for the second.
        int answer;
    };
    const Case cases[] = {
        {{Qt::Key_Return}, 1}, // focus untouched: the first button
        {{Qt::Key_Tab, Qt::Key_Return}, -1}, // Tab to いいえ, then Enter
        {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, 1}, // and back to はい
    };
    // One box serves all the cases, so this also checks that the focus starts afresh on the first
    // button. Case two ends on the second button; had the focus stayed there, the two Tabs of case
    // three would end there again and answer -1.
    MessageDialog box;
    for (const Case& c : cases) {
        QTimer::singleShot(0, &box, [&box, keys = c.keys] {
            // QApplication::focusWidget reports a widget of the active window only, so the box is
            // made active before Press asks for it.
            QApplication::setActiveWindow(&box);
            for (Qt::Key k : keys)
                if (box.isVisible())
                    Press(box, k);
            // If the keys did not close the box, this click ends the wait. It answers 1, so a case
            // that expects -1 fails instead of hanging.
            if (box.isVisible())
                box.findChild<QPushButton*>("BBtnOK")->click();
        });
        EXPECT_EQ(int(box.MsgBox(Sjis("変更を保存せずに閉じますか？"), "", "", dm::mkConfirm, dm::MsgButtons::YesNo)),
                  c.answer)
            << c.keys.size();
    }
}

// A message asked for while one is open (a timer's, another window's)
// waits until the user has answered the open one; a question that cannot
// wait is declined unseen.
TEST(MessageDialog, ASecondMessageWaitsForTheFirstToBeAnswered) {
    MessageDialog box;
    std::vector<std::string> seen; // what the box showed when each key came
    int nestedInfo = 0, nestedQuestion = 0;
    // Runs inside the wait of the outer MsgBox below. Capturing by reference works because that
    // call keeps the test's locals alive.
    QTimer::singleShot(0, &box, [&] {
        seen.push_back(box.findChild<QLabel*>("LblMsg1")->text().toStdString());
        // A nested information message returns 1 at once, before anybody has seen it, and its text
        // is kept for later. The nested question after it returns -1 and is dropped: its text must
        // not turn up in seen.
        nestedInfo = int(box.MsgBox(Sjis("１曲目のＳＯＵＮＤサムネイル作成を中断しました。"), "", "", dm::mkInfo,
                                    dm::MsgButtons::OkCancel));
        nestedQuestion = int(box.MsgBox(Sjis("上書きしますか？"), "", "", dm::mkConfirm, dm::MsgButtons::YesNo));
        // The question is still up, unchanged, and only the user answers it.
        seen.push_back(box.isVisible() ? box.findChild<QLabel*>("LblMsg1")->text().toStdString() : "closed");
        QApplication::setActiveWindow(&box);
        // Moving to the second button makes the user's answer -1, which cannot be confused with
        // the 1 of the default button.
        Press(box, Qt::Key_Tab);
        Press(box, Qt::Key_Return);
        // Looks again once the question has been answered: the same box should now show the
        // information text that was put off. The click on OK closes that message too.
        QTimer::singleShot(0, &box, [&] {
            seen.push_back(box.isVisible() ? box.findChild<QLabel*>("LblMsg1")->text().toStdString() : "closed");
            if (box.isVisible())
                box.findChild<QPushButton*>("BBtnOK")->click();
        });
    });
    const int answer =
        int(box.MsgBox(Sjis("変更を保存せずに閉じますか？"), "", "", dm::mkConfirm, dm::MsgButtons::YesNo));
    // The later OK on the information message gives 1, but it must not replace the answer already
    // given to the question.
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(nestedInfo, 1);
    EXPECT_EQ(nestedQuestion, -1);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"変更を保存せずに閉じますか？", "変更を保存せずに閉じますか？",
                                        "１曲目のＳＯＵＮＤサムネイル作成を中断しました。"}));
    EXPECT_FALSE(box.isVisible());
}

// A box minimised by the window manager while it waits comes back at once:
// the user is never left with a blocked program and nothing to answer.
TEST(MessageDialog, AMinimisedBoxComesBackWhileItWaits) {
    MessageDialog box;
    bool minimisedSeen = false, restored = false;
    QTimer::singleShot(0, &box, [&] {
        box.setWindowState(box.windowState() | Qt::WindowMinimized);
        // Proves that the box really was minimised. Without this, restored could be true merely
        // because nothing had happened.
        minimisedSeen = box.isMinimized();
        // Restoring needs the event loop, so the check comes 50 ms later. The click follows
        // whatever the result, so a box that stays minimised fails the test without blocking it.
        QTimer::singleShot(50, &box, [&] {
            restored = box.isVisible() && !box.isMinimized();
            box.findChild<QPushButton*>("BBtnOK")->click();
        });
    });
    EXPECT_EQ(box.MsgBox(Sjis("ＣＤが入っていません。"), "", "", dm::mkWarning, dm::MsgButtons::OkCancel),
              dm::MsgAnswer::Ok);
    EXPECT_TRUE(minimisedSeen);
    EXPECT_TRUE(restored);
}

// Windows without a font of their own get the program's proportional face,
// not fontconfig's fixed-pitch Japanese default.
TEST(UiFont, WindowsWithoutTheirOwnFontUseTheProportionalGothic) {
    // The font belongs to the whole application, so it is kept here and put back at the end for
    // the tests that run after this one.
    const QFont before = QApplication::font();
    dm::ApplyUiFont();
    QWidget plain;
    // QFontInfo describes the font actually chosen after matching, while QFont only holds the
    // request. The test therefore needs IPAPGothic to be installed.
    const QFontInfo used(plain.font());
    EXPECT_EQ(used.family(), QStringLiteral("IPAPGothic"));
    EXPECT_FALSE(used.fixedPitch());
    EXPECT_EQ(plain.font().pointSizeF(), before.pointSizeF());
    QApplication::setFont(before);
}

} // namespace

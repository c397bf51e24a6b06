// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog and the preview: fallbacks, OK, Cancel with the copy
// kept at opening, "ﾌﾟﾚﾋﾞｭｰ", and the preview holding the other windows.
#include "printing/ui/label_window_fixture.h"

#include "printing/ui/label_options_dialog.h"
#include "printing/ui/label_preview_window.h"
#include "support/find_child.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using dmtest::Child;

using namespace dm;
using namespace dmtest;

namespace {

// The place buttons of the sheet (BtnPlace0 ..), in their order.
QList<QPushButton*> Places(const QWidget& d) {
    // Counts up from BtnPlace0 and stops at the first name findChild does not know. The list
    // therefore ends at a gap in the numbering, and its size is the number of places in one
    // unbroken run.
    QList<QPushButton*> out;
    for (int p = 0; QPushButton* b = d.findChild<QPushButton*>(QStringLiteral("BtnPlace%1").arg(p)); ++p)
        out << b;
    return out;
}

// The checked place, -1 when none is.
int CheckedPlace(const QWidget& d) {
    // Gives the lowest checked index. The result can be compared with LastPosition, which counts
    // the places from 0 too.
    const QList<QPushButton*> places = Places(d);
    for (int p = 0; p < places.size(); ++p)
        if (places[p]->isChecked())
            return p;
    return -1;
}

// Keeps the order of the combo box, so a caller can tell a sorted list from an unsorted one.
QStringList Items(QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Goes through the label window's own option button handler instead of building a dialog, so the
// dialog is tied to the window's store, printer and messages. The window keeps hold of it; the
// caller must not delete it.
LabelOptionsDialog* OpenOptions(LabelWindowFixture& f) {
    f.window->show();
    f.window->BtnOptionClick();
    return f.window->OptionsDialog();
}

} // namespace

// The record is changed before the dialog opens because the dialog fills its controls from the
// store. Some values are valid choices and some are not, so one opening checks both the plain
// display and the fallbacks.
TEST(LabelOptionsDialog, CassettePageShowsTheSettingsWithFallbacks) {
    LabelWindowFixture f(LabelKind::Cassette);
    LabelSettings s = f.store.Get(LabelKind::Cassette);
    // Not a choice of CboNR: the box falls back to "NO", and OK later stores that in place of this
    // text.
    s.NRType = "DOLBY S";
    s.TapeType = "METAL";
    s.CaseType = 1;
    // Both the face and the size miss: "Nowhere" is not among the fixture's faces, and 30 lies
    // outside 10 to 20. The italic flag is kept although the other two fall back.
    s.title = {"Nowhere", 30, false, true};
    s.music = {"DejaVu Sans", 7, true, false};
    s.LastPosition = 2;
    s.OffsetY = -3;
    s.TitleMark = 9;
    f.store.Set(s);
    LabelOptionsDialog* d = OpenOptions(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("印刷オプション -ｶｾｯﾄ-"));
    EXPECT_EQ(Child<QComboBox>(*d, "CboNR")->currentText(), QStringLiteral("NO"));
    EXPECT_EQ(Child<QComboBox>(*d, "CboTape")->currentText(), QStringLiteral("METAL"));
    EXPECT_TRUE(Child<QRadioButton>(*d, "RdoSlim")->isChecked());
    // The title list is sorted, the track list is not; no "@" faces.
    EXPECT_EQ(Items(Child<QComboBox>(*d, "CboTitleFont")),
              (QStringList{QStringLiteral("Bitstream"), QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic"),
                           QString::fromUtf8("ＭＳ Ｐゴシック")}));
    // The fixture lists IPAGothic first. A sorted list would begin with Bitstream, as the title
    // list does.
    EXPECT_EQ(Items(Child<QComboBox>(*d, "CboMusicFont")).first(), QStringLiteral("IPAGothic"));
    EXPECT_FALSE(Items(Child<QComboBox>(*d, "CboMusicFont")).contains(QStringLiteral("@IPAGothic")));
    EXPECT_EQ(Child<QComboBox>(*d, "CboTitleFont")->currentIndex(), 0); // not installed: the first face
    EXPECT_EQ(Child<QComboBox>(*d, "CboTitleSize")->currentText(), QStringLiteral("14"));
    EXPECT_EQ(Items(Child<QComboBox>(*d, "CboTitleSize")).size(), 11); // 10 to 20
    EXPECT_TRUE(Child<QCheckBox>(*d, "ChkTitleItalic")->isChecked());
    EXPECT_EQ(Child<QComboBox>(*d, "CboMusicFont")->currentText(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(Child<QComboBox>(*d, "CboMusicSize")->currentText(), QStringLiteral("7"));
    EXPECT_EQ(CheckedPlace(*d), 2);
    EXPECT_EQ(Places(*d).size(), 3);
    EXPECT_EQ(Child<QLineEdit>(*d, "EdtOffset")->text(), QStringLiteral("-3"));
    // No entry stands for mark 9, so the box has no selection. That is how OK can tell that no
    // mark was chosen.
    EXPECT_EQ(Child<QComboBox>(*d, "CboMark")->currentIndex(), -1);

    // OK stores what the dialog shows; an unreadable adjustment is 0; the
    // mark nobody chose stays as it was.
    Child<QLineEdit>(*d, "EdtOffset")->setText(QStringLiteral("two"));
    // Place 2 was checked on opening; OK must store 0 for it.
    Child<QPushButton>(*d, "BtnPlace0")->click();
    Child<QCheckBox>(*d, "ChkDate")->setChecked(true);
    QTest::mouseClick(Child<QPushButton>(*d, "BtnOK"), Qt::LeftButton);
    // Read afresh, since Get hands out a copy: neither s nor an earlier result would show what OK
    // stored.
    const LabelSettings after = f.store.Get(LabelKind::Cassette);
    EXPECT_EQ(after.OffsetY, 0);
    EXPECT_EQ(after.LastPosition, 0);
    EXPECT_TRUE(after.Date);
    EXPECT_EQ(after.NRType, "NO");
    // A fallback is not only shown. Pressing OK without touching the title boxes replaces
    // "Nowhere" at 30 points by Bitstream at 14.
    EXPECT_EQ(after.title.name, "Bitstream");
    EXPECT_EQ(after.title.size, 14);
    EXPECT_EQ(after.TitleMark, 9);
    EXPECT_EQ(after.CaseType, 1);
    // The closed dialog is deleted through a posted event. No event loop runs here to deliver it,
    // so it is sent by hand; after that the window reports no dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.window->OptionsDialog(), nullptr);
}

// The MD page differs from the cassette page in its number of places, its size ranges and the
// extra artist font, and it has no ChkNR.
TEST(LabelOptionsDialog, MdPageHasSixPlacesAndThreeFonts) {
    LabelWindowFixture f(LabelKind::Md);
    LabelSettings s = f.store.Get(LabelKind::Md);
    s.music.size = 9; // not offered for MD tracks: "8"
    // The last of the six places, counted from 0.
    s.LastPosition = 5;
    f.store.Set(s);
    LabelOptionsDialog* d = OpenOptions(f);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("印刷オプション -ＭＤ-"));
    EXPECT_EQ(Places(*d).size(), 6);
    EXPECT_EQ(CheckedPlace(*d), 5);
    EXPECT_EQ(Child<QComboBox>(*d, "CboMusicSize")->currentText(), QStringLiteral("8"));
    EXPECT_EQ(Items(Child<QComboBox>(*d, "CboArtistSize")).first(), QStringLiteral("6"));
    EXPECT_EQ(Items(Child<QComboBox>(*d, "CboArtistSize")).last(), QStringLiteral("10"));
    EXPECT_EQ(d->findChild<QCheckBox*>(QStringLiteral("ChkNR")), nullptr);
    EXPECT_EQ(Child<QComboBox>(*d, "CboArtistFont")->currentText(), QString::fromUtf8("ＭＳ Ｐゴシック"));
    // Entry 0 is size 6, the lower end of the range checked above, so OK must store 6.
    Child<QComboBox>(*d, "CboArtistSize")->setCurrentIndex(0);
    QTest::mouseClick(Child<QPushButton>(*d, "BtnOK"), Qt::LeftButton);
    EXPECT_EQ(f.store.Get(LabelKind::Md).artist.size, 6);
    // Nobody touched this box: the 9 in the store became 8 through the fallback alone.
    EXPECT_EQ(f.store.Get(LabelKind::Md).music.size, 8);
}

// Preview writes the dialog's state to the store before the user has decided, so Cancel has to
// restore the record as it was when the dialog opened.
TEST(LabelOptionsDialog, CancelPutsBackWhatPreviewStored) {
    LabelWindowFixture f(LabelKind::Cassette);
    const LabelSettings before = f.store.Get(LabelKind::Cassette);
    LabelOptionsDialog* d = OpenOptions(f);
    Child<QCheckBox>(*d, "ChkTrack")->setChecked(false);
    QTest::mouseClick(Child<QPushButton>(*d, "BtnPreview"), Qt::LeftButton);
    // The unconfirmed choice is already in the store, which gives Cancel something to undo.
    EXPECT_FALSE(f.store.Get(LabelKind::Cassette).Track);
    ASSERT_TRUE(f.window->PreviewOpen());

    // While the preview is open, Cancel, OK and the label window's close
    // only warn.
    QTest::mouseClick(Child<QPushButton>(*d, "BtnCancel"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(*d, "BtnOK"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(*f.window, "BtnClose"), Qt::LeftButton);
    // One warning for each of the three clicks. The count is asserted first, because an empty list
    // would let the loop below pass without checking a thing.
    ASSERT_EQ(f.messages.messages.size(), 3u);
    for (const auto& m : f.messages.messages) {
        EXPECT_EQ(m.line1, "先に「プレビューウインドウ」を閉じて下さい。");
        EXPECT_EQ(m.kind, mkWarning);
    }
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(f.window->isVisible());
    // The refused close must not get as far as writing the settings.
    EXPECT_TRUE(f.store.saved.empty());
    // Closing on behalf of the whole program is refused as well, reported by the return value and
    // by a message of its own.
    EXPECT_FALSE(f.window->CloseForCloseAll());
    EXPECT_EQ(f.messages.messages.back().line1, "「印刷プレビュー」中は印刷画面を閉じられません。");

    // With the preview gone the same Cancel button works again, and PreviewOpen turns false at
    // once, without events being processed.
    f.window->PreviewWindow()->close();
    EXPECT_FALSE(f.window->PreviewOpen());
    QTest::mouseClick(Child<QPushButton>(*d, "BtnCancel"), Qt::LeftButton);
    // Compares the whole record, so a setting that Cancel forgot to put back would show up here.
    EXPECT_EQ(f.store.Get(LabelKind::Cassette), before);
    EXPECT_TRUE(f.window->CloseForCloseAll());
}

// A label printed while the dialog is open used its place: Cancel puts the
// other settings back but leaves the place where the print moved it.
TEST(LabelOptionsDialog, CancelKeepsThePlaceAConfirmedPrintMovedOn) {
    LabelWindowFixture f(LabelKind::Cassette);
    f.window->Load("Album", "Band", LabelRows(2));
    const LabelSettings before = f.store.Get(LabelKind::Cassette);
    // The expected place at the end is 1, which means one step only if the start is 0.
    ASSERT_EQ(before.LastPosition, 0);
    LabelOptionsDialog* d = OpenOptions(f);
    // Inverts the default instead of naming a value, so the setting differs from the start
    // whatever the default is.
    Child<QCheckBox>(*d, "ChkTrack")->setChecked(!before.Track);
    QTest::mouseClick(Child<QPushButton>(*d, "BtnPreview"), Qt::LeftButton);
    // Preview was needed only to store the changed setting. It is closed here because an open
    // preview would make Cancel warn instead of acting.
    f.window->PreviewWindow()->close();
    f.window->BtnPrintClick();
    // The print moves the place from 0 to 1, and the open dialog follows. Otherwise it would go on
    // showing the place just used.
    EXPECT_EQ(CheckedPlace(*d), 1);
    f.printer.confirm = false; // a print the user called off moves nothing
    f.window->BtnPrintClick();

    QTest::mouseClick(Child<QPushButton>(*d, "BtnCancel"), Qt::LeftButton);
    // The old record with only the place moved on: the track setting must be back, and the second,
    // unconfirmed print must not have made the place 2.
    LabelSettings expected = before;
    expected.LastPosition = 1;
    EXPECT_EQ(f.store.Get(LabelKind::Cassette), expected);
}

// Calls close() on the window itself, not BtnClose. The button warns while a preview is open; this
// path closes the preview and goes on.
TEST(LabelWindow, TheProgramClosingItsWindowsClosesThePreviewFirst) {
    LabelWindowFixture f(LabelKind::Md);
    OpenOptions(f);
    QTest::mouseClick(Child<QPushButton>(*f.window->OptionsDialog(), "BtnPreview"), Qt::LeftButton);
    ASSERT_TRUE(f.window->PreviewOpen());
    EXPECT_TRUE(f.window->close()); // as shutdown closes every secondary window
    EXPECT_FALSE(f.window->PreviewOpen());
    // Exactly one save, so closing the preview along the way does not write the settings a second
    // time.
    EXPECT_EQ(f.store.saved, (std::vector<LabelKind>{LabelKind::Md}));
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(LabelPreviewWindow, ZoomsAndPrintsAsTheLabelWindow) {
    LabelWindowFixture f(LabelKind::Cassette);
    f.window->Load("Album", "", LabelRows(1));
    OpenOptions(f);
    QTest::mouseClick(Child<QPushButton>(*f.window->OptionsDialog(), "BtnPreview"), Qt::LeftButton);
    LabelPreviewWindow* p = f.window->PreviewWindow();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QString::fromUtf8("印刷プレビュー"));
    EXPECT_EQ(Child<QComboBox>(*p, "CboZoom")->count(), LabelPreviewWindow::kZoomCount);
    EXPECT_EQ(Child<QComboBox>(*p, "CboZoom")->itemText(1), QString::fromUtf8("５０　％"));
    // Entry 0 fits the page to the view; the entries after it are fixed scales, such as 50 % at
    // entry 1 and 1.5 at entry 3.
    EXPECT_EQ(Child<QComboBox>(*p, "CboZoom")->currentIndex(), 0);
    EXPECT_EQ(Child<QPrintPreviewWidget>(*p, "PreviewPage")->zoomMode(), QPrintPreviewWidget::FitInView);
    Child<QComboBox>(*p, "CboZoom")->setCurrentIndex(3);
    EXPECT_EQ(Child<QPrintPreviewWidget>(*p, "PreviewPage")->zoomMode(), QPrintPreviewWidget::CustomZoom);
    EXPECT_DOUBLE_EQ(Child<QPrintPreviewWidget>(*p, "PreviewPage")->zoomFactor(), 1.5);
    // Going back to entry 0 must leave the fixed scale, not just change the text in the box.
    Child<QComboBox>(*p, "CboZoom")->setCurrentIndex(0);
    EXPECT_EQ(Child<QPrintPreviewWidget>(*p, "PreviewPage")->zoomMode(), QPrintPreviewWidget::FitInView);

    // Printing from the preview has the same effects as from the label window: one page goes to
    // the printer, the place moves from 0 to 1, and the options dialog shows it.
    QTest::mouseClick(Child<QPushButton>(*p, "BtnPrint"), Qt::LeftButton);
    ASSERT_EQ(f.printer.pages.size(), 1u);
    EXPECT_EQ(f.store.Get(LabelKind::Cassette).LastPosition, 1);
    EXPECT_EQ(CheckedPlace(*f.window->OptionsDialog()), 1);
    QTest::mouseClick(Child<QPushButton>(*p, "BtnClose"), Qt::LeftButton);
    EXPECT_FALSE(f.window->PreviewOpen());
}

// Built without the fixture, which would supply its own list of faces. With fontFaces left empty
// the window has to find the faces itself.
TEST(LabelOptionsDialog, TheDefaultFaceIsOfferedWhereTheProgramMapsIt) {
    // The installed faces, and the Windows names the program substitutes.
    FakeLabelStore store;
    FakeLabelPrinter printer;
    LabelWindowEnv env;
    env.settings = &store;
    env.printer = &printer;
    auto* w = new LabelWindow(LabelKind::Md, env);
    w->BtnOptionClick();
    LabelOptionsDialog* d = w->OptionsDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Child<QComboBox>(*d, "CboTitleFont")->currentText(), QString::fromUtf8("ＭＳ Ｐゴシック"));
    // findText gives -1 for a missing entry, so 0 or more means the face is offered.
    EXPECT_GE(Child<QComboBox>(*d, "CboMusicFont")->findText(QString::fromUtf8("ＭＳ ゴシック")), 0);
    // The window goes before the store and the printer, which are locals it holds pointers to.
    delete w;
}

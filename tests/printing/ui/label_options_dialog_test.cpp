// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog and the preview: fallbacks, OK, Cancel with the copy
// kept at opening, "ﾌﾟﾚﾋﾞｭｰ", and the preview holding the other windows.
#include "printing/ui/label_window_fixture.h"

#include "printing/ui/label_options_dialog.h"
#include "printing/ui/label_preview_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

namespace {

QStringList Items(QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

LabelOptionsDialog* OpenOptions(LabelWindowFixture& f) {
    f.window->show();
    f.window->BtnOptionClick();
    return f.window->optionsDialog();
}

} // namespace

TEST(LabelOptionsDialog, CassettePageShowsTheSettingsWithFallbacks) {
    LabelWindowFixture f(LabelKind::Cassette);
    LabelSettings s = f.store.get(LabelKind::Cassette);
    s.NRType = "DOLBY S";
    s.TapeType = "METAL";
    s.CaseType = 1;
    s.title = {"Nowhere", 30, false, true};
    s.music = {"DejaVu Sans", 7, true, false};
    s.LastPosition = 2;
    s.OffsetY = -3;
    s.TitleMark = 9;
    f.store.set(s);
    LabelOptionsDialog* d = OpenOptions(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("印刷オプション -ｶｾｯﾄ-"));
    EXPECT_EQ(d->CboNR->currentText(), QStringLiteral("NO"));
    EXPECT_EQ(d->CboTape->currentText(), QStringLiteral("METAL"));
    EXPECT_TRUE(d->RdoSlim->isChecked());
    // The title list is sorted, the track list is not; no "@" faces.
    EXPECT_EQ(Items(d->title.face),
              (QStringList{QStringLiteral("Bitstream"), QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic"),
                           QString::fromUtf8("ＭＳ Ｐゴシック")}));
    EXPECT_EQ(Items(d->music.face).first(), QStringLiteral("IPAGothic"));
    EXPECT_FALSE(Items(d->music.face).contains(QStringLiteral("@IPAGothic")));
    EXPECT_EQ(d->title.face->currentIndex(), 0); // not installed: the first face
    EXPECT_EQ(d->title.size->currentText(), QStringLiteral("14"));
    EXPECT_EQ(Items(d->title.size).size(), 11); // 10 to 20
    EXPECT_TRUE(d->title.italic->isChecked());
    EXPECT_EQ(d->music.face->currentText(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(d->music.size->currentText(), QStringLiteral("7"));
    EXPECT_EQ(d->m_places->checkedId(), 2);
    EXPECT_EQ(d->m_places->buttons().size(), 3);
    EXPECT_EQ(d->EdtOffset->text(), QStringLiteral("-3"));
    EXPECT_EQ(d->CboMark->currentIndex(), -1);

    // OK stores what the dialog shows; an unreadable adjustment is 0; the
    // mark nobody chose stays as it was.
    d->EdtOffset->setText(QStringLiteral("two"));
    d->m_places->button(0)->click();
    d->ChkDate->setChecked(true);
    QTest::mouseClick(d->BtnOK, Qt::LeftButton);
    const LabelSettings after = f.store.get(LabelKind::Cassette);
    EXPECT_EQ(after.OffsetY, 0);
    EXPECT_EQ(after.LastPosition, 0);
    EXPECT_TRUE(after.Date);
    EXPECT_EQ(after.NRType, "NO");
    EXPECT_EQ(after.title.name, "Bitstream");
    EXPECT_EQ(after.title.size, 14);
    EXPECT_EQ(after.TitleMark, 9);
    EXPECT_EQ(after.CaseType, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.window->optionsDialog(), nullptr);
}

TEST(LabelOptionsDialog, MdPageHasSixPlacesAndThreeFonts) {
    LabelWindowFixture f(LabelKind::Md);
    LabelSettings s = f.store.get(LabelKind::Md);
    s.music.size = 9; // not offered for MD tracks: "8"
    s.LastPosition = 5;
    f.store.set(s);
    LabelOptionsDialog* d = OpenOptions(f);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("印刷オプション -ＭＤ-"));
    EXPECT_EQ(d->m_places->buttons().size(), 6);
    EXPECT_EQ(d->m_places->checkedId(), 5);
    EXPECT_EQ(d->music.size->currentText(), QStringLiteral("8"));
    EXPECT_EQ(Items(d->artist.size).first(), QStringLiteral("6"));
    EXPECT_EQ(Items(d->artist.size).last(), QStringLiteral("10"));
    EXPECT_EQ(d->ChkNR, nullptr);
    EXPECT_EQ(d->artist.face->currentText(), QString::fromUtf8("ＭＳ Ｐゴシック"));
    d->artist.size->setCurrentIndex(0);
    QTest::mouseClick(d->BtnOK, Qt::LeftButton);
    EXPECT_EQ(f.store.get(LabelKind::Md).artist.size, 6);
    EXPECT_EQ(f.store.get(LabelKind::Md).music.size, 8);
}

TEST(LabelOptionsDialog, CancelPutsBackWhatPreviewStored) {
    LabelWindowFixture f(LabelKind::Cassette);
    const LabelSettings before = f.store.get(LabelKind::Cassette);
    LabelOptionsDialog* d = OpenOptions(f);
    d->ChkTrack->setChecked(false);
    QTest::mouseClick(d->BtnPreview, Qt::LeftButton);
    EXPECT_FALSE(f.store.get(LabelKind::Cassette).Track);
    ASSERT_TRUE(f.window->previewOpen());

    // While the preview is open, Cancel, OK and the label window's close
    // only warn.
    QTest::mouseClick(d->BtnCancel, Qt::LeftButton);
    QTest::mouseClick(d->BtnOK, Qt::LeftButton);
    QTest::mouseClick(f.window->BtnClose, Qt::LeftButton);
    ASSERT_EQ(f.messages.messages.size(), 3u);
    for (const auto& m : f.messages.messages) {
        EXPECT_EQ(m.line1, "先に「プレビューウインドウ」を閉じて下さい。");
        EXPECT_EQ(m.kind, mkWarning);
    }
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(f.window->isVisible());
    EXPECT_TRUE(f.store.saved.empty());
    EXPECT_FALSE(f.window->CloseForCloseAll());
    EXPECT_EQ(f.messages.messages.back().line1, "「印刷プレビュー」中は印刷画面を閉じられません。");

    f.window->previewWindow()->close();
    EXPECT_FALSE(f.window->previewOpen());
    QTest::mouseClick(d->BtnCancel, Qt::LeftButton);
    EXPECT_EQ(f.store.get(LabelKind::Cassette), before);
    EXPECT_TRUE(f.window->CloseForCloseAll());
}

TEST(LabelWindow, TheProgramClosingItsWindowsClosesThePreviewFirst) {
    LabelWindowFixture f(LabelKind::Md);
    OpenOptions(f);
    QTest::mouseClick(f.window->optionsDialog()->BtnPreview, Qt::LeftButton);
    ASSERT_TRUE(f.window->previewOpen());
    EXPECT_TRUE(f.window->close()); // as shutdown closes every secondary window
    EXPECT_FALSE(f.window->previewOpen());
    EXPECT_EQ(f.store.saved, (std::vector<LabelKind>{LabelKind::Md}));
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(LabelPreviewWindow, ZoomsAndPrintsAsTheLabelWindow) {
    LabelWindowFixture f(LabelKind::Cassette);
    f.window->Load("Album", "", LabelRows(1));
    OpenOptions(f);
    QTest::mouseClick(f.window->optionsDialog()->BtnPreview, Qt::LeftButton);
    LabelPreviewWindow* p = f.window->previewWindow();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QString::fromUtf8("印刷プレビュー"));
    EXPECT_EQ(p->CboZoom->count(), LabelPreviewWindow::kZoomCount);
    EXPECT_EQ(p->CboZoom->itemText(1), QString::fromUtf8("５０　％"));
    EXPECT_EQ(p->CboZoom->currentIndex(), 0);
    EXPECT_EQ(p->PreviewPage->zoomMode(), QPrintPreviewWidget::FitInView);
    p->CboZoom->setCurrentIndex(3);
    EXPECT_EQ(p->PreviewPage->zoomMode(), QPrintPreviewWidget::CustomZoom);
    EXPECT_DOUBLE_EQ(p->PreviewPage->zoomFactor(), 1.5);
    p->CboZoom->setCurrentIndex(0);
    EXPECT_EQ(p->PreviewPage->zoomMode(), QPrintPreviewWidget::FitInView);

    QTest::mouseClick(p->BtnPrint, Qt::LeftButton);
    ASSERT_EQ(f.printer.pages.size(), 1u);
    EXPECT_EQ(f.store.get(LabelKind::Cassette).LastPosition, 1);
    EXPECT_EQ(f.window->optionsDialog()->m_places->checkedId(), 1);
    QTest::mouseClick(p->BtnClose, Qt::LeftButton);
    EXPECT_FALSE(f.window->previewOpen());
}

TEST(LabelOptionsDialog, TheDefaultFaceIsOfferedWhereTheProgramMapsIt) {
    // The installed faces, and the Windows names the program substitutes.
    FakeLabelStore store;
    FakeLabelPrinter printer;
    LabelWindowEnv env;
    env.settings = &store;
    env.printer = &printer;
    auto* w = new LabelWindow(LabelKind::Md, env);
    w->BtnOptionClick();
    LabelOptionsDialog* d = w->optionsDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title.face->currentText(), QString::fromUtf8("ＭＳ Ｐゴシック"));
    EXPECT_GE(d->music.face->findText(QString::fromUtf8("ＭＳ ゴシック")), 0);
    delete w;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/options_dialog.h"

#include "config/ini_file.h"
#include "config/settings_file.h"
#include "core/sjis.h"
#include "fakes/fake_message_box.h"
#include "options/ui/display_broadcast.h"
#include "player/display_settings_target.h"
#include "player/program_state.h"
#include "support/temp_dir.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using dm::OptionsDialog;
using dmtest::TempDir;

QString U(const char* s) { return QString::fromUtf8(s); }

class OptionsDialogTest : public ::testing::Test {
protected:
    TempDir tmp;
    dm::ProgramState state;
    dm::SettingsFile file{tmp.file("DiscMind.INI")};
    dmtest::FakeMessageBox messages;
    int displayed = 0;
    std::vector<std::pair<int, QString>> picked;
    std::optional<QString> pickAnswer;

    OptionsDialogTest() { state.settings = dm::DefaultSettings(tmp.str()); }

    std::unique_ptr<OptionsDialog> Make() {
        dm::OptionsDialogEnv env{state, file, messages, nullptr, {}, {}, {}, {}, {}, {}};
        env.dialEntries = {dm::Sjis("自宅"), "office"};
        env.mirrorEntries = {"a.example / A", "b.example / B", "c.example / C", "d.example / D"};
        env.serversInUse = {"c.example / C", "a.example / A", "d.example / D"};
        env.fontFamilies = {"IPAPGothic", "@IPAGothic", "IPAGothic", dm::SjisToUtf8(dm::DefaultFontName())};
        env.pickFolder = [this](int tag, const QString& current, QWidget*) {
            picked.emplace_back(tag, current);
            return pickAnswer;
        };
        env.applyDisplay = [this] { ++displayed; };
        return std::make_unique<OptionsDialog>(std::move(env));
    }
};

TEST_F(OptionsDialogTest, ShowingTheDialogShowsEverySettingWithItsFallbacks) {
    auto& o = state.settings.option;
    o.Provide = "office";
    o.Direct = true;
    o.Mail1 = "taro";
    o.Search = 0;
    o.ThumbTime = 3;
    o.TitleFontName = "NoSuchFace";
    o.TitleFontSize = 40;
    o.ListFontSize = 16;
    o.BackPattern = 9;
    o.Tray = true;
    auto d = Make();

    EXPECT_EQ(d->windowTitle(), U("[オプション]"));
    ASSERT_EQ(d->PageControl->count(), 8);
    const char* pages[] = {"接続", "検索", "ｻｰﾊﾞｰ", "ﾌｫﾙﾀﾞｰ", "ｻﾑﾈｲﾙ", "Attach", "ﾌｫﾝﾄ", "その他"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(d->PageControl->tabText(i), U(pages[i]));
    EXPECT_FALSE(d->BtnApply->isEnabled());

    EXPECT_TRUE(d->RdoNoAuto->isChecked());
    EXPECT_EQ(d->LstProvide->currentItem()->text(), QStringLiteral("office"));
    EXPECT_FALSE(d->LstProvide->isEnabled()); // 専用線 is on
    EXPECT_EQ(d->EdtMail1->text(), QStringLiteral("taro"));
    EXPECT_TRUE(d->RdoWesternFirst->isChecked());
    EXPECT_EQ(d->LstServers->count(), 4);
    EXPECT_EQ(d->LstServersInUse->item(0)->text(), QStringLiteral("c.example / C"));
    for (int i = 0; i < OptionsDialog::kFolderSlots; ++i)
        EXPECT_TRUE(d->EdtFolder[i]->text().isEmpty());
    EXPECT_EQ(d->LblCurrent[OptionsDialog::fsCollection]->text(), QString::fromStdString(tmp.file("Data/")));
    EXPECT_EQ(d->LblCurrent[OptionsDialog::fsAttach]->text(), QString::fromStdString(tmp.file("Attach/")));
    EXPECT_TRUE(d->RdoThumbTime[3]->isChecked());

    // The font lists: no "@" faces, sorted; a face not there shows the first.
    QStringList faces;
    for (int i = 0; i < d->CboFontName[0]->count(); ++i)
        faces << d->CboFontName[0]->itemText(i);
    EXPECT_EQ(faces, (QStringList{QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"), U("ＭＳ Ｐゴシック")}));
    EXPECT_EQ(d->CboFontName[OptionsDialog::ftTitle]->currentIndex(), 0);
    EXPECT_EQ(d->CboFontName[OptionsDialog::ftList]->currentText(), U("ＭＳ Ｐゴシック"));
    EXPECT_EQ(d->CboFontSize[OptionsDialog::ftTitle]->currentText(), QStringLiteral("9"));
    EXPECT_EQ(d->CboFontSize[OptionsDialog::ftList]->currentText(), QStringLiteral("16"));
    EXPECT_EQ(d->CboFontSize[OptionsDialog::ftTitle]->count(), 10);
    EXPECT_EQ(d->m_patterns->checkedId(), 4);
    EXPECT_TRUE(d->GrpBackPattern->isEnabled());
    EXPECT_TRUE(d->RdoTray->isChecked());
}

TEST_F(OptionsDialogTest, TheInstalledFacesIncludeTheStoredWindowsNames) {
    dm::OptionsDialogEnv env{state, file, messages, nullptr, {}, {}, {}, {}, {}, {}};
    OptionsDialog d(std::move(env));
    QComboBox* faces = d.CboFontName[OptionsDialog::ftList];
    // The default face is shown as it is stored, not replaced by the first.
    EXPECT_EQ(faces->currentText(), U("ＭＳ Ｐゴシック"));
    for (int i = 1; i < faces->count(); ++i) {
        EXPECT_FALSE(faces->itemText(i).startsWith(QLatin1Char('@')));
        EXPECT_LT(faces->itemText(i - 1).toStdString(), faces->itemText(i).toStdString());
    }
}

TEST_F(OptionsDialogTest, AnyChangeEnablesApplyAndAFolderBoxOnlyWithANewFolder) {
    auto d = Make();
    d->ChkStart->setChecked(true);
    EXPECT_TRUE(d->BtnApply->isEnabled());

    d = Make();
    QLineEdit* box = d->EdtFolder[OptionsDialog::fsDcdb];
    box->setText(QString::fromStdString(state.settings.DcdbFolder));
    emit box->editingFinished();
    box->setText(QStringLiteral("   "));
    emit box->editingFinished();
    EXPECT_FALSE(d->BtnApply->isEnabled());
    box->setText(QStringLiteral("/mnt/dcdb/"));
    emit box->editingFinished();
    EXPECT_TRUE(d->BtnApply->isEnabled());

    d = Make();
    d->ChkDirect->setChecked(true);
    EXPECT_FALSE(d->LstProvide->isEnabled());
    d->ChkDirect->setChecked(false);
    EXPECT_TRUE(d->LstProvide->isEnabled());
}

TEST_F(OptionsDialogTest, BrowseOpensThePickerAtTheCurrentFolder) {
    auto d = Make();
    pickAnswer = QString::fromStdString(state.settings.RecordFolder).toUpper();
    d->BtnBrowse[OptionsDialog::fsRecord]->click();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].first, 6);
    EXPECT_EQ(picked[0].second, QString::fromStdString(state.settings.RecordFolder));
    // Another case only: the box is filled, "更新" stays off.
    EXPECT_FALSE(d->BtnApply->isEnabled());
    pickAnswer = QStringLiteral("/mnt/rec");
    d->BtnBrowse[OptionsDialog::fsRecord]->click();
    EXPECT_EQ(d->EdtFolder[OptionsDialog::fsRecord]->text(), QStringLiteral("/mnt/rec/"));
    EXPECT_TRUE(d->BtnApply->isEnabled());
}

TEST_F(OptionsDialogTest, AMailBoxWithAFullWidthCharacterStopsEverything) {
    auto d = Make();
    d->show();
    d->ChkStop->setChecked(false);
    d->EdtMail1->setText(U("ｔａｒｏ"));
    d->BtnOK->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].line1, "メールアドレスに全角文字もしくは半角カタカナが含まれています。");
    EXPECT_EQ(messages.messages[0].kind, dm::mkError);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(state.settings.option.Stop);
    EXPECT_FALSE(std::filesystem::exists(file.path()));
    EXPECT_EQ(displayed, 0);
}

TEST_F(OptionsDialogTest, OkAppliesThenWarnsOfABlankMailAddressAndCloses) {
    auto d = Make();
    d->show();
    d->ChkStop->setChecked(false);
    d->EdtMail1->setText(QStringLiteral(" taro "));
    d->BtnOK->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].line1, "サーバー接続時には「メールアドレス」が必要です。");
    EXPECT_EQ(messages.messages[0].kind, dm::mkWarning);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(state.settings.option.Stop);
    EXPECT_EQ(state.settings.option.Mail1, "taro");
    EXPECT_FALSE(file.load(tmp.str()).option.Stop);
    EXPECT_EQ(displayed, 1);
}

TEST_F(OptionsDialogTest, ApplyTakesTheControlsAndEmptiesTheBoxes) {
    std::filesystem::create_directories(state.settings.CollectionFolder);
    TempDir::Write(state.settings.CollectionFolder + "0A0B0C0D.DIX", "h");
    auto d = Make();
    d->show();
    d->EdtMail1->setText(QStringLiteral("taro"));
    d->EdtMail2->setText(QStringLiteral("example.jp"));
    d->LstProvide->setCurrentRow(0);
    d->RdoThumbTime[0]->setChecked(true);
    d->RdoAttachLyrics->setChecked(true);
    d->CboFontSize[OptionsDialog::ftZosho]->setCurrentText(QStringLiteral("14"));
    d->ChkBold[OptionsDialog::ftTitle]->setChecked(true);
    d->m_patterns->button(0)->setChecked(true);
    d->RdoNormal->setChecked(true);
    const std::string moved = tmp.file("moved/");
    d->EdtFolder[OptionsDialog::fsCollection]->setText(QString::fromStdString(moved));
    d->BtnApply->click();

    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(d->BtnApply->isEnabled());
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->EdtFolder[OptionsDialog::fsCollection]->text().isEmpty());
    EXPECT_EQ(d->LblCurrent[OptionsDialog::fsCollection]->text(), QString::fromStdString(moved));
    EXPECT_TRUE(std::filesystem::exists(moved + "0A0B0C0D.DIX"));
    const dm::OptionSettings& o = state.settings.option;
    EXPECT_EQ(o.Provide, dm::Sjis("自宅"));
    EXPECT_EQ(o.ThumbTime, 0);
    EXPECT_EQ(o.AttachType, 1);
    EXPECT_EQ(o.ZoshoFontSize, 14);
    EXPECT_TRUE(o.TitleBold);
    EXPECT_EQ(o.BackPattern, 0);
    EXPECT_TRUE(o.Normal);
    EXPECT_FALSE(o.Mini);
    EXPECT_EQ(displayed, 1);
    const dm::Settings back = file.load(tmp.str());
    EXPECT_EQ(back.option, o);
    EXPECT_EQ(back.CollectionFolder, moved);
}

TEST_F(OptionsDialogTest, DefaultsAreShownAfterTheConfirmationAndStoredOnlyWhenApplied) {
    auto& o = state.settings.option;
    o.BackPattern = 3;
    o.TitleFontName = "IPAGothic";
    o.TitleFontSize = 12;
    o.ZoshoItalic = true;
    o.ListFontColor = dm::RgbColor(0, 0, 255);
    auto d = Make();
    messages.answers = {-1};
    d->BtnDefault->click();
    EXPECT_EQ(d->m_patterns->checkedId(), 3);
    EXPECT_FALSE(d->BtnApply->isEnabled());

    d->BtnDefault->click();
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].line1, "全ての表示設定をデフォルトに戻します。");
    EXPECT_EQ(messages.messages[1].kind, dm::mkConfirm);
    EXPECT_EQ(d->m_patterns->checkedId(), 1);
    EXPECT_EQ(d->CboFontName[OptionsDialog::ftTitle]->currentText(), U("ＭＳ Ｐゴシック"));
    EXPECT_EQ(d->CboFontSize[OptionsDialog::ftTitle]->currentText(), QStringLiteral("9"));
    EXPECT_FALSE(d->ChkItalic[OptionsDialog::ftZosho]->isChecked());
    EXPECT_EQ(d->workingColors()[1], dm::clRed);
    EXPECT_TRUE(d->BtnApply->isEnabled());
    EXPECT_EQ(state.settings.option.TitleFontSize, 12);
    const dm::OptionSettings chosen = d->chosenSettings();
    EXPECT_EQ(chosen.TitleFontName, dm::DefaultFontName());
    EXPECT_EQ(chosen.ZoshoBackColor, dm::clWindow);
}

TEST_F(OptionsDialogTest, AtEightBitsOfColourTheBackgroundGroupIsDisabled) {
    state.colorDepth = 8;
    state.settings.option.BackPattern = 2;
    auto d = Make();
    EXPECT_FALSE(d->GrpBackPattern->isEnabled());
    d->m_patterns->button(4)->setChecked(true);
    EXPECT_EQ(d->chosenSettings().BackPattern, 2);
}

class Target : public QWidget, public dm::DisplaySettingsTarget {
public:
    int applied = 0;
    void ApplyDisplaySettings() override { ++applied; }
};

TEST(DisplayBroadcast, EveryOpenTargetWindowTakesTheSettings) {
    Target a, b;
    QWidget plain;
    a.show();
    plain.show();
    auto* child = new Target;
    child->setParent(&plain); // not a window of its own
    dm::ApplyDisplayToOpenWindows();
    EXPECT_EQ(a.applied, 1);
    EXPECT_EQ(b.applied, 1); // hidden windows follow too, for when they show
    EXPECT_EQ(child->applied, 0);
}

} // namespace

TEST_F(OptionsDialogTest, MusicBrainzSwitchesAreShownAndStoredWhenApplied) {
    auto d = Make();
    d->show();
    auto* use = d->findChild<QCheckBox*>(QStringLiteral("ChkMusicBrainz"));
    auto* first = d->findChild<QCheckBox*>(QStringLiteral("ChkMusicBrainzFirst"));
    auto* cover = d->findChild<QCheckBox*>(QStringLiteral("ChkCoverArt"));
    ASSERT_TRUE(use && first && cover);
    // On by default, asked after the servers, covers fetched.
    EXPECT_TRUE(use->isChecked());
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(cover->isChecked());
    first->setChecked(true);
    cover->setChecked(false);
    use->setChecked(false);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_TRUE(d->BtnApply->isEnabled());
    d->BtnApply->click();
    const dm::MusicBrainzSettings& mb = state.settings.musicBrainz;
    EXPECT_FALSE(mb.Use);
    EXPECT_TRUE(mb.First);
    EXPECT_FALSE(mb.CoverArt);
    EXPECT_EQ(file.load(tmp.str()).musicBrainz, mb);
    EXPECT_EQ(mb.Server, "https://musicbrainz.org");
}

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
#include "support/find_child.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

using dmtest::Child;

namespace {

using dm::OptionsDialog;
using dmtest::TempDir;

// Drives the options dialog through its named widgets and checks what it shows, what it stores and
// what it leaves alone. The fixture holds the settings, the settings file, a fake message box and
// recorders for the folder picker and the display update; Make builds a dialog on them. A test
// changes the settings first, makes the dialog, works its controls, then looks at the state and
// often loads the file again to see what reached the disk. The last part of the display side, the
// broadcast to open windows, is tested without the dialog.
QString U(const char* s) { return QString::fromUtf8(s); }

// The background pattern buttons: RdoBack0 ("なし"), BtnBack1 .. BtnBack4.
QAbstractButton* Pattern(const OptionsDialog& d, int n) {
    // Patterns 1 to 4 share a numbered widget name. The name is built inside the call because the
    // byte array behind constData lives only until the end of the full expression.
    return n == 0 ? static_cast<QAbstractButton*>(Child<QRadioButton>(d, "RdoBack0"))
                  : Child<QAbstractButton>(d, QStringLiteral("BtnBack%1").arg(n).toLatin1().constData());
}

// The checked pattern, -1 when none is.
int CheckedPattern(const OptionsDialog& d) {
    // Goes from 0 up and returns the first checked button, so a result of -1 means that none of
    // the five is checked.
    for (int n = 0; n <= 4; ++n)
        if (Pattern(d, n)->isChecked())
            return n;
    return -1;
}

// Googletest builds a new fixture for each test, so every test starts from default settings and an
// empty temporary folder. The dialog works on these members directly and must be gone before they
// are.
class OptionsDialogTest : public ::testing::Test {
protected:
    TempDir tmp;
    dm::ProgramState state;
    // Takes its path from tmp, so tmp must stay declared before it.
    dm::SettingsFile file{tmp.file("DiscMind.INI")};
    dmtest::FakeMessageBox messages;
    // Counts the calls of applyDisplay, which shows whether a change reached the display and how
    // often.
    int displayed = 0;
    // One entry for each picker call: the tag sent by the button and the folder the picker was to
    // start in.
    std::vector<std::pair<int, QString>> picked;
    // What the picker returns next; empty, as at the start, means that no folder was picked.
    std::optional<QString> pickAnswer;

    // The default folders lie below the temporary folder, so a test that moves a folder touches no
    // real data.
    OptionsDialogTest() { state.settings = dm::DefaultSettings(tmp.str()); }

    // Each call builds a new dialog from the state as it is then, so a second call shows what an
    // earlier dialog stored. The callbacks capture this fixture, so the dialog must not outlive
    // it.
    std::unique_ptr<OptionsDialog> Make() {
        dm::OptionsDialogEnv env{state, file, messages, nullptr, {}, {}, {}, {}, {}, {}};
        env.dialEntries = {dm::Sjis("自宅"), "office"};
        env.mirrorEntries = {"a.example / A", "b.example / B", "c.example / C", "d.example / D"};
        // The order differs from that of the mirrors on purpose: a list showing "c.example / C"
        // first keeps the order of use.
        env.serversInUse = {"c.example / C", "a.example / A", "d.example / D"};
        // Unsorted and with an "@" face, to give the dialog something to sort and drop. The
        // default name is stored in Shift_JIS and becomes UTF-8 here to match the other families.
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
    // The odd values are set before Make, so that the new dialog has to find a fallback for each:
    // size 40, pattern 9 and a face that is not in the list.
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
    ASSERT_EQ(Child<QTabWidget>(*d, "PageControl")->count(), 9);
    const char* pages[] = {"接続", "検索", "ｻｰﾊﾞｰ", "ﾌｫﾙﾀﾞｰ", "ｻﾑﾈｲﾙ", "Attach", "ﾌｫﾝﾄ", "その他", "ＦＬＡＣ保存"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Child<QTabWidget>(*d, "PageControl")->tabText(i), U(pages[i]));
    // Filling the controls must not count as a change by the user.
    EXPECT_FALSE(Child<QPushButton>(*d, "BtnApply")->isEnabled());

    EXPECT_TRUE(Child<QRadioButton>(*d, "RdoNoAuto")->isChecked());
    EXPECT_EQ(Child<QListWidget>(*d, "LstProvide")->currentItem()->text(), QStringLiteral("office"));
    EXPECT_FALSE(Child<QListWidget>(*d, "LstProvide")->isEnabled()); // 専用線 is on
    EXPECT_EQ(Child<QLineEdit>(*d, "EdtMail1")->text(), QStringLiteral("taro"));
    EXPECT_TRUE(Child<QRadioButton>(*d, "RdoWesternFirst")->isChecked());
    EXPECT_EQ(Child<QListWidget>(*d, "LstServers")->count(), 4);
    EXPECT_EQ(Child<QListWidget>(*d, "LstServersInUse")->item(0)->text(), QStringLiteral("c.example / C"));
    // The boxes are for a new folder only. They start empty, and the labels beside them show the
    // folder in use.
    for (const char* box : {"EdtZosho", "EdtDcdb", "EdtRecord", "EdtAttach"})
        EXPECT_TRUE(Child<QLineEdit>(*d, box)->text().isEmpty()) << box;
    EXPECT_EQ(Child<QLabel>(*d, "LblZoshoCurrent")->text(), QString::fromStdString(tmp.file("Data/")));
    EXPECT_EQ(Child<QLabel>(*d, "LblAttachCurrent")->text(), QString::fromStdString(tmp.file("Attach/")));
    // ThumbTime is the number of a choice, not a time: 3 is this button, and RdoThumb5 is stored
    // as 0.
    EXPECT_TRUE(Child<QRadioButton>(*d, "RdoThumb20")->isChecked());

    // The font lists: no "@" faces, sorted; a face not there shows the first.
    QStringList faces;
    for (int i = 0; i < Child<QComboBox>(*d, "CboTitleFont")->count(); ++i)
        faces << Child<QComboBox>(*d, "CboTitleFont")->itemText(i);
    EXPECT_EQ(faces, (QStringList{QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"), U("ＭＳ Ｐゴシック")}));
    EXPECT_EQ(Child<QComboBox>(*d, "CboTitleFont")->currentIndex(), 0);
    EXPECT_EQ(Child<QComboBox>(*d, "CboListFont")->currentText(), U("ＭＳ Ｐゴシック"));
    // 40 is outside the sizes offered and falls back to 9, while 16, the largest one, is kept.
    EXPECT_EQ(Child<QComboBox>(*d, "CboTitleSize")->currentText(), QStringLiteral("9"));
    EXPECT_EQ(Child<QComboBox>(*d, "CboListSize")->currentText(), QStringLiteral("16"));
    // The sizes 7 to 16 make ten items.
    EXPECT_EQ(Child<QComboBox>(*d, "CboTitleSize")->count(), 10);
    EXPECT_EQ(CheckedPattern(*d), 4);
    EXPECT_TRUE(Child<QGroupBox>(*d, "GrpBackPattern")->isEnabled());
    EXPECT_TRUE(Child<QRadioButton>(*d, "RdoTray")->isChecked());
}

TEST_F(OptionsDialogTest, TheInstalledFacesIncludeTheStoredWindowsNames) {
    // No font families are passed in, so the dialog has to collect the faces itself.
    dm::OptionsDialogEnv env{state, file, messages, nullptr, {}, {}, {}, {}, {}, {}};
    OptionsDialog d(std::move(env));
    QComboBox* faces = Child<QComboBox>(d, "CboListFont");
    // The default face is shown as it is stored, not replaced by the first.
    EXPECT_EQ(faces->currentText(), U("ＭＳ Ｐゴシック"));
    // Strictly rising names also rule out duplicates. The comparison is by UTF-8 bytes, which does
    // not depend on the locale.
    for (int i = 1; i < faces->count(); ++i) {
        EXPECT_FALSE(faces->itemText(i).startsWith(QLatin1Char('@')));
        EXPECT_LT(faces->itemText(i - 1).toStdString(), faces->itemText(i).toStdString());
    }
}

TEST_F(OptionsDialogTest, AnyChangeEnablesApplyAndAFolderBoxOnlyWithANewFolder) {
    auto d = Make();
    Child<QCheckBox>(*d, "ChkStart")->setChecked(true);
    EXPECT_TRUE(Child<QPushButton>(*d, "BtnApply")->isEnabled());

    // A new dialog starts with the button off again. The assignment destroys the old dialog with
    // its widgets, so pointers into it must be fetched anew.
    d = Make();
    QLineEdit* box = Child<QLineEdit>(*d, "EdtDcdb");
    box->setText(QString::fromStdString(state.settings.DcdbFolder));
    // setText does not send editingFinished, so the test sends it as leaving the box would.
    emit box->editingFinished();
    box->setText(QStringLiteral("   "));
    emit box->editingFinished();
    EXPECT_FALSE(Child<QPushButton>(*d, "BtnApply")->isEnabled());
    box->setText(QStringLiteral("/mnt/dcdb/"));
    emit box->editingFinished();
    EXPECT_TRUE(Child<QPushButton>(*d, "BtnApply")->isEnabled());

    d = Make();
    // A direct line needs no dial entry, so the list is off as long as the box is ticked and
    // usable again afterwards.
    Child<QCheckBox>(*d, "ChkDirect")->setChecked(true);
    EXPECT_FALSE(Child<QListWidget>(*d, "LstProvide")->isEnabled());
    Child<QCheckBox>(*d, "ChkDirect")->setChecked(false);
    EXPECT_TRUE(Child<QListWidget>(*d, "LstProvide")->isEnabled());
}

TEST_F(OptionsDialogTest, BrowseOpensThePickerAtTheCurrentFolder) {
    auto d = Make();
    // The same folder in capitals, which counts as no change for a picked folder.
    pickAnswer = QString::fromStdString(state.settings.RecordFolder).toUpper();
    Child<QPushButton>(*d, "BtnRecord")->click();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].first, 6);
    // The picker starts at the stored folder, not at the text of the box, which is still empty.
    EXPECT_EQ(picked[0].second, QString::fromStdString(state.settings.RecordFolder));
    // Another case only: the box is filled, "更新" stays off.
    EXPECT_FALSE(Child<QPushButton>(*d, "BtnApply")->isEnabled());
    // Has no end slash; the dialog adds it before filling the box.
    pickAnswer = QStringLiteral("/mnt/rec");
    Child<QPushButton>(*d, "BtnRecord")->click();
    EXPECT_EQ(Child<QLineEdit>(*d, "EdtRecord")->text(), QStringLiteral("/mnt/rec/"));
    EXPECT_TRUE(Child<QPushButton>(*d, "BtnApply")->isEnabled());
}

TEST_F(OptionsDialogTest, AMailBoxWithAFullWidthCharacterStopsEverything) {
    auto d = Make();
    d->show();
    // A valid change made together with the bad address. It must not get through either, so Stop
    // is still true below.
    Child<QCheckBox>(*d, "ChkStop")->setChecked(false);
    Child<QLineEdit>(*d, "EdtMail1")->setText(U("ｔａｒｏ"));
    Child<QPushButton>(*d, "BtnOK")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].line1, "メールアドレスに全角文字もしくは半角カタカナが含まれています。");
    EXPECT_EQ(messages.messages[0].kind, dm::mkError);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(state.settings.option.Stop);
    // The check comes before anything is stored, so the settings file has not even been created.
    EXPECT_FALSE(std::filesystem::exists(file.Path()));
    EXPECT_EQ(displayed, 0);
}

TEST_F(OptionsDialogTest, OkAppliesThenWarnsOfABlankMailAddressAndCloses) {
    auto d = Make();
    d->show();
    Child<QCheckBox>(*d, "ChkStop")->setChecked(false);
    // Only the first half is filled in. That is allowed but incomplete, so the dialog stores
    // everything, with the blanks around "taro" removed, and warns instead of refusing.
    Child<QLineEdit>(*d, "EdtMail1")->setText(QStringLiteral(" taro "));
    Child<QPushButton>(*d, "BtnOK")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].line1, "サーバー接続時には「メールアドレス」が必要です。");
    EXPECT_EQ(messages.messages[0].kind, dm::mkWarning);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(state.settings.option.Stop);
    EXPECT_EQ(state.settings.option.Mail1, "taro");
    // Loading the file again shows that the change was written and not just kept in memory.
    EXPECT_FALSE(file.Load(tmp.str()).option.Stop);
    EXPECT_EQ(displayed, 1);
}

// Track notifications are off until the user turns them on, and kept.
TEST_F(OptionsDialogTest, TrackNotificationsAreOffUntilTurnedOn) {
    auto d = Make();
    d->show();
    QCheckBox* notify = Child<QCheckBox>(*d, "ChkNotify");
    EXPECT_FALSE(notify->isChecked());
    notify->setChecked(true);
    // With both halves of the address filled in, no warning about a missing address gets in the
    // way.
    Child<QLineEdit>(*d, "EdtMail1")->setText(QStringLiteral("taro"));
    Child<QLineEdit>(*d, "EdtMail2")->setText(QStringLiteral("example.jp"));
    Child<QPushButton>(*d, "BtnOK")->click();
    EXPECT_TRUE(state.settings.option.Notify);
    EXPECT_TRUE(file.Load(tmp.str()).option.Notify);
    // The unnamed dialog lives until the end of this statement, long enough for the check box to
    // be read.
    EXPECT_TRUE(Make()->findChild<QCheckBox*>(QStringLiteral("ChkNotify"))->isChecked());
}

TEST_F(OptionsDialogTest, ApplyTakesTheControlsAndEmptiesTheBoxes) {
    std::filesystem::create_directories(state.settings.CollectionFolder);
    // Gives the old collection folder a file, so that the change of folder has something to bring
    // along.
    TempDir::Write(state.settings.CollectionFolder + "0A0B0C0D.DIX", "h");
    auto d = Make();
    d->show();
    Child<QLineEdit>(*d, "EdtMail1")->setText(QStringLiteral("taro"));
    Child<QLineEdit>(*d, "EdtMail2")->setText(QStringLiteral("example.jp"));
    Child<QListWidget>(*d, "LstProvide")->setCurrentRow(0);
    Child<QRadioButton>(*d, "RdoThumb5")->setChecked(true);
    Child<QRadioButton>(*d, "RdoAttachLyrics")->setChecked(true);
    Child<QComboBox>(*d, "CboZoshoSize")->setCurrentText(QStringLiteral("14"));
    Child<QCheckBox>(*d, "ChkTitleBold")->setChecked(true);
    Pattern(*d, 0)->setChecked(true);
    // Radio buttons exclude each other, so choosing this one must also leave Mini false.
    Child<QRadioButton>(*d, "RdoNormal")->setChecked(true);
    const std::string moved = tmp.file("moved/");
    Child<QLineEdit>(*d, "EdtZosho")->setText(QString::fromStdString(moved));
    Child<QPushButton>(*d, "BtnApply")->click();

    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(Child<QPushButton>(*d, "BtnApply")->isEnabled());
    EXPECT_TRUE(d->isVisible());
    // Once the new folder is in use the box is emptied and the label takes it over, so a second
    // click does not ask for the same move again.
    EXPECT_TRUE(Child<QLineEdit>(*d, "EdtZosho")->text().isEmpty());
    EXPECT_EQ(Child<QLabel>(*d, "LblZoshoCurrent")->text(), QString::fromStdString(moved));
    EXPECT_TRUE(std::filesystem::exists(moved + "0A0B0C0D.DIX"));
    const dm::OptionSettings& o = state.settings.option;
    // The list shows Unicode text, while the setting holds the same entry in Shift_JIS.
    EXPECT_EQ(o.Provide, dm::Sjis("自宅"));
    EXPECT_EQ(o.ThumbTime, 0);
    EXPECT_EQ(o.AttachType, 1);
    EXPECT_EQ(o.ZoshoFontSize, 14);
    EXPECT_TRUE(o.TitleBold);
    EXPECT_EQ(o.BackPattern, 0);
    EXPECT_TRUE(o.Normal);
    EXPECT_FALSE(o.Mini);
    EXPECT_EQ(displayed, 1);
    const dm::Settings back = file.Load(tmp.str());
    // Compares every option at once, so a key that is applied but not written to the file is
    // noticed.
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
    // Only the first question is answered with -1, which refuses it. The second click finds no
    // answer waiting and goes ahead.
    messages.answers = {-1};
    Child<QPushButton>(*d, "BtnDefault")->click();
    EXPECT_EQ(CheckedPattern(*d), 3);
    EXPECT_FALSE(Child<QPushButton>(*d, "BtnApply")->isEnabled());

    Child<QPushButton>(*d, "BtnDefault")->click();
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].line1, "全ての表示設定をデフォルトに戻します。");
    EXPECT_EQ(messages.messages[1].kind, dm::mkConfirm);
    EXPECT_EQ(CheckedPattern(*d), 1);
    EXPECT_EQ(Child<QComboBox>(*d, "CboTitleFont")->currentText(), U("ＭＳ Ｐゴシック"));
    EXPECT_EQ(Child<QComboBox>(*d, "CboTitleSize")->currentText(), QStringLiteral("9"));
    EXPECT_FALSE(Child<QCheckBox>(*d, "ChkZoshoItalic")->isChecked());
    EXPECT_EQ(d->WorkingColors()[1], dm::clRed);
    EXPECT_TRUE(Child<QPushButton>(*d, "BtnApply")->isEnabled());
    // The state still has the size 12: the defaults are only in the controls until they are
    // applied.
    EXPECT_EQ(state.settings.option.TitleFontSize, 12);
    // Collects the settings from the controls without storing them, with the face name back in its
    // stored form.
    const dm::OptionSettings chosen = d->ChosenSettings();
    EXPECT_EQ(chosen.TitleFontName, dm::DefaultFontName());
    EXPECT_EQ(chosen.ZoshoBackColor, dm::clWindow);
}

TEST_F(OptionsDialogTest, AtEightBitsOfColourTheBackgroundGroupIsDisabled) {
    state.colorDepth = 8;
    state.settings.option.BackPattern = 2;
    auto d = Make();
    EXPECT_FALSE(Child<QGroupBox>(*d, "GrpBackPattern")->isEnabled());
    // A disabled button can still be checked from code. The stored pattern 2 must win, or a dialog
    // opened at this depth would overwrite the user's choice.
    Pattern(*d, 4)->setChecked(true);
    EXPECT_EQ(d->ChosenSettings().BackPattern, 2);
}

// A window that counts the calls it gets. It is both a widget and a settings target, as the
// broadcast looks for the interface among the open windows.
class Target : public QWidget, public dm::DisplaySettingsTarget {
public:
    int applied = 0;
    void ApplyDisplaySettings() override { ++applied; }
};

TEST(DisplayBroadcast, EveryOpenTargetWindowTakesTheSettings) {
    Target a, b;
    // A window that is no target, so the broadcast has to pass over it without failing.
    QWidget plain;
    a.show();
    plain.show();
    auto* child = new Target;
    // Being a child also makes the plain window its owner, which deletes it at the end of the
    // test.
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
    auto* use = Child<QCheckBox>(*d, "ChkMusicBrainz");
    auto* first = Child<QCheckBox>(*d, "ChkMusicBrainzFirst");
    auto* cover = Child<QCheckBox>(*d, "ChkCoverArt");
    ASSERT_TRUE(use && first && cover);
    // On by default, asked after the servers, covers fetched.
    EXPECT_TRUE(use->isChecked());
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(cover->isChecked());
    first->setChecked(true);
    cover->setChecked(false);
    // Comes last, because turning the service off disables the "first" box. Its tick is still
    // stored, so the choice is there when the service is turned on again.
    use->setChecked(false);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(*d, "BtnApply")->isEnabled());
    Child<QPushButton>(*d, "BtnApply")->click();
    const dm::MusicBrainzSettings& mb = state.settings.musicBrainz;
    EXPECT_FALSE(mb.Use);
    EXPECT_TRUE(mb.First);
    EXPECT_FALSE(mb.CoverArt);
    EXPECT_EQ(file.Load(tmp.str()).musicBrainz, mb);
    // Applying the switches leaves the server address as it was.
    EXPECT_EQ(mb.Server, "https://musicbrainz.org");
}

TEST_F(OptionsDialogTest, TheFlacPageShowsAndStoresTheRipSettings) {
    // Set before Make, so the 6 shown below comes from the settings and not from the control's own
    // start value.
    state.settings.rip.ReadOffset = 6;
    auto d = Make();
    d->show();
    auto* folder = Child<QLineEdit>(*d, "EdtMusicFolder");
    auto* pattern = Child<QLineEdit>(*d, "EdtNamePattern");
    auto* level = Child<QComboBox>(*d, "CboFlacLevel");
    auto* offset = Child<QSpinBox>(*d, "SpnReadOffset");
    auto* database = Child<QLineEdit>(*d, "EdtAccurateRip");
    auto* hidden = Child<QCheckBox>(*d, "ChkHiddenTrack");
    EXPECT_EQ(folder->text(), QString());
    EXPECT_EQ(pattern->text(), QString::fromUtf8(dm::kDefaultRipNamePattern));
    EXPECT_EQ(level->currentText(), QStringLiteral("5"));
    EXPECT_EQ(offset->value(), 6);
    EXPECT_EQ(database->text(), QString::fromUtf8(dm::kDefaultAccurateRipUrl));
    EXPECT_FALSE(hidden->isChecked());
    EXPECT_FALSE(Child<QPushButton>(*d, "BtnApply")->isEnabled());

    // Typing enables the button at once, without the editingFinished that the folder boxes wait
    // for.
    QTest::keyClicks(folder, QStringLiteral("/home/u/"));
    EXPECT_TRUE(Child<QPushButton>(*d, "BtnApply")->isEnabled());
    folder->setText(QStringLiteral("/home/u/音楽"));
    pattern->clear(); // an empty pattern is the default one
    // The items start at level 0, so the index is the level itself.
    level->setCurrentIndex(8);
    offset->setValue(-30);
    // Unlike the pattern, an empty address has no fallback and is stored empty.
    database->setText(QString());
    hidden->setChecked(true);
    Child<QPushButton>(*d, "BtnApply")->click();
    const dm::RipSettings& r = state.settings.rip;
    // This folder is kept in UTF-8, so it is compared without a conversion to Shift_JIS.
    EXPECT_EQ(r.MusicFolder, "/home/u/音楽");
    EXPECT_EQ(r.NamePattern, dm::kDefaultRipNamePattern);
    EXPECT_EQ(r.FlacLevel, 8);
    EXPECT_EQ(r.ReadOffset, -30);
    EXPECT_EQ(r.AccurateRip, "");
    EXPECT_TRUE(r.HiddenTrack);
    EXPECT_EQ(file.Load(tmp.str()).rip, r);
}

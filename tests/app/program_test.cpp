// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program as main() builds it, in a home of its own: every entry
// of the player that opens another window reaches it, and closing the
// started player runs the shutdown that writes the settings back.
#include "app/discmind/program.h"

#include "platform/test_image_writer.h"
#include "player/engine/player_engine.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class ProgramTest : public ::testing::Test {
protected:
    dmtest::TempDir dir;
    ScopedEnv home{"HOME", dir.str() + "home"};
    ScopedEnv config{"XDG_CONFIG_HOME", dir.str() + "config"};
    ScopedEnv data{"XDG_DATA_HOME", dir.str() + "data"};
    ScopedEnv runtime{"XDG_RUNTIME_DIR", dir.str() + "run"};
    ScopedEnv audio{"DISCMIND_AUDIO", "null"};

    ProgramTest() { std::filesystem::create_directories(dir.str() + "run"); }

    dm::CommandLine CommandLine() const {
        dm::CommandLine cl;
        cl.programFolder = dir.str();
        cl.drive = dir.file("absent.cue");
        return cl;
    }

    // Starts the program on a disc image and shows its player, rips going
    // to dir/music; the database is not asked (no network in tests).
    bool StartOnImage(const std::string& cue) {
        std::filesystem::create_directories(dir.str() + "config/DiscMind");
        dmtest::TempDir::Write(dir.str() + "config/DiscMind/DiscMind.INI",
                               "[Rip]\r\nMusicFolder=" + dir.str() + "music\r\nAccurateRip=\r\n");
        dm::CommandLine cl = CommandLine();
        cl.drive = cue;
        started = std::make_unique<dm::Program>(cl, dir.str());
        if (!started->Start())
            return false;
        started->Window().show();
        return true;
    }
    std::unique_ptr<dm::Program> started; // by StartOnImage, gone before `dir`
};

TEST_F(ProgramTest, EveryEntryThatOpensAWindowIsWired) {
    dm::Program program(CommandLine(), dir.str());
    dm::PlayerWindow& w = program.Window();
    for (const char* name :
         {"PopOpenJ", "PopOpenW", "PopOpenA", "PopDcdb", "PopFJ", "PopFW", "PopFK", "PopProgram", "PopOptions"}) {
        auto* a = w.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
    }
    // These wait for the engine's word (a known disc) as well.
    for (dm::PlayerCommand c : {dm::PlayerCommand::Properties, dm::PlayerCommand::PrintCassette,
                                dm::PlayerCommand::PrintMd, dm::PlayerCommand::NewJapanese}) {
        w.SetCommandEnabled(c, true);
        EXPECT_TRUE(w.CommandAction(c)->isEnabled()) << int(c);
    }
}

TEST_F(ProgramTest, ClosingThePlayerWritesTheSettingsBack) {
    dm::Program program(CommandLine(), dir.str());
    ASSERT_TRUE(program.Start());
    program.State().player.TimeMode = 2;
    program.Window().show();
    EXPECT_TRUE(program.Window().close());
    EXPECT_TRUE(std::filesystem::exists(program.State().settingsPath)) << program.State().settingsPath;
    EXPECT_EQ(program.State().settingsPath.rfind(dir.str() + "config/", 0), 0u);
    EXPECT_FALSE(program.Window().isVisible());
    const std::string ini = dmtest::TempDir::Read(program.State().settingsPath);
    EXPECT_NE(ini.find("Time=2"), std::string::npos) << ini;
}

// The list and search entries reach the windows the program built for them
// (the empty collection's message is answered as it comes).
TEST_F(ProgramTest, TheFileAndSearchEntriesOpenTheirWindows) {
    dm::Program program(CommandLine(), dir.str());
    ASSERT_TRUE(program.Start());
    program.Window().show();
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* ok = modal ? modal->findChild<QPushButton*>(QStringLiteral("BBtnOK")) : nullptr)
            ok->click();
    });
    dismiss.start(20);
    program.Window().findChild<QAction*>(QStringLiteral("PopOpenA"))->trigger();
    QWidget* list = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FrmZosho"))
            list = w;
    // Made for the entry; with nothing in the collection it says so and closes.
    EXPECT_NE(list, nullptr);
    program.Window().findChild<QAction*>(QStringLiteral("PopFJ"))->trigger();
    EXPECT_TRUE(program.State().windowOpen[dm::wfSearch]);
    EXPECT_TRUE(program.Window().close());
    EXPECT_FALSE(program.State().windowOpen[dm::wfSearch]);
}

// "このＣＤをＦＬＡＣで保存" on a disc image: playback stops, the rip runs
// behind its dialog while the player keeps ticking, the files land in the
// music folder of the settings, and the entry waits while the dialog is open.
TEST_F(ProgramTest, TheRipEntrySavesTheDiscInTheDrive) {
    std::string error;
    ASSERT_TRUE(dm::WriteTestImage(dir.file("disc.cue"), {300, 320}, error)) << error;
    ASSERT_TRUE(StartOnImage(dir.file("disc.cue")));
    dm::Program& program = *started;
    for (int i = 0; i < 100 && !program.State().player.HasDisc(); ++i)
        QTest::qWait(20);
    ASSERT_TRUE(program.State().player.HasDisc());
    QAction* rip = program.Window().findChild<QAction*>(QStringLiteral("PopRip"));
    ASSERT_NE(rip, nullptr);
    program.Window().ApplyMenuStates();
    ASSERT_TRUE(rip->isEnabled());
    program.Window().CommandAction(dm::PlayerCommand::Play)->trigger();
    EXPECT_EQ(program.State().player.transportState, dm::TransportState::Playing);

    rip->trigger();
    EXPECT_EQ(program.State().player.transportState, dm::TransportState::Stopped);
    EXPECT_TRUE(program.State().windowOpen[dm::wfRip]);
    program.Window().ApplyMenuStates();
    EXPECT_FALSE(rip->isEnabled());
    auto* dialog = program.Window().findChild<QDialog*>(QStringLiteral("RipProgressDialog"));
    ASSERT_NE(dialog, nullptr);
    auto* button = dialog->findChild<QPushButton*>(QStringLiteral("BtnCancel"));
    for (int i = 0; i < 1000 && button->text() != QStringLiteral("閉じる"); ++i)
        QTest::qWait(20);
    EXPECT_EQ(button->text(), QStringLiteral("閉じる"));
    for (const char* file : {"01 Track 01.flac", "02 Track 02.flac", "New CD.cue", "New CD.log"})
        EXPECT_TRUE(std::filesystem::exists(dir.str() + "music/UnKnown/New CD/" + file)) << file;
    button->click();
    QTest::qWait(50);
    EXPECT_FALSE(program.State().windowOpen[dm::wfRip]);
    EXPECT_TRUE(rip->isEnabled());
    EXPECT_TRUE(program.Window().close());
}

// A disc the collection does not know rips under the CD-Text titles the
// player shows for it.
TEST_F(ProgramTest, TheRipOfAnUnknownDiscTakesItsCdText) {
    dm::TestImageText text;
    text.form = dm::TestImageText::Form::PackFile;
    text.block.language = dm::kCdTextJapanese;
    text.block.charset = dm::kCdTextMsJis;
    text.block.disc = {"夏の記憶", "青空", ""};
    text.block.tracks = {{"朝焼け", "青空", ""}, {"風のうた", "ゲスト", ""}};
    std::string error;
    ASSERT_TRUE(dm::WriteTestImage(dir.file("disc.cue"), {{300, false}, {320, false}}, false, text, error)) << error;
    ASSERT_TRUE(StartOnImage(dir.file("disc.cue")));
    dm::Program& program = *started;
    for (int i = 0; i < 100 && !program.State().player.cdTextTitles.found; ++i)
        QTest::qWait(20);
    ASSERT_TRUE(program.State().player.cdTextTitles.found);
    program.Window().ApplyMenuStates();
    program.Window().findChild<QAction*>(QStringLiteral("PopRip"))->trigger();
    auto* dialog = program.Window().findChild<QDialog*>(QStringLiteral("RipProgressDialog"));
    ASSERT_NE(dialog, nullptr);
    auto* button = dialog->findChild<QPushButton*>(QStringLiteral("BtnCancel"));
    for (int i = 0; i < 1000 && button->text() != QStringLiteral("閉じる"); ++i)
        QTest::qWait(20);
    for (const char* file : {"01 朝焼け.flac", "02 風のうた.flac", "夏の記憶.cue"})
        EXPECT_TRUE(std::filesystem::exists(dir.str() + "music/青空/夏の記憶/" + file)) << file;
    EXPECT_FALSE(std::filesystem::exists(dir.str() + "music/UnKnown"));
    button->click();
    QTest::qWait(50);
    EXPECT_TRUE(program.Window().close());
}

} // namespace

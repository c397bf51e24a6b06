// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop_integration.h"

#include "config/ini_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using dm::DesktopIntegration;
using dmtest::TempDir;

// Checks how DesktopIntegration makes the program the audio CD handler, hands that role back and
// creates a desktop shortcut. All paths lie in a temporary folder, and commands are collected in
// `ran` instead of being run. The current handler lives in the mimeapps list and the previous one
// in the backup file; the helpers load both afresh on each call, so the tests see what reached the
// disk.
class DesktopTest : public ::testing::Test {
protected:
    // Members are initialised in this order: paths needs tmp, and desktop needs paths.
    TempDir tmp;
    dm::DesktopPaths paths{tmp.file("Desktop/"), tmp.file("data/applications/"), tmp.file("config/mimeapps.list"),
                           tmp.file("config/DiscMind/DiscMindREG.INI")};
    std::vector<std::vector<std::string>> ran;
    // The space in the program's path makes the quoting in the Exec lines matter.
    DesktopIntegration desktop{paths, "/opt/disc mind/discmind", "/opt/disc mind/",
                               [this](const std::vector<std::string>& argv) { ran.push_back(argv); }};

    std::string DefaultHandler() {
        dm::IniFile mime(paths.mimeappsFile);
        mime.Load();
        return mime.ReadString("Default Applications", dm::kAudioCdMimeType, "<none>");
    }
    std::string Backup(const char* key) {
        dm::IniFile b(paths.backupFile);
        b.Load();
        return b.ReadString("Registry", key, "<none>");
    }
};

TEST_F(DesktopTest, RegisterKeepsThePreviousHandlerAndRestorePutsItBack) {
    std::filesystem::create_directories(tmp.file("config"));
    // The text/html and audio/flac entries have nothing to do with CDs; they are here to show that
    // registering and restoring leave them alone.
    TempDir::Write(paths.mimeappsFile,
                   "[Default Applications]\ntext/html=firefox.desktop\nx-content/audio-cdda=rhythmbox.desktop\n"
                   "[Added Associations]\naudio/flac=vlc.desktop;\n");
    ASSERT_TRUE(desktop.RegisterDefaultPlayer());
    EXPECT_EQ(DefaultHandler(), "discmind.desktop");
    EXPECT_EQ(Backup("Command"), "rhythmbox.desktop");

    const std::string entry = TempDir::Read(paths.applicationsFolder + "discmind.desktop");
    EXPECT_NE(entry.find("MimeType=x-content/audio-cdda;\n"), std::string::npos);
    // The folder argument is "/opt/disc mind/" with one more slash in front, hence the double
    // slash.
    EXPECT_NE(entry.find("Exec=\"/opt/disc mind/discmind\" /play \"//opt/disc mind/\"\n"), std::string::npos);

    // Registering a second time does not overwrite the backup with ourselves.
    ASSERT_TRUE(desktop.RegisterDefaultPlayer());
    EXPECT_EQ(Backup("Command"), "rhythmbox.desktop");

    EXPECT_EQ(desktop.RestoreDefaultPlayer(), DesktopIntegration::RestoreResult::Restored);
    EXPECT_EQ(DefaultHandler(), "rhythmbox.desktop");
    dm::IniFile mime(paths.mimeappsFile);
    mime.Load();
    EXPECT_EQ(mime.Value("Default Applications", "text/html"), "firefox.desktop");
    EXPECT_EQ(mime.Value("Added Associations", "audio/flac"), "vlc.desktop;");
    // The list must be written with plain LF line ends, without carriage returns.
    EXPECT_EQ(TempDir::Read(paths.mimeappsFile).find('\r'), std::string::npos);

    // Turning it off twice: the second time nothing is stored.
    EXPECT_EQ(desktop.RestoreDefaultPlayer(), DesktopIntegration::RestoreResult::NoBackup);
    EXPECT_EQ(DefaultHandler(), "rhythmbox.desktop");
}

TEST_F(DesktopTest, WithoutAPreviousHandlerRestoreRemovesOurs) {
    // No list was written beforehand, so there is no earlier handler. That fact is itself backed
    // up: restoring reports Restored, not NoBackup, and deletes the key instead of writing a
    // value.
    ASSERT_TRUE(desktop.RegisterDefaultPlayer());
    EXPECT_EQ(DefaultHandler(), "discmind.desktop");
    EXPECT_EQ(desktop.RestoreDefaultPlayer(), DesktopIntegration::RestoreResult::Restored);
    EXPECT_EQ(DefaultHandler(), "<none>");
}

TEST_F(DesktopTest, ShortcutNeedsAnExistingDesktopFolder) {
    // Without the folder the call fails, and it must fail before any command is run.
    EXPECT_FALSE(desktop.CreateDesktopShortcut());
    EXPECT_TRUE(ran.empty());
    std::filesystem::create_directories(paths.desktopFolder);
    ASSERT_TRUE(desktop.CreateDesktopShortcut());
    const std::string path = paths.desktopFolder + "DiscMind.desktop";
    const auto perms = std::filesystem::status(path).permissions();
    EXPECT_NE(perms & std::filesystem::perms::owner_exec, std::filesystem::perms::none);
    const std::string text = TempDir::Read(path);
    EXPECT_NE(text.find("Exec=\"/opt/disc mind/discmind\"\n"), std::string::npos);
    // Unlike the registered entry, the shortcut claims no MIME type.
    EXPECT_EQ(text.find("MimeType"), std::string::npos);
    ASSERT_EQ(ran.size(), 1u);
    // One command in total, from the successful call. The path is an argument of its own, so it
    // needs no shell quoting.
    EXPECT_EQ(ran[0], (std::vector<std::string>{"gio", "set", path, "metadata::trusted", "true"}));
}

TEST(QuoteExecArgument, EscapesWhatTheExecKeyReserves) {
    EXPECT_EQ(dm::QuoteExecArgument("/usr/bin/discmind"), "\"/usr/bin/discmind\"");
    // The quote, backtick, dollar sign and backslash each get a backslash in front, and the whole
    // is put in quotes.
    EXPECT_EQ(dm::QuoteExecArgument("a\"b`c$d\\e"), "\"a\\\"b\\`c\\$d\\\\e\"");
    // A percent sign starts a field code in an Exec line, so a literal one is doubled.
    EXPECT_EQ(dm::QuoteExecArgument("100%"), "\"100%%\"");
}

} // namespace

namespace {

TEST_F(DesktopTest, AnUnreadableListOrAFailedRestoreKeepsTheBackup) {
    std::filesystem::create_directories(tmp.file("config"));
    TempDir::Write(paths.mimeappsFile, "[Default Applications]\nx-content/audio-cdda=rhythmbox.desktop\n");
    ASSERT_TRUE(desktop.RegisterDefaultPlayer());

    // A list that cannot be read must not be taken for "no handler".
    std::filesystem::rename(paths.mimeappsFile, paths.mimeappsFile + ".away");
    // A folder under the list's name makes reading fail even for root, which taking away
    // permissions would not.
    std::filesystem::create_directories(paths.mimeappsFile);
    EXPECT_FALSE(desktop.RegisterDefaultPlayer());
    EXPECT_EQ(Backup("Command"), "rhythmbox.desktop");
    EXPECT_EQ(desktop.RestoreDefaultPlayer(), DesktopIntegration::RestoreResult::Failed);
    // The backup must outlive a failed restore, or the later attempt would have nothing to put
    // back.
    EXPECT_EQ(Backup("Command"), "rhythmbox.desktop");

    // The folder has to go first, because a file cannot be renamed onto a directory.
    std::filesystem::remove(paths.mimeappsFile);
    std::filesystem::rename(paths.mimeappsFile + ".away", paths.mimeappsFile);
    EXPECT_EQ(desktop.RestoreDefaultPlayer(), DesktopIntegration::RestoreResult::Restored);
    EXPECT_EQ(DefaultHandler(), "rhythmbox.desktop");
    EXPECT_EQ(Backup("Command"), "");
}

} // namespace

// Installed, the registration names the system's entry: it writes no user
// copy, and a copy a build tree's program left (which would hide the
// installed one) goes, while an entry the user made stays.
TEST_F(DesktopTest, AnInstalledProgramRegistersTheInstalledEntry) {
    // No installed entry is set yet, so this call writes the user copy that the next registration
    // has to remove.
    ASSERT_TRUE(desktop.RegisterDefaultPlayer()); // as from a build tree
    const std::string userEntry = paths.applicationsFolder + "discmind.desktop";
    ASSERT_TRUE(std::filesystem::exists(userEntry));

    desktop.SetInstalledEntry("/usr/share/applications/discmind.desktop");
    ASSERT_TRUE(desktop.RegisterDefaultPlayer());
    EXPECT_FALSE(std::filesystem::exists(userEntry));
    // Both entries have the same file name, so the handler's name does not change when the user
    // copy goes.
    EXPECT_EQ(DefaultHandler(), "discmind.desktop");

    // Same path as the removed copy but different contents: the file name alone must not get an
    // entry deleted.
    TempDir::Write(userEntry, "[Desktop Entry]\nType=Application\nName=My own\nExec=discmind\n");
    ASSERT_TRUE(desktop.RegisterDefaultPlayer());
    EXPECT_EQ(TempDir::Read(userEntry), "[Desktop Entry]\nType=Application\nName=My own\nExec=discmind\n");
}

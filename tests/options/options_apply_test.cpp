// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/options_apply.h"

#include "config/ini_file.h"
#include "config/settings_file.h"
#include "core/sjis.h"
#include "desktop/desktop_integration.h"
#include "fakes/fake_message_box.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using dm::OptionSettings;
using dm::Settings;
using dmtest::TempDir;

// Checks what happens when the options window is accepted: settings are taken over and saved, the
// display is refreshed, the default player is registered or given back, and folders are moved.
// Apply runs the real applier on the fixture's settings, so several calls in one test build on
// each other like repeated visits to the window. Hooks record the display and wait cursor steps in
// events, and onDisplay lets a test look at the state halfway through. DefaultHandler and Key read
// the files on disk, which are compared with the settings in memory.
class OptionsApplyTest : public ::testing::Test {
protected:
    // Must stay first: the members below take their paths from it, and members are built in the
    // order they are declared.
    TempDir tmp;
    std::string data = tmp.file("share/");
    dm::SettingsFile file{tmp.file("config/DiscMind.INI")};
    dm::DesktopPaths paths{tmp.file("Desktop/"), tmp.file("share/applications/"), tmp.file("config/mimeapps.list"),
                           tmp.file("config/DiscMindREG.INI")};
    dm::DesktopIntegration desktop{paths, "/opt/dm/discmind", "/opt/dm/"};
    dmtest::FakeMessageBox messages;
    Settings settings = dm::DefaultSettings(data);
    // Passed on at each Apply, so a test can change it between two calls.
    int colorDepth = 24;
    std::vector<std::string> events;
    std::function<void()> onDisplay;

    void SetUp() override {
        fs::create_directories(tmp.file("config"));
        // The collection and record folders exist from the start because their files get moved;
        // the other two are not created here.
        fs::create_directories(settings.CollectionFolder);
        fs::create_directories(settings.RecordFolder);
    }

    void Apply(const OptionSettings& chosen, const dm::FolderBoxes& boxes = {}) {
        dm::OptionsApplyHooks hooks;
        hooks.applyDisplay = [this] {
            events.push_back("display");
            if (onDisplay)
                onDisplay();
        };
        hooks.waitCursor = [this](bool on) { events.push_back(on ? "wait" : "ready"); };
        // A new applier for each call, so what carries over lies in the settings, the files and
        // the desktop object.
        dm::OptionsApplier(settings, colorDepth, file, &desktop, messages, hooks).Apply(chosen, boxes);
    }
    std::string DefaultHandler() const {
        dm::IniFile mime(paths.mimeappsFile);
        mime.Load();
        return mime.ReadString("Default Applications", dm::kAudioCdMimeType, "");
    }
    std::string Key(const char* section, const char* key) const {
        dm::IniFile ini(file.Path());
        ini.Load();
        // The marker tells a missing key from one stored with an empty value.
        return ini.Value(section, key).value_or("<none>");
    }
};

TEST_F(OptionsApplyTest, WithNextOffTheConnectionIsUsedThisRunAndNotWritten) {
    OptionSettings first = settings.option;
    first.Provide = "office";
    first.Mail1 = "taro";
    first.Mail2 = "example.jp";
    // Stores a connection first, so the second call has saved values that it must not replace.
    Apply(first);

    OptionSettings chosen = settings.option;
    chosen.Next = false;
    chosen.Provide = dm::Sjis("モバイル");
    // Spaces around the name are trimmed: "  hanako " is used as "hanako".
    chosen.Mail1 = "  hanako ";
    chosen.Direct = true;
    chosen.DialUP = true;
    chosen.NoAuto = false;
    chosen.Phone = false;
    chosen.Stop = false;
    Apply(chosen);

    // This run.
    EXPECT_EQ(settings.option.Provide, dm::Sjis("モバイル"));
    EXPECT_EQ(settings.option.Mail1, "hanako");
    EXPECT_TRUE(settings.option.Direct);
    // The next start.
    const Settings next = file.Load(data);
    EXPECT_EQ(next.option.Provide, "office");
    EXPECT_EQ(next.option.Mail1, "taro");
    EXPECT_FALSE(next.option.Direct);
    EXPECT_FALSE(next.option.DialUP);
    // Still on although the choice was off: Phone belongs to the connection that is not saved.
    // Next and Stop, checked below, are saved even so.
    EXPECT_TRUE(next.option.Phone);
    EXPECT_FALSE(next.option.Next);
    EXPECT_FALSE(next.option.Stop);
}

TEST_F(OptionsApplyTest, TheStepsRunInOrder) {
    // Another program is the handler at the start, so the check halfway can tell that registration
    // has not happened yet.
    TempDir::Write(paths.mimeappsFile, "[Default Applications]\nx-content/audio-cdda=other.desktop\n");
    TempDir::Write(settings.CollectionFolder + "0A0B0C0D.DIX", "h");
    TempDir::Write(settings.RecordFolder + "0A0B0C0D", "w");
    dm::IniFile old(file.Path());
    // A key from older settings; it has to be gone by the time the display is refreshed.
    old.WriteString("Color", "Back", "1");
    old.Save();

    OptionSettings chosen = settings.option;
    chosen.Start = true;
    chosen.TitleFontSize = 14;
    chosen.Default = true;
    const std::string newData = tmp.file("moved/");
    onDisplay = [&] {
        // Step 2 is done, steps 4 to 8 are not.
        const Settings written = file.Load(data);
        EXPECT_TRUE(written.option.Start);
        EXPECT_EQ(written.option.TitleFontSize, 14);
        EXPECT_EQ(Key("Color", "Back"), "<none>");
        EXPECT_EQ(settings.option.TitleFontSize, 14);
        EXPECT_EQ(DefaultHandler(), "other.desktop");
        // The file says 0 although the box was ticked, because the setting is stored as on only
        // after the registration.
        EXPECT_EQ(Key("Option", "Default"), "0");
        EXPECT_TRUE(fs::exists(data + "Data/0A0B0C0D.DIX"));
    };
    // The first box lacks its closing slash and the second has spaces around it. Both are tidied,
    // so " .../moved/Dcdb " becomes ".../moved/Dcdb/".
    Apply(chosen, {newData + "Data", " " + newData + "Dcdb ", newData + "Rec/", newData + "Attach/"});

    // The display comes before the slow work, and each wait cursor is taken back before the next
    // one starts.
    EXPECT_EQ(events, (std::vector<std::string>{"display", "wait", "ready", "wait", "ready"}));
    EXPECT_EQ(DefaultHandler(), "discmind.desktop");
    EXPECT_EQ(Key("Option", "Default"), "1");
    EXPECT_TRUE(settings.option.Default);
    EXPECT_TRUE(fs::exists(newData + "Data/0A0B0C0D.DIX"));
    EXPECT_TRUE(fs::exists(newData + "Rec/0A0B0C0D"));
    const Settings next = file.Load(data);
    EXPECT_EQ(next.CollectionFolder, newData + "Data/");
    EXPECT_EQ(next.DcdbFolder, newData + "Dcdb/");
    EXPECT_EQ(next.RecordFolder, newData + "Rec/");
    EXPECT_EQ(next.AttachFolder, newData + "Attach/");
    // The running program must use the same folders as the next start will read.
    EXPECT_EQ(settings.CollectionFolder, next.CollectionFolder);
    EXPECT_EQ(settings.AttachFolder, next.AttachFolder);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(OptionsApplyTest, UnchangedOrBlankFolderBoxesMoveNothing) {
    TempDir::Write(settings.CollectionFolder + "0A0B0C0D.DIX", "h");
    const std::string collection = settings.CollectionFolder;
    // The same folder without its closing slash must not count as a change.
    const std::string same = collection.substr(0, collection.size() - 1);
    for (const dm::FolderBoxes& boxes :
         {dm::FolderBoxes{}, dm::FolderBoxes{"  ", " ", "", "\t"},
          dm::FolderBoxes{collection, settings.DcdbFolder, settings.RecordFolder, settings.AttachFolder},
          dm::FolderBoxes{same, "", "", ""}}) {
        Apply(settings.option, boxes);
        EXPECT_EQ(settings.CollectionFolder, collection);
        EXPECT_TRUE(fs::exists(collection + "0A0B0C0D.DIX"));
    }
    EXPECT_EQ(Key("Dir", "MyZosho"), "<none>");
    EXPECT_EQ(Key("Dir", "MyDcdb"), "<none>");
    // One display event for each of the four calls and no wait cursor, so no move was started.
    EXPECT_TRUE(events == std::vector<std::string>(4, "display"));
}

TEST_F(OptionsApplyTest, ACollectionFolderThatCannotBeMadeIsNotTaken) {
    TempDir::Write(settings.CollectionFolder + "0A0B0C0D.DIX", "h");
    // A plain file in place of the parent folder makes creating both targets impossible.
    TempDir::Write(tmp.file("plain"), "");
    const std::string before = settings.CollectionFolder;
    Apply(settings.option, {tmp.file("plain/Data/"), tmp.file("plain/Dcdb/"), "", ""});
    // The old folder stays in use, in memory and in the file, because the albums could not follow
    // to the new one.
    EXPECT_EQ(settings.CollectionFolder, before);
    EXPECT_TRUE(fs::exists(before + "0A0B0C0D.DIX"));
    EXPECT_EQ(Key("Dir", "MyZosho"), "<none>");
    // The DCDB folder is only pointed at, as the user asked.
    EXPECT_EQ(settings.DcdbFolder, tmp.file("plain/Dcdb/"));
}

TEST_F(OptionsApplyTest, TurningTheDefaultPlayerOffTwiceWarnsTheSecondTime) {
    // Gives the registration an earlier handler to remember, which switching off has to bring
    // back.
    TempDir::Write(paths.mimeappsFile, "[Default Applications]\nx-content/audio-cdda=other.desktop\n");
    OptionSettings on = settings.option;
    on.Default = true;
    Apply(on);
    ASSERT_EQ(DefaultHandler(), "discmind.desktop");

    OptionSettings off = settings.option;
    off.Default = false;
    Apply(off);
    EXPECT_EQ(DefaultHandler(), "other.desktop");
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(Key("Option", "Default"), "0");

    // The file says on again (an earlier run, an edit), with no backup.
    settings.option.Default = true;
    Apply(off);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].line1, dm::kNoBackupText);
    EXPECT_EQ(messages.messages[0].kind, dm::mkWarning);
    // With nothing to restore the handler is left alone, but the option still goes off, so the
    // warning does not block the change.
    EXPECT_EQ(DefaultHandler(), "other.desktop");
    EXPECT_FALSE(settings.option.Default);
    EXPECT_EQ(Key("Option", "Default"), "0");
}

TEST_F(OptionsApplyTest, ARegistrationThatFailsLeavesTheBoxOff) {
    // A file under the folder's name keeps the desktop entry from being written.
    TempDir::Write(tmp.file("share/applications"), "a file where the folder should be");
    OptionSettings on = settings.option;
    on.Default = true;
    Apply(on);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].line1, dm::kRegisterFailedText);
    EXPECT_EQ(messages.messages[0].kind, dm::mkError);
    // The wish to be the default player is dropped in memory and in the file, so the option does
    // not claim a registration that failed.
    EXPECT_FALSE(settings.option.Default);
    EXPECT_EQ(Key("Option", "Default"), "0");
}

TEST_F(OptionsApplyTest, AtEightBitsOfColourThePatternIsNeitherTakenNorWritten) {
    colorDepth = 8;
    OptionSettings chosen = settings.option;
    chosen.BackPattern = 3;
    Apply(chosen);
    // The earlier value 1 stays in use, and the check below shows that the file does not get the
    // key at all.
    EXPECT_EQ(settings.option.BackPattern, 1);
    EXPECT_EQ(Key("Option", "BackPattern"), "<none>");
    // The same choice is stored once the depth is above 8 bits, so the depth alone made the
    // difference.
    colorDepth = 16;
    Apply(chosen);
    EXPECT_EQ(Key("Option", "BackPattern"), "3");
}

} // namespace

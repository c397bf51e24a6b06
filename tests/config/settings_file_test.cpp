// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/settings_file.h"

#include "core/sjis.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using dm::Settings;
using dm::SettingsFile;

// GoogleTest builds a new fixture for each test, so each one starts with its own folder and no
// settings file. The members depend on each other in order: path is made from dir and file from
// path, and C++ initialises them as they are declared, so they must not be reordered.
class SettingsFileTest : public ::testing::Test {
protected:
    dmtest::TempDir dir;
    std::string path = dir.file("DiscMind.INI");
    SettingsFile file{path};
    // Base for the default folders. These tests only compare it as text; nothing is created below
    // it.
    const std::string data = "/home/u/.local/share/DiscMind/";
};

// Spells the defaults out as literals, so a changed default is noticed even though DefaultSettings
// would change along with the loader.
void ExpectDefaults(const Settings& s, const std::string& data) {
    EXPECT_EQ(s.mainPosition, (dm::WindowPosition{0, 0}));
    EXPECT_EQ(s.miniPosition, (dm::WindowPosition{0, 0}));
    EXPECT_EQ(s.columnWidths, (std::array<int32_t, 4>{274, 34, 56, 200}));
    EXPECT_EQ(s.CollectionFolder, data + "Data/");
    EXPECT_EQ(s.DcdbFolder, data + "Dcdb/");
    EXPECT_EQ(s.RecordFolder, data + "Rec/");
    EXPECT_EQ(s.AttachFolder, data + "Attach/");
    // The numeric choices are stored as plain numbers, so these values are part of the file format
    // and must keep their meaning.
    EXPECT_EQ(s.TimeMode, 1);
    const auto& o = s.option;
    EXPECT_TRUE(o.Mini);
    EXPECT_TRUE(o.Normal);
    EXPECT_FALSE(o.Tray);
    EXPECT_TRUE(o.Stop);
    EXPECT_FALSE(o.Start);
    EXPECT_EQ(o.ThumbTime, 2); // 15 seconds
    EXPECT_EQ(o.ThumbPos, 0);
    EXPECT_TRUE(o.AttachAuto);
    EXPECT_TRUE(o.AttachBmp);
    EXPECT_EQ(o.AttachType, 0);
    EXPECT_FALSE(o.DialUP);
    EXPECT_TRUE(o.NoAuto);
    EXPECT_TRUE(o.Phone);
    EXPECT_TRUE(o.Next);
    EXPECT_EQ(o.Search, 1);
    EXPECT_EQ(o.BackPattern, 1);
    // Red is the lowest byte of a colour, so 255 is pure red.
    EXPECT_EQ(o.TitleFontColor, 255);
    // Texts are held as Shift-JIS bytes, so the UTF-8 literal is converted before it is compared.
    EXPECT_EQ(o.TitleFontName, dm::Sjis("ＭＳ Ｐゴシック"));
    EXPECT_EQ(o.TitleFontSize, 9);
    EXPECT_EQ(o.ListFontSize, 11);
    // This is 0x80000008 as a signed value and the next one is 0x80000005: both name system
    // colours instead of giving red, green and blue.
    EXPECT_EQ(o.ZoshoFontColor, -2147483640);
    EXPECT_EQ(o.ZoshoBackColor, -2147483643);
    EXPECT_EQ(s.cstPrint.TitleFontSize, 14);
    EXPECT_TRUE(s.cstPrint.TitleBold);
    EXPECT_EQ(s.cstPrint.NRType, "NO");
    EXPECT_EQ(s.cstPrint.TapeType, "NORMAL");
    EXPECT_EQ(s.mdPrint.MusicFontSize, 7);
    EXPECT_TRUE(s.mdPrint.ArtistBold);
    EXPECT_EQ(s.SortZosho, 3);
    EXPECT_EQ(s.SortFind, 3);
    // Covers the fields that have no line of their own above.
    EXPECT_EQ(s, dm::DefaultSettings(data));
}

// No file is written first, so the loader has to accept a failed read and still fill in
// everything.
TEST_F(SettingsFileTest, MissingFileGivesEveryDefault) { ExpectDefaults(file.Load(data), data); }

TEST_F(SettingsFileTest, EmptyFileGivesEveryDefault) {
    // Unlike a missing file, this one can be read but holds no section at all.
    dmtest::TempDir::Write(path, "");
    ExpectDefaults(file.Load(data), data);
}

TEST_F(SettingsFileTest, GarbageValuesFallBackToTheirDefaults) {
    // Each key falls back alone: Column1=40 is kept although both its neighbours are garbage.
    dmtest::TempDir::Write(path,
                           "[Option]\r\nStop=off\r\nThumbTime=\r\nTitleFontSize=9pt\r\nZoshoFontColor=red\r\n"
                           "[MainWidth]\r\nColumn0=wide\r\nColumn1=40\r\nColumn2=-100\r\nColumn3=0\r\n"
                           "[Dir]\r\nMyZosho=\r\nMyDcdb=/srv/dcdb\r\n");
    const Settings s = file.Load(data);
    // "off" is not an integer, so Stop takes its default, which is true. The word itself does not
    // switch anything off.
    EXPECT_TRUE(s.option.Stop);
    EXPECT_EQ(s.option.ThumbTime, 2);
    EXPECT_EQ(s.option.TitleFontSize, 9);
    EXPECT_EQ(s.option.ZoshoFontColor, dm::clWindowText);
    // A negative width is garbage; 0 (a column hidden on purpose) stays.
    EXPECT_EQ(s.columnWidths, (std::array<int32_t, 4>{274, 40, 56, 0}));
    EXPECT_EQ(s.CollectionFolder, data + "Data/"); // empty value: the default
    // The file has no slash at the end of this value; the loader adds it, so code that appends a
    // file name can rely on it.
    EXPECT_EQ(s.DcdbFolder, "/srv/dcdb/"); // a folder always ends in "/"
}

TEST_F(SettingsFileTest, SystemColoursReadAsSystemColoursNotNumbers) {
    // The first two values show both spellings of a system colour, signed decimal and hex.
    // 16711680 is 0xFF0000, an ordinary colour with 255 in the blue byte and 0 in the other two.
    dmtest::TempDir::Write(
        path, "[Option]\r\nZoshoFontColor=-2147483640\r\nZoshoBackColor=0x80000005\r\nTitleFontColor=16711680\r\n");
    const Settings s = file.Load(data);
    const auto text = dm::DecodeColor(s.option.ZoshoFontColor);
    EXPECT_TRUE(text.system);
    EXPECT_EQ(text.systemIndex, dm::scWindowText);
    const auto back = dm::DecodeColor(s.option.ZoshoBackColor);
    EXPECT_TRUE(back.system);
    EXPECT_EQ(back.systemIndex, dm::scWindow);
    const auto blue = dm::DecodeColor(s.option.TitleFontColor);
    EXPECT_FALSE(blue.system);
    EXPECT_EQ(blue.r, 0);
    EXPECT_EQ(blue.b, 255);
    EXPECT_EQ(dm::DecodeColor(255).r, 255);
}

TEST_F(SettingsFileTest, ShutdownSaveRoundTripsAndTouchesNothingElse) {
    // Future and [Color] are there to be left alone by the save. The Future value ends in byte
    // 0x5C, so it also shows that the bytes are not recoded.
    dmtest::TempDir::Write(path, "[Option]\r\nStop=0\r\nFuture=\x83\x5c\r\n[Color]\r\nOld=1\r\n");
    Settings s = file.Load(data);
    s.TimeMode = 4;
    // Positions may be negative, and both numbers must return unchanged from the file.
    s.mainPosition = {120, -5};
    s.miniPosition = {30, 40};
    s.columnWidths = {300, 30, 60, 150};
    s.SortZosho = 1;
    s.SortFind = 6;
    s.option.Start = true; // not a shutdown key
    ASSERT_TRUE(file.SaveOnShutdown(s));
    const Settings back = file.Load(data);
    EXPECT_EQ(back.TimeMode, 4);
    EXPECT_EQ(back.mainPosition, (dm::WindowPosition{120, -5}));
    EXPECT_EQ(back.miniPosition, (dm::WindowPosition{30, 40}));
    EXPECT_EQ(back.columnWidths, s.columnWidths);
    EXPECT_EQ(back.SortZosho, 1);
    EXPECT_EQ(back.SortFind, 6);
    // Stop=0 came from the file and has to survive a save that does not concern it.
    EXPECT_FALSE(back.option.Stop);
    // Start was changed in memory only. The file has no such key, so the default false comes back.
    EXPECT_FALSE(back.option.Start);
    // The raw file is read as well, because these two keys are checked for their stored bytes and
    // not through Settings.
    dm::IniFile ini(path);
    ini.Load();
    EXPECT_EQ(ini.Value("Option", "Future"), "\x83\x5c");
    EXPECT_EQ(ini.Value("Color", "Old"), "1");
}

TEST_F(SettingsFileTest, OptionsSaveRoundTripsEveryOptionAndErasesColor) {
    dmtest::TempDir::Write(path, "[Color]\r\nOld=1\r\n[Option]\r\nUnknown=x\r\n");
    Settings s = dm::DefaultSettings(data);
    // A reference, so the assignments below change s, which is what gets saved.
    auto& o = s.option;
    // Next is left at its default, true. With Next off the connection keys would not be written
    // and the comparison below would fail.
    o.DialUP = true;
    o.NoAuto = false;
    o.Phone = false;
    o.Direct = true;
    o.Provide = dm::Sjis("自宅");
    o.Mail1 = "taro";
    o.Mail2 = "example.jp";
    o.Search = 0;
    o.DcdbAuto = true;
    o.ThumbTime = 3;
    o.ThumbPos = 1;
    o.AttachType = 1;
    o.AttachBmp = false;
    o.AttachAuto = false;
    o.Default = true;
    o.Normal = false;
    o.Mini = false;
    o.Tray = true;
    o.Stop = false;
    o.Start = true;
    o.BackPattern = 3;
    o.TitleFontColor = dm::RgbColor(1, 2, 3);
    o.TitleFontName = dm::Sjis("ＭＳ ゴシック");
    o.TitleFontSize = 12;
    o.TitleBold = true;
    o.TitleItalic = true;
    // One system colour and several plain ones are saved, so both forms have to survive the round
    // trip.
    o.ListFontColor = dm::SystemColor(dm::scHighlight);
    o.ListFontSize = 16;
    o.ZoshoFontColor = 0;
    o.ZoshoItalic = true;
    o.ZoshoBackColor = dm::RgbColor(255, 255, 255);
    // The second argument is the colour depth in bits. It must be above 8 here, or BackPattern
    // would not be stored and would come back as 1 instead of 3.
    ASSERT_TRUE(file.SaveOptions(s, 24));
    // Compares the whole option structure, so a key that is written under one name and read under
    // another shows up here.
    EXPECT_EQ(file.Load(data).option, o);
    dm::IniFile ini(path);
    ini.Load();
    // Saving the options removes the [Color] section but keeps the unknown key in [Option].
    EXPECT_FALSE(ini.HasSection("Color"));
    EXPECT_EQ(ini.Value("Option", "Unknown"), "x");
    EXPECT_EQ(ini.Value("Option", "Provide"), dm::Sjis("自宅"));
}

TEST_F(SettingsFileTest, WithNextOffTheConnectionKeysAreNotWritten) {
    Settings s = dm::DefaultSettings(data);
    s.option.Provide = "office";
    s.option.Mail1 = "old";
    // Next is still on, so this save stores the values that the second save must leave in place.
    ASSERT_TRUE(file.SaveOptions(s, 24));

    // This run changes the dial-up entry with Next off.
    s.option.Next = false;
    s.option.Provide = "mobile";
    s.option.Mail1 = "new";
    s.option.DialUP = true;
    s.option.Stop = false;
    ASSERT_TRUE(file.SaveOptions(s, 24));

    const Settings next = file.Load(data);
    // The second save leaves out Provide, Mail1 and DialUP, so the file still gives what the first
    // save stored.
    EXPECT_EQ(next.option.Provide, "office");
    EXPECT_EQ(next.option.Mail1, "old");
    EXPECT_FALSE(next.option.DialUP);
    // Next itself is written even when it is off; otherwise the choice would be forgotten at the
    // next start.
    EXPECT_FALSE(next.option.Next);
    EXPECT_FALSE(next.option.Stop); // the other keys are written
}

TEST_F(SettingsFileTest, BackPatternIsWrittenOnlyAboveEightBitsOfColour) {
    Settings s = dm::DefaultSettings(data);
    s.option.BackPattern = 0;
    // At 8 bits the key is left out. The file then has no BackPattern, so loading gives the
    // default 1 and not the 0 held in memory.
    ASSERT_TRUE(file.SaveOptions(s, 8));
    EXPECT_EQ(file.Load(data).option.BackPattern, 1);
    // The same settings at 16 bits do store the 0.
    ASSERT_TRUE(file.SaveOptions(s, 16));
    EXPECT_EQ(file.Load(data).option.BackPattern, 0);
}

TEST_F(SettingsFileTest, EachLabelKindKeepsItsOwnOffset) {
    Settings s = dm::DefaultSettings(data);
    s.cstPrint.OffsetY = 7;
    s.cstPrint.LastPosition = 2;
    s.mdPrint.OffsetY = -3;
    // Both label kinds go into the same file, each in its own section. Saving the cassette label
    // afterwards must not disturb the -3 stored here.
    ASSERT_TRUE(file.SaveMdLabel(s.mdPrint));
    ASSERT_TRUE(file.SaveCassetteLabel(s.cstPrint));
    s.cstPrint.OffsetY = 11;
    // The second cassette save replaces 7 by 11 and leaves the MD offset as it was.
    ASSERT_TRUE(file.SaveCassetteLabel(s.cstPrint));
    const Settings back = file.Load(data);
    EXPECT_EQ(back.cstPrint, s.cstPrint);
    EXPECT_EQ(back.cstPrint.OffsetY, 11);
    EXPECT_EQ(back.mdPrint.OffsetY, -3);
    EXPECT_EQ(back.mdPrint, s.mdPrint);
}

TEST_F(SettingsFileTest, FolderKeysAreWrittenOneAtATime) {
    // SaveFolder receives one path and writes one key. The other folders stay absent from the
    // file, so they still follow the data folder passed to Load.
    ASSERT_TRUE(file.SaveFolder(SettingsFile::Folder::Dcdb, "/mnt/dcdb/"));
    const Settings s = file.Load(data);
    EXPECT_EQ(s.DcdbFolder, "/mnt/dcdb/");
    EXPECT_EQ(s.CollectionFolder, data + "Data/");
}

TEST_F(SettingsFileTest, EveryListedKeyReadsBackIntoItsOwnValue) {
    // A value different from its default for every key, then the listing
    // written as a file: loading it must give the same values back, so the
    // reader, the writers and the listing agree on every name.
    Settings s = dm::DefaultSettings(data);
    s.mainPosition = {1, 2};
    s.miniPosition = {3, 4};
    s.columnWidths = {5, 6, 7, 8};
    s.CollectionFolder = "/c/";
    s.DcdbFolder = "/d/";
    s.RecordFolder = "/r/";
    s.AttachFolder = "/a/";
    s.TimeMode = 5;
    s.SortZosho = 9;
    s.SortFind = 10;
    dm::IniFile ini(path);
    const auto entries = dm::SettingEntries(dm::DefaultSettings(data));
    // The groups add up to 100 entries. A setting added to the listing changes the total, so this
    // sum has to be updated with it.
    EXPECT_EQ(entries.size(), 4u + 4u + 4u + 1u + 39u + 5u + 6u + 18u + 17u + 2u);
    for (const auto& e : dm::SettingEntries(s)) {
        // Flip every boolean and bump every number of the option and label
        // sections; texts get a suffix.
        std::string v = e.value;
        // The other sections already have values of their own from the assignments above and are
        // written as they are.
        if (e.section == "Option" || e.section == "CstPrint" || e.section == "MDPrint" || e.section == "MusicBrainz" ||
            e.section == "Rip") {
            // A boolean must be flipped, not bumped: 1 + 2 = 3 would still read as true, and a key
            // nobody reads would go unnoticed.
            if (v == "0" || v == "1")
                v = v == "0" ? "1" : "0";
            else if (dm::IniFile::ParseInteger(v))
                v = std::to_string(*dm::IniFile::ParseInteger(v) + 2);
            else
                v += "x";
        }
        ini.WriteString(e.section, e.key, v);
    }
    ASSERT_TRUE(ini.Save());
    const Settings back = file.Load(data);
    EXPECT_EQ(back.mainPosition, s.mainPosition);
    EXPECT_EQ(back.miniPosition, s.miniPosition);
    EXPECT_EQ(back.columnWidths, s.columnWidths);
    EXPECT_EQ(back.CollectionFolder, "/c/");
    EXPECT_EQ(back.AttachFolder, "/a/");
    EXPECT_EQ(back.TimeMode, 5);
    EXPECT_EQ(back.SortFind, 10);
    // Every option, cassette and MD value changed: no key was left unread.
    const auto before = dm::SettingEntries(s);
    const auto after = dm::SettingEntries(back);
    // The lists are compared by index below, so they must be equally long.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].section == "Option" || before[i].section == "CstPrint" || before[i].section == "MDPrint" ||
            before[i].section == "MusicBrainz" || before[i].section == "Rip") {
            // s still has the defaults in these sections. A key that the reader misses would come
            // back as its default and be equal, which fails here.
            EXPECT_NE(before[i].value, after[i].value) << before[i].section << "/" << before[i].key;
        }
    }
}

TEST_F(SettingsFileTest, RipValuesOutOfRangeAreTheirDefaults) {
    dm::IniFile ini(path);
    // FLAC levels end at 8, so 9 is replaced by the default 5; it is not cut down to 8.
    ini.WriteString("Rip", "FlacLevel", "9");
    ini.WriteString("Rip", "ReadOffset", "-6000");
    // What an empty text means depends on the key: an empty NamePattern gives the default pattern,
    // while an empty AccurateRip on the next line is kept as a state of its own.
    ini.WriteString("Rip", "NamePattern", "");
    ini.WriteString("Rip", "AccurateRip", "");
    ini.WriteString("Rip", "MusicFolder", "/m/音楽");
    ASSERT_TRUE(ini.Save());
    const dm::RipSettings r = file.Load(data).rip;
    EXPECT_EQ(r.FlacLevel, 5);
    EXPECT_EQ(r.ReadOffset, 0);
    EXPECT_EQ(r.NamePattern, dm::kDefaultRipNamePattern);
    EXPECT_EQ(r.AccurateRip, ""); // not asked
    // The path comes back as the UTF-8 text that was written, and no "/" is added, unlike the
    // folders in [Dir].
    EXPECT_EQ(r.MusicFolder, "/m/音楽");
}

TEST(ClampWindowPosition, Cases) {
    struct Case {
        // The top coordinate comes first, then the left one.
        dm::WindowPosition in, want;
    };
    // The screen is 1024 wide and 768 high, so the largest top is 768 - 20 = 748 and the largest
    // left is 1024 - 20 = 1004. Each coordinate is judged alone: {5000, 10} loses its top and
    // keeps its left.
    const Case cases[] = {
        {{-5, -5}, {0, -5}}, // a negative top becomes 0, a negative left stays
        {{100, 200}, {100, 200}}, {{748, 1004}, {748, 1004}}, // exactly screen size - 20 stays
        {{749, 1005}, {0, 0}}, // one beyond becomes 0
        {{5000, 10}, {0, 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dm::ClampWindowPosition(c.in, 1024, 768), c.want) << c.in.top << "," << c.in.left;
}

} // namespace

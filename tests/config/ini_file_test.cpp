// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ini_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

using dm::IniFile;

// Builds an IniFile from text alone, with no path given, so the tests that start here work in
// memory and never load or save.
IniFile FromText(const std::string& text) {
    IniFile ini;
    ini.SetText(text);
    return ini;
}

TEST(IniFile, ReadsWindowsLayoutCaseInsensitiveFirstOccurrenceWins) {
    // "  Stop = 0 " must read as "0": blanks around the key and around the value are dropped. The
    // later "stop=1" is the same key in another case and loses to the first.
    const IniFile ini = FromText("; comment\r\n"
                                 "[Option]\r\n"
                                 "  Stop = 0 \r\n"
                                 "stop=1\r\n"
                                 "Provide=\"my line\"\r\n"
                                 "[option]\r\n"
                                 "Start=1\r\n");
    EXPECT_EQ(ini.Value("OPTION", "stop"), "0");
    // The enclosing double quotes are not part of the value, while the blank inside them is kept.
    EXPECT_EQ(ini.Value("Option", "Provide"), "my line");
    // Only the first section of a name is read.
    EXPECT_FALSE(ini.Value("Option", "Start").has_value());
    // A missing section gives an empty optional, which a caller can tell apart from a key that is
    // present with an empty value.
    EXPECT_FALSE(ini.Value("Missing", "Stop").has_value());
}

TEST(IniFile, IntegerParsing) {
    struct Case {
        const char* text;
        // An empty optional means the whole text is refused; a leading number such as the 12 in
        // "12abc" is not used.
        std::optional<int32_t> want;
    };
    // Decimal text must fit a signed 32-bit value, so "2147483648" is refused. Hex text is taken
    // as a 32-bit pattern: 0x80000005 is above INT32_MAX and reads as -2147483643. Nine hex digits
    // no longer fit and are refused.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-5", -5},
        {"+7", 7},
        {" 12 ", 12},
        {"-2147483640", int32_t(0x80000008u)},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"0x80000005", int32_t(0x80000005u)},
        {"$FF", 255},
        {"0X1f", 31},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"0x123456789", std::nullopt},
        {"-", std::nullopt},
        {"0x", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IniFile::ParseInteger(c.text), c.want) << c.text;
}

TEST(IniFile, BooleanIsAnyNonZeroIntegerAndGarbageGivesDefault) {
    // D holds text that is no integer and E holds nothing. Both must count as "no value", the same
    // as a key that is missing.
    const IniFile ini = FromText("[S]\nA=1\nB=0\nC=-3\nD=yes\nE=\n");
    EXPECT_TRUE(ini.ReadBool("S", "A", false));
    // The default passed here is the opposite of the expected result, so the answer can only come
    // from the stored 0.
    EXPECT_FALSE(ini.ReadBool("S", "B", true));
    EXPECT_TRUE(ini.ReadBool("S", "C", false));
    // D is read with both defaults: the result follows the default each time, so "yes" itself has
    // no meaning.
    EXPECT_TRUE(ini.ReadBool("S", "D", true));
    EXPECT_FALSE(ini.ReadBool("S", "D", false));
    EXPECT_TRUE(ini.ReadBool("S", "E", true));
    EXPECT_TRUE(ini.ReadBool("S", "Missing", true));
}

TEST(IniFile, WritingKeepsEverythingElseByteForByte) {
    // Shift-JIS bytes including 0x5C as a trail byte, a comment, an unknown
    // key and a blank line between sections.
    const std::string before = "[Option]\r\n"
                               "TitleFontName=\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e\r\n"
                               "Provide=\x95\x5c\x8e\xa6\r\n"
                               "Unknown=keep me\r\n"
                               "\r\n"
                               "; note\r\n"
                               "[Sort]\r\n"
                               "Zosho=3\r\n";
    IniFile ini = FromText(before);
    // The new line goes after the last key of [Option] but before the blank line, so the blank
    // line and the note stay next to [Sort].
    ini.WriteInteger("Option", "Stop", 0); // new key: end of its section
    // Section and key are matched without regard to case, but the line is rewritten with the
    // caller's spelling of the key: "Zosho=3" becomes "ZOSHO=5", under the unchanged "[Sort]"
    // header.
    ini.WriteInteger("sort", "ZOSHO", 5); // existing key: replaced in place
    ini.WriteString("Mode", "Time", "2"); // new section: appended
    // The complete text is compared, so a lost comment, a changed line ending or a recoded byte
    // fails here even when each key still reads well.
    EXPECT_EQ(ini.Text(),
              "[Option]\r\n"
              "TitleFontName=\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e\r\n"
              "Provide=\x95\x5c\x8e\xa6\r\n"
              "Unknown=keep me\r\n"
              "Stop=0\r\n"
              "\r\n"
              "; note\r\n"
              "[Sort]\r\n"
              "ZOSHO=5\r\n"
              "[Mode]\r\n"
              "Time=2\r\n");
    // The byte 0x5C is a backslash in ASCII. It must come back as the second half of a character
    // and not be handled as an escape.
    EXPECT_EQ(ini.ReadString("Option", "Provide", ""), "\x95\x5c\x8e\xa6");
}

TEST(IniFile, EraseSectionRemovesEveryCopyAndOnlyThatSection) {
    IniFile ini = FromText("[Color]\nA=1\n[Option]\nB=2\n[COLOR]\nC=3\n");
    // Erasing differs from reading here: a read stops at the first section of a name, while this
    // removes both [Color] and [COLOR]. If the second copy stayed, it would become the first one
    // and its old keys would be read again.
    ini.EraseSection("Color");
    EXPECT_EQ(ini.Text(), "[Option]\nB=2\n");
}

TEST(IniFile, BareLfFilesStayBareLf) {
    IniFile ini = FromText("[A]\nx=1\n");
    // An added line takes the line ending the text already uses, "\n" here. Text that starts out
    // empty gets "\r\n", as the disk test below shows.
    ini.WriteInteger("A", "y", 2);
    EXPECT_EQ(ini.Text(), "[A]\nx=1\ny=2\n");
}

TEST(IniFile, ValueWithLineBreakCannotInjectALine) {
    IniFile ini;
    ini.WriteString("Option", "Provide", "a\r\n[Dir]\r\nMyZosho=/etc/");
    // The text is parsed again because the question is what a later reader of the file sees, not
    // what the writing object remembers.
    IniFile again = FromText(ini.Text());
    EXPECT_FALSE(again.HasSection("Dir"));
}

TEST(IniFile, SaveAndLoadThroughTheDisk) {
    dmtest::TempDir dir;
    const std::string path = dir.file("sub/DiscMind.INI");
    IniFile missing(path);
    // Load returns false for a missing file, yet the object stays usable: keys can be written and
    // the save creates the file.
    EXPECT_FALSE(missing.Load());
    missing.WriteString("Option", "Mail1", "user");
    ASSERT_TRUE(missing.Save()); // creates the folder
    IniFile again(path);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.Value("Option", "Mail1"), "user");
    // The raw bytes are checked too, since reading back through IniFile would accept either line
    // ending.
    EXPECT_EQ(dmtest::TempDir::Read(path), "[Option]\r\nMail1=user\r\n");
}

TEST(IniFile, SavingThroughALinkReplacesTheLinkedFile) {
    dmtest::TempDir dir;
    dmtest::TempDir::Write(dir.file("real.ini"), "[A]\r\nx=1\r\n");
    // The settings path is a link to the real file. Renaming a new file over the path itself would
    // turn the link into a plain file and leave real.ini with the old text.
    std::filesystem::create_symlink(dir.file("real.ini"), dir.file("DiscMind.INI"));
    IniFile ini(dir.file("DiscMind.INI"));
    ASSERT_TRUE(ini.Load());
    ini.WriteInteger("A", "y", 2);
    ASSERT_TRUE(ini.Save());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("DiscMind.INI")));
    EXPECT_EQ(dmtest::TempDir::Read(dir.file("real.ini")), "[A]\r\nx=1\r\ny=2\r\n");
}

TEST(IniFile, AFileThatExistsButCannotBeReadIsNeverRewritten) {
    struct Case {
        const char* name;
        // Puts the obstacle at the given path; each row gets its own folder, so the rows cannot
        // affect each other.
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"over 1 MiB",
         [](const std::string& p) {
             // The header is 10 bytes, so the file is 10 bytes over kMaxBytes. The filler is one
             // long comment line, which leaves size as the reason for the refusal.
             dmtest::TempDir::Write(p, "[Option]\r\n" + std::string(IniFile::kMaxBytes, ';'));
         }},
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        dmtest::TempDir dir;
        const std::string path = dir.file("DiscMind.INI");
        c.make(path);
        const auto before = std::filesystem::status(path).type();
        // file_size works on regular files only and would throw for the FIFO, so the other kinds
        // record 0.
        const auto size = std::filesystem::is_regular_file(path) ? std::filesystem::file_size(path) : 0;
        IniFile ini(path);
        // A FIFO without a writer blocks a plain open for reading, so a Load that opened it that
        // way would hang here rather than fail.
        EXPECT_FALSE(ini.Load()) << c.name;
        EXPECT_TRUE(ini.Unreadable()) << c.name;
        ini.WriteString("Option", "Mail1", "user");
        // The object now holds just the one new key. Saving it would replace settings that were
        // never read, so Save has to refuse for as long as the file counts as unreadable.
        EXPECT_FALSE(ini.Save()) << c.name;
        EXPECT_EQ(std::filesystem::status(path).type(), before) << c.name;
        if (before == std::filesystem::file_type::regular) {
            EXPECT_EQ(std::filesystem::file_size(path), size);
        }
    }
    IniFile missing(dmtest::TempDir().file("none.INI"));
    // Load returns false in this case as well; Unreadable is what separates "nothing there yet"
    // from "there, but must be left alone".
    EXPECT_FALSE(missing.Load());
    EXPECT_FALSE(missing.Unreadable()) << "a missing file is simply new";
}

TEST(IniFile, ARewriteKeepsThePermissionBitsAndANewFileIs0600) {
    dmtest::TempDir dir;
    const std::string kept = dir.file("kept.INI");
    dmtest::TempDir::Write(kept, "[A]\r\n");
    ::chmod(kept.c_str(), 0640);
    IniFile a(kept);
    ASSERT_TRUE(a.Load());
    a.WriteInteger("A", "x", 1);
    ASSERT_TRUE(a.Save());
    IniFile b(dir.file("new.INI"));
    // No Load comes before this write: a new file can be built and saved directly.
    b.WriteInteger("A", "x", 1);
    ASSERT_TRUE(b.Save());
    struct stat st;
    ASSERT_EQ(::stat(kept.c_str(), &st), 0);
    // The mask keeps the permission bits together with the set-id and sticky bits and drops the
    // file type, which st_mode also holds.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ASSERT_EQ(::stat(dir.file("new.INI").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST(IniFile, GarbageBytesNeverBreakReading) {
    std::string junk;
    // 131 is odd, so each run of 256 steps produces every byte value once, NUL, CR and LF
    // included: 7, then 138, then 13. The 4096 steps repeat that run 16 times.
    for (int i = 0; i < 4096; ++i)
        junk += char((i * 131 + 7) % 256);
    // Malformed lines follow the noise: a section header without its closing bracket, a value
    // without a key, an empty section name and a key without "=".
    junk += "\n[Option\n=value\n[]\nkey\n\x00\x01=\x02\n";
    IniFile ini = FromText(junk);
    // "[Option" without "]" opens no section, so the default 7 comes back.
    EXPECT_EQ(ini.ReadInteger("Option", "Stop", 7), 7);
    ini.WriteInteger("Option", "Stop", 1);
    IniFile again = FromText(ini.Text());
    // The value 1 differs from the default 7, so this proves that the written key can be found
    // again behind all the noise.
    EXPECT_EQ(again.ReadInteger("Option", "Stop", 7), 1);
}

} // namespace

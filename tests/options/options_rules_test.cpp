// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/display_defaults.h"
#include "options/folder_box.h"
#include "options/mail_entry_check.h"

#include "core/sjis.h"

#include <gtest/gtest.h>

namespace {

// Checks the mail, folder and display rules of the options as plain functions of values, with no
// window open. Mail texts are turned into Shift_JIS by dm::Sjis first, folder boxes are compared
// with the current folder, and stored display values are reset in place or mapped to ones the
// lists can show. The tests share no state.
TEST(MailEntryCheck, EachTrimmedHalfIsOneWordOfAsciiOrBlank) {
    struct Case {
        const char* mail1;
        const char* mail2;
        bool acceptable;
        bool missing;
    };
    // The two results are independent: an empty half is acceptable and missing at once, while a
    // malformed half is refused but does not count as missing.
    const Case cases[] = {
        {"taro", "example.jp", true, false},      {"  taro ", " example.jp\t", true, false},
        {"", "example.jp", true, true},           {"   ", "", true, true},
        {"ta ro", "example.jp", false, false}, // a blank inside
        {"taro", "ｅｘａｍｐｌｅ", false, false}, // full-width
        {"ﾀﾛｳ", "example.jp", false, false}, // half-width katakana
        {"taro", "exa\x01mple", false, false}, // a control byte
    };
    for (const Case& c : cases) {
        const std::string m1 = dm::Sjis(c.mail1), m2 = dm::Sjis(c.mail2);
        EXPECT_EQ(dm::MailBoxesAcceptable(m1, m2), c.acceptable) << c.mail1 << "@" << c.mail2;
        EXPECT_EQ(dm::MailAddressMissing(m1, m2), c.missing) << c.mail1 << "@" << c.mail2;
    }
}

TEST(FolderBox, BlankSameOrRelativeBoxesAskForNothing) {
    const std::string current = "/home/u/data/";
    // Outer blanks, "." parts, doubled slashes and a lacking end slash make no difference, so
    // "/home/u/./data//" is still the current folder.
    for (const char* box :
         {"", "   ", "/home/u/data/", "/home/u/data", " /home/u/data/ ", "/home/u/./data//", "data/", "~/data"})
        EXPECT_EQ(dm::FolderBoxTarget(box, current), std::nullopt) << "[" << box << "]";
    EXPECT_EQ(dm::FolderBoxTarget("/mnt/cd", current), "/mnt/cd/");
    EXPECT_EQ(dm::FolderBoxTarget(" /mnt/a/../cd/ ", current), "/mnt/cd/");
    // Linux names are case-sensitive: another case is another folder.
    EXPECT_EQ(dm::FolderBoxTarget("/home/u/Data/", current), "/home/u/Data/");
}

TEST(FolderBox, APickedFolderDiffersIgnoringCaseAndOuterBlanks) {
    // Case is ignored here, unlike in FolderBoxTarget, which takes /home/u/Data/ as another
    // folder.
    EXPECT_FALSE(dm::PickedFolderDiffers(" /Home/U/Data/ ", "/home/u/data/"));
    EXPECT_TRUE(dm::PickedFolderDiffers("/home/u/data2/", "/home/u/data/"));
}

TEST(DisplayDefaults, ResetTouchesOnlyTheDisplayKeys) {
    dm::OptionSettings o;
    o.BackPattern = 0;
    o.TitleFontColor = 0x123456;
    o.ZoshoBackColor = 0;
    o.ListFontName = "IPAGothic";
    o.ZoshoFontSize = 16;
    o.TitleBold = o.ZoshoItalic = true;
    o.Stop = false;
    o.Mail1 = "taro";
    // Comparing the whole struct catches a key reset by mistake as well as one of the display keys
    // above left unreset.
    dm::OptionSettings expected;
    expected.Stop = false;
    expected.Mail1 = "taro";
    dm::ResetDisplaySettings(o);
    EXPECT_EQ(o, expected);
}

TEST(DisplayDefaults, ListsShowStoredValuesOrTheirFallbacks) {
    EXPECT_EQ(dm::ShownFontSize(7, 9), 7);
    EXPECT_EQ(dm::ShownFontSize(16, 9), 16);
    // 6 and 17 lie just outside the sizes 7 to 16, so the second argument is shown instead.
    EXPECT_EQ(dm::ShownFontSize(6, 9), 9);
    EXPECT_EQ(dm::ShownFontSize(17, 11), 11);
    for (int p : {0, 1, 2, 3})
        EXPECT_EQ(dm::ShownBackPattern(p), p);
    for (int p : {-1, 4, 5, 99})
        EXPECT_EQ(dm::ShownBackPattern(p), 4);
    EXPECT_EQ(dm::SelectableFontFaces({"IPAPGothic", "@IPAGothic", "DejaVu Sans", "IPAGothic", "IPAGothic", ""}),
              (std::vector<std::string>{"DejaVu Sans", "IPAGothic", "IPAPGothic"}));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's lists and fallbacks.
#include "printing/label_options.h"

#include <gtest/gtest.h>

using namespace dm;

// Checks how the options dialog turns installed fonts, saved choices and typed numbers into values
// it can show. Each function gets its input directly, so no dialog or installed font is needed. A
// face starting with "@" is left out, and input that fits no list or number gives a usable
// fallback, not an error.
TEST(LabelOptions, FontListsLeaveOutVerticalFaces) {
    const std::vector<std::string> installed = {"Sans", "@IPAGothic", "IPAGothic", "Bitstream", "@"};
    EXPECT_EQ(LabelFontChoices(installed, false), (std::vector<std::string>{"Sans", "IPAGothic", "Bitstream"}));
    EXPECT_EQ(LabelFontChoices(installed, true), (std::vector<std::string>{"Bitstream", "IPAGothic", "Sans"}));
}

TEST(LabelOptions, SavedValuesOutsideTheListsFallBack) {
    const auto fonts = LabelFontChoices({"A", "B"}, false);
    EXPECT_EQ(ChoiceIndex(fonts, "B"), 1);
    EXPECT_EQ(ChoiceIndex(fonts, "missing"), 0); // the first face
    // The third argument names the entry to use when the saved text is not in the list; without it
    // the first entry is used.
    EXPECT_EQ(ChoiceIndex(NoiseReductionChoices(), "dbx", "NO"), 3);
    EXPECT_EQ(ChoiceIndex(NoiseReductionChoices(), "DOLBY S", "NO"), 4);
    EXPECT_EQ(ChoiceIndex(TapeTypeChoices(), "CHROME", "NORMAL"), 0);

    // saved is the size from the settings, shown the size the list must offer for it.
    struct Case {
        LabelKind kind;
        LabelFontRole role;
        int saved;
        int shown;
    } cases[] = {
        {LabelKind::Cassette, LabelFontRole::Title, 20, 20}, {LabelKind::Cassette, LabelFontRole::Title, 9, 14},
        {LabelKind::Cassette, LabelFontRole::Music, 5, 5},   {LabelKind::Cassette, LabelFontRole::Music, 10, 9},
        {LabelKind::Md, LabelFontRole::Title, 11, 9},        {LabelKind::Md, LabelFontRole::Artist, 6, 6},
        {LabelKind::Md, LabelFontRole::Artist, 0, 9},        {LabelKind::Md, LabelFontRole::Music, 9, 8},
        {LabelKind::Md, LabelFontRole::Music, 7, 7},
    };
    for (const auto& c : cases) {
        const SizeRange r = LabelSizeRange(c.kind, c.role);
        // SizeIndex returns a place in the range, so adding the first size turns it back into
        // points. The fallback is a fixed size for each kind and role, not the nearest one: an MD
        // artist size of 0 gives 9 although 6 is allowed.
        EXPECT_EQ(r.first + SizeIndex(r, c.saved), c.shown) << c.saved;
    }
}

// Blanks around the number and a plus sign are accepted, but trailing text spoils the whole value:
// "3mm" gives 0, not 3. A number too large for 32 bits gives 0 as well, while the smallest 32-bit
// value is still read.
TEST(LabelOptions, AdjustmentReadsAWholeNumberOrZero) {
    const std::pair<const char*, int> cases[] = {{"5", 5},           {"-3", -3},
                                                 {" +2 ", 2},        {"", 0},
                                                 {"1.5", 0},         {"x", 0},
                                                 {"-", 0},           {"3mm", 0},
                                                 {"99999999999", 0}, {"-2147483648", INT32_MIN}};
    for (const auto& [text, v] : cases)
        EXPECT_EQ(ParseOffset(text), v) << text;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting a text into a box: bytes go from the end, whole characters only.
#include "core/sjis.h"
#include "printing/fixed_metrics.h"
#include "printing/label_layout.h"
#include "printing/text_fit.h"

#include <gtest/gtest.h>

using namespace dm;

namespace {

struct FitCase {
    const char* name;
    std::string text;
    double width; // at 5 points a byte is 1.0 mm
    std::string expected;
};

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, DropsWholeCharactersFromTheEnd) {
    const FitCase& p = GetParam();
    const LabelFont font{"f", 5, false, false};
    EXPECT_EQ(FitText(p.text, p.width, font, dmtest::FixedMetrics()), p.expected);
}

// "亜" is 0x88 0x9F: its trail byte lies in the lead-byte range, so a cut
// after "亜a" must not take the trail byte for a lead byte and leave 0x88.
INSTANTIATE_TEST_SUITE_P(Cases, Fit,
                         ::testing::Values(FitCase{"fits", "abc", 3.0, "abc"}, FitCase{"ascii", "abcdef", 4.5, "abcd"},
                                           FitCase{"double_byte", Sjis("あいう"), 5.0, Sjis("あい")},
                                           FitCase{"odd_room", Sjis("あいう"), 3.0, Sjis("あ")},
                                           FitCase{"half_width_kana", Sjis("ｱｲｳｴ"), 2.0, Sjis("ｱｲ")},
                                           FitCase{"trail_looks_like_lead", Sjis("亜") + "a", 2.5, Sjis("亜")},
                                           FitCase{"trail_looks_like_lead_2", Sjis("亜亜") + "a", 4.9, Sjis("亜亜")},
                                           FitCase{"nothing_fits", Sjis("あ"), 1.5, ""}, FitCase{"empty", "", 0.0, ""},
                                           FitCase{"lone_lead_at_end", std::string("ab\x88", 3), 2.5, "ab"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST(LabelText, TrackLineAndSpineTitle) {
    EXPECT_EQ(label_text::TrackLine({"Song", "01", "", "Guest"}), "Song/Guest");
    EXPECT_EQ(label_text::TrackLine({"Song", "01", "", " \t"}), "Song");
    EXPECT_EQ(label_text::SpineTitle(0, "Album", "Band"), "Album/Band");
    EXPECT_EQ(label_text::SpineTitle(5, "Album", ""), Sjis("▼ ") + "Album");
    EXPECT_EQ(label_text::SpineTitle(7, "Album", ""), "* Album");
    EXPECT_EQ(label_text::Number(7), " 7.");
    EXPECT_EQ(label_text::Number(36), "36.");
}

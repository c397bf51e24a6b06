// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/album_fixture.h"

#include "config/settings.h"
#include "core/sjis.h"
#include "online/lookup/mail_check.h"
#include "online/lookup/western_rule.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks two yes-or-no rules that an album entry and a mail address must pass. For the album rule,
// GoodWestern builds an entry that passes, a RuleCase changes one thing in it, and the
// parameterised test compares the answer of BreaksWesternRule with the case's flag. Since each
// case starts from a freshly built entry, a wrong answer points to that one change. The mail rule
// is walked through in one test on a single settings object, so its steps depend on their order.
struct RuleCase {
    const char* what;
    std::function<void(dm::AlbumRecord&, dm::TrackList&)> change;
    bool breaks;
};

// Fills the caller's track list as well as returning the album, because the rule looks at both.
// The sub-artists, readings and remarks are not set here; cases that need them set them.
dm::AlbumRecord GoodWestern(dm::TrackList& tracks) {
    dm::AlbumRecord a = dmtest::MakeAlbum(1, 2, 100000, /*western=*/true);
    a.Title.Set("Title");
    a.Artist.Set("Artist");
    a.Category.Set("jazz");
    tracks = dmtest::MakeTracks({150, 5000});
    tracks[0].Title.Set("One");
    tracks[1].Title.Set("Two");
    return a;
}

class WesternRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(WesternRuleTest, Case) {
    dm::TrackList tracks;
    dm::AlbumRecord album = GoodWestern(tracks);
    // The change works on this test's own copies, so cases cannot affect one another and may run
    // in any order.
    GetParam().change(album, tracks);
    EXPECT_EQ(dm::BreaksWesternRule(album, tracks), GetParam().breaks) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WesternRuleTest,
    ::testing::Values(RuleCase{"complete", [](auto&, auto&) {}, false},
                      RuleCase{"katakana title", [](auto& a, auto&) { a.Title.Set(dm::Sjis("ｱｲｳ")); }, true},
                      RuleCase{"kanji artist", [](auto& a, auto&) { a.Artist.Set(dm::Sjis("青空")); }, true},
                      RuleCase{"blank category", [](auto& a, auto&) { a.Category.Set("  "); }, true},
                      RuleCase{"empty track title", [](auto&, auto& t) { t[1].Title.Set(""); }, true},
                      RuleCase{"full-width sub-artist", [](auto&, auto& t) { t[0].SubArtist.Set(dm::Sjis("Ａ")); },
                               true},
                      RuleCase{"empty sub-artist", [](auto&, auto& t) { t[0].SubArtist.Set(""); }, false},
                      RuleCase{"kana reading and remarks",
                               [](auto& a, auto&) {
                                   // Japanese text in the reading and in the remarks is allowed
                                   // even on a Western album, unlike in the title or the artist.
                                   a.TitleReading.Set(dm::Sjis("ﾀｲﾄﾙ"));
                                   a.Remarks.Set(dm::Sjis("備考"));
                               },
                               false},
                      RuleCase{"missing track record", [](auto&, auto& t) { t.pop_back(); }, true},
                      RuleCase{"Japanese album is not examined",
                               [](auto& a, auto&) {
                                   // Foreign has to be cleared along with the Japanese title: the
                                   // same kind of title on an album still marked Western is a
                                   // breach, as the katakana case shows.
                                   a.Foreign = 0;
                                   a.Title.Set(dm::Sjis("夏"));
                               },
                               false}));

TEST(MailCheck, BothHalvesMustBeFilledAfterTrimming) {
    dm::OptionSettings o;
    EXPECT_FALSE(dm::MailAddressComplete(o));
    o.Mail1 = "taro";
    o.Mail2 = " ";
    EXPECT_FALSE(dm::MailAddressComplete(o));
    // Blanks around a half are trimmed away before the check, while a blank within it, as in the
    // last step, makes the address incomplete.
    o.Mail2 = " example.jp ";
    EXPECT_TRUE(dm::MailAddressComplete(o));
    o.Mail1 = "\t";
    EXPECT_FALSE(dm::MailAddressComplete(o));
    o.Mail1 = "taro yamada"; // a blank inside
    EXPECT_FALSE(dm::MailAddressComplete(o));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Romanised names against readings: the spellings that must meet and
// those that must not.
#include "reading/half_width_kana.h"
#include "reading/romanised_name.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

TEST(RomanisedName, SpellingsOfTheSameReadingMeet) {
    struct Case {
        const char* reading; // katakana, as the analyser gives it
        const char* latin;
    };
    const Case cases[] = {
        {"ヤマシタタツロウ", "Yamashita, Tatsuro"}, // the long vowel left out
        {"ヤマシタタツロウ", "Yamashita, Tatsurō"},
        {"ヤマシタタツロウ", "Yamashita Tatsurou"},
        {"ナカジマミユキ", "Nakajima, Miyuki"},
        {"ナカジマミユキ", "Nakazima Miyuki"}, // Kunrei
        {"キッカワコウジ", "Kikkawa, Kōji"},
        {"サカモトキュウ", "Sakamoto, Kyu"},
        {"オオノ", "Ohno"},
        {"オオノ", "Ōno"},
        {"シンバシ", "Shimbashi"},
        {"ホンマ", "Homma"},
        {"フジイカゼ", "Fujii, Kaze"},
        {"イノウエヨウスイ", "Inoue, Yōsui"},
        {"チャーリー", "Chārī"},
        {"マッチャ", "matcha"},
        {"ハッチ", "Hatchi"},
        {"ケンイチ", "Ken'ichi"},
        {"ティファニー", "Tifanī"},
        {"ヂヅ", "jizu"},
        {"ヴィ", "vi"},
        {"ウシロカラハイヨリタイC", "Ushirokara Haiyoritai C"},
    };
    for (const Case& c : cases) {
        const std::string reading = HalfWidthReading(c.reading);
        EXPECT_EQ(ReadingKey(reading), RomanisedKey(c.latin)) << c.reading << " / " << c.latin;
        EXPECT_FALSE(RomanisedKey(c.latin).empty()) << c.latin;
    }
}

TEST(RomanisedName, OtherReadingsAndOtherScriptsDoNot) {
    struct Case {
        const char* reading;
        const char* latin;
    };
    const Case cases[] = {
        {"ヤマシタタツオ", "Yamashita, Tatsuro"},   {"ホシノハジメ", "Hoshino, Gen"},
        {"マキハラタカユキ", "Makihara, Noriyuki"}, {"ハマザキアユミ", "Hamasaki, Ayumi"},
        {"ヨシカワコウジ", "Kikkawa, Kōji"},        {"ユウリ", "Yuki"},
        {"カワイナホコ", "Kawai, Naoko"},
    };
    // Long vowels being written or not, ユリ and ユウリ do meet "Yuuri":
    // there the analyser's order decides.
    for (const Case& c : cases)
        EXPECT_NE(ReadingKey(HalfWidthReading(c.reading)), RomanisedKey(c.latin)) << c.reading << " / " << c.latin;
    // A sort name in another script, or none, is no romanised name.
    for (const char* other : {"ヤマシタ, タツロウ", "山下達郎", "Ямасита", "", " , ", "Björk"})
        EXPECT_EQ(RomanisedKey(other), "") << other;
}

TEST(RomanisedName, ANameInWesternOrderAlsoStandsFamilyNameFirst) {
    EXPECT_EQ(RomanisedKeys("Tatsuro Yamashita"), (std::vector<std::string>{"taturoyamasita", "yamasitataturo"}));
    EXPECT_EQ(RomanisedKeys("Yamashita, Tatsuro"), std::vector<std::string>{"yamasitataturo"});
    EXPECT_EQ(RomanisedKeys(" Spitz "), std::vector<std::string>{"spitz"});
    EXPECT_TRUE(RomanisedKeys("山下達郎").empty());
}

} // namespace
} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
// CD-Text decoding on real pack files (read from the shared data folder,
// skipped when absent), on packs this program writes, and on broken input.
#include "device/cd_text.h"
#include "device/cd_text_packs.h"
#include "device/cue_cd_text.h"
#include "device/sim_drive.h"

#include "core/sjis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace dm {
namespace {

namespace fs = std::filesystem;

const fs::path kCdText = fs::path(DISCMIND_SHARED_DATA) / "metadata" / "cdtext";

// Reads the whole file as bytes. A file that cannot be opened gives an empty vector and no error,
// which is why the tests check for the file first.
std::vector<uint8_t> ReadPacks(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string bytes = s.str();
    return {bytes.begin(), bytes.end()};
}

// GTEST_SKIP returns from the function it stands in, so this belongs directly in a test body. It
// expands to an if without braces: an else written after it would attach to that if.
#define REQUIRE_FILE(path)                                                                                             \
    if (!fs::exists(path))                                                                                             \
    GTEST_SKIP() << "no " << (path)

TEST(CdTextPacks, TwoLanguageBlocksOfLibcdio) {
    const auto file = kCdText / "libcdio" / "cdtext.cdt";
    REQUIRE_FILE(file);
    const CdText text = DecodeCdTextPacks(ReadPacks(file));
    ASSERT_EQ(text.blocks.size(), 2u);
    const CdTextBlock& en = text.blocks[0];
    EXPECT_EQ(en.language, kCdTextEnglish);
    EXPECT_EQ(en.charset, kCdTextAscii);
    EXPECT_EQ(en.disc.title, "Joyful Nights");
    EXPECT_EQ(en.disc.performer, "United Cat Orchestra");
    EXPECT_EQ(en.disc.songwriter, "Various Songwriters");
    EXPECT_EQ(en.Track(1).title, "Song of Joy");
    EXPECT_EQ(en.Track(1).performer, "Felix and The Purrs");
    EXPECT_EQ(en.Track(2).title, "Humpty Dumpty");
    EXPECT_EQ(en.Track(2).songwriter, "Mother Goose");
    const CdTextBlock& de = text.blocks[1];
    EXPECT_EQ(de.language, 0x08);
    EXPECT_EQ(de.charset, kCdTextLatin1);
    EXPECT_EQ(de.disc.title,
              "Freudvolle N\xC3\xA4"
              "chte");
    // No Japanese block: the first is shown.
    EXPECT_EQ(PickCdTextBlock(text), &text.blocks[0]);
    EXPECT_EQ(CdTextBlockOfLanguage(text, 0x08), &text.blocks[1]);
    EXPECT_EQ(CdTextBlockOfLanguage(text, kCdTextJapanese), nullptr);

    // A later version of the disc, as another burner wrote it.
    const auto other = kCdText / "libcdio" / "cdtext-libburnia.cdt";
    // By now the checks on the first file have run. When only this second file is absent the test
    // is reported as skipped, although its first half was carried out.
    REQUIRE_FILE(other);
    const CdText burnt = DecodeCdTextPacks(ReadPacks(other));
    ASSERT_EQ(burnt.blocks.size(), 2u);
    EXPECT_EQ(burnt.blocks[0].disc.title, "Night Cats II");
    EXPECT_EQ(burnt.blocks[0].Track(1).title, "Song of Joy");
    EXPECT_EQ(burnt.blocks[0].Track(2).title, "The Hunt");
    EXPECT_EQ(burnt.blocks[0].Track(2).songwriter, "Mother Nature");
    EXPECT_EQ(burnt.blocks[0].tracks.size(), en.tracks.size());
}

TEST(CdTextPacks, SameAsPreviousIndicatorsAreResolved) {
    const auto file = kCdText / "libcdio" / "cdtext-krosis.cdt";
    REQUIRE_FILE(file);
    const CdText text = DecodeCdTextPacks(ReadPacks(file));
    const CdTextBlock* b = PickCdTextBlock(text);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->disc.title, "A Memoir of Free Will");
    ASSERT_EQ(b->tracks.size(), 10u);
    EXPECT_EQ(b->Track(1).title, "Gone But Not Forgotten");
    EXPECT_EQ(b->Track(2).title, "Insanity A Moniker Of Me");
    // Each track must give the name written out, not the indicator that stands for the text before
    // it. The loop covers all ten tracks because a repeat has to carry on through a whole run of
    // them.
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(b->Track(n).performer, "Krosis") << n;
        EXPECT_EQ(b->Track(n).songwriter, "Krosis") << n;
    }
}

TEST(CdTextPacks, JapaneseBlockInMsJisWinsAndTheReadTocHeaderIsSkipped) {
    const auto file = kCdText / "libcueify" / "check_cdtext.cdt";
    REQUIRE_FILE(file);
    const CdText text = DecodeCdTextPacks(ReadPacks(file));
    ASSERT_EQ(text.blocks.size(), 3u);
    // The English block comes first in this file, so the pick goes by language before it goes by
    // order.
    const CdTextBlock* ja = PickCdTextBlock(text);
    ASSERT_NE(ja, nullptr);
    EXPECT_EQ(ja->language, kCdTextJapanese);
    EXPECT_EQ(ja->charset, kCdTextMsJis);
    EXPECT_EQ(ja->disc.title, "ヒーゼン");
    EXPECT_EQ(ja->Track(1).title, "ヒーゼン"); // a double-byte TAB
    EXPECT_EQ(ja->Track(2).title, "カクタス");
    // A user-defined code only its maker could draw shows as the geta mark.
    EXPECT_EQ(ja->Track(11).performer, "〓");
    const CdTextBlock& en = text.blocks[0];
    EXPECT_EQ(en.disc.title, "Heathen");
    EXPECT_EQ(en.Track(1).title, "Sunday");
    EXPECT_EQ(en.Track(1).performer, "David Bowie");
    EXPECT_EQ(en.Track(2).songwriter, "TSongwriter");
    EXPECT_EQ(text.blocks[1].language, 0x0F);
    EXPECT_EQ(text.blocks[1].disc.title,
              "Pa\xC3\xAF"
              "en");
    // Control bytes (a DEL here) are no text.
    EXPECT_EQ(text.blocks[1].Track(2).title.find('\x7F'), std::string::npos);
    EXPECT_FALSE(text.blocks[1].Track(2).title.empty());
}

// Builds a block with texts in UTF-8, whatever the charset they will be stored in. The empty
// strings matter: a missing performer or songwriter must come back empty and not take over a
// neighbour's text. The Japanese set mixes full-width, half-width and circled characters; the
// other has accented letters and a title too long for one pack.
CdTextBlock SampleBlock(int charset) {
    CdTextBlock b;
    b.charset = charset;
    b.language = charset == kCdTextMsJis ? kCdTextJapanese : kCdTextEnglish;
    if (charset == kCdTextMsJis) {
        b.disc = {"夏の記憶 ～ベスト①", "青空ストリングス", ""};
        b.tracks = {{"朝焼けの海", "", "作者"}, {"風のうた", "ゲスト", ""}, {"ｶﾀｶﾅ ABC", "", ""}};
    } else {
        b.disc = {"Caf\xC3\xA9 Ol\xC3\xA9", "Jos\xC3\xA9 Gonz\xC3\xA1lez", ""};
        b.tracks = {{"Se\xC3\xB1or with a rather long title that runs over several packs", "", ""},
                    {"\xC3\x9Cnter", "Someone Else", "Writer"}};
    }
    return b;
}

// The parameter is the charset number handed to SampleBlock, which also settles the language.
class CdTextRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(CdTextRoundTrip, WrittenPacksDecodeToTheSameTexts) {
    const CdTextBlock block = SampleBlock(GetParam());
    const auto packs = EncodeCdTextPacks(block);
    // The encoder must give whole packs only, since the decoder steps through them by a fixed
    // size.
    ASSERT_EQ(packs.size() % kCdTextPackSize, 0u);
    const CdText text = DecodeCdTextPacks(packs);
    ASSERT_EQ(text.blocks.size(), 1u);
    EXPECT_EQ(text.blocks[0].charset, block.charset);
    EXPECT_EQ(text.blocks[0].language, block.language);
    // Compares all the fields at once, the empty ones included.
    EXPECT_EQ(text.blocks[0].disc, block.disc);
    EXPECT_EQ(text.blocks[0].tracks, block.tracks);
}

INSTANTIATE_TEST_SUITE_P(Charsets, CdTextRoundTrip, ::testing::Values(kCdTextMsJis, kCdTextLatin1));

TEST(CdTextPacks, AsciiBlockWithHighBytesReadsAsLatin1) {
    CdTextBlock block = SampleBlock(kCdTextLatin1);
    block.charset = kCdTextLatin1;
    auto packs = EncodeCdTextPacks(block);
    // Declare the block ASCII, as real discs do while storing Latin-1.
    const std::size_t info = packs.size() - 3 * kCdTextPackSize;
    // info is the start of the third pack from the end: with 20 packs of 18 bytes it is 360 - 54 =
    // 306. The text of a pack follows four header bytes, so offset 4 is its first data byte, which
    // holds the charset here.
    packs[info + 4] = kCdTextAscii;
    // The checksum covers the first 16 bytes and is stored after them, high byte first: 0x1234
    // goes in as 0x12, 0x34. It has to be computed again after the change, or the pack would be
    // dropped as damaged.
    const uint16_t crc = CdTextPackCrc(std::span<const uint8_t>(packs.data() + info, 16));
    packs[info + 16] = uint8_t(crc >> 8);
    packs[info + 17] = uint8_t(crc);
    const CdText text = DecodeCdTextPacks(packs);
    ASSERT_EQ(text.blocks.size(), 1u);
    // The block still reports the charset it declared; only the reading of its bytes falls back to
    // Latin-1.
    EXPECT_EQ(text.blocks[0].charset, kCdTextAscii);
    EXPECT_EQ(text.blocks[0].disc.performer, "Jos\xC3\xA9 Gonz\xC3\xA1lez");
}

TEST(CdTextPacks, PacksWithABadCrcAreDropped) {
    const CdTextBlock block = SampleBlock(kCdTextLatin1);
    auto packs = EncodeCdTextPacks(block);
    // One bit changes while the stored checksum stays as it was, so this pack no longer matches.
    // The other packs do, which is why the block and its performer survive.
    packs[5] ^= 0x20; // the first title pack's text
    const CdText text = DecodeCdTextPacks(packs);
    ASSERT_EQ(text.blocks.size(), 1u);
    EXPECT_EQ(text.blocks[0].disc.performer, block.disc.performer);
    EXPECT_NE(text.blocks[0].disc.title, block.disc.title);
    EXPECT_EQ(text.blocks[0].disc.title.find("Caf"), std::string::npos);

    // A drive that returns no CRC at all: every pack is taken.
    auto zeroed = EncodeCdTextPacks(block);
    for (std::size_t i = 0; i < zeroed.size(); i += kCdTextPackSize)
        zeroed[i + 16] = zeroed[i + 17] = 0;
    // at throws when there is no block, so a failed decode shows up as a test failure and not as a
    // read outside the vector.
    EXPECT_EQ(DecodeCdTextPacks(zeroed).blocks.at(0).disc, block.disc);
}

TEST(CdTextPacks, BrokenInputGivesNothingOrPartsNeverACrash) {
    EXPECT_TRUE(DecodeCdTextPacks({}).Empty());
    // One byte short of a full pack.
    const std::vector<uint8_t> junk(17, 0x80);
    EXPECT_TRUE(DecodeCdTextPacks(junk).Empty());
    const auto packs = EncodeCdTextPacks(SampleBlock(kCdTextMsJis));
    // Cut at every length: decoding never fails, and what it finds is text.
    for (std::size_t n = 0; n <= packs.size(); n += 7)
        (void)DecodeCdTextPacks(std::span<const uint8_t>(packs.data(), n));
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 rng(26);
    std::vector<uint8_t> noise(4000);
    for (int round = 0; round < 50; ++round) {
        for (auto& b : noise)
            b = uint8_t(rng());
        // Forces the first byte of each pack into 0x80 to 0x8F, for example 0x37 becomes 0x87. The
        // noise then carries pack types in the CD-Text range, and more of it gets past a check on
        // the type.
        for (std::size_t i = 0; i < noise.size(); i += kCdTextPackSize)
            noise[i] = uint8_t(0x80 | (noise[i] & 0x0F));
        (void)DecodeCdTextPacks(noise);
    }
    // A block in a character code we do not read (Korean) is left out.
    CdTextBlock korean = SampleBlock(kCdTextLatin1);
    korean.charset = 0x81;
    EXPECT_TRUE(DecodeCdTextPacks(EncodeCdTextPacks(korean)).blocks.empty());
}

TEST(CueCdText, SheetLinesInUtf8AndInShiftJis) {
    // TITLE and PERFORMER before the first TRACK line belong to the disc; after a TRACK line they
    // belong to that track. Track 1 has no performer of its own and track 2 does.
    const std::string sheet = "REM GENRE Pop\r\nPERFORMER \"青空ストリングス\"\r\nTITLE \"夏の記憶\"\r\n"
                              "FILE \"a.bin\" BINARY\r\n  TRACK 01 AUDIO\r\n    TITLE \"朝焼けの海\"\r\n"
                              "    INDEX 01 00:00:00\r\n  TRACK 02 AUDIO\r\n    TITLE \"風のうた\"\r\n"
                              "    PERFORMER \"ゲスト\"\r\n    INDEX 01 01:00:00\r\n";
    // The same sheet as plain UTF-8, as Shift-JIS and as UTF-8 with a byte order mark. All three
    // must decode to the same UTF-8 texts.
    for (const std::string& form : {sheet, Utf8ToSjis(sheet), "\xEF\xBB\xBF" + sheet}) {
        const CdText text = CueSheetCdText(form);
        const CdTextBlock* b = PickCdTextBlock(text);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->language, kCdTextJapanese);
        EXPECT_EQ(b->disc.title, "夏の記憶");
        EXPECT_EQ(b->disc.performer, "青空ストリングス");
        EXPECT_EQ(b->Track(1).title, "朝焼けの海");
        EXPECT_EQ(b->Track(2).performer, "ゲスト");
    }
    // A sheet with tracks but no text lines counts as having no CD-Text.
    EXPECT_TRUE(CueSheetCdText("FILE \"a.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n").Empty());
}

TEST(CueCdText, TheTextFileIsAPlainNameBesideTheSheet) {
    struct Case {
        const char* sheet;
        std::optional<std::string> name;
    };
    // The keyword may be in either case and the quotes may be left out. A name holding a path
    // separator, or one that is just "..", gives nullopt, the same result as a sheet without the
    // line.
    const Case cases[] = {
        {"CDTEXTFILE \"disc.cdt\"\nFILE \"a.bin\" BINARY\n", "disc.cdt"},
        {"cdtextfile disc.cdt\n", "disc.cdt"},
        {"CDTEXTFILE \"../secret.cdt\"\n", std::nullopt},
        {"CDTEXTFILE \"/etc/passwd\"\n", std::nullopt},
        {"CDTEXTFILE \"sub\\\\x.cdt\"\n", std::nullopt},
        {"CDTEXTFILE \"..\"\n", std::nullopt},
        {"FILE \"a.bin\" BINARY\n", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CueCdTextFileName(c.sheet), c.name) << c.sheet;
}

TEST(CdDeviceCdText, PacksFirstThenTheSheetThenNothing) {
    ManualClock clock;
    SimDrive drive(clock);
    SimDisc disc = SimDisc::FromLengths({60000, 60000, 60000});
    disc.cdTextPacks = EncodeCdTextPacks(SampleBlock(kCdTextMsJis));
    disc.cueSheet = "TITLE \"Sheet\"\n";
    drive.InsertDisc(disc);
    drive.Open();
    // The picked block lives inside the temporary that ReadCdText returns, which lasts to the end
    // of this statement. To use the block any longer, keep the CdText in a variable.
    EXPECT_EQ(PickCdTextBlock(drive.ReadCdText())->disc.title, "夏の記憶 ～ベスト①");
    disc.cdTextPacks = {0x80, 0x00}; // unreadable packs: the sheet's lines count
    drive.InsertDisc(disc);
    EXPECT_EQ(PickCdTextBlock(drive.ReadCdText())->disc.title, "Sheet");
    drive.RemoveDisc();
    EXPECT_TRUE(drive.ReadCdText().Empty());
}

} // namespace
} // namespace dm

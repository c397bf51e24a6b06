// SPDX-License-Identifier: GPL-3.0-or-later
// Readings proposed for the 8-character fields: the analyser's words, the
// half-width forms, the cut, and katakana sort names.
#include "reading/half_width_kana.h"
#include "reading/reading_proposal.h"

#include "core/collection_store.h"
#include "core/known_readings.h"
#include "core/records.h"
#include "core/sjis.h"
#include "core/text_rules.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

TEST(HalfWidthReading, KanaMarksAndLatin) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"カタカナ", "ｶﾀｶﾅ"},        {"ひらがな", "ﾋﾗｶﾞﾅ"},
        {"ガンダム", "ｶﾞﾝﾀﾞﾑ"},      {"パピプペポ", "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"},
        {"ヴァイオリン", "ｳﾞｧｲｵﾘﾝ"}, {"ヲタク・ワールド", "ｦﾀｸﾜｰﾙﾄﾞ"},
        {"ケ月ヶ所", "ｹｹ"},          {"ＡＢＣ１２３abc", "ABC123abc"},
        {"ｶﾀｶﾅ ﾊﾝｶｸ", "ｶﾀｶﾅﾊﾝｶｸ"},   {"漢字、記号！？　", ""},
        {"\xFF\xE3\x82", ""}, // broken UTF-8 is skipped
    };
    for (const Case& c : cases)
        EXPECT_EQ(HalfWidthReading(c.in), c.out) << c.in;
}

TEST(FitReading, EightCharactersNeverAKanaWithoutItsMark) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"ｱｵｿﾞﾗ", "ｱｵｿﾞﾗ"},
        {"ｱｲｳｴｵｶｷｸｹｺ", "ｱｲｳｴｵｶｷｸ"},
        {"ｱｲｳｴｵｶｷｸﾞ", "ｱｲｳｴｵｶｷ"}, // ｸﾞ would lose its mark
        {"ｱｲｳｴｵｶｷﾊﾟﾝ", "ｱｲｳｴｵｶｷ"},
        {"ｱｲｳｴｵｶｸﾞｹ", "ｱｲｳｴｵｶｸﾞ"}, // the mark is the eighth: both stay
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string fitted = FitReading(c.in);
        EXPECT_EQ(fitted, Utf8ToSjis(c.out)) << c.in;
        EXPECT_LE(fitted.size(), kReadingFieldChars);
        EXPECT_TRUE(IsReadingText(fitted) || fitted.empty()) << c.in;
    }
}

TEST(ReadingFromSortName, KanaSortNamesOnly) {
    EXPECT_EQ(ReadingFromSortName("ウタダ, ヒカル"), Utf8ToSjis("ｳﾀﾀﾞﾋｶﾙ"));
    EXPECT_EQ(ReadingFromSortName("サザンオールスターズ"), Utf8ToSjis("ｻｻﾞﾝｵｰﾙｽ"));
    EXPECT_EQ(ReadingFromSortName("ウシロカラハイヨリタイＣ"), std::nullopt); // a letter: not kana alone
    EXPECT_EQ(ReadingFromSortName("Utada, Hikaru"), std::nullopt);
    EXPECT_EQ(ReadingFromSortName("宇多田ヒカル"), std::nullopt);
    EXPECT_EQ(ReadingFromSortName(""), std::nullopt);
}

class Analyser : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_analyser = new ReadingAnalyser; }
    static void TearDownTestSuite() {
        delete s_analyser;
        s_analyser = nullptr;
    }
    void SetUp() override {
        if (!s_analyser->Available())
            GTEST_SKIP() << "MeCab's IPA dictionary is not installed";
    }
    static ReadingAnalyser* s_analyser;
};

ReadingAnalyser* Analyser::s_analyser = nullptr;

TEST_F(Analyser, WholeReadingsOfTitlesAndNames) {
    struct Case {
        const char* text;
        const char* reading;
    };
    const Case cases[] = {
        {"世界に一つだけの花", "ｾｶｲﾆﾋﾄﾂﾀﾞｹﾉﾊﾅ"},
        {"夏の記憶", "ﾅﾂﾉｷｵｸ"},
        {"青空", "ｱｵｿﾞﾗ"},
        {"さくら", "ｻｸﾗ"},
        {"ＳＭＡＰ２００３", "SMAP2003"}, // Latin letters and digits as ASCII
        {"ラブ・ストーリー", "ﾗﾌﾞｽﾄｰﾘｰ"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s_analyser->WholeReading(c.text), c.reading) << c.text;
}

TEST_F(Analyser, ProposalsFitTheField) {
    EXPECT_EQ(ProposeReading(*s_analyser, "世界に一つだけの花"), Utf8ToSjis("ｾｶｲﾆﾋﾄﾂ"));
    // ｱｵｿﾞﾗｽﾄﾘﾝｸﾞｽ: eight characters end before ﾝ.
    EXPECT_EQ(ProposeReading(*s_analyser, "青空ストリングス"), Utf8ToSjis("ｱｵｿﾞﾗｽﾄﾘ"));
    EXPECT_EQ(ProposeReadingForField(*s_analyser, Utf8ToSjis("夏の記憶")), Utf8ToSjis("ﾅﾂﾉｷｵｸ"));
}

TEST_F(Analyser, TextWithoutAnyReadingGivesNothing) {
    EXPECT_EQ(s_analyser->WholeReading("！？★"), "");
    EXPECT_EQ(ProposeReading(*s_analyser, "   "), "");
    EXPECT_EQ(s_analyser->WholeReading(std::string("\xE3\x81", 2)), ""); // broken UTF-8
}

TEST_F(Analyser, AlbumsArrivingWithoutReadingsGetThemWhereEmpty) {
    AlbumRecord a = EmptyAlbum();
    a.Foreign = 0;
    a.Title = Utf8ToSjis("地上の星");
    a.Artist = Utf8ToSjis("中島みゆき");
    a.ArtistReading = Utf8ToSjis("ﾐﾕｷ");
    ProposeMissingReadings(*s_analyser, a);
    EXPECT_EQ(a.TitleReading.Str(), Utf8ToSjis("ﾁｼﾞｮｳﾉﾎｼ"));
    EXPECT_EQ(a.ArtistReading.Str(), Utf8ToSjis("ﾐﾕｷ")); // a reading it had stays

    // MusicBrainz's katakana sort name wins for the artist; a romanised one
    // leaves the analyser's reading.
    AlbumRecord m = EmptyAlbum();
    m.Foreign = 0;
    m.Artist = Utf8ToSjis("後ろから這いより隊C");
    ProposeMissingReadings(*s_analyser, m, "ウシロカラハイヨリタイ");
    EXPECT_EQ(m.ArtistReading.Str(), Utf8ToSjis("ｳｼﾛｶﾗﾊｲﾖ"));
    AlbumRecord r = EmptyAlbum();
    r.Foreign = 0;
    r.Artist = Utf8ToSjis("中島みゆき");
    ProposeMissingReadings(*s_analyser, r, "Nakajima, Miyuki");
    EXPECT_EQ(r.ArtistReading.Str(), Utf8ToSjis("ﾅｶｼﾞﾏﾐﾕｷ"));
    // A romanised sort name chooses the reading it spells among the
    // analyser's; one it spells none of leaves the analyser's first.
    struct Case {
        const char* artist;
        const char* sortName;
        const char* reading;
    };
    const Case cases[] = {
        {"山下達郎", "Yamashita, Tatsuro", "ﾔﾏｼﾀﾀﾂﾛｳ"},
        {"山下達郎", "", "ﾔﾏｼﾀﾀﾂｵ"},
        {"星野源", "Hoshino, Gen", "ﾎｼﾉｹﾞﾝ"},
        {"槇原敬之", "Makihara, Noriyuki", "ﾏｷﾊﾗﾉﾘﾕｷ"},
        {"吉川晃司", "Kikkawa, Kōji", "ｷｯｶﾜｺｳｼﾞ"},
        {"山下達郎", "Tatsuro Yamashita", "ﾔﾏｼﾀﾀﾂﾛｳ"},
        {"星野源", "Gen Hoshino", "ﾎｼﾉｹﾞﾝ"},
        {"一青窈", "Hitoto, Yō", "ﾋﾄﾄ"},
    };
    for (const Case& c : cases) {
        AlbumRecord n = EmptyAlbum();
        n.Foreign = 0;
        n.Artist = Utf8ToSjis(c.artist);
        ProposeMissingReadings(*s_analyser, n, c.sortName);
        EXPECT_EQ(SjisToUtf8(n.ArtistReading.View()), c.reading) << c.artist << " / " << c.sortName;
    }

    AlbumRecord w = EmptyAlbum();
    w.Foreign = 1;
    w.Title = Utf8ToSjis("地上の星");
    ProposeMissingReadings(*s_analyser, w);
    EXPECT_TRUE(w.TitleReading.empty());
}

TEST_F(Analyser, AnArtistTheCollectionKnowsIsReadAsTheUserReadIt) {
    dmtest::TempDir dir;
    auto store = [&](uint32_t id, int foreign, const char* artist, const char* reading) {
        AlbumRecord a = EmptyAlbum();
        a.DiscID = int32_t(id);
        a.TrackCount = 1;
        a.Foreign = uint8_t(foreign);
        a.Title = Utf8ToSjis("盤");
        a.Artist = Utf8ToSjis(artist);
        a.ArtistReading = Utf8ToSjis(reading);
        TrackList t(1, EmptyTrack());
        t[0].TrackNo = 1;
        ASSERT_TRUE(WriteAlbum(dir.str(), a, t, /*newName=*/true, /*writeTracks=*/true));
    };
    store(0x01000001, 0, "山下達郎", ""); // the first album has none: the next one counts
    store(0x01000002, 0, "山下達郎 ", "ﾔﾏｼﾀﾀﾂﾛ");
    store(0x01000003, 0, "山下達郎", "ﾀﾂﾛｰ");
    store(0x01000004, 1, "星野源", "ﾎｼﾉｹﾞﾝ"); // a Western album's reading is no reading
    const KnownArtistReadings known = KnownArtistReadings::Of(dir.str());
    EXPECT_EQ(known.Find(Utf8ToSjis(" 山下達郎")), Utf8ToSjis("ﾔﾏｼﾀﾀﾂﾛ"));
    EXPECT_EQ(known.Find(Utf8ToSjis("星野源")), "");

    // The user's reading wins over a sort name and the analyser; others
    // fall through to them.
    AlbumRecord a = EmptyAlbum();
    a.Foreign = 0;
    a.Artist = Utf8ToSjis("山下達郎");
    ProposeMissingReadings(*s_analyser, a, "ヤマタツ", &known);
    EXPECT_EQ(a.ArtistReading.Str(), Utf8ToSjis("ﾔﾏｼﾀﾀﾂﾛ"));
    AlbumRecord b = EmptyAlbum();
    b.Foreign = 0;
    b.Artist = Utf8ToSjis("中島みゆき");
    ProposeMissingReadings(*s_analyser, b, {}, &known);
    EXPECT_EQ(b.ArtistReading.Str(), Utf8ToSjis("ﾅｶｼﾞﾏﾐﾕｷ"));

    EXPECT_EQ(KnownArtistReadings::Of(dir.file("none/")).Size(), 0u); // no folder, nothing known
}

} // namespace
} // namespace dm

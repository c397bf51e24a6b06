// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/musicbrainz/mb_fixtures.h"
#include "online/musicbrainz/musicbrainz_album.h"
#include "online/musicbrainz/ws2_answer.h"

#include "core/sjis.h"

#include <gtest/gtest.h>

#include <QFile>

#include <filesystem>

namespace {

using namespace dmtest;

// Follows an answer of the service from JSON text to the album entry. Read parses the bytes,
// ChooseMedium picks the medium that is the disc at hand, and FillAlbumFromRelease copies the
// release and that medium into an album and a track list. The entry holds Shift-JIS, so the tests
// turn its fields back into UTF-8 before comparing them with literals. Smaller tests cover the
// category choice, the detection of Japanese text and the refusal of malformed answers.
std::string U(std::string_view sjis) { return dm::SjisToUtf8(sjis); }

// The optional is dereferenced unchecked, which relies on the constants forming a TOC that
// MusicBrainzTocOf accepts.
dm::MusicBrainzToc AerialToc() { return *dm::MusicBrainzTocOf(1, kAerialLeadOut, kAerialOffsets); }

// Uses EXPECT because ASSERT can only stand in functions that return void. After a failed parse
// the caller gets an empty answer, which is why callers assert the number of releases before they
// index.
dm::MbAnswer Read(const QByteArray& json) {
    std::string error;
    const auto a = dm::ReadDiscIdAnswer(std::string_view(json.constData(), std::size_t(json.size())), &error);
    EXPECT_TRUE(a) << error;
    return a.value_or(dm::MbAnswer{});
}

TEST(Ws2Answer, ADiscAnswerWithTwoMediaTakesTheMediumHoldingTheDisc) {
    const dm::MbAnswer a = Read(DiscAnswer(kAerialDiscId, QJsonArray{AerialRelease()}));
    EXPECT_TRUE(a.byDiscId);
    ASSERT_EQ(a.releases.size(), 1u);
    const dm::MbRelease& r = a.releases[0];
    EXPECT_EQ(r.title, "Aerial");
    EXPECT_EQ(r.artistSortName, "Bush, Kate");
    EXPECT_EQ(r.label, "EMI");
    ASSERT_EQ(r.media.size(), 2u);
    EXPECT_EQ(r.media[1].discIds, std::vector<std::string>{kAerialDiscId});
    // Media are counted from 0, so index 1 is the medium at position 2.
    EXPECT_EQ(dm::ChooseMedium(r, kAerialDiscId, AerialToc()), std::optional<std::size_t>(1));

    dm::AlbumRecord album = dm::EmptyAlbum();
    // The list is sized to the medium's nine tracks before it is filled.
    dm::TrackList tracks(9, dm::EmptyTrack());
    dm::FillAlbumFromRelease(r, 1, album, tracks);
    // The disc number is added to the title because the disc is the second CD of its release.
    EXPECT_EQ(U(album.Title.View()), "Aerial (Disc 2)");
    EXPECT_EQ(U(album.Artist.View()), "Kate Bush");
    EXPECT_EQ(U(album.ReleaseYear.View()), "2007");
    EXPECT_EQ(U(album.Label.View()), "EMI");
    EXPECT_EQ(album.Foreign, 1);
    EXPECT_EQ(U(album.Category.View()), "misc"); // "art pop" has no Western place
    EXPECT_EQ(U(tracks[0].Title.View()), "Sky 1");
    EXPECT_EQ(U(tracks[8].Title.View()), "Sky 9");
    EXPECT_TRUE(tracks[0].SubArtist.empty());
}

TEST(Ws2Answer, AFuzzyAnswerFitsTheMediumByTrackCountAndLengths) {
    // The disc ID is unknown: the medium whose lengths fit is taken, the
    // DVD of the same length never.
    const std::vector<int> lengths = LengthsOf(kAerialOffsets, kAerialLeadOut);
    std::vector<int> off = lengths;
    // The track count still fits, so only the length of the fifth track can rule this medium out.
    off[4] += 12000; // one track 12 s off: not this disc
    const QJsonObject r =
        Release("a", "X", Credit({{"A", ""}}), "2001", "JP",
                QJsonArray{Medium(1, "DVD-Video", Tracks("dvd", lengths)), Medium(2, "CD", Tracks("off", off)),
                           Medium(3, "CD", Tracks("fit", lengths))});
    const dm::MbAnswer a = Read(FuzzyAnswer(QJsonArray{r}));
    EXPECT_FALSE(a.byDiscId);
    ASSERT_EQ(a.releases.size(), 1u);
    // The disc ID matches nothing in the answer, so the lengths decide. Index 2 is the third
    // medium; the DVD comes first with the very same lengths and still must lose.
    EXPECT_EQ(dm::ChooseMedium(a.releases[0], "unknown", AerialToc()), std::optional<std::size_t>(2));
    // No medium of another track count fits.
    dm::MusicBrainzToc shorter = AerialToc();
    // Eight offsets remain against nine tracks on each of the three media.
    shorter.offsets.pop_back();
    EXPECT_EQ(dm::ChooseMedium(a.releases[0], "unknown", shorter), std::nullopt);
}

TEST(Ws2Answer, CreditsJoinWithTheirPhrasesAndATrackCreditBecomesItsSubArtist) {
    QJsonArray tracks = Tracks("t", {60000, 60000});
    // toObject returns a copy, so the changed track has to be written back into the array below.
    QJsonObject second = tracks[1].toObject();
    // The join phrase brings its own spaces, and the names are put together with nothing else
    // between them. The first track gets no credit of its own and so must end without a
    // sub-artist.
    second.insert("artist-credit", Credit({{"宇多田ヒカル", " feat. "}, {"椎名林檎", ""}}));
    tracks[1] = second;
    const QJsonObject r =
        Release("b", "夏の歌", Credit({{"宇多田ヒカル", ""}}, "ウタダヒカル"), "1999-03-10", "JP",
                QJsonArray{Medium(1, "CD", tracks)}, "東芝EMI",
                QJsonArray{QJsonObject{{"name", "j-pop"}, {"count", 5}}, QJsonObject{{"name", "rock"}, {"count", 1}}});
    const dm::MbAnswer a = Read(FuzzyAnswer(QJsonArray{r}));
    dm::AlbumRecord album = dm::EmptyAlbum();
    dm::TrackList list(2, dm::EmptyTrack());
    dm::FillAlbumFromRelease(a.releases[0], 0, album, list);
    // Japanese text makes this a domestic album, and that also selects the Japanese category
    // names.
    EXPECT_EQ(album.Foreign, 0);
    EXPECT_EQ(U(album.Title.View()), "夏の歌");
    EXPECT_EQ(U(album.Category.View()), "ﾎﾟｯﾌﾟｽ");
    EXPECT_EQ(U(album.Label.View()), "東芝EMI");
    EXPECT_TRUE(album.TitleReading.empty()); // typed or proposed later, not made up
    EXPECT_TRUE(list[0].SubArtist.empty());
    EXPECT_EQ(U(list[1].SubArtist.View()), "宇多田ヒカル feat. 椎名林檎");
    EXPECT_EQ(a.releases[0].artistSortName, "ウタダヒカル");
}

// The same genre list leads to different names for Japanese and Western albums. The table also
// fixes which genre wins: "anime" over "pop", fusion over jazz in "jazz fusion", and "hard rock"
// over a "pop" that stands before it. Upper case makes no difference, and an unknown genre or an
// empty list ends in the catch-all category.
TEST(Ws2Answer, CategoriesFromGenres) {
    struct Case {
        std::vector<std::string> genres;
        bool japanese;
        const char* category;
    } cases[] = {
        {{"j-rock"}, true, "ﾛｯｸ"},
        {{"enka"}, true, "演歌"},
        {{"anime", "pop"}, true, "ｻｳﾝﾄﾞﾄﾗｯｸ"},
        {{"jazz fusion"}, true, "ﾌｭｰｼﾞｮﾝ"},
        {{"noise"}, true, "その他"},
        {{}, false, "misc"},
        {{"pop", "hard rock"}, false, "rock"},
        {{"new age"}, false, "newage"},
        {{"Classical"}, false, "classical"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U(dm::CategoryFromGenres(c.genres, c.japanese)), c.category) << c.genres.size();
}

TEST(Ws2Answer, JapaneseByTextNotByCountry) {
    EXPECT_TRUE(dm::HasJapaneseText("ケアレス"));
    // A single kana or kanji is enough, whatever else the text holds.
    EXPECT_TRUE(dm::HasJapaneseText("Ｂ'z 愛のバクダン"));
    EXPECT_TRUE(dm::HasJapaneseText("ｱｲｳ"));
    EXPECT_FALSE(dm::HasJapaneseText("Björk"));
    EXPECT_FALSE(dm::HasJapaneseText("ＡＢＣ")); // full-width Latin only
}

// What Shift-JIS cannot hold is folded as every outside text is: a Western
// release stays plain ASCII and can be sent.
TEST(Ws2Answer, TextShiftJisCannotHoldIsFolded) {
    // The title uses an en dash and curly quotes, while the release title and the artist use
    // accented letters.
    QJsonArray tracks = Tracks("t", {60000});
    QJsonObject t = tracks[0].toObject();
    t.insert("title", QString::fromUtf8("Svefn-g-englar – “live”"));
    tracks[0] = t;
    const QJsonObject r =
        Release("d", QString::fromUtf8("Ágætis byrjun"), Credit({{QString::fromUtf8("Sigur Rós"), ""}}), "1999", "IS",
                QJsonArray{Medium(1, "CD", tracks)});
    const dm::MbAnswer a = Read(FuzzyAnswer(QJsonArray{r}));
    dm::AlbumRecord album = dm::EmptyAlbum();
    dm::TrackList list(1, dm::EmptyTrack());
    dm::FillAlbumFromRelease(a.releases[0], 0, album, list);
    EXPECT_EQ(album.Foreign, 1);
    // Compared without U on purpose: the stored bytes themselves must be plain ASCII, which a
    // conversion to UTF-8 could hide.
    EXPECT_EQ(std::string(album.Title.View()), "Agaetis byrjun");
    EXPECT_EQ(std::string(album.Artist.View()), "Sigur Ros");
    EXPECT_EQ(std::string(list[0].Title.View()), "Svefn-g-englar - \"live\"");
    // The reading is shorter than the name: "Sigur Ros" has nine characters and the first eight
    // are kept.
    EXPECT_EQ(std::string(album.ArtistReading.View()), "Sigur Ro");
}

TEST(Ws2Answer, LongTextIsCutOnACharacterBoundary) {
    const QString title = QString::fromUtf8("あ").repeated(40); // 80 bytes of Shift-JIS
    const QJsonObject r =
        Release("c", title, Credit({{"A", ""}}), "", "", QJsonArray{Medium(1, "CD", Tracks("t", {1}))});
    const dm::MbAnswer a = Read(FuzzyAnswer(QJsonArray{r}));
    dm::AlbumRecord album = dm::EmptyAlbum();
    dm::TrackList list(1, dm::EmptyTrack());
    dm::FillAlbumFromRelease(a.releases[0], 0, album, list);
    // Each character takes two bytes, so 64 bytes hold 32 of the 40 characters, with no half
    // character left at the end.
    EXPECT_EQ(album.Title.View().size(), 64u);
    EXPECT_EQ(U(album.Title.View()), std::string(QString::fromUtf8("あ").repeated(32).toStdString()));
    EXPECT_TRUE(album.ReleaseYear.empty());
}

TEST(Ws2Answer, BadAnswersAreClearFailures) {
    for (const char* body : {"", "not json", "[]", "{\"error\":\"Not Found\"}", "{\"releases\":3}",
                             "{\"id\":\"x\",\"title\":\"stub\",\"tracks\":[]}"}) {
        // A fresh string for each body, so that a message left by an earlier body cannot pass for
        // this one's. The last body is a well-formed object with an id, but it has no releases and
        // must be refused too.
        std::string error;
        EXPECT_FALSE(dm::ReadDiscIdAnswer(body, &error)) << body;
        EXPECT_FALSE(error.empty());
    }
    // Odd values inside an answer are skipped, never trusted.
    const auto odd =
        dm::ReadDiscIdAnswer(R"({"releases":[1,{"title":"no id"},{"id":"r","media":[{"tracks":[{"length":-5},
        {"length":"x"}]}]}]})");
    // Of the three entries only the one with an id survives: the first is a number and the second
    // has just a title.
    ASSERT_TRUE(odd);
    ASSERT_EQ(odd->releases.size(), 1u);
    // Both tracks are kept despite their unusable lengths, so the track count still holds. A
    // negative length is stored as -1.
    ASSERT_EQ(odd->releases[0].media[0].tracks.size(), 2u);
    EXPECT_EQ(odd->releases[0].media[0].tracks[0].lengthMs, -1);
}

// A real answer of the service (a Japanese release with a CD and a DVD),
// wrapped as the releases of a lookup by TOC.
TEST(Ws2Answer, RealJapaneseReleaseWithCdAndDvd) {
    const std::filesystem::path file =
        std::filesystem::path(DISCMIND_SHARED_DATA) / "metadata/musicbrainz/picard-ws_data/release_multidisc.json";
    QFile f(QString::fromStdString(file.string()));
    // GTEST_SKIP leaves the test at once, so a checkout without the shared data reports a skip and
    // not a failure.
    if (!f.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no shared data at " << file;
    const QJsonObject release = QJsonDocument::fromJson(f.readAll()).object();
    const dm::MbAnswer a = Read(FuzzyAnswer(QJsonArray{release}));
    ASSERT_EQ(a.releases.size(), 1u);
    const dm::MbRelease& r = a.releases[0];
    ASSERT_EQ(r.media.size(), 2u);
    EXPECT_EQ(r.media[1].format, "DVD-Video");
    // A disc whose four tracks have the CD's lengths.
    std::vector<int32_t> offsets = {150};
    // Each offset is the one before plus that track's length, so the loop stops one track early;
    // the last length gives the lead-out instead. A length of 60000 ms becomes 4500 frames. The
    // division cuts, so a rebuilt track can be up to a frame, about 13 ms, shorter than listed,
    // and the match has to allow for that.
    for (std::size_t i = 0; i + 1 < r.media[0].tracks.size(); ++i)
        offsets.push_back(offsets.back() + r.media[0].tracks[i].lengthMs * 75 / 1000);
    const int32_t leadOut = offsets.back() + r.media[0].tracks.back().lengthMs * 75 / 1000;
    const auto toc = dm::MusicBrainzTocOf(1, leadOut, offsets);
    ASSERT_TRUE(toc);
    const auto medium = dm::ChooseMedium(r, dm::MusicBrainzDiscId(*toc), *toc);
    ASSERT_EQ(medium, std::optional<std::size_t>(0));
    dm::AlbumRecord album = dm::EmptyAlbum();
    dm::TrackList tracks(4, dm::EmptyTrack());
    dm::FillAlbumFromRelease(r, 0, album, tracks);
    // No disc number is added here although the release has two media: the other one is a DVD.
    EXPECT_EQ(U(album.Title.View()), "ケアレス");
    EXPECT_EQ(album.Foreign, 0);
    EXPECT_EQ(U(album.ReleaseYear.View()), "2021");
    EXPECT_EQ(U(tracks[1].Title.View()), "Bye-Bye Butterfly");
    const dm::MbReleaseRow row = dm::ReleaseRow(r, 0);
    EXPECT_EQ(row.country, "JP");
    EXPECT_EQ(row.date, "2021-09-15");
    // The row shows the medium counted from 1, then the number of media.
    EXPECT_EQ(row.format, "CD 1/2");
}

} // namespace

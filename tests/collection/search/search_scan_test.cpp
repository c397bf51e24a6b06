// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_scan.h"
#include "search_fixture.h"

#include "core/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <set>

namespace {

using dm::SearchMode;
using dm::SearchScope;
using dmtest::AddAlbum;
using dmtest::AlbumSpec;

// Only the text is converted to Shift-JIS here; category names are passed on as given, which is
// enough for the ASCII names these tests use. An empty category list means no restriction.
dm::SearchRequest Request(SearchScope scope, SearchMode mode, const std::string& text,
                          std::vector<std::string> categories = {}, bool fullName = false) {
    dm::SearchRequest r;
    r.scope = scope;
    r.mode = mode;
    r.text = dm::Sjis(text);
    r.categories = std::move(categories);
    r.fullName = fullName;
    return r;
}

// Column values of every row, UTF-8.
std::multiset<std::string> Column(const dm::SearchResult& r, std::string_view heading) {
    std::multiset<std::string> out;
    for (std::size_t i = 0; i < r.RowCount(); ++i)
        out.insert(dm::SjisToUtf8(r.cell(i, heading)));
    return out;
}

// The two numbers after the category decide the scope: 1, 0 is found as Western, 0, 0 as Japanese
// and 0, 1 as a store album. Changing an album here shifts the expected rows and counts of several
// tests, among them the progress test, which relies on eight headers.
class SearchScan : public ::testing::Test {
protected:
    void SetUp() override {
        AddAlbum(dir.str(), 0x10000001, {"Club Night", "Heartbeat Club", "rock", 1, 0, {"One", "Two"}});
        AddAlbum(dir.str(), 0x10000002, {"Full Width", "ＢＥＡＴ", "rock", 1, 0, {"Wide"}});
        AddAlbum(dir.str(), 0x10000003, {"Just", "Beat", "jazz", 1, 0, {"Beat it", "", "Beat again"}});
        AddAlbum(dir.str(), 0x10000004, {"", "Beat", "rock", 1, 0, {"Untitled album track"}});
        AddAlbum(dir.str(), 0x10000005, {"Blues", "Beat Brothers", "blues", 1, 0, {"Slow"}});
        AddAlbum(dir.str(), 0x10000006, {"No Category", "Beat", "", 1, 0, {"x"}});
        AddAlbum(dir.str(), 0x10000007, {"夏", "ビート", "ﾛｯｸ", 0, 0, {"夏の歌", "beat"}});
        AddAlbum(dir.str(), 0x10000008, {"Store", "Beat Store", "ﾎﾟｯﾌﾟｽ", 1, 1, {"beat"}});
    }
    dmtest::TempDir dir;
};

TEST_F(SearchScan, ArtistPartMatchIgnoresCaseNotWidth) {
    const auto r = dm::ScanForSearch(dir.str(), Request(SearchScope::Western, SearchMode::ArtistCd, "beat"));
    // Not the full-width one, not the album without title, not the one
    // without category, not the Japanese nor the store album.
    EXPECT_EQ(Column(r, "アーティスト"), (std::multiset<std::string>{"Heartbeat Club", "Beat", "Beat Brothers"}));
    EXPECT_EQ(r.CountText(), "3枚");
}

TEST_F(SearchScan, FullNameFindsOnlyTheWholeName) {
    const auto r =
        dm::ScanForSearch(dir.str(), Request(SearchScope::Western, SearchMode::ArtistCd, " BEAT ", {}, true));
    EXPECT_EQ(Column(r, "タイトル"), (std::multiset<std::string>{"Just"}));
}

TEST_F(SearchScan, TwoCheckedCategories) {
    const auto r =
        dm::ScanForSearch(dir.str(), Request(SearchScope::Western, SearchMode::TitleCd, "***", {"rock", "jazz"}));
    EXPECT_EQ(Column(r, "カテゴリー"), (std::multiset<std::string>{"rock", "rock", "rock", "jazz"}));
    const auto all = dm::ScanForSearch(dir.str(), Request(SearchScope::Western, SearchMode::TitleCd, "*"));
    // Every Western album with a known category; CD title mode keeps the
    // untitled album (only artist -> CDs skips it).
    EXPECT_EQ(all.RowCount(), 5u);
    EXPECT_EQ(Column(all, "タイトル").count("No Category"), 0u);
}

// The scopes do not overlap: the store album has a Japanese category and is not flagged foreign,
// yet the Japanese scope leaves it out.
TEST_F(SearchScan, ScopesPickTheirAlbums) {
    const auto jp = dm::ScanForSearch(dir.str(), Request(SearchScope::Japanese, SearchMode::TitleCd, "*"));
    EXPECT_EQ(Column(jp, "タイトル"), (std::multiset<std::string>{"夏"}));
    const auto store = dm::ScanForSearch(dir.str(), Request(SearchScope::DcdbLocal, SearchMode::TitleCd, "*"));
    EXPECT_EQ(Column(store, "タイトル"), (std::multiset<std::string>{"Store"}));
}

TEST_F(SearchScan, LocalDatabaseFindsWesternRecords) {
    // The store's Western records, a Japanese one under a Western name and one
    // filed under a name of neither list are all candidates until the user
    // ticks categories.
    AddAlbum(dir.str(), 0x20000002, {"Western Store", "Beat Band", "rock", 1, 1, {"beat"}});
    AddAlbum(dir.str(), 0x20000003, {"Dump Odd", "Beat Odd", "pop", 1, 1, {"beat"}});
    AddAlbum(dir.str(), 0x20000004, {"Dump Data", "Beat Data", "data", 1, 1, {"beat"}});
    const auto all = dm::ScanForSearch(dir.str(), Request(SearchScope::DcdbLocal, SearchMode::ArtistCd, "beat"));
    EXPECT_EQ(Column(all, "タイトル"), (std::multiset<std::string>{"Store", "Western Store", "Dump Odd", "Dump Data"}));
    const auto rock =
        dm::ScanForSearch(dir.str(), Request(SearchScope::DcdbLocal, SearchMode::ArtistCd, "beat", {"rock"}));
    EXPECT_EQ(Column(rock, "タイトル"), (std::multiset<std::string>{"Western Store"}));
}

TEST_F(SearchScan, SongTitleRowsPerTrackAlbumCountedOnce) {
    AddAlbum(dir.str(), 0x20000001, {"Three", "X", "misc", 1, 0, {"Beat 1", "Beat 2", "Quiet", "beat 3"}});
    const auto r = dm::ScanForSearch(dir.str(), Request(SearchScope::Western, SearchMode::SongCd, "beat"));
    EXPECT_EQ(Column(r, "曲名"), (std::multiset<std::string>{"Beat it", "Beat again", "Beat 1", "Beat 2", "beat 3"}));
    EXPECT_EQ(r.AlbumCount(), 2);
    EXPECT_EQ(r.CountText(), "2枚（5曲）");
    // The untitled album's track matches the text but is not listed.
    EXPECT_EQ(Column(r, "タイトル").count(""), 0u);
}

TEST_F(SearchScan, ArtistSongsListEveryTitledTrack) {
    const auto r =
        dm::ScanForSearch(dir.str(), Request(SearchScope::Western, SearchMode::ArtistSong, "beat", {}, true));
    // "Just" (2 titled tracks of 3) and the untitled album's one track.
    EXPECT_EQ(Column(r, "曲名"), (std::multiset<std::string>{"Beat it", "Beat again", "Untitled album track"}));
    EXPECT_EQ(Column(r, "TrNo."), (std::multiset<std::string>{"01", "03", "01"}));
    EXPECT_EQ(r.CountText(), "3曲");
}

// In a song search the titles come from the .DCD file beside the header. A missing file just gives
// no rows, a lower-case extension is still found, and a file that breaks off inside a record
// yields the records before the break.
TEST_F(SearchScan, MissingShortOrOddlyNamedTrackFiles) {
    const std::string a = AddAlbum(dir.str(), 0x30000001, {"Gone", "Lost Beat", "misc", 1, 0, {"beat a"}});
    const std::string b = AddAlbum(dir.str(), 0x30000002, {"Lower", "Lower Beat", "misc", 1, 0, {"beat b"}});
    const std::string c = AddAlbum(dir.str(), 0x30000003, {"Cut", "Cut Beat", "misc", 1, 0, {"beat c", "beat d"}});
    std::filesystem::remove(dir.file(a + ".DCD"));
    std::filesystem::rename(dir.file(b + ".DCD"), dir.file(b + ".dcd"));
    // At 144 bytes a record, "beat c" is complete, while "beat d" has only 100 of its bytes left
    // and must not be listed.
    std::filesystem::resize_file(dir.file(c + ".DCD"), 144 + 100); // one whole record and a half
    const auto r = dm::ScanForSearch(dir.str(), Request(SearchScope::Western, SearchMode::SongCd, "beat"));
    const auto titles = Column(r, "曲名");
    EXPECT_EQ(titles.count("beat a"), 0u);
    EXPECT_EQ(titles.count("beat b"), 1u);
    EXPECT_EQ(titles.count("beat c"), 1u);
    EXPECT_EQ(titles.count("beat d"), 0u);
}

// One bad entry must not end the scan: with an empty file, a folder and a cut-off header among the
// .DIX names, the intact Japanese album is still found.
TEST_F(SearchScan, UnreadableHeadersAreSkipped) {
    dmtest::TempDir::Write(dir.file("EMPTY.DIX"), "");
    std::filesystem::create_directory(dir.file("FOLDER.DIX"));
    // A short header reads as far as it goes: "Beat" as artist at offset 82.
    std::string shortHeader(100, '\0');
    shortHeader[6] = 1;
    shortHeader[7] = 'S';
    // Texts are stored as a length byte followed by the characters, so the 4 here makes the reader
    // take exactly "Beat" from offset 83.
    shortHeader[82] = 4;
    shortHeader.replace(83, 4, "Beat");
    dmtest::TempDir::Write(dir.file("SHORT.DIX"), shortHeader);
    const auto r = dm::ScanForSearch(dir.str(), Request(SearchScope::Japanese, SearchMode::ArtistCd, "*"));
    // The short one has no category, so it does not pass either.
    EXPECT_EQ(Column(r, "タイトル"), (std::multiset<std::string>{"夏"}));
}

// The mkfifo result is asserted, since without the FIFO in the folder the scan would pass without
// having met one. Opening a FIFO for reading normally blocks until a writer appears, so a
// regression here would hang the test rather than fail it.
TEST_F(SearchScan, FifosAndLinksAmongTheHeaders) {
    // A FIFO named like a header is skipped without waiting for a writer;
    // a link to a header elsewhere is read through the checked open.
    ASSERT_EQ(::mkfifo(dir.file("FIFO.DIX").c_str(), 0644), 0);
    // The second folder has to live until the scan is over, or the link would point at nothing.
    dmtest::TempDir other;
    const std::string base = AddAlbum(other.str(), 0x40000001, {"Linked", "Link Beat", "misc", 1, 0, {"x"}});
    std::filesystem::create_symlink(other.file(base + ".DIX"), dir.file("LINKED.DIX"));
    const auto r = dm::ScanForSearch(dir.str(), Request(SearchScope::Western, SearchMode::TitleCd, "linked"));
    // FileName comes from the name in the scanned folder, not from the link's target, which has a
    // different base name.
    EXPECT_EQ(Column(r, "FileName"), (std::multiset<std::string>{"LINKED"}));
}

TEST_F(SearchScan, EmptyTextOrMissingFolderFindNothing) {
    EXPECT_EQ(dm::ScanForSearch(dir.str(), Request(SearchScope::Western, SearchMode::TitleCd, "  ")).RowCount(), 0u);
    EXPECT_EQ(
        dm::ScanForSearch(dir.str() + "none/", Request(SearchScope::Western, SearchMode::TitleCd, "*")).RowCount(), 0u);
}

// Progress is reported for each header, whether or not the album matches, so the eight albums give
// eight calls and the last one says 8 of 8.
TEST_F(SearchScan, ProgressAfterEveryAlbumAndTrack) {
    int calls = 0;
    int lastDone = 0;
    int total = 0;
    dm::ScanForSearch(dir.str(), Request(SearchScope::Western, SearchMode::TitleCd, "*"), [&](int done, int all) {
        ++calls;
        lastDone = done;
        total = all;
    });
    EXPECT_EQ(total, 8);
    EXPECT_EQ(lastDone, 8);
    EXPECT_EQ(calls, 8);
    calls = 0;
    dm::ScanForSearch(dir.str(), Request(SearchScope::Western, SearchMode::ArtistSong, "Beat", {}, true),
                      [&](int, int) { ++calls; });
    // "Just" adds three calls because its blank track is read and reported too, although it gives
    // no row; the untitled album adds one.
    EXPECT_EQ(calls, 8 + 3 + 1); // albums, then the tracks read for the two "Beat" albums
}

} // namespace

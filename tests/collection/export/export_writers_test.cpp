// SPDX-License-Identifier: GPL-3.0-or-later
// Byte-exact checks of the text, CSV, album and clipboard formats.
#include "collection/export/album_writer.h"
#include "collection/export/clipboard_text.h"
#include "collection/export/csv_writer.h"
#include "collection/export/export_columns.h"
#include "collection/export/fixed_field.h"
#include "collection/export/text_writer.h"
#include "core/sjis.h"

#include <gtest/gtest.h>


namespace {

using dm::Sjis;

// Pins down the exact bytes of the exports: fixed-width text lists, CSV files, single-album files
// and clipboard text. Most tests build a small table of headers and rows, pass it to a writer and
// compare the result as a whole or line by line. The writers pick columns by header text, so the
// tables here may hold them in any order or add unknown ones. Widths count Shift-JIS bytes and not
// characters, which is why the expected padding depends on the script.
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The seventeen columns of the collection list window, by header text.
std::vector<std::string> ListHeaders() {
    // The first column has an empty header; it holds the row's mark, which the exports leave out.
    std::vector<std::string> h{""};
    for (const char* t :
         {"タイトル", "アーティスト", "カテゴリー", "Tr", "総時間", "ありか", "リリース", "発売元", "備考",
          "ホームページＵＲＬ", "DiscID", "FileName", "Foreign", "Sending", "Title読み", "Artist読み"})
        h.push_back(Sjis(t));
    return h;
}

// Fills seventeen cells in the order of ListHeaders, and the two must change together. Tests rely
// on the positions, for example cell 9 for the remarks and cell 10 for the address.
std::vector<std::string> ListRow(const std::string& title, const std::string& artist, const std::string& category,
                                 const std::string& tracks, const std::string& time) {
    return {"*", title, artist,     category,   tracks, time, "",         "",        "",
            "",  "",    "0A0B0C0D", "0A0B0C0D", "0",    "1",  Sjis("ﾖﾐ"), Sjis("ﾖﾐ")};
}

// One row with the columns from place to address left empty; tests take a copy and change single
// cells.
dm::ExportTable ExampleList() {
    dm::ExportTable t;
    t.headers = ListHeaders();
    t.rows.push_back(ListRow("Abc", "X", Sjis("ﾛｯｸ"), "05", "41:07"));
    return t;
}

// Splits at CR LF only, so a lone line feed stays inside its line where a test can find it. A last
// line without CR LF gets a marker, which makes a comparison fail instead of hiding the missing
// ending.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos) {
            out.push_back(bytes.substr(pos) + "<no CR LF>");
            break;
        }
        out.push_back(bytes.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

TEST(FixedField, CutsAndPadsInBytes) {
    std::string kana; // 25 double-byte characters, 50 bytes
    for (int i = 0; i < 25; ++i)
        kana += Sjis("ア");
    // Padding adds at most 48 blanks, whatever the width. At width 64 a 10-byte cell therefore
    // ends at 58 bytes, while a 20-byte cell needs 44 blanks and reaches the full 64. Each line
    // break or tab byte becomes one blank, so CR LF gives two.
    struct Case {
        std::string cell;
        std::size_t width;
        std::string expected;
    } cases[] = {
        {"Abc", 48, "Abc" + Blanks(45)},
        {std::string(50, 't'), 48, std::string(48, 't')},
        {"", 10, Blanks(10)},
        {"abcdefghij", 64, "abcdefghij" + Blanks(48)}, // 58 bytes
        {std::string(20, 'u'), 64, std::string(20, 'u') + Blanks(44)},
        {std::string(70, 'u'), 64, std::string(64, 'u')},
        {kana, 48, kana.substr(0, 48)},
        {"X" + kana, 48, "X" + kana.substr(0, 47)}, // ends on a lead byte
        // Remarks of a database record keep their line breaks; a field does not.
        {Sjis("作詞\n作曲\r\n編曲\t"), 16, Sjis("作詞 作曲  編曲 ")},
        {"a\nb", 8, "a b" + Blanks(5)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dm::FixedField(c.cell, c.width), c.expected) << c.cell.size() << " to " << c.width;
    }
    EXPECT_EQ(dm::FixedField("abcdefghij", 64).size(), 58u);
    // One byte of "X" leaves 47 for double-byte characters: 23 whole ones and the first half of
    // the next. The cut goes by bytes and keeps that half.
    const std::string split = dm::FixedField("X" + kana, 48);
    EXPECT_TRUE(dm::IsSjisLead(static_cast<unsigned char>(split.back())));
}

TEST(ListText, ExampleLineByteForByte) {
    // Each field is followed by a blank, the last one too. "ﾛｯｸ" is three bytes and takes 9 blanks
    // to reach 12, while the empty address takes 48.
    const std::string expected = Sjis("［邦盤一覧］") + "\r\n\r\n" + "0001 " + "Abc" + Blanks(45) + " " + "X" +
        Blanks(31) + " " + Sjis("ﾛｯｸ") + Blanks(9) + " " + "05" + Blanks(2) + " " + "41:07" + Blanks(3) + " " +
        Blanks(10) + " " + Blanks(6) + " " + Blanks(32) + " " + Blanks(48) + " " + Blanks(48) + " " + "\r\n";
    EXPECT_EQ(dm::ListText(Sjis("邦盤"), ExampleList()), expected);
}

TEST(ListText, LongTitleAndShortAddress) {
    auto t = ExampleList();
    t.rows[0][1] = std::string(50, 'T');
    t.rows[0][10] = "example.jp"; // 10 bytes
    const auto lines = Lines(dm::ListText(Sjis("全て"), t));
    ASSERT_EQ(lines.size(), 3u);
    const std::string& row = lines[2];
    EXPECT_EQ(row.substr(0, 5 + 49), "0001 " + std::string(48, 'T') + " ");
    // The address field is the last: 10 bytes and 48 blanks, then a blank.
    EXPECT_EQ(row.substr(row.size() - 59), "example.jp" + Blanks(48) + " ");
    // "0001 ", then ten fields each followed by a blank.
    EXPECT_EQ(row.size(), 5u + 48 + 32 + 12 + 4 + 8 + 10 + 6 + 32 + 48 + 58 + 10);
}

TEST(ListText, MultiLineRemarksStayInTheirRow) {
    auto t = ExampleList();
    t.rows[0][9] = Sjis("作詞：山田\n作曲：鈴木");
    const auto lines = Lines(dm::ListText(Sjis("全て"), t));
    ASSERT_EQ(lines.size(), 3u);
    // Lines does not split at a lone line feed, so the line count alone would not reveal one left
    // in the remarks.
    EXPECT_EQ(lines[2].find('\n'), std::string::npos);
    EXPECT_NE(lines[2].find(Sjis("作詞：山田 作曲：鈴木")), std::string::npos);
}

TEST(ListText, KnownColumnsInTableOrderOthersSkipped) {
    // Artist stands before title here, and the output must keep that order. The mark, DiscID, the
    // unknown header and the song column have no place in the list text and are skipped.
    dm::ExportTable t;
    t.headers = {"", "DiscID", Sjis("アーティスト"), Sjis("謎"), Sjis("タイトル"), Sjis("曲名")};
    t.rows.push_back({"MARK", "12345678", "Art", "secret", "Ttl", "Song"});
    const auto lines = Lines(dm::ListText(Sjis("洋盤"), t));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], Sjis("［洋盤一覧］"));
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "0001 Art" + Blanks(29) + " Ttl" + Blanks(45) + " ");
}

TEST(ListText, RowNumbersGrowToFiveDigits) {
    dm::ExportTable t;
    t.headers = {"", "Tr"};
    for (int i = 0; i < 10000; ++i)
        t.rows.push_back({"", "01"});
    const auto lines = Lines(dm::ListText("", t));
    // 10000 rows plus the heading and the empty line. Row n is therefore at index n + 1.
    ASSERT_EQ(lines.size(), 10002u);
    EXPECT_EQ(lines[2], "0001 01   ");
    EXPECT_EQ(lines[10000], "9999 01   ");
    // The number is padded to four digits but never cut, so from row 10000 on the fields shift
    // right by one.
    EXPECT_EQ(lines[10001], "10000 01   ");
}

TEST(ResultText, HeadingAndSongColumns) {
    dm::ExportTable t;
    t.headers = {"", Sjis("曲名"), Sjis("アーティスト"), Sjis("TrNo."), Sjis("曲時間"), "FileName"};
    t.rows.push_back({"", Sjis("歌"), "A", "03", "04:05", "0A0B0C0D"});
    // The three panel texts form the heading: the first inside the brackets, the other two after
    // it, each set off by four blanks.
    const dm::ResultPanels panels{Sjis("ｱｲ"), Sjis("蔵書録(邦盤)"), Sjis("ｱｰﾃｨｽﾄ名から曲")};
    const auto lines = Lines(dm::ResultText(panels, t));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], Sjis("［蔵書録検索結果：ｱｲ］    蔵書録(邦盤)    ｱｰﾃｨｽﾄ名から曲"));
    // The song title is two bytes and takes 46 blanks to fill 48. FileName is in the table but not
    // in the line.
    EXPECT_EQ(lines[2], "0001 " + Sjis("歌") + Blanks(46) + " A" + Blanks(31) + " 03   04:05    ");
}

TEST(Csv, QuotesKeptAndColumnSets) {
    dm::ExportTable t;
    t.headers = {"", Sjis("タイトル"), Sjis("曲名"), "DiscID", Sjis("ホームページＵＲＬ"), Sjis("TrNo.")};
    t.rows.push_back({"*", "Say \"Hi\"", Sjis("歌"), "0A0B0C0D", "", "07"});
    t.rows.push_back({"", "B,C", "", "", "x.jp", "08"});
    // Quotes inside a cell are written as they are, not doubled, and no header line is written.
    // The list form takes title and address here; the result form adds song and track number, and
    // DiscID is in neither.
    EXPECT_EQ(dm::ListCsv(t), "\"Say \"Hi\"\",\"\"\r\n\"B,C\",\"x.jp\"\r\n");
    EXPECT_EQ(dm::ResultCsv(t),
              "\"Say \"Hi\"\",\"" + Sjis("歌") + "\",\"\",\"07\"\r\n\"B,C\",\"\",\"x.jp\",\"08\"\r\n");
}

TEST(Csv, FileNameRule) {
    // A name that already ends in .csv, in upper or lower case, is kept. Otherwise the file name
    // is cut at its first dot, so "my.list.txt" gives "my.csv"; dots in folder names do not count.
    const std::pair<const char*, const char*> cases[] = {
        {"list", "list.csv"},
        {"list.txt", "list.csv"},
        {"my.list.txt", "my.csv"},
        {"LIST.CSV", "LIST.CSV"},
        {"list.Csv", "list.Csv"},
        {"/tmp/a.b/list", "/tmp/a.b/list.csv"},
        {"/tmp/a.b/list.txt", "/tmp/a.b/list.csv"},
        {"/tmp/a.b/", "/tmp/a.b/.csv"},
        {"x.csv.txt", "x.csv"},
        {"csv", "csv.csv"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(dm::CsvFileName(in), out) << in;
}

// Covers the awkward cases in three tracks: a double-byte title, one of 50 bytes that exceeds the
// text column, and one with quotes. The second has no guest.
std::vector<dm::TrackRow> SampleTracks() {
    return {{Sjis("始まり"), "01", Sjis("03：25"), Sjis("ゲスト")},
            {std::string(50, 'L'), "02", Sjis("10：00"), ""},
            {"Say \"Hi\"", "03", Sjis("00：59"), "B"}};
}

TEST(AlbumText, HeadingAndTrackLines) {
    // The title fills 48 bytes, so the six-byte "始まり" takes 42 blanks and the 50 letters are cut
    // to 48. The guest comes last without padding, and its separating blank remains when it is
    // empty.
    const std::string expected = Sjis("[アルバム/歌手]") + "\r\n\r\n" + "01 " + Sjis("始まり") + Blanks(42) + " " +
        Sjis("03：25") + " " + Sjis("ゲスト") + "\r\n" + "02 " + std::string(48, 'L') + " " + Sjis("10：00") + " " +
        "\r\n" + "03 Say \"Hi\"" + Blanks(40) + " " + Sjis("00：59") + " B\r\n";
    EXPECT_EQ(dm::AlbumText(Sjis("アルバム"), Sjis("歌手"), SampleTracks()), expected);
}

TEST(AlbumCsv, TitleArtistThenTracks) {
    // Unlike the text form, the CSV keeps the 50-byte title whole.
    const std::string expected = "\"" + Sjis("アルバム") + "\"\r\n\"" + Sjis("歌手") + "\"\r\n" + "\"01\",\"" +
        Sjis("始まり") + "\",\"" + Sjis("03：25") + "\",\"" + Sjis("ゲスト") + "\"\r\n" + "\"02\",\"" +
        std::string(50, 'L') + "\",\"" + Sjis("10：00") + "\",\"\"\r\n" + "\"03\",\"Say \"Hi\"\",\"" + Sjis("00：59") +
        "\",\"B\"\r\n";
    EXPECT_EQ(dm::AlbumCsv(Sjis("アルバム"), Sjis("歌手"), SampleTracks()), expected);
    // Without texts or tracks the two heading lines are still written, each as an empty quoted
    // cell.
    EXPECT_EQ(dm::AlbumCsv("", "", {}), "\"\"\r\n\"\"\r\n");
}

TEST(Clipboard, ListRowLabelsInTableOrderWithEmptyCells) {
    const auto text = dm::ListClipboardText(ExampleList(), 0);
    // Empty cells keep their labels, so a copied row has ten lines however little is filled in.
    const std::vector<std::string> expected{"AlbumTitle: Abc", "Artist    : X",     "Category  : " + Sjis("ﾛｯｸ"),
                                            "TrackSize : 05",  "TotalTime : 41:07", "Place     : ",
                                            "Release   : ",    "Company   : ",      "Others    : ",
                                            "Url       : "};
    EXPECT_EQ(Lines(text), expected);
    // Rows count from 0, so index 1 is past the end of this one-row table and yields no text.
    EXPECT_EQ(dm::ListClipboardText(ExampleList(), 1), ""); // no such row
}

TEST(Clipboard, ResultRowCopiesSongButNotTrackNumber) {
    dm::ExportTable t;
    t.headers = {"", Sjis("曲名"), Sjis("アーティスト"), Sjis("TrNo."), Sjis("曲時間"), "DiscID"};
    t.rows.push_back({"", Sjis("歌"), "", "03", "04:05", "0A0B0C0D"});
    // The track number and DiscID are left out, while the empty artist still gets its line.
    const std::vector<std::string> expected{"MusicTitle: " + Sjis("歌"), "Artist    : ", "TrackTime : 04:05"};
    EXPECT_EQ(Lines(dm::ResultClipboardText(t, 0)), expected);
    // The list copy knows no song columns.
    EXPECT_EQ(Lines(dm::ListClipboardText(t, 0)), std::vector<std::string>{"Artist    : "});
}

TEST(ExportColumns, EveryHeaderRoundTripsAndLabelsAreTwelveCharacters) {
    const std::vector<const std::vector<dm::ColumnSpec>*> tables{
        &dm::ListTextColumns(),        &dm::ResultTextColumns(),       &dm::ListPrintColumns(),
        &dm::ResultPrintColumns(true), &dm::ResultPrintColumns(false), &dm::ListCsvColumns(),
        &dm::ResultCsvColumns(),       &dm::ListCopyLabels(),          &dm::ResultCopyLabels()};
    // Walks the column tables of the text, print, CSV and copy outputs, with the result print
    // table in both of its forms.
    for (const auto* table : tables)
        for (const auto& spec : *table) {
            EXPECT_FALSE(spec.header.empty());
            // A header that changed on the way to UTF-8 and back could no longer be matched or
            // shown as the same text.
            EXPECT_EQ(dm::Utf8ToSjis(dm::SjisToUtf8(spec.header)), spec.header);
            // Labels are optional; one that is present must be 12 bytes, colon and blank included,
            // so that the copied values line up.
            if (!spec.label.empty()) {
                EXPECT_EQ(spec.label.size(), 12u) << spec.label;
            }
        }
    EXPECT_EQ(dm::ResultTextColumns().size(), 13u);
    EXPECT_EQ(dm::ListCopyLabels().size(), 10u);
    // Index 9 is the last of the ten list fields, the address, whose shorter padding the list
    // tests above depend on.
    EXPECT_EQ(dm::SjisToUtf8(dm::ListTextColumns()[9].header), "ホームページＵＲＬ");
}

} // namespace

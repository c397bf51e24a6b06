// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/export_columns.h"

#include "core/sjis.h"

#include <initializer_list>

namespace dm {

namespace {

// Holds the column tables of the writers and matches them against a table's headers. Build turns
// UTF-8 literals into Shift-JIS specs, and the wider or narrower sets are derived from the basic
// ones by appending or by Except. Each set is a function-local static, built on first use and kept
// until the program ends, so references to it and label pointers taken from it stay valid.
// PickColumns then joins such a set to the headers actually present; the table, not the set,
// decides the order.
struct Entry {
    const char* header; // UTF-8
    std::size_t width;
    const char* label;
};

// A null label becomes empty text here, because a std::string must not be constructed from a null
// pointer.
std::vector<ColumnSpec> Build(std::initializer_list<Entry> entries) {
    std::vector<ColumnSpec> out;
    for (const auto& e : entries)
        out.push_back({Sjis(e.header), e.width, e.label ? e.label : ""});
    return out;
}

// Widths shared by the text writers and the prints.
constexpr std::size_t kTitle = 48, kArtist = 32, kCategory = 12, kTracks = 4, kTime = 8, kPlace = 10, kRelease = 6,
                      kCompany = 32, kRemarks = 48, kUrl = 64, kSong = 48, kTrackNo = 4, kTrackTime = 8;

// Drops the specs whose header is listed in `left` and keeps the order of the rest. The names are
// converted before comparing, as spec headers are already Shift-JIS; a name that matches nothing
// has no effect.
std::vector<ColumnSpec> Except(const std::vector<ColumnSpec>& all, std::initializer_list<const char*> left) {
    std::vector<ColumnSpec> out;
    for (const auto& spec : all) {
        bool keep = true;
        for (const char* h : left)
            keep = keep && spec.header != Sjis(h);
        if (keep)
            out.push_back(spec);
    }
    return out;
}

} // namespace

// The picks hold pointers into `known`, so it must outlive them and stay unmodified; a temporary
// vector would leave them dangling. Starting at 1 also makes an empty header list give no picks.
std::vector<ColumnPick> PickColumns(const std::vector<std::string>& headers, const std::vector<ColumnSpec>& known) {
    std::vector<ColumnPick> picks;
    for (std::size_t c = 1; c < headers.size(); ++c)
        for (const auto& spec : known)
            if (spec.header == headers[c]) {
                picks.push_back({c, spec.width, &spec.label});
                // The first matching spec wins, so a table column is picked at most once; two
                // table columns with the same header are both picked.
                break;
            }
    return picks;
}

const std::vector<ColumnSpec>& ListTextColumns() {
    static const auto v = Build({{"タイトル", kTitle, nullptr},
                                 {"アーティスト", kArtist, nullptr},
                                 {"カテゴリー", kCategory, nullptr},
                                 {"Tr", kTracks, nullptr},
                                 {"総時間", kTime, nullptr},
                                 {"ありか", kPlace, nullptr},
                                 {"リリース", kRelease, nullptr},
                                 {"発売元", kCompany, nullptr},
                                 {"備考", kRemarks, nullptr},
                                 {"ホームページＵＲＬ", kUrl, nullptr}});
    return v;
}

const std::vector<ColumnSpec>& ResultTextColumns() {
    static const auto v = [] {
        // A copy, so the song columns are added here without changing the list window's own set.
        auto cols = ListTextColumns();
        for (auto& c : Build({{"曲名", kSong, nullptr}, {"TrNo.", kTrackNo, nullptr}, {"曲時間", kTrackTime, nullptr}}))
            cols.push_back(std::move(c));
        return cols;
    }();
    return v;
}

// The print leaves out remarks and address; with a song-title column also
// location, release and label.
const std::vector<ColumnSpec>& ListPrintColumns() {
    static const auto v = Except(ListTextColumns(), {"備考", "ホームページＵＲＬ"});
    return v;
}

// Both sets are built on the first call, whichever is asked for. Each has eight columns: their
// fields take 152 bytes for albums and 164 for songs, before the blanks between them.
const std::vector<ColumnSpec>& ResultPrintColumns(bool hasSongTitle) {
    static const auto albums = Except(ResultTextColumns(), {"備考", "ホームページＵＲＬ", "曲名", "TrNo.", "曲時間"});
    static const auto songs =
        Except(ResultTextColumns(), {"備考", "ホームページＵＲＬ", "ありか", "リリース", "発売元"});
    return hasSongTitle ? songs : albums;
}

const std::vector<ColumnSpec>& ListCsvColumns() {
    // The same ten headers as the list text; CSV ignores the widths.
    return ListTextColumns();
}

const std::vector<ColumnSpec>& ResultCsvColumns() { return ResultTextColumns(); }

// Every label is padded to twelve bytes so the values line up. The order of entries here does not
// affect the copy, which follows the table: remarks stand before location only in this list.
const std::vector<ColumnSpec>& ListCopyLabels() {
    static const auto v = Build({{"タイトル", 0, "AlbumTitle: "},
                                 {"アーティスト", 0, "Artist    : "},
                                 {"カテゴリー", 0, "Category  : "},
                                 {"Tr", 0, "TrackSize : "},
                                 {"総時間", 0, "TotalTime : "},
                                 {"備考", 0, "Others    : "},
                                 {"ありか", 0, "Place     : "},
                                 {"リリース", 0, "Release   : "},
                                 {"発売元", 0, "Company   : "},
                                 {"ホームページＵＲＬ", 0, "Url       : "}});
    return v;
}

// The track number has no label here, so a result row is copied without it.
const std::vector<ColumnSpec>& ResultCopyLabels() {
    static const auto v = [] {
        auto cols = ListCopyLabels();
        for (auto& c : Build({{"曲名", 0, "MusicTitle: "}, {"曲時間", 0, "TrackTime : "}}))
            cols.push_back(std::move(c));
        return cols;
    }();
    return v;
}

const std::string& SongTitleHeader() {
    static const std::string h = Sjis("曲名");
    return h;
}

} // namespace dm

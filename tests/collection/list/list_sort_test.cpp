// SPDX-License-Identifier: GPL-3.0-or-later
// The list sort: keys, primary/secondary order, direction, stability.
#include "collection/list/list_sort.h"

#include "core/sjis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using dm::Sjis;
using dm::SortKey;

// Two columns ("A", "B") of rows given in UTF-8, plus a row id in column 3.
class SmallTable final : public dm::ListTable {
public:
    explicit SmallTable(std::vector<std::vector<std::string>> rows) {
        for (auto& r : rows) {
            for (auto& c : r)
                c = Sjis(c);
            m_rows.push_back(std::move(r));
        }
    }
    int ColumnCount() const override { return 4; }
    std::string Header(int c) const override { return c == 1 ? "A" : c == 2 ? "B" : c == 3 ? "Id" : ""; }
    std::size_t RowCount() const override { return m_rows.size(); }
    std::string Cell(std::size_t r, int c) const override {
        return r < m_rows.size() && c >= 1 && c <= 3 ? m_rows[r][std::size_t(c - 1)] : "";
    }
    void Reorder(const std::vector<std::size_t>& order) override {
        std::vector<std::vector<std::string>> rows;
        for (auto i : order)
            rows.push_back(m_rows[i]);
        m_rows = rows;
    }
    std::string ids() const {
        std::string s;
        for (const auto& r : m_rows)
            s += r[2];
        return s;
    }

private:
    std::vector<std::vector<std::string>> m_rows;
};

TEST(SortKey, FoldsKanaWidthAndCaseTrimsBlanks) {
    struct Case {
        const char* a;
        const char* b;
    } same[] = {
        {"ｶﾞｲﾄﾞ", "ガイド"}, {"ガイド", "がいど"},  {"ＡＢＣ", "abc"}, {"ABC", "abc"},
        {"  Abc\t", "abc"},  {"　ＡＢＣ　", "abc"}, {"１２３", "123"},
    };
    for (const auto& c : same)
        EXPECT_EQ(SortKey(Sjis(c.a)), SortKey(Sjis(c.b))) << c.a << " / " << c.b;
    EXPECT_NE(SortKey(Sjis("ガイド")), SortKey(Sjis("カイト")));
}

TEST(SortKey, DoubleByteTrailInLetterRangeIsNotLowered) {
    // The trail byte 'A' of 0x8C41 must not become 'a' (0x8C61 is
    // another character).
    const std::string kanji = "\x8C\x41";
    EXPECT_EQ(SortKey(kanji), kanji);
}

TEST(SortRows, PrimaryThenSecondaryUnsignedAscending) {
    SmallTable t({{"b", "2", "1"}, {"a", "9", "2"}, {"b", "1", "3"}, {"ｱ", "1", "4"}, {"ab", "1", "5"}});
    dm::SortRows(t, 1, 2, false);
    // "a" < "ab" (prefix first) < "b"; half-width kana (0xB1) after ASCII.
    EXPECT_EQ(t.ids(), "25314");
}

TEST(SortRows, DescendingReversesBothKeysAndEqualRowsKeepTheirOrder) {
    SmallTable t({{"x", "1", "1"}, {"y", "1", "2"}, {"x", "2", "3"}, {"x", "1", "4"}, {"ｙ", "1", "5"}});
    dm::SortRows(t, 1, 2, true);
    EXPECT_EQ(t.ids(), "25314");
    dm::SortRows(t, 1, 2, false);
    EXPECT_EQ(t.ids(), "14325");
}

TEST(SortRows, KeysLongerThanEightBytesCompareInFull) {
    // Keys alike in their first eight bytes differ later, are a prefix of
    // one another, or are equal once folded and trimmed.
    const std::vector<std::vector<std::string>> rows = {
        {"abcdefghij", "2", "1"},  {"abcdefgh", "1", "2"}, {"abcdefghi", "1", "3"},
        {"ABCDEFGHIJ ", "1", "4"}, {"abcdefg", "1", "5"},  {"ａｂｃｄｅｆｇｈｉｊ", "2", "6"},
        {"abcdefghiz", "0", "7"},
    };
    SmallTable up(rows);
    dm::SortRows(up, 1, 2, false);
    EXPECT_EQ(up.ids(), "5234167");
    SmallTable down(rows);
    dm::SortRows(down, 1, 2, true);
    EXPECT_EQ(down.ids(), "7164325");
}

TEST(SortRows, MissingSecondaryColumnSortsByPrimaryOnly) {
    SmallTable t({{"b", "1", "1"}, {"a", "2", "2"}, {"a", "1", "3"}});
    dm::SortRows(t, 1, -1, false);
    EXPECT_EQ(t.ids(), "231");
}

// Cells shown from shared memory, as the search's song rows show their
// album's texts: rows that point at one text share one key.
class SharedTextTable final : public dm::ListTable {
public:
    SharedTextTable(std::vector<std::string> texts, std::vector<std::pair<int, int>> rows)
        : m_texts(std::move(texts)), m_rows(std::move(rows)) {
        for (auto& t : m_texts)
            t = Sjis(t);
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            m_ids.push_back(i);
    }
    int ColumnCount() const override { return 3; }
    std::string Header(int) const override { return {}; }
    std::size_t RowCount() const override { return m_rows.size(); }
    std::string Cell(std::size_t r, int c) const override { return std::string(CellView(r, c).value_or("")); }
    std::optional<std::string_view> CellView(std::size_t r, int c) const override {
        if (r >= m_rows.size() || c < 1 || c > 2)
            return std::nullopt;
        return std::string_view(m_texts[std::size_t(c == 1 ? m_rows[r].first : m_rows[r].second)]);
    }
    void Reorder(const std::vector<std::size_t>& order) override {
        std::vector<std::pair<int, int>> rows;
        std::vector<std::size_t> ids;
        for (auto i : order) {
            rows.push_back(m_rows[i]);
            ids.push_back(m_ids[i]);
        }
        m_rows = rows;
        m_ids = ids;
    }
    const std::vector<std::size_t>& ids() const { return m_ids; }

private:
    std::vector<std::string> m_texts;
    std::vector<std::pair<int, int>> m_rows;
    std::vector<std::size_t> m_ids;
};

TEST(SortRows, OrderEqualsComparingTheKeysAsText) {
    // Equal once folded (width, case, blanks), prefixes, long common heads,
    // bytes above 0x7F, double-byte trails in the letter range, empty.
    const std::vector<std::string> texts = {
        "abc", "ABC ",   "ａｂｃ", "ab", "abcdefghij", "abcdefghi", "abcdefghiJ", "",        " ",          "ｱ",
        "ア",  "ソ",     "表",     "ー", "abcdefgh",   "zz",        "\\",         "~",       "abcdefghiz", "ABCDEFGHIJ",
        "ﾛｯｸ", "ロック", "ろっく", "1",  "10",         "9",         "abc",        "ａｂｃ ",
    };
    std::vector<std::pair<int, int>> rows;
    const int n = int(texts.size());
    // Runs of rows sharing a primary text, then the same texts again
    // from other entries: equal keys from separate memory.
    for (int i = 0; i < 3 * n; ++i)
        rows.push_back({(i / 3) % n, (i * 7 + 3) % n});
    for (bool descending : {false, true}) {
        SharedTextTable t(texts, rows);
        dm::SortRows(t, 1, 2, descending);
        std::vector<std::size_t> want(rows.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            want[i] = i;
        const auto key = [&](std::size_t r, bool first) {
            return SortKey(Sjis(texts[std::size_t(first ? rows[r].first : rows[r].second)]));
        };
        std::stable_sort(want.begin(), want.end(), [&](std::size_t a, std::size_t b) {
            if (descending)
                std::swap(a, b);
            const std::string pa = key(a, true), pb = key(b, true);
            if (pa != pb)
                return std::string_view(pa) < std::string_view(pb);
            return key(a, false) < key(b, false);
        });
        EXPECT_EQ(t.ids(), want) << (descending ? "descending" : "ascending");
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Track rows carried by a drag: any stored bytes survive, other bytes are
// refused whole.
#include "core/sjis.h"
#include "core/track_rows_payload.h"

#include <gtest/gtest.h>

using namespace dm;

TEST(TrackRowsPayload, RoundTripKeepsEveryByte) {
    const std::vector<TrackRow> rows = {
        {Sjis("曲名"), "01", Sjis("03：25"), Sjis("ｹﾞｽﾄ")},
        {std::string("a:1\n\0\x88", 6), "02", "", ""},
        {"", "", "", std::string(255, 'x')},
    };
    const std::string bytes = EncodeTrackRows(rows);
    EXPECT_EQ(bytes.substr(0, 6), "DMTR1\n");
    const auto back = DecodeTrackRows(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*back)[i].title, rows[i].title);
        EXPECT_EQ((*back)[i].number, rows[i].number);
        EXPECT_EQ((*back)[i].length, rows[i].length);
        EXPECT_EQ((*back)[i].subArtist, rows[i].subArtist);
    }
    EXPECT_EQ(DecodeTrackRows("DMTR1\n")->size(), 0u);
}

TEST(TrackRowsPayload, RefusesWhatIsNotAPayload) {
    const std::string good = EncodeTrackRows({{"t", "01", "x", "s"}});
    const std::string bad[] = {
        "",
        "DMTR2\n1:t2:011:x1:s",
        good.substr(0, good.size() - 1), // last field cut short
        "DMTR1\n1:t2:011:x", // a row without its fourth field
        "DMTR1\n1:t2:011:x1", // no colon
        "DMTR1\n:t2:011:x1:s", // no count
        "DMTR1\n-1:t2:011:x1:s",
        "DMTR1\n01:t2:011:x1:s", // a count with a leading zero
        "DMTR1\n9999:t", // longer than any field
        "DMTR1\n256:" + std::string(256, 'x') + "0:0:0:",
        "DMTR1\n99999999999999999999999:",
    };
    for (const auto& b : bad)
        EXPECT_FALSE(DecodeTrackRows(b)) << b;

    std::string many = "DMTR1\n";
    for (std::size_t i = 0; i <= kMaxPayloadRows; ++i)
        many += "0:0:0:0:";
    EXPECT_FALSE(DecodeTrackRows(many));
}

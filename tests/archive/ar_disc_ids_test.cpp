// SPDX-License-Identifier: GPL-3.0-or-later
// The disc's AccurateRip ids and address, from real tables of contents
// whose database requests are on record.
#include "ar_data.h"
#include "archive/ar_disc_ids.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace dm {
namespace {

// {"offset-list": [150, ...], "sectors": N}: track starts and the lead-out,
// absolute frames.
DiscLayout LayoutFromTocFile(const std::string& path) {
    const std::string text = dmtest::TempDir::Read(path);
    DiscLayout layout;
    const std::size_t list = text.find("\"offset-list\"");
    const std::size_t close = text.find(']', list);
    const std::string numbers = text.substr(list, close - list);
    const std::regex number("[0-9]+");
    for (auto it = std::sregex_iterator(numbers.begin(), numbers.end(), number); it != std::sregex_iterator(); ++it)
        layout.tracks.push_back({std::stoll(it->str()), true, 0});
    std::smatch m;
    std::regex_search(text, m, std::regex("\"sectors\":\\s*([0-9]+)"));
    layout.leadOut = std::stoll(m[1].str());
    return layout;
}

struct Case {
    const char* tocFile;
    const char* expectedPath;
};

class RecordedRequests : public ::testing::TestWithParam<Case> {};

TEST_P(RecordedRequests, GiveTheRequestedAddress) {
    SKIP_WITHOUT_AR_DATA(GetParam().tocFile);
    const auto ids = ComputeArDiscIds(LayoutFromTocFile(dmtest::ArData(GetParam().tocFile)));
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->Path(), GetParam().expectedPath);
}

INSTANTIATE_TEST_SUITE_P(
    ArIds, RecordedRequests,
    ::testing::Values(Case{"arver/research/aguas_toc.txt", "0/b/1/dBAR-005-0004e1b0-00166bf7-43052505.bin"},
                      Case{"arver/research/stories_toc.txt", "5/9/5/dBAR-013-00179595-00eeb57f-b30c7c0d.bin"}));

TEST(ArDiscIds, DataTrackIsLeftOutOfTheSums) {
    // An enhanced CD: 2 audio tracks, then a data track in a later session.
    DiscLayout audioOnly;
    audioOnly.tracks = {{150, true, 0}, {20150, true, 0}};
    audioOnly.leadOut = 60000;
    DiscLayout enhanced = audioOnly;
    enhanced.tracks.push_back({50000, false, 0});
    const auto a = ComputeArDiscIds(audioOnly);
    const auto e = ComputeArDiscIds(enhanced);
    ASSERT_TRUE(a && e);
    EXPECT_EQ(e->audioTracks, 2);
    EXPECT_EQ(e->id1, a->id1);
    EXPECT_EQ(e->id2, a->id2);
    EXPECT_NE(e->cddb, a->cddb); // the freedb id counts every track
    EXPECT_EQ(a->id1, 0u + 20000u + 59850u);
    EXPECT_EQ(a->id2, 1u * 1 + 20000u * 2 + 59850u * 3);
}

TEST(ArDiscIds, NoneWithoutAudio) {
    DiscLayout data;
    data.tracks = {{150, false, 0}};
    data.leadOut = 1000;
    EXPECT_FALSE(ComputeArDiscIds(data));
}

} // namespace
} // namespace dm

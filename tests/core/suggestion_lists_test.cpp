// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/collection_store.h"
#include "core/sjis.h"

#include "core/store_fixture.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

namespace {

// Checks the artist and location suggestions that BuildSuggestionLists gathers from a folder of
// albums. Put stores one-track albums that differ only in the fields the lists are made from, and
// Artists reduces a result to its names. The main test fills one folder and queries it once for
// each Foreign value; the other covers a folder that does not exist.
void Put(const std::string& folder, uint32_t id, int foreign, const std::string& artist, const std::string& reading,
         const std::string& category, const std::string& location) {
    AlbumRecord a = MakeAlbum(id, 100000, {100000});
    a.Foreign = uint8_t(foreign);
    a.Artist.Set(artist);
    a.ArtistReading.Set(reading);
    a.Category.Set(category);
    a.Location.Set(location);
    // A failed ASSERT leaves only this helper: the calling test is marked failed but goes on.
    ASSERT_TRUE(WriteAlbum(folder, a, MakeTracks({100000}), true, true));
}

std::vector<std::string> Artists(const std::vector<ArtistEntry>& v) {
    std::vector<std::string> out;
    for (const auto& e : v)
        out.push_back(e.artist.Str());
    return out;
}

} // namespace

TEST(SuggestionLists, DedupSortAndFirstAlbumSuppliesReading) {
    TempDir dir;
    // Enumeration order is by file name: 00000001 first.
    Put(dir.path(), 1, 0, "Zard ", Sjis("ｻﾞｰﾄﾞ"), Sjis("ﾎﾟｯﾌﾟｽ"), "Shelf A");
    // Matches album 1 but for case and trailing spaces, so artist and location both merge; its
    // different reading and category must lose.
    Put(dir.path(), 2, 0, "ZARD", Sjis("ｾﾞｰﾄﾞ"), Sjis("ﾛｯｸ"), "shelf a ");
    // The artist is left out of the suggestions, yet the location "Box" is still offered.
    Put(dir.path(), 3, 0, "Various Artists", "", "", "Box");
    Put(dir.path(), 4, 0, "alfee", Sjis("アルフィー"), Sjis("ﾛｯｸ"), "");
    Put(dir.path(), 5, 1, "Beatles", "", "rock", "Western shelf");
    Put(dir.path(), 6, 0, "   ", "", "", "");

    std::vector<ArtistEntry> artists;
    std::vector<LocationEntry> locations;
    ASSERT_EQ(BuildSuggestionLists(dir.path(), 0, artists, locations), 0);
    // Sorted by the lower-cased key ("alfee" < "zard"); "Zard " and "ZARD"
    // are one artist, spelled and read as the album enumerated first.
    EXPECT_EQ(Artists(artists), (std::vector<std::string>{"alfee", "Zard"}));
    ASSERT_EQ(artists.size(), 2u);
    EXPECT_EQ(artists[0].reading.Str(), "") << "a full-width reading is not offered";
    EXPECT_EQ(artists[1].reading.Str(), Sjis("ｻﾞｰﾄﾞ"));
    EXPECT_EQ(artists[1].category.Str(), Sjis("ﾎﾟｯﾌﾟｽ"));

    std::vector<std::string> locs;
    for (const auto& l : locations)
        locs.push_back(l.location.Str());
    // "Western shelf" belongs to the Foreign album: the second argument filters artists, not
    // locations.
    EXPECT_EQ(locs, (std::vector<std::string>{"Box", "Shelf A", "Western shelf"}));

    // The filled vectors are passed in again, so finding only "Beatles" shows that old entries are
    // dropped.
    ASSERT_EQ(BuildSuggestionLists(dir.path(), 1, artists, locations), 0);
    EXPECT_EQ(Artists(artists), (std::vector<std::string>{"Beatles"}));
}

TEST(SuggestionLists, EmptyOrMissingFolderGivesEmptyLists) {
    // Three entries to start with, so that empty lists afterwards prove they were cleared.
    std::vector<ArtistEntry> artists(3);
    std::vector<LocationEntry> locations(3);
    EXPECT_EQ(BuildSuggestionLists("/nonexistent-discmind/", 0, artists, locations), 0);
    EXPECT_TRUE(artists.empty());
    EXPECT_TRUE(locations.empty());
}

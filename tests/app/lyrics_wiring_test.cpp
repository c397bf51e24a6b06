// SPDX-License-Identifier: GPL-3.0-or-later
// The player's and the property windows' attachments through the program
// state: the open flag, the remembered size, the mark from the disc's TOC.
#include "app/discmind/lyrics_wiring.h"
#include "core/sjis.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace dm {
namespace {

TEST(LyricsWiring, PlayerTrackMarksByItsStoredLengthAndStart) {
    dmtest::TempDir dir;
    ProgramState state;
    state.settings.AttachFolder = dir.str();
    state.settings.option.AttachType = 1;
    state.settings.option.AttachBmp = true;
    PlayerState& p = state.player;
    p.CurrentAlbum.DiscID = 0x0A1B2C03;
    p.CurrentAlbum.FileName = "0A1B2C03";
    p.toc.starts = {2000, 102000};
    p.toc.lengths = {100000, 200000};
    for (int32_t ms : {100000, 200000}) {
        TrackRecord t = EmptyTrack();
        t.Length = ms;
        p.CurrentTracks.push_back(t);
    }
    std::filesystem::create_directory(dir.file("0A1B2C03"));
    std::string text;
    for (int i = 0; i < 19; ++i)
        text += Sjis("行") + std::to_string(i) + "\r\n";
    dmtest::TempDir::Write(dir.file("0A1B2C03/02.TXT"), text);

    LyricsWiring lyrics(state, nullptr);
    EXPECT_FALSE(lyrics.Open(1, SjisText::FromUtf8("一")));
    EXPECT_FALSE(state.windowOpen[wfLyrics]);
    ASSERT_TRUE(lyrics.Open(2, SjisText::FromUtf8("二")));
    EXPECT_TRUE(state.windowOpen[wfLyrics]);
    auto* list = lyrics.Viewer().ShownWindow()->findChild<QListWidget*>("LsvWords");
    EXPECT_EQ(list->item(3)->text(), QString::fromUtf8("行3"));
    lyrics.Update(2, 102000 + 180000);
    EXPECT_EQ(lyrics.Viewer().ShownWindow()->MarkedRow(), 18);
    lyrics.Update(0, 0);
    EXPECT_EQ(lyrics.Viewer().ShownWindow()->MarkedRow(), -1);

    // A property window's album with the same disc but another base name.
    std::filesystem::create_directory(dir.file("0A1B2C03_2"));
    dmtest::TempDir::Write(dir.file("0A1B2C03_2/01.TXT"), "other\n");
    AlbumRecord other = p.CurrentAlbum;
    other.FileName = "0A1B2C03_2";
    EXPECT_FALSE(lyrics.OpenForAlbum(other, 0, "x"));
    ASSERT_TRUE(lyrics.OpenForAlbum(other, 1, Sjis("別")));
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("other"));
    EXPECT_EQ(lyrics.Viewer().ShownWindow()->windowTitle(), QString::fromUtf8("別"));

    lyrics.Viewer().ShownWindow()->resize(500, 350);
    lyrics.Viewer().Close();
    QApplication::processEvents();
    EXPECT_FALSE(state.windowOpen[wfLyrics]);
    EXPECT_EQ(state.lyricsHeight, 350);
    EXPECT_EQ(state.lyricsWidth, 500);
}

} // namespace
} // namespace dm

// SPDX-License-Identifier: GPL-3.0-or-later
// The lyrics window as ShowAttachment drives it: which file shows, the
// remembered size, the position mark.
#include "core/sjis.h"
#include "media/ui/attachment_viewer.h"
#include "media/ui/lyrics_window.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace dm {
namespace {

// Drives a real viewer against a temporary album folder and checks the window it opens. The
// fixture writes the attachments, and Show picks one by track and preference. The viewer shares
// the fixture's height and width, which hold the remembered text size, and reports opening and
// closing through a callback into openFlag. Closing a resized text updates that size; closing a
// picture leaves it alone.
constexpr uint32_t kDisc = 0x0A1B2C03;
const std::string kBase = "0A1B2C03";

class AttachmentViewerTest : public ::testing::Test {
protected:
    // The viewer changes height and width in place, which is how the tests see the remembered
    // size.
    AttachmentViewerTest() : viewer(nullptr, height, width, [this](bool open) { openFlag = open; }) {
        std::filesystem::create_directory(dir.file(kBase));
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.save(QString::fromStdString(dir.file(kBase + "/01.JPG")), "JPG");
        std::string text;
        // Nineteen lines, so on a 200,000 ms track each line lasts 10,000 ms of the first 95 %.
        for (int i = 0; i < 19; ++i)
            text += "line " + std::to_string(i) + "\r\n";
        dmtest::TempDir::Write(dir.file(kBase + "/01.TXT"), text);
        // Track 2 has only a text, so it shows the same file whatever the picture preference.
        dmtest::TempDir::Write(dir.file(kBase + "/02.TXT"), Sjis("歌詞\r\n"));
    }

    bool Show(int track, bool preferPicture, int textKind = 1) {
        return viewer.ShowAttachment(dir.str(), kDisc, kBase, preferPicture, textKind, SjisText::FromUtf8("曲"), track);
    }
    // Needs an open window. The list is looked up on each call, so no pointer is kept across a
    // close.
    QListWidget* list() { return viewer.ShownWindow()->findChild<QListWidget*>("LsvWords"); }
    void CloseWindow() {
        viewer.Close();
        // Lets Qt handle queued events before a test looks at the flag, the window or the sizes.
        QApplication::processEvents();
    }

    dmtest::TempDir dir;
    int height = 400;
    int width = 480;
    bool openFlag = false;
    // Declared last: it is built after the values it is given and destroyed before them, so a
    // callback during its destruction still finds openFlag alive.
    AttachmentViewer viewer;
};

TEST_F(AttachmentViewerTest, PictureOpensAtItsSizeAndTheNextTextAtTheStartSize) {
    ASSERT_TRUE(Show(1, true));
    EXPECT_TRUE(openFlag);
    EXPECT_TRUE(viewer.ShownWindow()->ShowsPicture());
    EXPECT_EQ(viewer.ShownWindow()->size(), QSize(640, 480));
    EXPECT_EQ(viewer.ShownWindow()->windowTitle(), QString::fromUtf8("曲"));
    CloseWindow();
    EXPECT_FALSE(openFlag);
    EXPECT_EQ(viewer.ShownWindow(), nullptr);
    // The 640 x 480 of the picture must not replace the remembered text size.
    EXPECT_EQ(height, 400);
    EXPECT_EQ(width, 480);
    ASSERT_TRUE(Show(1, false));
    EXPECT_FALSE(viewer.ShownWindow()->ShowsPicture());
    EXPECT_EQ(viewer.ShownWindow()->size(), QSize(480, 400));
    // The CR LF after the last line adds no twentieth row.
    EXPECT_EQ(list()->count(), 19);
}

TEST_F(AttachmentViewerTest, AResizedTextIsRememberedForTheNextText) {
    ASSERT_TRUE(Show(2, true));
    EXPECT_EQ(list()->item(0)->text(), QString::fromUtf8("歌詞"));
    viewer.ShownWindow()->resize(600, 300);
    CloseWindow();
    EXPECT_EQ(height, 300);
    EXPECT_EQ(width, 600);
    ASSERT_TRUE(Show(2, true));
    EXPECT_EQ(viewer.ShownWindow()->size(), QSize(600, 300));
    // A picture in the same window, then a text again: the text's size.
    ASSERT_TRUE(Show(1, true));
    ASSERT_TRUE(Show(2, true));
    // The window was 640 x 480 for the picture in between, yet the text returns to its own size.
    EXPECT_EQ(viewer.ShownWindow()->size(), QSize(600, 300));
}

TEST_F(AttachmentViewerTest, NothingShownLeavesTheWindowAsItWas) {
    EXPECT_FALSE(Show(3, true));
    EXPECT_FALSE(openFlag);
    ASSERT_TRUE(Show(2, false));
    // A picture that does not decode, and a folder entry named like a text.
    dmtest::TempDir::Write(dir.file(kBase + "/04.JPG"), "not a picture");
    std::filesystem::create_directory(dir.file(kBase + "/05.TXT"));
    EXPECT_FALSE(Show(4, true));
    EXPECT_FALSE(Show(5, true));
    // Both failed calls leave track 2's text on show instead of emptying or closing the window.
    EXPECT_FALSE(viewer.ShownWindow()->ShowsPicture());
    EXPECT_EQ(list()->item(0)->text(), QString::fromUtf8("歌詞"));
}

TEST_F(AttachmentViewerTest, LyricsMarkFollowsThePositionOfItsOwnTrackOnly) {
    ASSERT_TRUE(Show(1, false));
    const int32_t start = 2000, length = 200000;
    viewer.MarkLyricsLine(kDisc, 1, 1, length, start, start + 185000);
    EXPECT_EQ(viewer.ShownWindow()->MarkedRow(), 18);
    EXPECT_EQ(list()->currentRow(), 18);
    // 195,000 ms lies past the 95 % point, so the last row keeps its mark.
    viewer.MarkLyricsLine(kDisc, 1, 1, length, start, start + 195000);
    EXPECT_EQ(viewer.ShownWindow()->MarkedRow(), 18);
    viewer.ClearLyricsMark();
    EXPECT_EQ(viewer.ShownWindow()->MarkedRow(), -1);
    viewer.MarkLyricsLine(kDisc, 1, 1, length, start, start + 5000);
    EXPECT_EQ(viewer.ShownWindow()->MarkedRow(), 0);
    viewer.MarkLyricsLine(kDisc, 2, 1, length, start, start + 5000); // another track plays
    EXPECT_EQ(viewer.ShownWindow()->MarkedRow(), -1);
}

TEST_F(AttachmentViewerTest, PlainTextShowsNoMark) {
    ASSERT_TRUE(Show(1, false, 0));
    viewer.MarkLyricsLine(kDisc, 1, 0, 200000, 2000, 50000);
    // The kind given when the text was opened decides: it was 0, so passing 1 now brings no mark.
    // For lyrics, 48,000 ms into the track would be row 4.
    viewer.MarkLyricsLine(kDisc, 1, 1, 200000, 2000, 50000); // the setting changed meanwhile
    EXPECT_EQ(viewer.ShownWindow()->MarkedRow(), -1);
}

} // namespace
} // namespace dm

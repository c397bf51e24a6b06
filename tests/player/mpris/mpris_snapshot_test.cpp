// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop's media controls are told, taken from the engine as the
// player window shows it: the metadata of the shown track, and what can be
// done now by the window's own buttons in each mode.
#include "player/mpris/mpris_snapshot.h"

#include "core/file_io.h"
#include "player/engine/engine_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dm;
using namespace dmtest;

namespace {

// Puts simulated discs and button clicks into an EngineHarness and turns the resulting state into
// an MprisSnapshot, whose fields are compared with what the player shows. A snapshot is fixed at
// the moment it is taken, so a test takes a new one after each change. ChangedPlayerProperties
// compares two of them and returns the names of the properties that differ, and Has searches that
// list.
MprisSnapshot Snap(EngineHarness& h, bool controllable = true) {
    return TakeMprisSnapshot(h.state, h.settings.CollectionFolder, h.engine(), controllable);
}

bool Has(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

TEST(MprisSnapshot, AKnownAlbumGivesTheShownTrackAndItsPicture) {
    EngineHarness h;
    h.Insert(EvenDisc(3, 60));
    const std::string base = h.StoreAlbum(h.disc, "Blue Album");
    // The picture takes the base name that StoreAlbum returned and is in place before the first
    // tick, so artUrl can be checked against the same path.
    WriteBytes(h.settings.CollectionFolder + base + ".JPG", std::string("\xFF\xD8\xFF\xD9", 4));
    h.Tick();
    MprisSnapshot m = Snap(h);
    EXPECT_EQ(m.track, 1);
    EXPECT_EQ(m.TrackId(), "/org/mpris/MediaPlayer2/Track/1");
    EXPECT_EQ(m.title, "Track 1");
    EXPECT_EQ(m.album, "Blue Album");
    // The cast widens the value before it is multiplied: in 32 bits, a track of more than
    // 2,147,483 ms, just under 36 minutes, would overflow as microseconds.
    EXPECT_EQ(m.lengthUs, int64_t(h.state.Stored(1)) * 1000);
    EXPECT_EQ(m.artUrl, FileUrl(h.settings.CollectionFolder + base + ".JPG"));
    EXPECT_EQ(m.playbackStatus, "Stopped");

    h.engine().PlayClick();
    h.engine().NextClick();
    const MprisSnapshot after = Snap(h);
    EXPECT_EQ(after.track, 2);
    EXPECT_EQ(after.playbackStatus, "Playing");
    // Starting play and going from track 1 to track 2 changes three things at once: the metadata,
    // the status, and the previous button, which track 1 does not offer.
    const auto changed = ChangedPlayerProperties(m, after);
    EXPECT_TRUE(Has(changed, "Metadata"));
    EXPECT_TRUE(Has(changed, "PlaybackStatus"));
    EXPECT_TRUE(Has(changed, "CanGoPrevious"));
    EXPECT_FALSE(Has(changed, "Shuffle"));
    // Comparing a snapshot with itself must report nothing, so an unchanged player has no change
    // to announce.
    EXPECT_TRUE(ChangedPlayerProperties(after, after).empty());
}

TEST(MprisSnapshot, NoDiscIsNoTrackAndNothingToDo) {
    EngineHarness h;
    h.Tick();
    const MprisSnapshot m = Snap(h);
    EXPECT_EQ(m.TrackId(), "/org/mpris/MediaPlayer2/TrackList/NoTrack");
    EXPECT_FALSE(m.canPlay || m.canPause || m.canGoNext || m.canGoPrevious || m.canSeek);
}

TEST(MprisSnapshot, ADiscWithoutMusicCannotBePlayed) {
    EngineHarness h;
    SimDisc d = EvenDisc(1, 60);
    // The only track is marked as data, which leaves a disc that is present but has nothing to
    // play.
    d.dataTracks = {1};
    h.Insert(d);
    h.Tick();
    EXPECT_FALSE(Snap(h).canPlay);
}

TEST(MprisSnapshot, TheControlsFollowTheButtonsOfTheMode) {
    EngineHarness h;
    h.Insert(EvenDisc(4, 60));
    h.Tick();
    h.engine().PlayClick();
    MprisSnapshot normal = Snap(h);
    EXPECT_TRUE(normal.canGoNext && normal.canPause && normal.canSeek);
    EXPECT_FALSE(normal.canGoPrevious); // on the first track
    EXPECT_FALSE(normal.shuffle);

    // Intro disables previous and next and the marker.
    h.engine().EnterMode(PlayMode::Intro);
    const MprisSnapshot intro = Snap(h);
    EXPECT_FALSE(intro.canGoNext);
    EXPECT_FALSE(intro.canSeek);

    h.engine().EnterMode(PlayMode::Random);
    EXPECT_TRUE(Snap(h).shuffle);

    // A player held busy takes nothing.
    const MprisSnapshot busy = Snap(h, false);
    EXPECT_FALSE(busy.canPlay || busy.canPause || busy.canGoNext || busy.canSeek);
    // MPRIS treats CanControl as a lasting trait of the player, so a busy moment shows in the
    // other flags and leaves this one true.
    EXPECT_TRUE(busy.canControl);
}

TEST(MprisSnapshot, RepeatIsTheLoopStatus) {
    EngineHarness h;
    h.Insert(EvenDisc(2, 60));
    h.Tick();
    EXPECT_EQ(Snap(h).loopStatus, "None");
    h.engine().RepeatPress();
    h.engine().RepeatRelease();
    EXPECT_EQ(Snap(h).loopStatus, "Playlist");
    h.engine().EnterMode(PlayMode::Once);
    // Repeat may be on or off after the change of mode. Pressing only when it is off leaves it on
    // either way, where an unconditional press could switch it off.
    if (!h.state.RepeatOn) {
        h.engine().RepeatPress();
        h.engine().RepeatRelease();
    }
    EXPECT_EQ(Snap(h).loopStatus, "Track");
}

TEST(MprisSnapshot, FileUrlsEscapeWhatIsNotPlain) {
    // Slashes stay as separators, while the space becomes %20 and the number sign %23; left as it
    // is, the number sign would begin a URL fragment.
    EXPECT_EQ(FileUrl("/home/a b/CD#1/x.JPG"), "file:///home/a%20b/CD%231/x.JPG");
    // Each UTF-8 byte is escaped on its own, so this one character gives the three groups E9, 9F
    // and B3.
    EXPECT_EQ(FileUrl("/音"), "file:///%E9%9F%B3");
}

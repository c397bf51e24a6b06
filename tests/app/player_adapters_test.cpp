// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup adapter on the player state, the application's flags, and
// changes made to the album while the editor is open.
#include "app/discmind/player_disc_lookup.h"
#include "collection/editor/editor_fixture.h"
#include "online/server_lookup.h"
#include "player/engine/player_state.h"

using namespace dm;
using namespace dmtest;

namespace {

// Records what the player state looked like during the lookup.
class RecordingLookup : public ServerLookup {
public:
    // Holds a reference, not a copy, so the PlayerState has to outlive this object and Lookup sees
    // its values at the moment of the call.
    explicit RecordingLookup(const PlayerState& s) : player(s) {}
    bool Lookup(DriveDisc disc) override {
        // Sampled here because the adapter has cleared TimerBusy again by the time the test can
        // look at the state.
        busyDuring = player.TimerBusy;
        modeDuring = player.playMode;
        disc.CurrentAlbum.Title = "Found";
        disc.AlbumKnown = true;
        return found;
    }
    const PlayerState& player;
    bool found = true;
    bool busyDuring = false;
    PlayMode modeDuring = PlayMode::Normal;
};

} // namespace

TEST(PlayerDiscLookup, LeavesShuffledModesAndHoldsTheTimer) {
    for (PlayMode mode : {PlayMode::Random, PlayMode::Program, PlayMode::Intro}) {
        PlayerState state;
        state.playMode = mode;
        RecordingLookup server(state);
        PlayerDiscLookup lookup(state, server, [&] { state.playMode = PlayMode::Normal; });
        EXPECT_TRUE(lookup.LookUpCurrentDisc());
        EXPECT_TRUE(server.busyDuring);
        EXPECT_FALSE(state.TimerBusy);
        // In this test the callback is what sets Normal. Random and Program therefore show that it
        // ran before the server was asked, and Intro that it had not run for that mode.
        EXPECT_EQ(server.modeDuring, mode == PlayMode::Intro ? PlayMode::Intro : PlayMode::Normal);
    }
}

TEST_F(EditorTest, ModifiedFlagIsMirroredForShutdown) {
    InsertDisc(1);
    bool shared = false;
    EditorEnv env = Env();
    // The editor writes its modified state through this pointer, so the bool is declared before
    // the editor and outlives it.
    env.modifiedFlag = &shared;
    AlbumEditor e(env);
    e.LoadFromPlayer(EditorMode::AddJapanese);
    e.Shown();
    EXPECT_FALSE(shared);
    e.SetText(Field::ReleaseYear, "1");
    EXPECT_TRUE(shared);
    EXPECT_TRUE(e.RequestClose()); // the fake answers OK
    EXPECT_FALSE(shared);
}

TEST_F(EditorTest, RekeyedAlbumTakesTheNewIdentifierAndName) {
    InsertDisc(1);
    host.known = true;
    host.album.FileName = "0000ABCD";
    host.album.DiscID = 0x0000ABCD;
    host.album.Sending = ssBlocked;
    AlbumEditor& e = Open(EditorMode::Correct);
    host.album.DiscID = kDiscId; // the recognition re-keyed the disc
    host.album.FileName = "7A0C3E0C";
    e.Rekey(0x1111, kDiscId, ssUnsent); // another album: nothing
    EXPECT_EQ(uint32_t(e.Album().DiscID), 0x0000ABCDu);
    e.Rekey(0x0000ABCD, kDiscId, ssBlocked);
    EXPECT_EQ(uint32_t(e.Album().DiscID), kDiscId);
    EXPECT_EQ(e.Album().FileName.Str(), "7A0C3E0C");
    EXPECT_EQ(e.Album().Sending, ssBlocked);

    e.ForgetFileName("7A0C3E0C_2");
    EXPECT_EQ(e.Album().FileName.Str(), "7A0C3E0C");
    e.ForgetFileName("7A0C3E0C");
    EXPECT_TRUE(e.Album().FileName.empty());
}

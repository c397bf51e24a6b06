// SPDX-License-Identifier: GPL-3.0-or-later
// The album editor against the real engine: a user inserts an unknown disc,
// enters it in the editor and sees the player show it.
#include "app/discmind/player_disc_lookup.h"
#include "app/discmind/player_editor_host.h"
#include "collection/editor/album_editor.h"
#include "collection/editor/player_open.h"
#include "core/collection_store.h"
#include "core/sjis.h"
#include "player/engine/engine_harness.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

namespace {

// Runs the album editor on a real player engine with a simulated four-track disc. Stage inserts
// the disc and ties editor and player together through the host and lookup adapters; EnterAlbum
// then types an album and saves it, and the tests read the outcome from the engine's state, the
// fake display and the stored collection. The server question is asked by BeforeOpenFromPlayer,
// not by the editor, so a test that calls EnterAlbum directly never meets it.
const SimDisc kDisc = SimDisc::FromLengths({200000, 185000, 242000, 61000});

// The adapters are built from parts of the harness `h`, so `h` has to stay declared before them.
// Their callbacks capture this Stage, which must therefore not be copied or moved.
struct Stage {
    Stage()
        : host(
              h.state, h.engine(), h.display, [this] { ++refreshes; }, [this] { ++pictures; }),
          lookup(h.state, h.lookup, [this] { h.engine().ModeIndicatorClick(h.state.playMode); }) {
        h.Insert(kDisc);
        // The engine takes notice of the inserted disc on a tick; without it the editor would have
        // no disc to load.
        h.Tick();
        env.msg = &msg;
        env.host = &host;
        env.lookup = &lookup;
        env.collectionFolder = h.settings.CollectionFolder;
    }

    // Enters the album in the editor and saves it.
    void EnterAlbum() {
        AlbumEditor e(env);
        e.LoadFromPlayer(EditorMode::AddJapanese);
        e.Shown();
        e.SetText(Field::Title, Sjis("青い空 & 海"));
        e.SetText(Field::TitleReading, Sjis("ｱｵｲｿﾗ"));
        e.SetText(Field::Artist, Sjis("空色楽団"));
        e.SetText(Field::ArtistReading, Sjis("ｿﾗｲﾛ"));
        e.SelectCategory(0);
        // Enter in the title field leads to the sub-artist field, and Enter there to the next
        // track, so both keys are needed for each of the four titles to land on its own track.
        for (int i = 0; i < 4; ++i) {
            e.SetText(Field::TrackTitle, Sjis("曲") + std::to_string(i + 1));
            e.KeyDown(Field::TrackTitle, EditorKey::Enter);
            e.KeyDown(Field::SubArtist, EditorKey::Enter);
        }
        // A failed ASSERT leaves only this function, not the calling test, whose own checks would
        // still run.
        ASSERT_EQ(e.Save(false), SaveOutcome::Close);
    }

    EngineHarness h;
    FakeMessageBox msg;
    PlayerEditorHost host;
    PlayerDiscLookup lookup;
    EditorEnv env;
    int refreshes = 0;
    int pictures = 0;
};

} // namespace

TEST(EditorOnThePlayer, SavingTheDiscInTheDriveShowsItInThePlayer) {
    Stage s;
    ASSERT_FALSE(s.h.state.AlbumKnown);
    ASSERT_TRUE(s.h.display.searchEnabled);
    // Declining lets the editor open; the answer 1 would start a lookup instead, as the last test
    // shows.
    s.msg.answers = {-1}; // no server lookup
    ASSERT_EQ(BeforeOpenFromPlayer(EditorMode::AddJapanese, s.env, {}), PlayerOpenResult::Open);
    s.EnterAlbum();

    const PlayerState& st = s.h.state;
    // The album is filed under the text form of the disc's identifier, which is how the player
    // finds it again.
    EXPECT_EQ(st.CurrentAlbum.FileName.Str(), DiscIdText(CurrentIdOf(kDisc)));
    EXPECT_EQ(st.CurrentAlbum.Sending, ssUnsent);
    // Tracks are counted from 0 here, so index 2 holds the third title.
    EXPECT_EQ(SjisToUtf8(st.CurrentTracks[2].Title.View()), "曲3");
    // The display gets a leading blank and a doubled "&", so that a label shows the sign instead
    // of taking it as a shortcut mark. The stored title, checked at the end, keeps the single "&".
    EXPECT_EQ(SjisToUtf8(s.h.display.albumTitle), " 青い空 && 海");
    EXPECT_EQ(SjisToUtf8(s.h.display.albumArtist), " 空色楽団");
    EXPECT_EQ(SjisToUtf8(s.h.display.trayTip), "曲1"); // the current track, as every redraw shows it
    EXPECT_EQ(SjisToUtf8(s.h.display.trackTitle), " 曲1");
    ASSERT_EQ(s.h.display.rows.size(), 4u);
    EXPECT_EQ(SjisToUtf8(s.h.display.rows[3].text.title), "曲4");
    EXPECT_FALSE(s.h.display.command(PlayerCommand::NewJapanese));
    EXPECT_FALSE(s.h.display.command(PlayerCommand::NewWestern));
    EXPECT_TRUE(s.h.display.command(PlayerCommand::Modify));
    EXPECT_TRUE(s.h.display.command(PlayerCommand::Properties));
    EXPECT_FALSE(s.h.display.searchEnabled); // the known-disc picture
    EXPECT_EQ(s.pictures, 1);

    // The stored album is what the player finds next time.
    AlbumRecord stored = EmptyAlbum();
    // The file name is the key ReadAlbumHeader reads by, so it is filled in before the call.
    stored.FileName = st.CurrentAlbum.FileName.View();
    ASSERT_TRUE(ReadAlbumHeader(s.h.settings.CollectionFolder, stored));
    EXPECT_EQ(stored.Title.Str(), Sjis("青い空 & 海"));
}

TEST(EditorOnThePlayer, ShuffledPlayOrderKeepsItsOrderAndTakesTheTitles) {
    Stage s;
    s.h.engine().EnterMode(PlayMode::Random);
    // Noted before the editor runs, because saving must not shuffle again.
    std::vector<int> order;
    for (const PlayRow& r : s.h.state.rows)
        order.push_back(r.track);
    s.EnterAlbum();
    ASSERT_EQ(s.h.display.rows.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(s.h.display.rows[i].track, order[i]);
        // Titles follow the track number, not the row: if row 0 plays track 3, it must show 曲3.
        EXPECT_EQ(SjisToUtf8(s.h.display.rows[i].text.title), "曲" + std::to_string(order[i]));
    }
    EXPECT_EQ(s.h.state.playMode, PlayMode::Random);
}

TEST(EditorOnThePlayer, ServerQuestionLeavesRandomHoldsTheTimerAndShowsTheFind) {
    Stage s;
    s.h.engine().EnterMode(PlayMode::Random);
    s.h.lookup.find = true;
    s.msg.answers = {1};
    // LookedUp instead of Open: the find has already filled the album in, and no editor is opened
    // here.
    EXPECT_EQ(BeforeOpenFromPlayer(EditorMode::AddWestern, s.env, {}), PlayerOpenResult::LookedUp);
    EXPECT_EQ(s.h.lookup.calls, 1);
    // The flag is up only while the lookup runs, so the fake records it during the call.
    EXPECT_TRUE(s.h.lookup.timerBusyDuringCall);
    EXPECT_FALSE(s.h.state.TimerBusy);
    EXPECT_EQ(s.h.state.playMode, PlayMode::Normal);
    EXPECT_EQ(s.h.display.albumTitle, " From Server");
    EXPECT_TRUE(s.h.display.command(PlayerCommand::Modify));
}

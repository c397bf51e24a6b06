// SPDX-License-Identifier: GPL-3.0-or-later
// A user puts a disc into the drive; the player finds out what it is.
#include "player/engine/engine_harness.h"

#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/sjis.h"
#include "device/cd_text_packs.h"
#include "player/engine/cd_text_titles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

using namespace dm;
using namespace dmtest;
using U = FakePlayerDisplay;

namespace {

// Runs the engine through the arrival and removal of discs and checks how it names them: from the
// collection, from the DCDB folder, from CD-Text, from a server lookup, or as a new CD. A typical
// scenario sets options and writes album files first, then inserts the disc and ticks, because
// identification happens in the tick and reads what is there at that moment. The results are read
// from the player state, the fake display and the files on disk. The tests share this disc of four
// tracks, 688000 ms in total; the last test calls the CD-Text function directly, without an
// engine.
const SimDisc kDisc = SimDisc::FromLengths({200000, 185000, 242000, 61000});

} // namespace

// FakeTimers starts with an interval of 1, so reading 500 shows that the first tick changed it.
// The second tick must leave the count of tray starts at 1: the tray style is applied once, not on
// each tick.
TEST(IdentifyDisc, FirstTickGoesToHalfSecondsAndHonoursTheTrayStyle) {
    EngineHarness h;
    h.settings.option.Tray = true;
    h.Tick();
    EXPECT_EQ(h.timers.barInterval, 500);
    EXPECT_EQ(h.display.trayStarts, 1);
    h.Tick();
    EXPECT_EQ(h.display.trayStarts, 1);
}

// The expected numbers follow from the track lengths. Track 1 lasts 200000 ms, shown as 03:20; the
// four together last 688000 ms, shown as 11:28; and RestLength holds what comes after the current
// track 1, which is 488000 ms.
TEST(IdentifyDisc, KnownDiscShowsItsAlbumAndWaitsStopped) {
    EngineHarness h;
    const std::string base = h.StoreAlbum(kDisc, "Blue & Gold");
    h.Insert(kDisc);
    h.Tick();

    EXPECT_EQ(h.state.discState, DiscState::Present);
    EXPECT_EQ(h.state.transportState, TransportState::Stopped);
    EXPECT_TRUE(h.state.AlbumKnown);
    EXPECT_EQ(h.state.CurrentAlbum.FileName.Str(), base);
    EXPECT_EQ(h.state.CurrentAlbum.DiscID, CurrentIdOf(kDisc));
    // The ampersand is doubled because a Windows caption takes a single one as the mark of an
    // access key. The leading space is part of the text the engine sends.
    EXPECT_EQ(h.display.albumTitle, " Blue && Gold");
    EXPECT_EQ(h.display.albumArtist, " Artist");
    EXPECT_EQ(h.display.trayTip, "Track 1");
    ASSERT_EQ(h.display.rows.size(), 4u);
    EXPECT_EQ(h.display.rows[2].text.title, "Track 3");
    EXPECT_EQ(U::Utf8(h.display.rows[0].text.length), "03：20");
    EXPECT_EQ(h.display.selectedRow, 1);
    EXPECT_EQ(h.display.trackNo, "Tr.01");
    EXPECT_EQ(U::Utf8(h.display.timeText), "11：28"); // time mode 1: the whole disc
    EXPECT_EQ(h.display.modeCaption, "Normal");
    EXPECT_TRUE(h.display.command(PlayerCommand::Modify));
    EXPECT_TRUE(h.display.command(PlayerCommand::Properties));
    EXPECT_FALSE(h.display.command(PlayerCommand::NewJapanese));
    EXPECT_FALSE(h.display.searchEnabled);
    EXPECT_EQ(h.display.button(PlayerButton::Play), ButtonLook::Normal);
    EXPECT_EQ(h.display.button(PlayerButton::Stop), ButtonLook::Disabled);
    EXPECT_EQ(h.display.button(PlayerButton::In), ButtonLook::Normal);
    EXPECT_EQ(h.display.button(PlayerButton::Out), ButtonLook::Disabled);
    EXPECT_FALSE(h.display.available(PlayMode::Program));
    EXPECT_FALSE(h.display.available(PlayMode::Point));
    EXPECT_EQ(h.state.RestLength, 185000 + 242000 + 61000);
    EXPECT_EQ(h.lookup.calls, 0);
    EXPECT_EQ(h.drive.Mode(), DeviceMode::Stopped);
}

// Without a stored album the track list is still built from the disc's table of contents, so
// numbers and lengths are there while titles and the file name stay empty. The commands turn round
// as well: creating an album is offered, modifying one is not.
TEST(IdentifyDisc, UnknownDiscIsNewCdByUnknown) {
    EngineHarness h;
    h.Insert(kDisc);
    h.Tick();

    EXPECT_FALSE(h.state.AlbumKnown);
    EXPECT_EQ(h.display.albumTitle, " New CD");
    EXPECT_EQ(h.display.albumArtist, " UnKnown");
    EXPECT_TRUE(h.state.CurrentAlbum.FileName.empty());
    ASSERT_EQ(h.state.CurrentTracks.size(), 4u);
    EXPECT_EQ(h.state.CurrentTracks[3].TrackNo, 4);
    EXPECT_EQ(h.state.CurrentTracks[3].Length, 61000);
    EXPECT_TRUE(h.state.CurrentTracks[3].Title.empty());
    EXPECT_TRUE(h.display.command(PlayerCommand::NewJapanese));
    EXPECT_TRUE(h.display.command(PlayerCommand::NewWestern));
    EXPECT_FALSE(h.display.command(PlayerCommand::Modify));
    EXPECT_TRUE(h.display.searchEnabled);
    EXPECT_EQ(h.lookup.calls, 0); // DialUP is off
}

// The fake lookup notes TimerBusy at the moment it is called, since the flag is down again once
// the tick returns. Checking both values shows that the engine raises it around the call and
// releases it afterwards; a flag left up would stop the work of later ticks.
TEST(IdentifyDisc, DialUpLooksAnUnknownDiscUpWithTheTimerHeld) {
    EngineHarness h;
    h.settings.option.DialUP = true;
    h.lookup.find = true;
    h.Insert(kDisc);
    h.Tick();

    EXPECT_EQ(h.lookup.calls, 1);
    EXPECT_TRUE(h.lookup.timerBusyDuringCall);
    EXPECT_FALSE(h.state.TimerBusy);
    EXPECT_EQ(h.display.albumTitle, " From Server");
    EXPECT_TRUE(h.display.command(PlayerCommand::Modify));
    EXPECT_FALSE(h.display.searchEnabled);
}

// DialUP is on here, so the count of 0 comes from the album being found in the collection and not
// from the option.
TEST(IdentifyDisc, KnownDiscIsNeverLookedUp) {
    EngineHarness h;
    h.settings.option.DialUP = true;
    h.StoreAlbum(kDisc);
    h.Insert(kDisc);
    h.Tick();
    EXPECT_EQ(h.lookup.calls, 0);
}

// Covers a clash of identifiers. The album already in the collection has the same DiscID but other
// lengths, so it must not be taken for this disc, and the copy from the DCDB folder must not
// overwrite it. The copy therefore gets the suffix _2.
TEST(IdentifyDisc, DcdbAlbumIsCopiedBesideAnotherAlbumOfTheSameId) {
    EngineHarness h;
    h.settings.option.DcdbAuto = true;
    // The collection already holds H for another disc with the same identifier.
    AlbumRecord other = MakeAlbum(CurrentIdOf(kDisc), 600000, {100000, 100000, 100000, 100000}, "Other");
    WriteAlbum(h.settings.CollectionFolder, other, MakeTracks({100000, 100000, 100000, 100000}), true, true);
    const std::string storeBase = h.StoreAlbum(kDisc, "From Store", h.settings.DcdbFolder, 1);
    // The bytes are kept from before the insertion so that the end of the test can show that
    // copying left the source files unchanged.
    const std::string storeDix = ReadBytes(h.settings.DcdbFolder + storeBase + ".DIX");
    const std::string storeDcd = ReadBytes(h.settings.DcdbFolder + storeBase + ".DCD");

    h.Insert(kDisc);
    h.Tick();

    const std::string h2 = DiscIdText(CurrentIdOf(kDisc)) + "_2";
    EXPECT_EQ(h.state.CurrentAlbum.FileName.Str(), h2);
    EXPECT_EQ(h.display.albumTitle, " From Store");
    EXPECT_FALSE(h.display.command(PlayerCommand::NewJapanese));
    // ReadAlbumHeader finds the file by the record's FileName, so the name is set on an empty
    // record before the call.
    AlbumRecord copy = EmptyAlbum();
    copy.FileName.Set(h2);
    ASSERT_TRUE(ReadAlbumHeader(h.settings.CollectionFolder, copy));
    // The source was stored with DcdbEntry 1. The copy carries 0, which is how an album of the
    // collection is told from an entry of the store.
    EXPECT_EQ(copy.DcdbEntry, 0);
    EXPECT_EQ(copy.Title.Str(), "From Store");
    EXPECT_TRUE(FileExists(h.settings.CollectionFolder + h2 + ".DCD"));
    EXPECT_EQ(ReadBytes(h.settings.DcdbFolder + storeBase + ".DIX"), storeDix);
    EXPECT_EQ(ReadBytes(h.settings.DcdbFolder + storeBase + ".DCD"), storeDcd);
    EXPECT_EQ(CountAlbums(h.settings.DcdbFolder), 1);
    EXPECT_EQ(h.observer.dcdbCopies, 1);
}

// DcdbAuto is left as the harness has it. Although a matching album lies in the DCDB folder, the
// disc shows as new and nothing is copied into the collection.
TEST(IdentifyDisc, DcdbIsNotConsultedWhenSwitchedOff) {
    EngineHarness h;
    h.StoreAlbum(kDisc, "From Store", h.settings.DcdbFolder, 1);
    h.Insert(kDisc);
    h.Tick();
    EXPECT_EQ(h.display.albumTitle, " New CD");
    EXPECT_EQ(CountAlbums(h.settings.CollectionFolder), 0);
}

// The album lies in the collection itself but still carries DcdbEntry 1, as a file copied over by
// hand would. Identifying the disc rewrites the header on disk with 0 and keeps the file name.
TEST(IdentifyDisc, AlbumCopiedByHandFromTheStoreIsNormalised) {
    EngineHarness h;
    const std::string base = h.StoreAlbum(kDisc, "Album", {}, 1);
    h.Insert(kDisc);
    h.Tick();
    AlbumRecord stored = EmptyAlbum();
    stored.FileName.Set(base);
    ASSERT_TRUE(ReadAlbumHeader(h.settings.CollectionFolder, stored));
    EXPECT_EQ(stored.DcdbEntry, 0);
    EXPECT_EQ(h.state.CurrentAlbum.FileName.Str(), base);
}

// An album stored under the old identifier, with a .DXC file beside it, is found by that
// identifier and moved to the new one. The .DIX, .DCD and .DPT files must follow and the marker
// must go, or the old name would linger in the collection. The observer is told both identifiers
// once, so that others holding the old one can follow.
TEST(IdentifyDisc, ConvertedAlbumIsRekeyedAndNoOldFileIsLeft) {
    EngineHarness h;
    const uint32_t oldId = OldIdOf(kDisc);
    const uint32_t newId = CurrentIdOf(kDisc);
    // If both identifiers were equal, the checks below for vanished and new files would contradict
    // each other, so the test stops here.
    ASSERT_NE(oldId, newId);
    const Toc toc = TocOf(kDisc);
    std::vector<int32_t> lengths{200000, 185000, 242000, 61000};
    AlbumRecord legacy = MakeAlbum(oldId, toc.discLength, lengths, "Legacy");
    WriteAlbum(h.settings.CollectionFolder, legacy, MakeTracks(lengths), true, true);
    const std::string oldText = DiscIdText(oldId);
    const std::string c = h.settings.CollectionFolder;
    // The content is empty because the presence of the file is what counts: it permits a match by
    // the old identifier. The next test leaves it out and gets a new CD.
    WriteBytes(c + oldText + ".DXC", "");
    // Marks of the old album: In at 0:10, Out at 0:20 of track 2.
    const int32_t s2 = kDisc.starts[1];
    // Builds the 16 bytes of a point file by hand: the In track at byte 0, the In position at
    // bytes 4 to 7, the Out track at byte 8 and the Out position at bytes 12 to 15.
    std::string dpt(16, '\0');
    dpt[0] = 2;
    // Positions are stored with the lowest byte first. A position of 212000, which is 0x33C20,
    // would become the bytes 20 3C 03 00.
    for (int i = 0; i < 4; ++i)
        dpt[std::size_t(4 + i)] = char(uint32_t(s2 + 10000) >> (8 * i));
    dpt[8] = 2;
    for (int i = 0; i < 4; ++i)
        dpt[std::size_t(12 + i)] = char(uint32_t(s2 + 20000) >> (8 * i));
    WriteBytes(c + oldText + ".DPT", dpt);

    h.Insert(kDisc);
    h.Tick();

    const std::string newText = DiscIdText(newId);
    EXPECT_EQ(h.display.albumTitle, " Legacy");
    EXPECT_EQ(h.state.CurrentAlbum.DiscID, newId);
    EXPECT_EQ(h.state.CurrentAlbum.FileName.Str(), newText);
    for (const char* ext : {".DIX", ".DCD", ".DPT", ".DXC"})
        EXPECT_FALSE(FileExists(c + oldText + ext)) << ext;
    EXPECT_TRUE(FileExists(c + newText + ".DIX"));
    EXPECT_TRUE(FileExists(c + newText + ".DCD"));
    ASSERT_EQ(h.observer.rekeyed.size(), 1u);
    EXPECT_EQ(h.observer.rekeyed[0].a, oldId);
    EXPECT_EQ(h.observer.rekeyed[0].b, newId);
    // The marks came along with the album.
    EXPECT_EQ(h.state.InTrack, 2);
    EXPECT_EQ(h.state.OutPosition, s2 + 20000);
    EXPECT_EQ(h.display.button(PlayerButton::Out), ButtonLook::On);

    // Next time the disc is found directly under its new identifier.
    h.drive.RemoveDisc();
    // One tick has to see the empty drive before the disc goes back in; otherwise the engine would
    // not notice a change and would not identify the disc again.
    h.Wait(500);
    h.Insert(kDisc);
    h.Wait(500);
    EXPECT_TRUE(h.state.AlbumKnown);
    EXPECT_EQ(h.state.CurrentAlbum.FileName.Str(), newText);
}

// The same album as in the test before, but without the .DXC file. A match on the old identifier
// alone is not enough, even with the right lengths.
TEST(IdentifyDisc, OldIdentifierWithoutMarkerIsNeverMatched) {
    EngineHarness h;
    std::vector<int32_t> lengths{200000, 185000, 242000, 61000};
    AlbumRecord legacy = MakeAlbum(OldIdOf(kDisc), TocOf(kDisc).discLength, lengths, "Legacy");
    WriteAlbum(h.settings.CollectionFolder, legacy, MakeTracks(lengths), true, true);
    h.Insert(kDisc);
    h.Tick();
    EXPECT_EQ(h.display.albumTitle, " New CD");
}

// The drive starts 30000 ms into track 3 and the clock runs 2000 ms before the first tick, so a
// position of 32000 ms proves that the engine neither seeked nor restarted. The watch position is
// the last millisecond of the track, 242000 - 1 after its start, as it would be for playback the
// engine began itself.
TEST(IdentifyDisc, DriveAlreadyPlayingIsJoinedWithoutRestart) {
    EngineHarness h;
    h.StoreAlbum(kDisc);
    h.Insert(kDisc);
    h.drive.StartPlaying(kDisc.starts[2] + 30000);
    h.clock.Advance(2000);
    h.Tick();

    EXPECT_EQ(h.state.transportState, TransportState::Playing);
    EXPECT_EQ(h.state.playMode, PlayMode::Normal);
    EXPECT_EQ(h.state.CurrentTrack, 3);
    EXPECT_EQ(h.display.selectedRow, 3);
    EXPECT_EQ(h.state.WatchPosition, kDisc.starts[2] + 242000 - 1);
    EXPECT_EQ(h.Position(), kDisc.starts[2] + 32000);
    EXPECT_EQ(h.display.button(PlayerButton::Play), ButtonLook::Now);
    h.Wait(1000);
    EXPECT_EQ(h.Position(), kDisc.starts[2] + 33000);
    // It goes on to the next track as if we had started it.
    EXPECT_TRUE(h.WaitFor([&] { return h.state.CurrentTrack == 4; }, 300000));
    EXPECT_TRUE(h.Playing());
}

// Both kinds of drive must end up with the real length of track 1, but automatic play is held back
// on the one that reports lengths to the end of the disc. The flag goes into a copy of the disc
// before Insert, and each round has its own harness so that no state carries over.
TEST(IdentifyDisc, StartSettingPlaysAtOnceButNotOnALengthsToEndDrive) {
    for (bool toEnd : {false, true}) {
        EngineHarness h;
        h.settings.option.Start = true;
        SimDisc d = kDisc;
        d.lengthsToEnd = toEnd;
        h.Insert(d);
        h.Tick();
        EXPECT_EQ(h.Playing(), !toEnd) << toEnd;
        EXPECT_EQ(h.state.LengthsToEnd, toEnd);
        EXPECT_EQ(h.state.CurrentTracks[0].Length, 200000); // corrected either way
    }
}

TEST(IdentifyDisc, RemovalWhilePausedClearsTheWindowAndSavesTheMarks) {
    EngineHarness h;
    const std::string base = h.StoreAlbum(kDisc);
    h.Insert(kDisc);
    h.Tick();
    h.engine().PlayClick();
    h.Wait(10000);
    h.engine().InClick();
    h.Wait(5000);
    h.engine().OutClick();
    // Kept in locals because the state is reset when the disc goes, and the restored marks are
    // compared with these values at the end.
    const int32_t in = h.state.InPosition, out = h.state.OutPosition;
    h.engine().PauseClick();
    ASSERT_EQ(h.state.transportState, TransportState::Paused);

    h.drive.RemoveDisc();
    h.Wait(500);

    EXPECT_EQ(U::Utf8(h.display.timeText), "--：--");
    EXPECT_EQ(h.display.trackNo, "Tr.--");
    EXPECT_EQ(h.display.modeCaption, "Normal");
    EXPECT_EQ(h.display.albumTitle, "");
    EXPECT_EQ(U::Utf8(h.display.trayTip), "ディスクマインドプレーヤー");
    EXPECT_TRUE(h.display.rows.empty());
    EXPECT_EQ(h.state.discState, DiscState::NoDisc);
    EXPECT_EQ(h.state.transportState, TransportState::NoDisc);
    EXPECT_EQ(h.state.CurrentAlbum.DiscID, 0u);
    EXPECT_TRUE(h.state.CurrentTracks.empty());
    EXPECT_EQ(h.display.button(PlayerButton::Play), ButtonLook::Disabled);
    EXPECT_EQ(h.display.button(PlayerButton::In), ButtonLook::Disabled);
    // After a removal the strip of point marks is disabled as a whole, which differs from a disc
    // that is present but has no marks.
    EXPECT_EQ(h.display.points[0], PointMark::Disabled);
    EXPECT_EQ(U::Utf8(h.display.pauseCaption), "一時停止");
    EXPECT_FALSE(h.display.stripsEnabled);
    EXPECT_TRUE(FileExists(h.settings.CollectionFolder + base + ".DPT"));

    // Put back in: both marks come back and show set.
    h.Insert(kDisc);
    h.Wait(500);
    EXPECT_EQ(h.state.InPosition, in);
    EXPECT_EQ(h.state.OutPosition, out);
    EXPECT_EQ(h.display.button(PlayerButton::In), ButtonLook::On);
    EXPECT_EQ(h.display.button(PlayerButton::Out), ButtonLook::On);
    EXPECT_TRUE(h.display.available(PlayMode::Point));
    // The number of lit marks depends on how the range falls on the strip, so the test asks only
    // for at least one.
    EXPECT_GE(h.display.lit(), 1);
}

// Sixteen zero bytes describe a file without marks, as track 0 means not set. On removal the
// engine deletes such a file instead of writing an empty one back.
TEST(IdentifyDisc, ClearedMarksDeleteThePointFile) {
    EngineHarness h;
    const std::string base = h.StoreAlbum(kDisc);
    WriteBytes(h.settings.CollectionFolder + base + ".DPT", std::string(16, '\0'));
    h.Insert(kDisc);
    h.Tick();
    h.drive.RemoveDisc();
    h.Wait(500);
    EXPECT_FALSE(FileExists(h.settings.CollectionFolder + base + ".DPT"));
}

// EjectClick works at once: the state is already cleared before any tick runs. Closing the door
// leads to Initial and not to Stopped, because the disc has yet to be identified, which the
// following tick does.
TEST(IdentifyDisc, EjectOpensTheDoorAndASecondEjectClosesIt) {
    EngineHarness h;
    h.Insert(kDisc);
    h.Tick();
    h.engine().EjectClick();
    EXPECT_TRUE(h.drive.DoorIsOpen());
    EXPECT_EQ(h.state.transportState, TransportState::NoDisc);
    EXPECT_EQ(h.state.discState, DiscState::NoDisc);
    EXPECT_EQ(h.display.trackNo, "Tr.--");
    h.engine().EjectClick();
    EXPECT_FALSE(h.drive.DoorIsOpen());
    EXPECT_EQ(h.state.transportState, TransportState::Initial);
    // The disc is still in the tray: the next tick identifies it again.
    h.Wait(500);
    EXPECT_EQ(h.state.discState, DiscState::Present);
}

// Neither the disc state nor the interval may change. The interval stays at the 1 that FakeTimers
// starts with, which shows that even the setup of the first tick is put off.
TEST(IdentifyDisc, NoTickWorkWhileTheTimerIsBusy) {
    EngineHarness h;
    h.Insert(kDisc);
    h.state.TimerBusy = true;
    h.Tick();
    EXPECT_EQ(h.state.discState, DiscState::NoDisc);
    EXPECT_EQ(h.timers.barInterval, 1);
}

// A disc with a lead-out but no tracks counts as present while its list stays empty. Row 1 does
// not exist then, so the play and random calls below have nothing to work on and must simply
// return.
TEST(IdentifyDisc, DiscWithoutAudioTracksIsLeftAloneUntilItGoes) {
    EngineHarness h;
    SimDisc empty;
    empty.leadOut = 2000;
    h.Insert(empty);
    h.Tick();
    EXPECT_EQ(h.state.discState, DiscState::Present);
    EXPECT_TRUE(h.display.rows.empty());
    EXPECT_EQ(h.display.button(PlayerButton::Play), ButtonLook::Disabled);
    h.engine().PlayClick();
    h.engine().EnterMode(PlayMode::Random);
    h.Wait(1000);
    // Taking it out and putting a real disc in works as usual.
    h.drive.RemoveDisc();
    h.Wait(500);
    EXPECT_EQ(h.state.discState, DiscState::NoDisc);
    h.Insert(kDisc);
    h.Wait(500);
    EXPECT_EQ(h.display.rows.size(), 4u);
}

// Both albums share one old identifier, and so one .DXC file. Moving the second album must leave
// that marker in place, because the first one still needs it to be found when its own disc is
// inserted.
TEST(IdentifyDisc, RekeyingOneOfTwoConvertedAlbumsLeavesTheOtherAndItsMarker) {
    EngineHarness h;
    const uint32_t oldId = OldIdOf(kDisc);
    const std::string oldText = DiscIdText(oldId);
    const std::string c = h.settings.CollectionFolder;
    // H holds another disc with the same old identifier; H_2 is this disc.
    AlbumRecord other = MakeAlbum(oldId, 500000, {100000, 100000, 100000, 200000}, "Other");
    WriteAlbum(c, other, MakeTracks({100000, 100000, 100000, 200000}), true, true);
    std::vector<int32_t> lengths{200000, 185000, 242000, 61000};
    AlbumRecord mine = MakeAlbum(oldId, TocOf(kDisc).discLength, lengths, "Mine");
    WriteAlbum(c, mine, MakeTracks(lengths), true, true);
    // WriteAlbum puts the name it chose into the record. The albums must be written in this order
    // for the disc at hand to get the suffix _2.
    ASSERT_EQ(mine.FileName.Str(), oldText + "_2");
    WriteBytes(c + oldText + ".DXC", "");

    h.Insert(kDisc);
    h.Tick();

    EXPECT_EQ(h.display.albumTitle, " Mine");
    EXPECT_FALSE(FileExists(c + oldText + "_2.DIX"));
    EXPECT_TRUE(FileExists(c + oldText + ".DIX"));
    EXPECT_TRUE(FileExists(c + oldText + ".DXC"));
}

TEST(IdentifyDisc, OtherWindowsTellThePlayerAboutTheLoadedAlbum) {
    EngineHarness h;
    const std::string base = h.StoreAlbum(kDisc);
    // A program file holds the number of entries in byte 0 and then one track number per byte, so
    // this one plays track 2 alone.
    std::string block(100, '\0');
    block[0] = 1;
    block[1] = 2;
    WriteBytes(h.settings.CollectionFolder + base + ".DPG", block);
    h.Insert(kDisc);
    h.Tick();
    ASSERT_TRUE(h.display.available(PlayMode::Program));

    // The playlist editor emptied the program.
    h.state.program.bytes[0] = 0;
    h.engine().ProgramChanged();
    EXPECT_FALSE(h.display.available(PlayMode::Program));

    // The collection list deleted the album.
    h.engine().LoadedAlbumDeleted();
    EXPECT_TRUE(h.state.CurrentAlbum.FileName.empty());
    EXPECT_TRUE(h.display.searchEnabled);
    // Thumb needs an album in the collection, so with the file name gone the request is refused
    // and the mode stays as it was.
    h.engine().EnterMode(PlayMode::Thumb);
    EXPECT_EQ(h.state.playMode, PlayMode::Normal); // no longer in the collection
}

// Acts as the menu would: the lookup fills the player state directly, and the window keeps its old
// texts until ApplyLookupResult is called. The title of track 2 is set in between, because the
// fake lookup fills in the album's title and artist but no track titles.
TEST(IdentifyDisc, LookupFromTheMenuRefillsTheWindow) {
    EngineHarness h;
    h.Insert(kDisc);
    h.Tick();
    h.lookup.find = true;
    ASSERT_TRUE(h.lookup.Lookup(h.state));
    h.state.CurrentTracks[1].Title.Set("Second");
    h.engine().ApplyLookupResult();
    EXPECT_EQ(h.display.albumTitle, " From Server");
    EXPECT_EQ(h.display.rows[1].text.title, "Second");
    EXPECT_TRUE(h.display.command(PlayerCommand::Modify));
    EXPECT_FALSE(h.display.command(PlayerCommand::NewJapanese));
    EXPECT_FALSE(h.display.searchEnabled);
    EXPECT_EQ(h.display.selectedRow, 1);
}

// On a file system that tells case apart, a search for the exact upper-case names would miss these
// files. The identifier, the extensions and the marker are all in lower case, and after the move
// none of them may be left.
TEST(IdentifyDisc, AConvertedAlbumWithLowerCaseFileNamesIsRekeyed) {
    EngineHarness h;
    const uint32_t oldId = OldIdOf(kDisc);
    const std::string c = h.settings.CollectionFolder;
    std::vector<int32_t> lengths{200000, 185000, 242000, 61000};
    AlbumRecord legacy = MakeAlbum(oldId, TocOf(kDisc).discLength, lengths, "Lower");
    WriteAlbum(c, legacy, MakeTracks(lengths), true, true);
    std::string lower = DiscIdText(oldId);
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF, and a plain char may be negative.
    for (char& ch : lower)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    std::filesystem::rename(c + DiscIdText(oldId) + ".DIX", c + lower + ".dix");
    std::filesystem::rename(c + DiscIdText(oldId) + ".DCD", c + lower + ".dcd");
    WriteBytes(c + lower + ".dxc", "");

    h.Insert(kDisc);
    h.Tick();

    EXPECT_EQ(h.display.albumTitle, " Lower");
    EXPECT_EQ(h.state.CurrentAlbum.FileName.Str(), DiscIdText(CurrentIdOf(kDisc)));
    for (const char* ext : {".dix", ".dcd", ".dxc"})
        EXPECT_FALSE(FileExists(c + lower + ext)) << ext;
}

// --- CD-Text ---------------------------------------------------------------

namespace {

// Gives the shared disc CD-Text with three cases worth watching: track 2 has a performer of its
// own, track 3 has no title, and track 4 repeats the performer of the disc. The fields of an entry
// are the title, then the performer.
SimDisc DiscWithCdText() {
    SimDisc disc = kDisc;
    CdTextBlock block;
    block.charset = kCdTextMsJis;
    block.language = kCdTextJapanese;
    block.disc = {"夏の記憶", "青空ストリングス", ""};
    block.tracks = {
        {"朝焼けの海", "", ""}, {"風のうた", "ゲスト", ""}, {"", "", ""}, {"さよなら", "青空ストリングス", ""}};
    // The drive delivers raw packs, so the block is encoded here and the engine has to decode it
    // on the way in.
    disc.cdTextPacks = EncodeCdTextPacks(block);
    return disc;
}

} // namespace

// CD-Text fills the window but does not make the disc a known album: creating one is still offered
// and the collection stays empty. A performer equal to the disc's own is left out of the row, as
// on track 4, while the differing one of track 2 is shown.
TEST(IdentifyDisc, UnknownDiscWithCdTextShowsItsTitlesWithoutStoringThem) {
    EngineHarness h;
    h.Insert(DiscWithCdText());
    h.Tick();

    EXPECT_FALSE(h.state.AlbumKnown);
    EXPECT_EQ(U::Utf8(h.display.albumTitle), " 夏の記憶");
    EXPECT_EQ(U::Utf8(h.display.albumArtist), " 青空ストリングス");
    ASSERT_EQ(h.display.rows.size(), 4u);
    EXPECT_EQ(SjisToUtf8(h.display.rows[0].text.title), "朝焼けの海");
    EXPECT_EQ(SjisToUtf8(h.display.rows[1].text.subArtist), "ゲスト");
    EXPECT_TRUE(h.display.rows[2].text.title.empty());
    EXPECT_TRUE(h.display.rows[3].text.subArtist.empty()); // the disc's own performer
    EXPECT_EQ(U::Utf8(h.display.trackTitle), " 朝焼けの海");
    EXPECT_TRUE(h.display.command(PlayerCommand::NewJapanese));
    EXPECT_TRUE(h.state.cdTextTitles.found);
    EXPECT_EQ(SjisToUtf8(h.state.cdTextTitles.title), "夏の記憶");
    EXPECT_EQ(CountAlbums(h.settings.CollectionFolder), 0);
    EXPECT_EQ(h.lookup.calls, 0);

    // The titles belong to the disc in the drive, so a tick without it must clear them; otherwise
    // the next disc could inherit them.
    h.drive.RemoveDisc();
    h.Tick();
    EXPECT_FALSE(h.state.cdTextTitles.found);
}

// CD-Text does not count as an answer that would spare the lookup. Once the server has one, the
// flag for CD-Text titles goes down too, so they are no longer on offer beside the server's.
TEST(IdentifyDisc, ServerLookupStillRunsAndItsAnswerReplacesTheCdText) {
    EngineHarness h;
    h.settings.option.DialUP = true;
    h.lookup.find = true;
    h.Insert(DiscWithCdText());
    h.Tick();
    EXPECT_EQ(h.lookup.calls, 1);
    EXPECT_EQ(h.display.albumTitle, " From Server");
    EXPECT_FALSE(h.state.cdTextTitles.found);
}

// The disc carries CD-Text, yet found stays false: with a stored album the titles from the disc
// are not taken over at all.
TEST(IdentifyDisc, AKnownDiscKeepsItsStoredTitlesOverCdText) {
    EngineHarness h;
    h.StoreAlbum(kDisc, "Stored Title");
    h.Insert(DiscWithCdText());
    h.Tick();
    EXPECT_EQ(h.display.albumTitle, " Stored Title");
    EXPECT_FALSE(h.state.cdTextTitles.found);
}

// Of two language blocks the Japanese one is shown although it comes second. The performer of the
// other block is handed out in artistElsewhere, but only if it differs from the one shown.
TEST(CdTextTitles, AnotherLanguageBlocksPerformerGoesWithTheTitles) {
    CdText text;
    CdTextBlock english;
    english.language = kCdTextEnglish;
    english.disc = {"For You", "Tatsuro Yamashita", ""};
    CdTextBlock japanese;
    japanese.language = kCdTextJapanese;
    japanese.charset = kCdTextMsJis;
    japanese.disc = {"フォー・ユー", "山下達郎", ""};
    text.blocks = {english, japanese};
    AlbumRecord album = EmptyAlbum();
    TrackList tracks;
    CdTextTitles t = ApplyCdTextTitles(text, album, tracks);
    EXPECT_EQ(SjisToUtf8(t.artist), "山下達郎"); // the Japanese block is shown
    EXPECT_EQ(t.artistElsewhere, "Tatsuro Yamashita");

    // One block, or another block with the same performer: nothing else.
    text.blocks = {japanese};
    EXPECT_EQ(ApplyCdTextTitles(text, album, tracks).artistElsewhere, "");
    english.disc.performer = "山下達郎";
    // The list holds copies of the blocks, so the changed performer takes effect only when the
    // list is assigned anew.
    text.blocks = {english, japanese};
    EXPECT_EQ(ApplyCdTextTitles(text, album, tracks).artistElsewhere, "");
}

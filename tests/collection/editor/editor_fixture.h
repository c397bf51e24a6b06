// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player, a collection folder and the editor's services for the album
// editor's tests.
#include "collection/editor/album_editor.h"
#include "collection/editor/disc_lookup.h"
#include "collection/editor/editor_host.h"
#include "core/sjis.h"
#include "fakes/fake_message_box.h"
#include "online/album_sender.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>

namespace dmtest {

class FakeHost : public dm::EditorHost {
public:
    dm::AlbumRecord& CurrentAlbum() override { return album; }
    dm::TrackList& CurrentTracks() override { return tracks; }
    bool AlbumKnown() const override { return known; }
    void ShowKnownAlbum() override { ++shown; }
    void AlbumSaved() override { ++saved; }
    void RefreshCollectionList() override { ++refreshed; }
    DiscTitles TitlesOnDisc() const override { return onDisc; }

    dm::AlbumRecord album = dm::EmptyAlbum();
    DiscTitles onDisc; // the disc's CD-Text
    dm::TrackList tracks;
    bool known = false;
    int shown = 0; // after a lookup
    int saved = 0; // after the editor saved this disc
    int refreshed = 0;
};

class FakeSender : public dm::AlbumSender {
public:
    // The call is counted and the data copied before `duringSend` runs, so the callback can
    // already check them and later changes do not reach the copies. `result` is read last, so the
    // callback can still decide the outcome.
    int SendAlbum(const dm::AlbumRecord& a, const dm::TrackList& t) override {
        ++calls;
        sentAlbum = a;
        sentTracks = t;
        if (duringSend)
            duringSend(); // what events let through while the send waits
        return result;
    }
    std::function<void()> duringSend;
    int result = 1;
    int calls = 0;
    dm::AlbumRecord sentAlbum = dm::EmptyAlbum();
    dm::TrackList sentTracks;
};

class FakeLookup : public dm::DiscLookup {
public:
    // Only counts and answers. A found album puts nothing into the host, so a test that needs its
    // data has to set it there.
    bool LookUpCurrentDisc() override {
        ++calls;
        return found;
    }
    bool found = false;
    int calls = 0;
};

inline std::string S(const char* utf8) { return dm::Sjis(utf8); }

class EditorTest : public ::testing::Test {
protected:
    static constexpr uint32_t kDiscId = 0x7A0C3E0Cu;

    // Puts a disc of `n` tracks (3 min 20.4 s each) into the fake player.
    void InsertDisc(int n) {
        host.album = dm::EmptyAlbum();
        host.album.DiscID = kDiscId;
        host.album.TrackCount = int8_t(n);
        host.album.TotalLength = 200400 * n;
        host.tracks.assign(std::size_t(n), dm::EmptyTrack());
        for (int i = 0; i < n; ++i) {
            host.tracks[std::size_t(i)].TrackNo = uint8_t(i + 1);
            host.tracks[std::size_t(i)].Length = 200400;
            // At a CD's 75 frames a second, 200.4 s are 15030 frames, so the tracks follow each
            // other without a gap: track 1 starts at 150 and track 2 at 15180.
            host.tracks[std::size_t(i)].StartFrame = 150 + i * 15030;
        }
    }

    // A one-track disc the player knows as a complete album already sent.
    void InsertSentAlbum() {
        InsertDisc(1);
        host.known = true;
        host.album.Title = "T";
        host.album.Artist = "A";
        host.album.Category = S("ﾛｯｸ");
        host.album.TitleReading = S("ﾃｨ");
        host.album.ArtistReading = S("ｴｰ");
        host.album.FileName = "7A0C3E0C";
        host.album.Sending = dm::ssSent;
    }

    dm::EditorEnv Env() {
        dm::EditorEnv env;
        env.msg = &msg;
        env.host = &host;
        env.lookup = &lookup;
        env.sender = &sender;
        env.collectionFolder = dir.str();
        // The addresses are read when the editor asks for them, so a test can change them after
        // Open.
        env.mailAddresses = [this] { return std::make_pair(mail1, mail2); };
        return env;
    }

    // An editor opened from the player and shown.
    dm::AlbumEditor& Open(dm::EditorMode mode) {
        // Replacing the editor destroys the one before, so references from an earlier Open become
        // invalid.
        editor = std::make_unique<dm::AlbumEditor>(Env());
        editor->LoadFromPlayer(mode);
        editor->Shown();
        return *editor;
    }

    // Fills every field a Japanese album needs to be complete.
    void FillJapanese(dm::AlbumEditor& e) {
        e.SetText(dm::Field::Title, S("青い空"));
        e.SetText(dm::Field::TitleReading, S("ｱｵｲｿﾗ"));
        e.SetText(dm::Field::Artist, S("空色楽団"));
        e.SetText(dm::Field::ArtistReading, S("ｿﾗｲﾛｶﾞｸﾀﾞﾝ"));
        e.SelectCategory(1);
        TitleAllTracks(e);
    }

    void FillWestern(dm::AlbumEditor& e) {
        e.SetText(dm::Field::Title, "Blue Sky");
        e.SetText(dm::Field::Artist, "The Skies");
        e.SelectCategory(0);
        TitleAllTracks(e);
    }

    // Types "Song N" into every track title through the keyboard walk.
    void TitleAllTracks(dm::AlbumEditor& e) {
        const int n = int(e.Rows().size());
        // Starts from the first track whichever row was current, so that the titles land in order.
        e.ListPressed(0, true);
        for (int i = 0; i < n; ++i) {
            e.SetText(dm::Field::TrackTitle, "Song " + std::to_string(i + 1));
            e.KeyDown(dm::Field::TrackTitle, dm::EditorKey::Enter);
            // This Enter moves on to the next track. On the last one it stays, so the loop ends
            // with the last row current and its title already stored.
            e.KeyDown(dm::Field::SubArtist, dm::EditorKey::Enter);
        }
    }

    TempDir dir;
    FakeMessageBox msg;
    FakeHost host;
    FakeSender sender;
    FakeLookup lookup;
    std::string mail1 = "me@example.com";
    std::string mail2 = "me@example.com";
    // Declared last so that it is destroyed first, while the fakes it holds pointers to still
    // exist.
    std::unique_ptr<dm::AlbumEditor> editor;
};

} // namespace dmtest

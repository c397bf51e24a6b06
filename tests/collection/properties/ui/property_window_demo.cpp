// SPDX-License-Identifier: GPL-3.0-or-later
// Opens property windows on the first albums of a collection folder, for
// looking at them on a desktop.
#include "collection/properties/ui/album_properties_window.h"
#include "collection/properties/ui/property_windows.h"
#include "core/collection_store.h"
#include "desktop/ui/japanese_fonts.h"
#include "core/sjis.h"
#include "fakes/fake_message_box.h"

#include <QApplication>

// Takes a collection folder and optionally a record folder, and returns 2 when the first is
// missing. A folder without albums first gets a sample album written to it, so there is something
// to show. Headers are then read back and passed to PropertyWindows, and the event loop keeps the
// windows up.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    dm::InstallJapaneseFontSubstitutes();
    if (argc < 2)
        return 2;
    dm::ProgramState state;
    // The slash is added because file names are appended directly to the folder.
    state.settings.CollectionFolder = std::string(argv[1]) + "/";
    if (argc > 2)
        state.settings.RecordFolder = std::string(argv[2]) + "/";
    // An empty folder gets a sample album.
    if (dm::CountAlbums(state.settings.CollectionFolder) == 0) {
        dm::AlbumRecord a = dm::EmptyAlbum();
        a.DiscID = 0x0A1B2C03;
        a.TrackCount = 4;
        a.TotalLength = 754000;
        a.Title = dm::Sjis("夏の終わりのアルバム");
        a.Artist = dm::Sjis("山田バンド");
        a.Category = dm::Sjis("ロック");
        a.Location = dm::Sjis("居間の棚");
        a.ReleaseYear = "1998";
        a.Label = dm::Sjis("青空レコード");
        a.Remarks = dm::Sjis("初回盤 & 帯つき");
        dm::TrackList tracks;
        const char* titles[] = {"夜明け", "海へ", "風の歌", "さよなら"};
        for (int i = 0; i < 4; ++i) {
            dm::TrackRecord t = dm::EmptyTrack();
            t.TrackNo = uint8_t(i + 1);
            // Gives 180000, 191000, 202000 and 213000 ms, so the rows differ in length.
            t.Length = 180000 + i * 11000;
            t.Title = dm::Sjis(titles[i]);
            tracks.push_back(t);
        }
        // This writes into the folder given on the command line, so the next run finds an album
        // and skips this block.
        dm::WriteAlbum(state.settings.CollectionFolder, a, tracks, true, true);
    }
    dmtest::FakeMessageBox box;
    dm::AlbumPropertiesEnv env{state, box};
    // There is no label window here, so print entries do nothing.
    env.openLabel = [](int, const dm::AlbumRecord&, const dm::TrackList&) {};
    dm::PropertyWindows windows(env);
    int x = 0;
    for (const dm::AlbumRecord& a : dm::ReadAllHeaders(state.settings.CollectionFolder)) {
        // Open gives null when a window cannot be opened, for example when the tracks are missing.
        if (dm::AlbumPropertiesWindow* w = windows.Open(state.settings.CollectionFolder, a))
            w->move(20 + x, 20 + x);
        // x goes 0, 60, 120 and stops at 180, so at most three headers are tried, at positions 20,
        // 80 and 140. A failed Open counts too.
        if ((x += 60) > 120)
            break;
    }
    // PICTURE=1 opens the first window's picture association as well.
    if (qEnvironmentVariableIsSet("PICTURE") && windows.Window(1))
        windows.Window(1)->AssociatePicture();
    return app.exec();
}

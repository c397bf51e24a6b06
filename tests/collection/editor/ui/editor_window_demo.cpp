// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the album editor on a sample 12-track disc with a small collection
// for suggestions, in the Japanese or the Western layout.
#include "collection/editor/editor_host.h"
#include "collection/editor/ui/album_editor_slot.h"
#include "collection/editor/ui/album_editor_window.h"
#include "core/collection_store.h"
#include "core/sjis.h"
#include "fakes/fake_message_box.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <cstring>

namespace {

// Opens the album editor on a made-up disc so that its layouts can be looked at and tried by hand.
// main writes three albums into a temporary folder for the suggestions, fills a host that stands
// in for the player, opens the window through a slot and types sample text into it. The host only
// holds the album and tracks; its notifications do nothing. The first program argument chooses
// between the two layouts.
class DemoHost : public dm::EditorHost {
public:
    dm::AlbumRecord& CurrentAlbum() override { return album; }
    dm::TrackList& CurrentTracks() override { return tracks; }
    bool AlbumKnown() const override { return true; }
    void ShowKnownAlbum() override {}
    void AlbumSaved() override {}
    void RefreshCollectionList() override {}
    dm::AlbumRecord album = dm::EmptyAlbum();
    dm::TrackList tracks;
};

// Writes a one-track album with a fixed title, since the demo needs just the artist, reading,
// category and location. Texts come in as UTF-8 and are stored as Shift-JIS.
void Store(const std::string& folder, uint32_t id, int foreign, const char* artist, const char* reading,
           const char* category, const char* location) {
    dm::AlbumRecord a = dm::EmptyAlbum();
    a.DiscID = id;
    a.TrackCount = 1;
    a.Foreign = uint8_t(foreign);
    a.Title = "x";
    a.Artist = dm::Sjis(artist);
    a.ArtistReading = dm::Sjis(reading);
    a.Category = dm::Sjis(category);
    a.Location = dm::Sjis(location);
    dm::TrackList t(1, dm::EmptyTrack());
    dm::WriteAlbum(folder, a, t, true, true);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Only the exact word "western" as first argument selects that layout; anything else, or no
    // argument, gives the Japanese one.
    const bool western = argc > 1 && std::strcmp(argv[1], "western") == 0;

    dmtest::TempDir dir;
    // Artist suggestions are split by the Foreign flag, so there are albums of both kinds and
    // neither layout starts with an empty collection.
    Store(dir.str(), 1, 0, "空色楽団", "ｿﾗｲﾛｶﾞｸ", "ﾌｫｰｸ", "居間の棚");
    Store(dir.str(), 2, 0, "星野みなと", "ﾎｼﾉﾐﾅﾄ", "ﾎﾟｯﾌﾟｽ", "車");
    Store(dir.str(), 3, 1, "The Skies", "", "rock", "Box 2");

    DemoHost host;
    host.album.DiscID = 0x7A0C3E0C;
    host.album.TrackCount = 12;
    host.album.TotalLength = 2700000;
    host.tracks.assign(12, dm::EmptyTrack());
    const char* titles[] = {"朝の光",   "Blue Morning", "風の街", "夜明け前", "ひこうき雲", "Rain",
                            "海辺にて", "Long Road",    "花束",   "遠い記憶", "Stars",      "帰り道"};
    for (int i = 0; i < 12; ++i) {
        host.tracks[std::size_t(i)].TrackNo = uint8_t(i + 1);
        // Lengths climb from 180000 to 260663 ms, that is from 3:00 to 4:20, so each row of the
        // list shows a different time.
        host.tracks[std::size_t(i)].Length = 180000 + i * 7333;
        // In the Western layout tracks 1, 3, 5 and so on become "Track N", while the others keep
        // their title from the table: track 2 is "Blue Morning" and track 4 stays Japanese.
        host.tracks[std::size_t(i)].Title =
            western && i % 2 == 0 ? std::string("Track ") + std::to_string(i + 1) : dm::Sjis(titles[i]);
    }

    dmtest::FakeMessageBox msg;
    // The lookup, the sender and the mail addresses keep their defaults here.
    dm::EditorEnv env;
    env.msg = &msg;
    env.host = &host;
    env.collectionFolder = dir.str();
    dm::AlbumEditorSlot slot(env);
    slot.OpenFromPlayer(western ? dm::EditorMode::AddWestern : dm::EditorMode::AddJapanese);
    dm::AlbumEditorWindow* w = slot.Window();
    // Without a window there would be nothing to show and nothing to end the event loop.
    if (!w)
        return 1;
    // Typed as a user would: the edits report textEdited.
    const auto type = [](QLineEdit* e, const char* utf8) {
        // setText reports textChanged but not textEdited, hence the signal sent by hand after it.
        e->setText(QString::fromUtf8(utf8));
        emit e->textEdited(e->text());
    };
    if (western) {
        type(w->findChild<QLineEdit*>("EdtAlbum"), "Morning Songs");
        type(w->findChild<QComboBox*>("CboArtist")->lineEdit(), "The Skies");
        type(w->findChild<QLineEdit*>("EdtYear"), "1998");
    } else {
        type(w->findChild<QLineEdit*>("EdtAlbum"), "青い空の下で");
        // Seven half-width kana take seven bytes, within the eight this field accepts.
        type(w->findChild<QLineEdit*>("EdtAlbumY"), "ｱｵｲｿﾗﾉｼ");
        type(w->findChild<QComboBox*>("CboArtist")->lineEdit(), "空色楽団");
        type(w->findChild<QLineEdit*>("EdtArtistY"), "ｿﾗｲﾛｶﾞｸ");
        type(w->findChild<QLineEdit*>("EdtYear"), "1998");
        type(w->findChild<QLineEdit*>("EdtUrl"), "www.example.jp/sora");
    }
    w->move(40, 40);
    // Runs until the window is closed. The locals then go in reverse order, the slot before the
    // host, message box and folder it was given.
    return app.exec();
}

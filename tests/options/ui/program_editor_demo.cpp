// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the program playlist editor on a sample album for a look at it:
//   program_editor_demo
#include "core/sjis.h"
#include "desktop/ui/japanese_fonts.h"
#include "fakes/fake_message_box.h"
#include "options/ui/program_editor_dialog.h"

#include <QApplication>
#include <QDir>

// Fills a stopped player with a five-track album and a five-entry program, then runs the editor on
// it until the window is closed. The player and the message box live in main and so outlast the
// dialog, and files go to the system's temporary folder.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    dm::InstallJapaneseFontSubstitutes();
    dm::ApplyUiFont();
    dm::PlayerState player;
    player.transportState = dm::TransportState::Stopped;
    player.CurrentAlbum.FileName = "0A1B2C03";
    player.CurrentAlbum.Title = dm::Sjis("夏のアルバム");
    player.CurrentAlbum.Artist = dm::Sjis("山田 花子   ");
    const char* titles[] = {"はじまりの歌", "青い空", "Rainy Day", "夜明け前", "さよなら"};
    for (int t = 0; t < 5; ++t) {
        dm::TrackRecord r = dm::EmptyTrack();
        r.Length = 180000 + 23456 * t;
        r.Title = dm::Sjis(titles[t]);
        player.CurrentTracks.push_back(r);
    }
    // Track 1 comes twice and 9 names none of the five tracks, so repeats and unknown entries can
    // both be seen.
    const int entries[] = {3, 1, 1, 9, 5};
    // Byte 0 holds the entry count; the entries follow from byte 1.
    player.program.bytes[0] = 5;
    for (int k = 0; k < 5; ++k)
        player.program.bytes[std::size_t(k + 1)] = uint8_t(entries[k]);
    dmtest::FakeMessageBox messages;
    dm::ProgramEditorEnv env{player, QDir::tempPath().toStdString() + "/", messages, {}};
    dm::ProgramEditorDialog dialog(std::move(env));
    dialog.move(20, 20);
    dialog.show();
    return app.exec();
}

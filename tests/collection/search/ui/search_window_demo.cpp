// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: shows the search dialog and a result window on a small
// collection, for looking at them (search_window_demo [dialog]).
#include "collection/search/search_fixture.h"
#include "collection/search/ui/search_controller.h"
#include "collection/search/ui/search_dialog.h"
#include "desktop/ui/japanese_fonts.h"
#include "fakes/fake_message_box.h"
#include "support/find_child.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

using dmtest::Child;

// Fills a temporary folder with four Japanese albums, opens the search dialog on it through a
// SearchController and runs the event loop. Started without arguments it also enters さくら and
// presses OK by itself, so that a result window comes up; any argument leaves the dialog waiting
// for the user.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    dm::InstallJapaneseFontSubstitutes();
    dmtest::TempDir dir;
    using dmtest::AddAlbum;
    AddAlbum(dir.str(), 0x1,
             {"夏の物語",
              "さくらバンド",
              "ﾎﾟｯﾌﾟｽ",
              0,
              0,
              {"夏の歌", "海"},
              "ﾅﾂﾉﾓﾉｶﾞﾀﾘ",
              "ｻｸﾗ",
              "example.org/sakura",
              2712000});
    AddAlbum(dir.str(), 0x2, {"東京の夜", "さくら", "ﾛｯｸ", 0, 0, {"夜明け", "風"}, "ﾄｳｷｮｳﾉﾖﾙ", "ｻｸﾗ", "", 3001500});
    AddAlbum(dir.str(), 0x3, {"ありがとう", "星野風", "演歌", 0, 0, {"ありがとう"}, "ｱﾘｶﾞﾄｳ", "ﾎｼﾉ", "", 1500500});
    AddAlbum(dir.str(), 0x4, {"空と海", "さくら組", "ﾌｫｰｸ", 0, 0, {"空"}, "ｿﾗﾄｳﾐ", "ｻｸﾗｸﾞﾐ", "", 2222000});
    dm::ProgramState state;
    state.settings.CollectionFolder = dir.str();
    state.settings.DcdbFolder = dir.str();
    dmtest::FakeMessageBox messages;
    dm::SearchEnv env{state, messages};
    dm::SearchController search(env);
    search.OpenFindDialog(dm::SearchScope::Japanese);
    if (argc < 2) {
        Child<QComboBox>(*search.Dialog(), "CboFind")->setEditText(QString::fromUtf8("さくら"));
        // The click comes 200 ms later, from inside the event loop. The lambda holds search by
        // reference, which works because search is a local of main and lives until app.exec() has
        // returned.
        QTimer::singleShot(200, [&] { Child<QPushButton>(*search.Dialog(), "BBtnOK")->click(); });
    }
    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the label window on a sample album for a look at it:
//   label_window_demo cassette|md [options|preview]
// "options" opens the options dialog beside it, "preview" the preview too.
#include "printing/ui/label_window_fixture.h"

#include "printing/ui/label_options_dialog.h"
#include "desktop/ui/japanese_fonts.h"
#include "support/find_child.h"

#include "desktop/ui/screen_fit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPushButton>
#include <QTimer>

#include <cstring>

using dmtest::Child;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.installEventFilter(new dm::ScreenFit(&app)); // as the program does
    dm::InstallJapaneseFontSubstitutes();
    const bool md = argc > 1 && std::strcmp(argv[1], "md") == 0;
    const char* extra = argc > 2 ? argv[2] : "";

    dmtest::FakeLabelStore store;
    dmtest::FakeMessageBox messages;
    dmtest::FakeLabelPrinter printer;
    dm::LabelWindowEnv env;
    env.settings = &store;
    env.messages = &messages;
    env.printer = &printer;
    auto* w = new dm::LabelWindow(md ? dm::LabelKind::Md : dm::LabelKind::Cassette, env);
    const char* titles[] = {"ひまわりの約束",
                            "Blue Moon Serenade",
                            "夜明けのスキャット",
                            "風のささやき",
                            "Summer Breeze",
                            "遠い日の花火",
                            "月光",
                            "星降る夜に",
                            "Rain",
                            "さよならの向こう側"};
    std::vector<dm::TrackRow> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back({dm::Sjis(titles[i]), (i < 9 ? "0" : "") + std::to_string(i + 1), dm::FormatMinSec(200 + i * 17),
                        i == 2 ? dm::Sjis("ゲスト") : ""});
    w->Load(dm::Sjis("夏の終わりのハーモニー"), dm::Sjis("青空楽団"), rows);
    // The preview (640×820) opens over the label window: placed low, it
    // shows that the preview still stays on the screen.
    w->move(10, std::strcmp(extra, "preview") == 0 ? 300 : 10);
    w->show();
    if (std::strcmp(extra, "options") == 0 || std::strcmp(extra, "preview") == 0) {
        w->BtnOptionClick();
        w->OptionsDialog()->move(660, 10);
        if (std::strcmp(extra, "preview") == 0)
            Child<QPushButton>(*w->OptionsDialog(), "BtnPreview")->click();
    }
    return app.exec();
}

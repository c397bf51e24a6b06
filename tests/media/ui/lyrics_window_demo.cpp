// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the lyrics window on a sample text with the mark on one line:
//   lyrics_window_demo FOLDER      (FOLDER/0A1B2C03/01.TXT is shown)
#include "core/sjis_text.h"
#include "desktop/ui/japanese_fonts.h"
#include "media/ui/attachment_viewer.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    dm::InstallJapaneseFontSubstitutes();
    dm::ApplyUiFont();
    if (argc < 2)
        return 2;
    int height = 400, width = 480;
    dm::AttachmentViewer viewer(nullptr, height, width, {});
    if (!viewer.ShowAttachment(std::string(argv[1]) + "/", 0x0A1B2C03, "0A1B2C03", false, 1,
                               dm::SjisText::FromUtf8("はじまりの歌"), 1))
        return 1;
    viewer.MarkLyricsLine(0x0A1B2C03, 1, 1, 200000, 2000, 2000 + 60000);
    viewer.ShownWindow()->move(20, 20);
    return app.exec();
}

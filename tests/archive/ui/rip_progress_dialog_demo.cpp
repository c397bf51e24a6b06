// SPDX-License-Identifier: GPL-3.0-or-later
// rip_progress_dialog_demo [MINUTES]: the progress dialog over a rip of a
// made-up disc image (five tracks, MINUTES long in all, default 5) into a
// temporary music folder, read slowly enough to watch.
#include "../rip_fixture.h"

#include "archive/rip_worker.h"
#include "archive/ui/rip_progress_dialog.h"
#include "desktop/ui/japanese_fonts.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    dm::InstallJapaneseFontSubstitutes();
    dm::ApplyUiFont();
    const int minutes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int64_t frames = int64_t(minutes) * 60 * 75 / 5;
    dmtest::RipImage image({frames, frames, frames, frames, frames});
    auto reader = std::make_unique<dmtest::TamperingReader>(image.Open());
    reader->m_delayMs = 40;
    dm::RipAlbum album = dm::UnknownRipAlbum(dm::TocFromLayout(reader->Layout()));
    dm::RipOptions options;
    options.musicFolder = image.Music();
    dm::RipWorker worker(std::move(reader), std::move(album), options, std::string());
    dm::RipProgressDialog dialog(
        worker, QStringLiteral("このＣＤは蔵書にありません。「New CD」「Track NN」の名前で保存します。"));
    dialog.show();
    worker.Start();
    return app.exec();
}

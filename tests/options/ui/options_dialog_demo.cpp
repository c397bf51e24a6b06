// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the options dialog on sample settings for a look at it:
//   options_dialog_demo [page 0..8]
#include "config/settings_file.h"
#include "core/sjis.h"
#include "desktop/ui/japanese_fonts.h"
#include "fakes/fake_message_box.h"
#include "options/ui/options_dialog.h"
#include "player/program_state.h"
#include "support/find_child.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include <cstdlib>

using dmtest::Child;

// Builds a program state with sample mail, provider and server entries, hands it to the options
// dialog and runs the event loop until the window closes. The font calls come after the
// QApplication and before the dialog, so its widgets start with the right font. State, settings
// file and message box are declared before the dialog and so outlive it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    dm::InstallJapaneseFontSubstitutes();
    dm::ApplyUiFont();
    const std::string folder = QDir::tempPath().toStdString() + "/dm-options-demo/";
    dm::ProgramState state;
    state.settings = dm::DefaultSettings(folder);
    state.settings.option.Provide = dm::Sjis("モバイル回線");
    state.settings.option.Mail1 = "taro";
    state.settings.option.Mail2 = "example.jp";
    const dm::SettingsFile file(folder + "DiscMind.INI");
    dmtest::FakeMessageBox messages;
    dm::OptionsDialogEnv env{state, file, messages, nullptr, {}, {}, {}, {}, {}, {}};
    env.dialEntries = {dm::Sjis("自宅の回線"), dm::Sjis("モバイル回線"), "office-vpn"};
    env.mirrorEntries = {"gnudb.gnudb.org:8880 / Germany", "freedb.example.org / US", "cddb.example.jp:8880 / Japan",
                         "mirror.example.net / UK"};
    env.serversInUse = {"gnudb.gnudb.org:8880 / Germany", "cddb.example.jp:8880 / Japan", "mirror.example.net / UK"};
    // Gives the current folder straight back, so a browse button opens no picker.
    env.pickFolder = [](int, const QString& current, QWidget*) -> std::optional<QString> { return current; };
    env.applyDisplay = [] {};
    dm::OptionsDialog dialog(std::move(env));
    // Without an argument the first page shows; atoi also turns text that is no number into 0.
    Child<QTabWidget>(dialog, "PageControl")->setCurrentIndex(argc > 1 ? std::atoi(argv[1]) : 0);
    dialog.move(20, 20);
    dialog.show();
    return app.exec();
}

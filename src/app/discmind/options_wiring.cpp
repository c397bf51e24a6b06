// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/options_wiring.h"

#include "app/discmind/app_state.h"
#include "app/discmind/online_services.h"
#include "collection/export/ui/folder_picker_dialog.h"
#include "config/settings_file.h"
#include "options/ui/options_dialog.h"

namespace dm {

// Gathers what the options dialog needs, partly from the running online services and partly from
// disk, then runs the dialog modally. The environment and settings file are locals, which suffices
// because exec() returns only once the dialog has closed.
void OpenOptionsDialog(AppState& state, MessageBox& messages, DesktopIntegration& desktop, OnlineServices& online,
                       QWidget* parent) {
    const SettingsFile file(state.settingsPath);
    OptionsDialogEnv env{state, file, messages, &desktop, {}, {}, {}, {}, {}, {}};
    online.Link().FillDialEntries(env.dialEntries);
    // The entries are read afresh from the list file, while serversInUse below shows what this run
    // chose at its start.
    env.mirrorEntries = ServerListFile(ServerListFile::DefaultPath()).Entries();
    env.serversInUse = online.Servers().ServerList;
    env.pickFolder = &FolderPickerDialog::PickFolder;
    OptionsDialog dialog(std::move(env), parent);
    dialog.exec();
}

} // namespace dm

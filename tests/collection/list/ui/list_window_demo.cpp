// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: shows the collection list window on a folder, for looking at
// it (list_window_demo FOLDER [KIND] [send]: "send" opens the batch send
// dialog over it, on a direct line with no server).
#include "collection/list/ui/collection_list_window.h"

#include "desktop/message_box.h"
#include "desktop/ui/japanese_fonts.h"
#include "fakes/fake_message_box.h"
#include "online/network_link.h"
#include "online/servers/server_list.h"
#include "online/ui/batch_send_dialog.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    dm::InstallJapaneseFontSubstitutes();
    if (argc < 2)
        return 2;
    std::string folder = argv[1];
    if (folder.back() != '/')
        folder += '/';
    dm::ProgramState state;
    state.settings.CollectionFolder = folder;
    state.settings.DcdbFolder = folder;
    state.settings.RecordFolder = folder + "Rec/";
    dmtest::FakeMessageBox box; // answers OK
    dm::CollectionListEnv env{state, box};
    dm::ServerConfig servers;
    dm::DirectNetworkLink line;
    bool netBusy = false;
    env.openBatchSend = [&](QWidget* parent, std::vector<dm::BatchRow> rows, int unsent) {
        dm::BatchSendDialog d({state.settings, servers, line, box, netBusy}, nullptr, std::move(rows), unsent, parent);
        d.exec();
        return false;
    };
    auto* w = new dm::CollectionListWindow(env);
    w->resize(1000, 560);
    w->OpenKind(argc > 2 ? std::atoi(argv[2]) : dm::kAllList);
    if (argc > 3 && std::string(argv[3]) == "send")
        QMetaObject::invokeMethod(
            w, [w] { w->SendAllUnsent(); }, Qt::QueuedConnection);
    return app.exec();
}
